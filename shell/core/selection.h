#pragma once

// What the user has picked in the two lists, and what follows from it: the listed programs, the expanded
// comments and which action buttons are enabled.

#include "shell/core/shell_model.h"

#include <array>
#include <string>
#include <vector>

namespace shell {

struct Selection
{
    int sectionIndex = -1; // row last read from the sections list; -1 = none
    int sectionNumber = 0; // 1-based number of the listed section; 0 = none listed yet
    int programNumber = 0; // 1-based number of the program last picked; 0 = none
    std::string comment1; // expanded, lines separated by CR LF
    std::string comment2;
    std::array<bool, kSlotCount> enabledSlots{};
};

// The names of section sectionNumber's programs, in list order (empty outside the table).
std::vector<std::string> ProgramNames(const ShellModel& model, int sectionNumber);

// The sections list changed to row: clears the comments, disables every slot and, for a row in 0..99, makes
// row + 1 the listed section. Returns what the programs list holds afterwards (it is emptied first). The
// program number is left as it was: nothing uses it until a program is picked again.
std::vector<std::string> ListSection(const ShellModel& model, Selection& selection, int row);

// The programs list changed to row: a row in 0..99 becomes the program number; the comments of that entry are
// expanded afresh from the stored text, and each slot is enabled when the entry's target for it is not "N".
// When no entry exists at the selection (nothing listed), comments are empty and every slot is disabled.
void SelectProgram(const ShellModel& model, Selection& selection, int row);

// How the start-up selection SelSectionNum shows in the lists.
struct StartSelection
{
    int highlightedRow = -1; // row of the sections list to highlight without notifying; -1 = none
    bool listPrograms = false; // the programs of selection.sectionNumber are listed at once
};
// Applies SelSectionNum to a fresh selection: 0 highlights the first row and lists nothing; s >= 1 highlights
// row s - 1 (when it exists) and lists section s (when s is at most 100, which may have no programs); a negative
// number does nothing.
StartSelection ApplyStartSelection(const ShellModel& model, Selection& selection);

} // namespace shell
