#pragma once

#include "configurator/core/project_model.h"

#include <QString>
#include <optional>

// Programs made from files and folders dropped on the editor's programs list: what the file is, found out here;
// what it becomes, decided in configurator/core/dropped_paths.h.
namespace dropped_files {

// The action letter of the button that uses a file of this kind: "O" for a folder, "P" for a picture the menu can
// show (one the picture loader reads), "S" for a program (a Windows program by its extension, or a file this
// system can execute: a binary or a script naming its interpreter), "T" for a text file, and "S" for any other
// file, which the start action opens with the program the desktop gives it.
char ActionLetterOf(const QString& path);

// The first slot that is in use (caption not "N") and has the action letter; nullopt when none has.
std::optional<int> SlotFor(const ProjectModel& model, char letter);

} // namespace dropped_files
