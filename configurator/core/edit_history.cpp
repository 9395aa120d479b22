/*
 * Keeps the steps in a line with a cursor, m_at, between those done and those taken back. Undo and
 * Redo move the cursor and let the step change the model, while m_saved remembers the cursor place
 * that matches the file.
 */
#include "configurator/core/edit_history.h"

#include <utility>

void EditHistory::Record(EditStep step)
{
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_at), m_steps.end());
    if (m_saved && *m_saved > m_at)
        m_saved.reset(); // the saved place was among the steps taken back
    m_steps.push_back(std::move(step));
    ++m_at;
    if (m_steps.size() > kStepLimit) {
        m_steps.pop_front();
        --m_at;
        // Dropping the oldest step shifts every place down by one: saved place 4 becomes 3, while
        // place 0 can no longer be reached and becomes none.
        if (m_saved)
            m_saved = *m_saved == 0 ? std::nullopt : std::optional(*m_saved - 1);
    }
}

std::optional<StepKind> EditHistory::Undo(ProjectModel& model)
{
    if (m_at == 0)
        return std::nullopt;
    const EditStep& step = m_steps[--m_at];
    step.Undo(model);
    // This has to follow step.Undo, which sets SaveState to NoSave itself.
    if (AtSaved())
        model.SaveState = DocState::Saved;
    return step.Kind();
}

std::optional<StepKind> EditHistory::Redo(ProjectModel& model)
{
    if (m_at == m_steps.size())
        return std::nullopt;
    const EditStep& step = m_steps[m_at++];
    step.Redo(model);
    if (AtSaved())
        model.SaveState = DocState::Saved;
    return step.Kind();
}

void EditHistory::MarkSaved()
{
    m_saved = m_at;
}

void EditHistory::Clear()
{
    m_steps.clear();
    m_at = 0;
    m_saved = 0;
}

void EditHistory::MarkUnsaved()
{
    m_saved.reset();
}

bool EditHistory::AtSaved() const
{
    // An empty m_saved compares unequal to every place.
    return m_saved == m_at;
}

std::optional<StepKind> EditHistory::UndoKind() const
{
    return m_at > 0 ? std::optional(m_steps[m_at - 1].Kind()) : std::nullopt;
}

std::optional<StepKind> EditHistory::RedoKind() const
{
    return m_at < m_steps.size() ? std::optional(m_steps[m_at].Kind()) : std::nullopt;
}

EditMenuItems MenuItemsOf(const EditHistory& history, DocState programSaveState)
{
    if (programSaveState == DocState::NoSave)
        return { StepKind::ProgramSettings, std::nullopt };
    return { history.UndoKind(), history.RedoKind() };
}
