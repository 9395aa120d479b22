/*
 * Keeps the selection in step with the two lists: choosing a section lists its programs and clears
 * the details, and choosing a program fills comments and enabled buttons. Rows count from 0,
 * section and program numbers from 1.
 */
#include "shell/core/selection.h"

#include "common/core/config_format.h"

namespace shell {

std::vector<std::string> ProgramNames(const ShellModel& model, int sectionNumber)
{
    std::vector<std::string> names;
    const int count = model.ProgramCount(sectionNumber);
    names.reserve(count);
    for (int i = 1; i <= count; ++i)
        names.push_back(model.Program(sectionNumber, i)->name);
    return names;
}

std::vector<std::string> ListSection(const ShellModel& model, Selection& selection, int row)
{
    selection.enabledSlots.fill(false);
    selection.comment1.clear();
    selection.comment2.clear();
    selection.sectionIndex = row;
    // The row is recorded even when out of range, but sectionNumber then keeps its earlier value.
    if (row < 0 || row >= kMaxSections)
        return {};
    selection.sectionNumber = row + 1;
    return ProgramNames(model, selection.sectionNumber);
}

void SelectProgram(const ShellModel& model, Selection& selection, int row)
{
    // A row out of range keeps the previous program number, and the details are refreshed for that
    // program.
    if (row >= 0 && row < kMaxPrograms)
        selection.programNumber = row + 1;
    const ProgramEntry* entry = model.Program(selection.sectionNumber, selection.programNumber);
    if (!entry) {
        selection.comment1.clear();
        selection.comment2.clear();
        selection.enabledSlots.fill(false);
        return;
    }
    selection.comment1 = config::ExpandCommentMacros(entry->comment1, model.messages);
    selection.comment2 = config::ExpandCommentMacros(entry->comment2, model.messages);
    for (int k = 0; k < kSlotCount; ++k)
        selection.enabledSlots[k] = !config::IsNotUsed(entry->targets[k]);
}

StartSelection ApplyStartSelection(const ShellModel& model, Selection& selection)
{
    StartSelection start;
    const int s = model.selSectionNum;
    if (s == 0) {
        // Only a row to highlight is reported here; the selection itself stays untouched.
        start.highlightedRow = model.SectionCount() > 0 ? 0 : -1;
    } else if (s > 0) {
        selection.sectionIndex = s - 1;
        if (s - 1 < model.SectionCount())
            start.highlightedRow = s - 1;
        // Tested against the maximum, not the sections present: with 3 sections and s = 5 within
        // the maximum, programs are listed though no row is highlighted.
        if (s - 1 < kMaxSections) {
            selection.sectionNumber = s;
            start.listPrograms = true;
        }
    }
    return start;
}

} // namespace shell
