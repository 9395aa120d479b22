#pragma once

// Turns the project into a whole configuration file. The file is rebuilt from the model on every save: every
// key in one fixed order and format, whatever else the file held before is gone.

#include "common/core/ini_reader.h"
#include "configurator/core/project_model.h"

#include <string>

// Save and Save As write the same keys; they differ only in the order of FlatButtons and Style
// (Save: Style first; Save As: FlatButtons first).
enum class WriteOrder { Save, SaveAs };

// Clears reader and sets every key of the file in order (sections Settings, Window, Buttons, Fonts, Colors,
// Messages, Music, Pictures, Section_1..Section_N). Side effects on the model: the six font sizes are normalised
// to three digits ("14" -> "014", "abc" -> "000") and the start picture time is clipped to 0..99.
void FillConfigFile(ProjectModel& model, IniReader& reader, WriteOrder order);

// The file text FillConfigFile followed by IniReader::ToText gives (same side effects on the model).
std::string ConfigFileText(ProjectModel& model, WriteOrder order);

// Writes ConfigFileText to reader.Path() through a temporary file, so a failed write leaves the old file whole.
// Only reader.Path(), the save target, is used; the reader's content is not touched (Open empties the reader
// before loading, so nothing of it reaches a later Open). On success SaveState becomes Saved and diskStamp describes
// the written file; on failure both stay as they were. True when written.
bool WriteConfigFile(ProjectModel& model, IniReader& reader, WriteOrder order);
