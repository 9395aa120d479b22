#pragma once

// Loading the shell's configuration file into its model.

#include "shell/core/shell_model.h"

#include <optional>
#include <string>
#include <string_view>

class IniReader;

namespace shell {

// Why the shell cannot show its menu. Texts are UTF-8, ready for a message box.
struct FatalOutcome
{
    enum class Kind { MissingFile, TooManyPrograms };
    Kind kind = Kind::MissingFile;
    std::string text;
    std::string title;
};

struct LoadResult
{
    ShellModel model;
    // Set when the shell must end with a message instead of showing the menu. After TooManyPrograms the model
    // holds only what is read before the offending section's programs (the start picture among it: it is shown
    // before that section is reached).
    std::optional<FatalOutcome> fatal;
};

// The missing-file outcome for configName ("lumirra.ini"), titled programName ("lumirra"); both UTF-8.
FatalOutcome MissingFileOutcome(std::string_view configName, std::string_view programName);

// Reads every key of a loaded reader into the model, with the readings and fallbacks of the file format:
// a missing key reads as an empty value. AmountOfSections is taken as 0..kMaxSections (more is cut to
// kMaxSections and flagged in sectionsClamped; a negative count is 0); a section declaring more than
// kMaxPrograms programs stops loading with the TooManyPrograms outcome. Never fails otherwise; memory stays
// within the declared, clamped tables.
LoadResult BuildShellModel(IniReader& reader);

// Loads the file at path (UTF-8, see common/core/atomic_file.h) and builds the model; a file that does not exist
// or cannot be read gives the MissingFile outcome for configName and programName.
LoadResult LoadShellConfig(const std::string& path, std::string_view configName, std::string_view programName);

// Builds the model from the text of a configuration file, read as Load reads the file (a preview of a menu that
// is not saved yet).
LoadResult LoadShellConfigText(std::string_view text);

} // namespace shell
