#pragma once

// The editor's commands on the menu tree and the current program, with their effect on the document state.
// Every tree command marks the project modified (SaveState NoSave), also when it is refused or nothing moves,
// as the editor has always done. A refusal comes back as a message for the window to show; AtEdge asks for a
// beep only.

#include "configurator/core/messages.h"
#include "configurator/core/project_model.h"

#include <array>
#include <optional>
#include <string>

struct EditResult
{
    TreeEdit edit = TreeEdit::Done;
    std::optional<Message> message; // set for EmptyName and LimitReached
    bool Beep() const { return edit == TreeEdit::AtEdge; }
};

// Section commands act on model.currentSection, program commands on model.currentProgram of it. An index that
// names no visible entry gives NoSelection and touches nothing.
EditResult AddSection(ProjectModel& model, const std::string& name);
EditResult AddProgram(ProjectModel& model, const std::string& name);
EditResult RenameSection(ProjectModel& model, const std::string& name);
EditResult RenameProgram(ProjectModel& model, const std::string& name);
// Afterwards no section (and so no program) is selected.
EditResult DeleteSection(ProjectModel& model);
// Afterwards no program is selected.
EditResult DeleteProgram(ProjectModel& model);
// The moved entry stays current at its new place.
EditResult MoveSection(ProjectModel& model, int delta);
EditResult MoveProgram(ProjectModel& model, int delta);

// The editor's buffers of the current program.
struct ProgramFields
{
    std::string dir;
    std::array<std::string, 8> targets;
    std::string comment1;
    std::string comment2;
    bool operator==(const ProgramFields&) const = default;
};

// Makes section the current one. No program of it is selected yet, so program commands cannot reach an entry
// the user did not pick.
void SelectSection(ProjectModel& model, int section);

// Makes program (of the current section) the current one and returns its fields for the editor. A separator
// ("<SEP>", or "<sep>" typed by hand) is cleared in the model first: empty folder and comments, every target
// "N". nullopt when program names no visible entry.
std::optional<ProgramFields> SelectProgram(ProjectModel& model, int program);

// Copies the fields into the current program: SaveState NoSave, ProgramSaveState Saved. False (nothing copied,
// no state changed) when there is no current program.
bool ApplyProgramSettings(ProjectModel& model, const ProgramFields& fields);
