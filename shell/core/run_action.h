#pragma once

// What a click on an action button does, decided without any window: which service to call and with which
// parts of the path.

#include "shell/core/selection.h"
#include "shell/core/shell_model.h"

#include <string>

namespace shell {

enum class ActionKind {
    None, // the click does nothing
    OpenDefault, // "S": open target with its default action, working folder = shell folder + folder
    BrowseFolder, // "O": show shell folder + folder in the file browser
    EditText, // "T": open shell folder + folder + target in the text editor
    ShowPicture, // "P": show shell folder + folder + target for the model's screenShotTime seconds
};

// folder and target are the entry's Dir_ and Btn<k>_ values as written; the window puts its folder in front by
// plain concatenation (folder values end with a backslash or are empty).
struct ActionPlan
{
    ActionKind kind = ActionKind::None;
    std::string folder;
    std::string target;
};

// The plan for a click on slot (0-based) with the current selection. None for another action letter, for a
// slot out of range, when no program is selected and when the program's target for the slot is "N" (the
// button is disabled then, but a late click must not start anything).
ActionPlan PlanAction(const ShellModel& model, const Selection& selection, int slot);

} // namespace shell
