#pragma once

#include "configurator/core/edit_steps.h"
#include "configurator/core/project_model.h"

#include <QObject>
#include <QString>
#include <optional>

class QUndoStack;

// The editor's undo history: the steps of the project (edit_steps.h) on a QUndoStack, newest last. A step is recorded
// once its change is made; taking it back or doing it again changes the model and reports stepTaken, after which the
// window shows the project anew. The history knows the step the project was last saved or loaded at: the model's
// SaveState follows it, so taking every step back to it leaves the project unmodified again.
class CEditHistory : public QObject
{
    Q_OBJECT

public:
    // At most this many steps are kept; the oldest go first.
    static constexpr int kStepLimit = 100;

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
    const EditStep* StepAt(int index) const;
    // Takes the step of kind (none: nothing to take) by undo or redo of the stack.
    void Take(std::optional<StepKind> kind, void (QUndoStack::*move)());

    ProjectModel& m_model;
    QUndoStack* m_stack;
};
