#pragma once

// The editor's undo history: the steps of the project (edit_steps.h), oldest first, and the place between them the
// project stands at. A step is recorded once its change is made; taking it back or doing it again changes the
// model. The history knows the place the project was last saved or loaded at: taking every step back (or forward)
// to it leaves the project unmodified again (SaveState Saved). It keeps at most kStepLimit steps, the oldest going
// first; once the saved place is gone with them, or with steps taken back and replaced by a new one, no place of
// the history is the saved one until the next save.
//
// The Edit menu names its undo and redo items after the kind of step they take (EditMenuItems); the window words
// the kinds in the interface language.

#include "configurator/core/edit_steps.h"
#include "configurator/core/project_model.h"

#include <cstddef>
#include <deque>
#include <optional>

class EditHistory
{
public:
    static constexpr std::size_t kStepLimit = 100;

    // A change just made: the steps that were taken back are gone.
    void Record(EditStep step);
    // Takes the newest step back (does the next one again) on model; the kind of the step taken, nullopt when there
    // was none (the model is then untouched).
    std::optional<StepKind> Undo(ProjectModel& model);
    std::optional<StepKind> Redo(ProjectModel& model);
    // The project was written or read here: it is unmodified at this place.
    void MarkSaved();
    // A document was loaded: its history starts anew, unmodified, with no steps.
    void Clear();
    // The project holds changes that no step leads back from (a new document made from a theme): no place of the
    // history is the saved one until the next MarkSaved.
    void MarkUnsaved();
    bool AtSaved() const;

    // The kind of the step Undo and Redo would take; nullopt when there is none.
    std::optional<StepKind> UndoKind() const;
    std::optional<StepKind> RedoKind() const;
    std::size_t StepCount() const { return m_steps.size(); }

private:
    std::deque<EditStep> m_steps;
    std::size_t m_at = 0; // steps before this place are done, the others taken back
    std::optional<std::size_t> m_saved = 0;
};

// What the Edit menu's Undo and Redo items take, nullopt for an item that takes nothing (shown as plain "Undo" or
// "Redo", disabled). Fields of the current program typed in but not applied (ProgramSaveState NoSave) are the
// newest change: Undo takes them, as program settings, and nothing is left to redo.
struct EditMenuItems
{
    std::optional<StepKind> undo;
    std::optional<StepKind> redo;
    bool operator==(const EditMenuItems&) const = default;
};
EditMenuItems MenuItemsOf(const EditHistory& history, DocState programSaveState);
