/*
 * Looks up the selected program and translates the slot's action letter into a plan for the caller
 * to carry out.
 */
#include "shell/core/run_action.h"

#include "common/core/config_format.h"

namespace shell {

ActionPlan PlanAction(const ShellModel& model, const Selection& selection, int slot)
{
    ActionPlan plan;
    if (slot < 0 || slot >= kSlotCount)
        return plan;
    const ProgramEntry* entry = model.Program(selection.sectionNumber, selection.programNumber);
    // The null test must come first, since the target is read through entry.
    if (!entry || config::IsNotUsed(entry->targets[slot]))
        return plan;

    const std::string& action = model.buttonSlots[slot].action;
    if (action == "S")
        plan.kind = ActionKind::OpenDefault;
    else if (action == "O")
        plan.kind = ActionKind::BrowseFolder;
    else if (action == "T")
        plan.kind = ActionKind::EditText;
    else if (action == "P")
        plan.kind = ActionKind::ShowPicture;
    else
        return plan;
    // Reached only for a known letter, so a plan of kind None has empty strings.
    plan.folder = entry->folder;
    plan.target = entry->targets[slot];
    return plan;
}

} // namespace shell
