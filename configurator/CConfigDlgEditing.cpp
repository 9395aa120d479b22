// CConfigDlg: choosing sections and programs, editing the tree and the current program's fields.

#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "configurator/CConfigDlg.h"
#include "configurator/CConfigMenuBar.h"
#include "configurator/CEditHistory.h"
#include "configurator/CProgramEditor.h"
#include "configurator/editor_paths.h"
#include "ui_CConfigDlg.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// The row of the list's selected entry, or -1 when none is selected.
int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Empties a name entry after its name went into the menu, with its own undo history: Ctrl+Z there then takes back
// the change of the menu, not the emptying.
void ClearNameEntry(QLineEdit* entry)
{
    entry->setText(QString());
}

} // namespace

// ---- selection ----

void CConfigDlg::OnSectionSelected(int row)
{
    if (row < 0)
        return;
    m_session->ApplyTypedFieldsFirst();
    SelectSection(m_model, row);
    m_programEditor->SetEnabled(false);
    // No program is current now: the buffers have no entry to go to.
    m_programEditor->Clear();
    RebuildProgramList(-1);
    Show();
}

void CConfigDlg::OnProgramSelected(int row)
{
    if (row < 0)
        return;
    m_session->ApplyTypedFieldsFirst();
    const std::optional<ProgramFields> fields = SelectProgram(m_model, row);
    if (!fields)
        return;
    m_programEditor->SetEnabled(true);
    m_programEditor->SetFields(*fields);
    Show();
}

void CConfigDlg::OnApplyProgramSettings()
{
    ApplyCurrentFields();
    RebuildProgramList(m_model.currentProgram);
    Show();
}

void CConfigDlg::ApplyCurrentFields()
{
    Record(RecordApplyProgramSettings(m_model, CurrentFields()));
    UpdateEditMenu();
}

void CConfigDlg::Record(std::optional<EditStep> step)
{
    m_history->Record(std::move(step));
    UpdateEditMenu();
}

// ---- undo and redo ----

void CConfigDlg::StepBack()
{
    m_history->Undo();
}

void CConfigDlg::StepForward()
{
    m_history->Redo();
}

void CConfigDlg::ShowSteppedProject(StepKind kind)
{
    if (m_model.currentSection >= m_model.tree.SectionCount())
        m_model.currentSection = -1;
    const int program = m_model.currentProgram;
    RebuildSectionList(m_model.currentSection);
    RebuildProgramList(program < m_model.tree.ProgramCount(m_model.currentSection) ? program : -1);
    if (const std::optional<ProgramFields> fields = SelectProgram(m_model, program)) {
        m_programEditor->SetEnabled(true);
        m_programEditor->SetFields(*fields);
        m_model.ProgramSaveState = DocState::Saved;
    } else {
        m_model.currentProgram = -1;
        DropCurrentProgram();
    }
    // The row labels show the button captions once primary settings changed them, as after the dialog.
    if (kind == StepKind::PrimarySettings)
        m_programEditor->SetSlotLabels();
    Show();
    UpdateEditMenu();
}

void CConfigDlg::UpdateEditMenu()
{
    if (m_history == nullptr)
        return; // texts set while the window is being made
    const EditMenuItems items = m_history->MenuItems();
    m_menuBar->SetHistoryItems(CEditHistory::UndoItem(items.undo), items.undo.has_value(),
                               CEditHistory::RedoItem(items.redo), items.redo.has_value());
}

// ---- the tree ----

void CConfigDlg::OnAddSection()
{
    // The selection as shown is what undo comes back to.
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    RecordedEdit recorded = RecordAddSection(m_model, text_codec::Encode(m_ui->sectionNameEdit->text()));
    if (recorded.result.edit == TreeEdit::Done) {
        const QSignalBlocker blocker(m_ui->sectionsList);
        m_ui->sectionsList->addItem(m_ui->sectionNameEdit->text());
        ClearNameEntry(m_ui->sectionNameEdit);
    }
    FinishEdit(std::move(recorded));
}

void CConfigDlg::OnAddProgram()
{
    if (AddProgramNamed(m_ui->programNameEdit->text()))
        ClearNameEntry(m_ui->programNameEdit);
}

bool CConfigDlg::AddProgramNamed(const QString& name)
{
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    RecordedEdit recorded = RecordAddProgram(m_model, text_codec::Encode(name));
    const bool added = recorded.result.edit == TreeEdit::Done;
    if (added) {
        const QSignalBlocker blocker(m_ui->programsList);
        m_ui->programsList->addItem(name);
    }
    FinishEdit(std::move(recorded));
    return added;
}

void CConfigDlg::OnRenameSection()
{
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    RecordedEdit recorded = RecordRenameSection(m_model, text_codec::Encode(m_ui->sectionNameEdit->text()));
    if (recorded.result.edit == TreeEdit::Done) {
        ClearNameEntry(m_ui->sectionNameEdit);
        RebuildSectionList(m_model.currentSection);
    }
    FinishEdit(std::move(recorded));
}

void CConfigDlg::OnRenameProgram()
{
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    RecordedEdit recorded = RecordRenameProgram(m_model, text_codec::Encode(m_ui->programNameEdit->text()));
    if (recorded.result.edit == TreeEdit::Done) {
        ClearNameEntry(m_ui->programNameEdit);
        RebuildProgramList(m_model.currentProgram);
    }
    FinishEdit(std::move(recorded));
}

void CConfigDlg::OnDeleteSection()
{
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    RecordedEdit recorded = RecordDeleteSection(m_model);
    if (recorded.result.edit == TreeEdit::Done) {
        RebuildSectionList(-1);
        RebuildProgramList(-1);
        DropCurrentProgram();
    }
    FinishEdit(std::move(recorded));
}

void CConfigDlg::OnDeleteProgram()
{
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    RecordedEdit recorded = RecordDeleteProgram(m_model);
    if (recorded.result.edit == TreeEdit::Done) {
        RebuildProgramList(-1);
        DropCurrentProgram();
    }
    FinishEdit(std::move(recorded));
}

void CConfigDlg::DropCurrentProgram()
{
    // The current program is gone: its buffers and their unapplied edits go with it.
    m_programEditor->SetEnabled(false);
    m_programEditor->Clear();
    m_model.ProgramSaveState = DocState::Saved;
}

void CConfigDlg::OnMoveSection(int delta)
{
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    RecordedEdit recorded = RecordMoveSection(m_model, delta);
    if (recorded.result.edit == TreeEdit::Done)
        RebuildSectionList(m_model.currentSection);
    FinishEdit(std::move(recorded));
}

void CConfigDlg::OnMoveProgram(int delta)
{
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    RecordedEdit recorded = RecordMoveProgram(m_model, delta);
    if (recorded.result.edit == TreeEdit::Done)
        RebuildProgramList(m_model.currentProgram);
    FinishEdit(std::move(recorded));
}

void CConfigDlg::FinishEdit(RecordedEdit recorded)
{
    Record(std::move(recorded.step));
    const EditResult& result = recorded.result;
    if (result.message)
        ShowMessages({ *result.message });
    else if (result.edit == TreeEdit::AtEdge || result.edit == TreeEdit::NoSelection)
        QApplication::beep();
    Show();
}

// ---- paths ----

void CConfigDlg::OnBrowseProjectPath()
{
    const QString chosen = m_services.prompts.PickFolder(this, tr("Browse project path to disk folders:"),
                                                         core_path::Decode(m_model.ProjectPath));
    if (chosen.isEmpty())
        return;
    // A drive root already ends in its separator; any other folder gets one.
    m_model.ProjectPath = core_path::Encode(editor_paths::WithSeparator(QDir::toNativeSeparators(chosen)));
    Show();
}

// ---- drag and drop ----

int CConfigDlg::DraggedRow(QListWidget* list, const QDropEvent& event) const
{
    // An entry of this list, in the item views' own format; a drag that comes from another list or window is not.
    static const QString kItems = QStringLiteral("application/x-qabstractitemmodeldatalist");
    const QMimeData* data = event.mimeData();
    if (data == nullptr || !data->hasFormat(kItems) || (event.source() != nullptr && event.source() != list))
        return -1;
    QByteArray bytes = data->data(kItems);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    int row = -1;
    int column = -1;
    QMap<int, QVariant> roles;
    stream >> row >> column >> roles;
    if (stream.status() != QDataStream::Ok || row < 0 || row >= list->count())
        return -1;
    return row;
}

bool CConfigDlg::HandleDrag(QListWidget* list, QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);
    const int from = DraggedRow(list, *drag);
    const bool files = list == m_ui->programsList && from < 0 && drag->mimeData() != nullptr
        && drag->mimeData()->hasUrls() && SelectedRow(m_ui->sectionsList) >= 0;
    if (from < 0 && !files) {
        event->ignore();
        return true;
    }
    // Copy, never Move: the list itself must not take the dragged entry away; the rows are rebuilt from the model.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (event->type() != QEvent::Drop)
        return true;
    if (files) {
        QStringList paths;
        for (const QUrl& url : drag->mimeData()->urls())
            // An address that is no local file lies outside the project folder and is refused as such.
            paths << (url.isLocalFile() ? QDir::toNativeSeparators(QDir::cleanPath(url.toLocalFile()))
                                        : url.toString());
        AddDroppedPaths(paths);
        return true;
    }
    // Dropped on the upper half of an entry: before it; on the lower half: after it; below the last: at the end.
    const QPoint at = drag->position().toPoint();
    const QModelIndex index = list->indexAt(at);
    int before = list->count();
    if (index.isValid())
        before = index.row() + (at.y() > list->visualRect(index).center().y() ? 1 : 0);
    MoveEntry(list, from, before > from ? before - 1 : before);
    return true;
}

void CConfigDlg::MoveEntry(QListWidget* list, int from, int to)
{
    if (from == to)
        return;
    // The arrow buttons' move, row by row, with the dragged entry selected as a click selects it; the whole drag
    // is one step of the history.
    list->setCurrentRow(from);
    if (list == m_ui->sectionsList) {
        m_model.currentSection = SelectedRow(m_ui->sectionsList);
        RecordedEdit recorded = RecordMoveSectionBy(m_model, to - from);
        if (recorded.result.edit == TreeEdit::Done)
            RebuildSectionList(m_model.currentSection);
        FinishEdit(std::move(recorded));
    } else {
        m_model.currentProgram = SelectedRow(m_ui->programsList);
        RecordedEdit recorded = RecordMoveProgramBy(m_model, to - from);
        if (recorded.result.edit == TreeEdit::Done)
            RebuildProgramList(m_model.currentProgram);
        FinishEdit(std::move(recorded));
    }
}

void CConfigDlg::AddDroppedPaths(const QStringList& paths)
{
    // Every path is checked before anything is added: a drop either adds all its programs or none.
    std::vector<NewProgram> programs;
    for (const QString& path : paths) {
        const std::optional<ProgramFields> fields = m_programEditor->FieldsForDroppedPath(path);
        if (!fields)
            return;
        const QFileInfo info(path);
        programs.push_back({ text_codec::Encode(info.isDir() ? info.fileName() : info.completeBaseName()), *fields });
    }
    // Edits of the current program are asked about once, as choosing another program asks.
    m_session->ApplyTypedFieldsFirst();
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    // The whole drop is one step: one undo takes every program it added back.
    RecordedEdit recorded = RecordAddPrograms(m_model, programs);
    if (recorded.step) {
        RebuildProgramList(m_model.currentProgram);
        if (const std::optional<ProgramFields> fields = SelectProgram(m_model, m_model.currentProgram)) {
            m_programEditor->SetEnabled(true);
            m_programEditor->SetFields(*fields);
            m_model.ProgramSaveState = DocState::Saved;
        }
    }
    FinishEdit(std::move(recorded));
}
