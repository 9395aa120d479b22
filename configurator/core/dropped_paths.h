#pragma once

// What a file or folder dropped on the editor's programs list becomes, decided from what the platform found out
// about it (configurator/dropped_files.h looks at the file).

#include "configurator/core/project_model.h"

#include <optional>
#include <string_view>

namespace dropped_paths {

struct Facts
{
    bool folder = false;
    bool program = false; // a Windows program by its extension, or a file this system can execute
    bool picture = false; // a picture the menu can show
    bool text = false; // a text file
};

// The action letter of the button that uses it: "O" for a folder, "S" for a program, "P" for a picture, "T" for a
// text file, and "S" for any other file, which the start action opens with the program the desktop gives it.
char ActionLetterOf(const Facts& facts);

// A Windows program's extension (exe, com, bat, cmd, msi), in any case.
bool IsWindowsProgramSuffix(std::string_view suffix);

// The first slot that is in use (caption not "N") and has the action letter; nullopt when none has.
std::optional<int> SlotFor(const ProjectModel& model, char letter);

} // namespace dropped_paths
