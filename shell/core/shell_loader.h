#pragma once

// Loading the shell's configuration file into its model.

#include "common/core/text_form.h"
#include "shell/core/shell_model.h"

#include <optional>
#include <string>
#include <string_view>

class IniReader;

namespace shell {

// Why the shell cannot show its menu. Texts are UTF-8, ready for a message box.
struct FatalOutcome
{
    // Utf16File: the file is UTF-16, of which no key can be read; it is said once, after the (absent) start picture.
    enum class Kind { MissingFile, TooManyPrograms, Utf16File };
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
    // What the file's bytes are: its texts are UTF-8 when it is valid UTF-8 throughout, Windows-1251 otherwise; a
    // UTF-16 file reads as no keys, and the window says so.
    TextForm form;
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
