/*
 * Passes each change of the undo history through one helper, which runs it on the core history and
 * then emits signals for what came of it. Undo and redo also rewrite the project model, held by
 * reference, so the model must outlive this object. The menu wording is static and needs only a
 * step kind.
 */
#include "configurator/CEditHistory.h"

CEditHistory::CEditHistory(ProjectModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

// The saved state is read before change runs, since savedChanged is emitted only on a flip: going
// from true to false emits savedChanged(false), staying false emits nothing. The signal changed
// goes out even when no step was taken. A nullopt from change means no stepTaken.
template <typename Change> void CEditHistory::Report(Change&& change)
{
    const bool wasSaved = m_history.AtSaved();
    const std::optional<StepKind> taken = change();
    emit changed();
    if (m_history.AtSaved() != wasSaved)
        emit savedChanged(m_history.AtSaved());
    if (taken)
        emit stepTaken(*taken);
}

void CEditHistory::Record(EditStep step)
{
    Report([&] {
        m_history.Record(std::move(step));
        return std::optional<StepKind>();
    });
}

// An edit that produced no step arrives as nullopt and emits no signal at all.
void CEditHistory::Record(std::optional<EditStep> step)
{
    if (step)
        Record(std::move(*step));
}

void CEditHistory::Undo()
{
    Report([this] { return m_history.Undo(m_model); });
}

void CEditHistory::Redo()
{
    Report([this] { return m_history.Redo(m_model); });
}

void CEditHistory::MarkSaved()
{
    Report([this] {
        m_history.MarkSaved();
        return std::optional<StepKind>();
    });
}

void CEditHistory::MarkUnsaved()
{
    Report([this] {
        m_history.MarkUnsaved();
        return std::optional<StepKind>();
    });
}

void CEditHistory::Clear()
{
    Report([this] {
        m_history.Clear();
        return std::optional<StepKind>();
    });
}

bool CEditHistory::AtSaved() const
{
    return m_history.AtSaved();
}

std::optional<StepKind> CEditHistory::UndoKind() const
{
    return m_history.UndoKind();
}

std::optional<StepKind> CEditHistory::RedoKind() const
{
    return m_history.RedoKind();
}

EditMenuItems CEditHistory::MenuItems() const
{
    // ProgramSaveState is read at call time; setting it directly on the model emits no changed, so
    // the caller must ask again.
    return MenuItemsOf(m_history, m_model.ProgramSaveState);
}

QString CEditHistory::UndoItem(std::optional<StepKind> kind)
{
    // RenameSection gives "&Undo rename section" when no translation applies.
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
    // Reached only by a value outside the listed kinds; a new kind needs its own case, or its item
    // ends without a name.
    return QString();
}
