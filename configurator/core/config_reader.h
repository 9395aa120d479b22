#pragma once

// Fills the project from a loaded configuration file, the writer's counterpart: a file written by
// WriteConfigFile reads back into the same model, except that font sizes lose their leading zeros ("056" ->
// "56") and a music slot with an empty file name comes back as "N". Lenient with files edited by hand: most
// keys fall back to a default or to "N" when empty, switches keep or reset their value as each key's rule says.

#include "common/core/ini_reader.h"
#include "configurator/core/messages.h"
#include "configurator/core/project_model.h"

#include <string_view>
#include <vector>

// Reads every key the writer writes from reader (already loaded) into model. The model is not emptied first:
// places beyond the new section and program counts keep what they held. A section count above 100 or a
// program count above 100 is cut to 100, each with one message (TooManySections, TooManyPrograms).
// Returns the messages in the order they arose; touches neither SaveState nor the paths.
std::vector<Message> ReadConfigFile(ProjectModel& model, IniReader& reader);

// The number made of the leading decimal digits of text (0 when it starts with anything else), saturating
// far above any count. Counts in the file are read this way, so a sign or blank never yields a negative count.
int LeadingDigits(std::string_view text);

// Reads a section count and a program count with the 100 limit; shared with the old-format import.
int ReadSectionCount(IniReader& reader, std::string_view section, std::string_view key, std::vector<Message>& messages);
int ReadProgramCount(IniReader& reader, const std::string& section, int sectionNumber, std::vector<Message>& messages);
