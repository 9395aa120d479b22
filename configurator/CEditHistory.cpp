#include "configurator/CEditHistory.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// One step on the stack. Pushing a command runs its redo: the change is already made, so the first one does nothing.
class StepCommand : public QUndoCommand
{
public:
    StepCommand(ProjectModel& model, EditStep step)
        : m_model(model)
        , m_step(std::move(step))
    {
    }

    void undo() override { m_step.Undo(m_model); }
    void redo() override
    {
        if (m_made)
            m_step.Redo(m_model);
        m_made = true;
    }
    const EditStep& Step() const { return m_step; }

private:
    ProjectModel& m_model;
    EditStep m_step;
    bool m_made = false;
};

} // namespace

CEditHistory::CEditHistory(ProjectModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(kStepLimit);
    connect(m_stack, &QUndoStack::indexChanged, this, &CEditHistory::changed);
    connect(m_stack, &QUndoStack::cleanChanged, this, &CEditHistory::savedChanged);
}

void CEditHistory::Record(EditStep step)
{
    m_stack->push(new StepCommand(m_model, std::move(step)));
}

void CEditHistory::Record(std::optional<EditStep> step)
{
    if (step)
        Record(std::move(*step));
}

void CEditHistory::Undo()
{
    Take(UndoKind(), &QUndoStack::undo);
}

void CEditHistory::Redo()
{
    Take(RedoKind(), &QUndoStack::redo);
}

void CEditHistory::Take(std::optional<StepKind> kind, void (QUndoStack::*move)())
{
    if (!kind)
        return;
    (m_stack->*move)();
    if (m_stack->isClean())
        m_model.SaveState = DocState::Saved;
    emit stepTaken(*kind);
}

void CEditHistory::MarkSaved()
{
    m_stack->setClean();
}

void CEditHistory::MarkUnsaved()
{
    m_stack->resetClean();
}

void CEditHistory::Clear()
{
    m_stack->clear();
    emit changed();
}

bool CEditHistory::AtSaved() const
{
    return m_stack->isClean();
}

const EditStep* CEditHistory::StepAt(int index) const
{
    if (index < 0 || index >= m_stack->count())
        return nullptr;
    return &static_cast<const StepCommand*>(m_stack->command(index))->Step();
}

std::optional<StepKind> CEditHistory::UndoKind() const
{
    const EditStep* step = StepAt(m_stack->index() - 1);
    return step ? std::optional(step->Kind()) : std::nullopt;
}

std::optional<StepKind> CEditHistory::RedoKind() const
{
    const EditStep* step = StepAt(m_stack->index());
    return step ? std::optional(step->Kind()) : std::nullopt;
}

QString CEditHistory::UndoItem(std::optional<StepKind> kind)
{
    return kind ? tr("&Undo %1").arg(StepName(*kind)) : tr("&Undo");
}

QString CEditHistory::RedoItem(std::optional<StepKind> kind)
{
    return kind ? tr("&Redo %1").arg(StepName(*kind)) : tr("&Redo");
}

QString CEditHistory::StepName(StepKind kind)
{
    switch (kind) {
    case StepKind::AddSection:
        return tr("add section");
    case StepKind::AddProgram:
        return tr("add program");
    case StepKind::RenameSection:
        return tr("rename section");
    case StepKind::RenameProgram:
        return tr("rename program");
    case StepKind::DeleteSection:
        return tr("delete section");
    case StepKind::DeleteProgram:
        return tr("delete program");
    case StepKind::MoveSection:
        return tr("move section");
    case StepKind::MoveProgram:
        return tr("move program");
    case StepKind::ProgramSettings:
        return tr("program settings");
    case StepKind::PrimarySettings:
        return tr("primary settings");
    case StepKind::Fonts:
        return tr("fonts");
    case StepKind::Colors:
        return tr("colors");
    case StepKind::Pictures:
        return tr("pictures");
    case StepKind::Music:
        return tr("music");
    }
    return QString();
}
