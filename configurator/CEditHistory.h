#pragma once

#include "configurator/core/edit_history.h"
#include "configurator/core/edit_steps.h"
#include "configurator/core/project_model.h"

#include <QObject>
#include <QString>
#include <optional>

// The window's side of the editor's undo history (EditHistory of the core, which keeps the steps, their limit and the
// saved place): it reports what changed as signals, and words the Edit menu's items in the installed language.
// Taking a step back or doing it again changes the model and reports stepTaken, after which the window shows the
// project anew.
class CEditHistory : public QObject
{
    Q_OBJECT

public:
    // At most this many steps are kept; the oldest go first.
    static constexpr int kStepLimit = static_cast<int>(EditHistory::kStepLimit);

    CEditHistory(ProjectModel& model, QObject* parent = nullptr);

    // A change just made; the steps that were taken back are gone.
    void Record(EditStep step);
    void Record(std::optional<EditStep> step);
    void Undo();
    void Redo();
    // The project was written or read here: it is unmodified at this step.
    void MarkSaved();
    // A document was loaded: its history starts anew, unmodified.
    void Clear();
    // The project holds changes that no step of the history leads back from (a new document made from a theme):
    // no step counts as saved until the next MarkSaved.
    void MarkUnsaved();
    bool AtSaved() const;

    // The kind of the step Undo and Redo would take; nullopt when there is none.
    std::optional<StepKind> UndoKind() const;
    std::optional<StepKind> RedoKind() const;
    // What the Edit menu's items take, unapplied fields of the current program counted (MenuItemsOf).
    EditMenuItems MenuItems() const;
    // The Edit menu's items for a step of that kind, in the installed language, with a mnemonic: "Undo rename
    // section", "Redo add program"; plain "Undo" and "Redo" without a step.
    static QString UndoItem(std::optional<StepKind> kind);
    static QString RedoItem(std::optional<StepKind> kind);
    // The change a step made, as the items name it.
    static QString StepName(StepKind kind);

signals:
    // Undo or Redo changed the model with a step of kind.
    void stepTaken(StepKind kind);
    // What UndoKind and RedoKind give may have changed.
    void changed();
    // Whether the project stands at its saved step.
    void savedChanged(bool atSaved);

private:
    // Runs change on the history and reports what it changed.
    template <typename Change> void Report(Change&& change);

    ProjectModel& m_model;
    EditHistory m_history;
};
