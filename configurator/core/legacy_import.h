#pragma once

// Brings a configuration of the shell's older format into the project. The old format has the same line syntax
// and most of the same names, but calls the titles DiskHeader / DiskNameBig / DiskNameSmall, names the
// per-program targets RunFile_ / TxtFile_ / RegFile_ / OptButt_, keeps the start picture in a [Picture] section
// of its own and holds font sizes without faces.

#include "common/core/ini_reader.h"
#include "configurator/core/messages.h"
#include "configurator/core/project_model.h"

#include <vector>

// Reads the old-format keys from reader (already loaded) into model. Only what the old format holds is
// touched: button definitions, window sizes, clock fonts, the button text colour, messages, music, the logo,
// ScreenShotTime and the paths keep their values. Each imported program gets RunFile_ as target 1, TxtFile_ as
// target 3, RegFile_ as 4, OptButt_ as 5, and "N" for 6 to 8; target 2 is kept. Counts above 100 are cut to 100
// with one message each, as ReadConfigFile does. Touches neither SaveState nor ProgramSaveState.
std::vector<Message> ImportLegacyConfig(ProjectModel& model, IniReader& reader);
