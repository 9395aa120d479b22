// CConfigDlg: choosing sections and programs, editing the tree and the current program's fields.

#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "configurator/CConfigDlg.h"
#include "configurator/CProgramEditor.h"
#include "configurator/editor_paths.h"
#include "ui_CConfigDlg.h"

#include <QApplication>
#include <QDir>

namespace {

// The row of the list's selected entry, or -1 when none is selected.
int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

// ---- selection ----

bool CConfigDlg::RunSelectionPrompt()
{
    if (m_model.ProgramSaveState != DocState::NoSave)
        return false;
    const auto answer = Say(tr("Parametrs of current programm is modified. Save it?"), tr("Save settings"),
                            platform::Prompts::Buttons::OkCancel);
    if (answer == platform::Prompts::Answer::Ok)
        ApplyProgramSettings(m_model, CurrentFields());
    m_model.ProgramSaveState = DocState::Saved;
    return answer == platform::Prompts::Answer::Ok;
}

void CConfigDlg::OnSectionSelected(int row)
{
    if (row < 0)
        return;
    RunSelectionPrompt();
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
    RunSelectionPrompt();
    const std::optional<ProgramFields> fields = SelectProgram(m_model, row);
    if (!fields)
        return;
    m_programEditor->SetEnabled(true);
    m_programEditor->SetFields(*fields);
    Show();
}

void CConfigDlg::OnApplyProgramSettings()
{
    ApplyProgramSettings(m_model, CurrentFields());
    RebuildProgramList(m_model.currentProgram);
    Show();
}

// ---- the tree ----

void CConfigDlg::OnAddSection()
{
    const EditResult result = AddSection(m_model, text_codec::Encode(m_ui->sectionNameEdit->text()));
    if (result.edit == TreeEdit::Done) {
        const QSignalBlocker blocker(m_ui->sectionsList);
        m_ui->sectionsList->addItem(m_ui->sectionNameEdit->text());
        m_ui->sectionNameEdit->clear();
    }
    FinishEdit(result);
}

void CConfigDlg::OnAddProgram()
{
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    const EditResult result = AddProgram(m_model, text_codec::Encode(m_ui->programNameEdit->text()));
    if (result.edit == TreeEdit::Done) {
        const QSignalBlocker blocker(m_ui->programsList);
        m_ui->programsList->addItem(m_ui->programNameEdit->text());
        m_ui->programNameEdit->clear();
    }
    FinishEdit(result);
}

void CConfigDlg::OnRenameSection()
{
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    const EditResult result = RenameSection(m_model, text_codec::Encode(m_ui->sectionNameEdit->text()));
    if (result.edit == TreeEdit::Done) {
        m_ui->sectionNameEdit->clear();
        RebuildSectionList(m_model.currentSection);
    }
    FinishEdit(result);
}

void CConfigDlg::OnRenameProgram()
{
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    const EditResult result = RenameProgram(m_model, text_codec::Encode(m_ui->programNameEdit->text()));
    if (result.edit == TreeEdit::Done) {
        m_ui->programNameEdit->clear();
        RebuildProgramList(m_model.currentProgram);
    }
    FinishEdit(result);
}

void CConfigDlg::OnDeleteSection()
{
    m_model.currentSection = SelectedRow(m_ui->sectionsList);
    const EditResult result = DeleteSection(m_model);
    if (result.edit == TreeEdit::Done) {
        RebuildSectionList(-1);
        RebuildProgramList(-1);
        DropCurrentProgram();
    }
    FinishEdit(result);
}

void CConfigDlg::OnDeleteProgram()
{
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    const EditResult result = DeleteProgram(m_model);
    if (result.edit == TreeEdit::Done) {
        RebuildProgramList(-1);
        DropCurrentProgram();
    }
    FinishEdit(result);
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
    const EditResult result = MoveSection(m_model, delta);
    if (result.edit == TreeEdit::Done)
        RebuildSectionList(m_model.currentSection);
    FinishEdit(result);
}

void CConfigDlg::OnMoveProgram(int delta)
{
    m_model.currentProgram = SelectedRow(m_ui->programsList);
    const EditResult result = MoveProgram(m_model, delta);
    if (result.edit == TreeEdit::Done)
        RebuildProgramList(m_model.currentProgram);
    FinishEdit(result);
}

void CConfigDlg::FinishEdit(const EditResult& result)
{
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
