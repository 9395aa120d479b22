// CConfigDlg: choosing sections and programs, editing the tree and the current program's fields.

#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "configurator/CConfigDlg.h"
#include "configurator/editor_paths.h"
#include "platform/paths.h"
#include "ui_CConfigDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The row of the list's selected entry, or -1 when none is selected.
int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

using editor_paths::BelowFolder;
using editor_paths::ToBackslashes;
using editor_paths::WithSeparator;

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
    SetProgramControlsEnabled(false);
    // No program is current now: the buffers have no entry to go to.
    m_dir.clear();
    for (QString& target : m_targets)
        target.clear();
    m_comment1.clear();
    m_comment2.clear();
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
    SetProgramControlsEnabled(true);
    m_dir = text_codec::Decode(fields->dir);
    for (int k = 0; k < 8; ++k)
        m_targets[k] = text_codec::Decode(fields->targets[k]);
    m_comment1 = text_codec::Decode(fields->comment1);
    m_comment2 = text_codec::Decode(fields->comment2);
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
    SetProgramControlsEnabled(false);
    m_dir.clear();
    for (QString& target : m_targets)
        target.clear();
    m_comment1.clear();
    m_comment2.clear();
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
    m_model.ProjectPath = core_path::Encode(WithSeparator(QDir::toNativeSeparators(chosen)));
    Show();
}

void CConfigDlg::OnBrowseDirectory()
{
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    if (projectPath.isEmpty()) {
        Say(tr("Please enter \"Proect path to disk folders\" first!"), tr("Oops!", "browse"));
        return;
    }
    const QString chosen = m_services.prompts.OpenFile(this, tr("Open"), projectPath, tr("Directory (*.*)"));
    if (chosen.isEmpty())
        return;
    const std::optional<QString> below = BelowFolder(projectPath, chosen);
    if (!below) {
        Say(tr("Please choose a file inside the folder \"%1\".").arg(projectPath), tr("Oops!", "browse"));
        return;
    }
    m_dir = editor_paths::DirectoryValue(*below);
    MarkProgramModified();
    Show();
}

void CConfigDlg::OnBrowseTarget(int slot)
{
    if (m_dir.isEmpty()) {
        Say(tr("Please enter directory for current programm first."), tr("Oops!", "browse"));
        return;
    }
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    // The program's folder; a directory of a single backslash is the project folder itself.
    const QString relative = m_dir == QLatin1String("\\") ? QString() : m_dir;
    const QString programFolder = WithSeparator(platform::paths::Resolve(projectPath, relative));
    const QString chosen = m_services.prompts.OpenFile(this, tr("Open"), programFolder, tr("All files (*.*)"));
    if (chosen.isEmpty())
        return;
    std::optional<QString> below = BelowFolder(programFolder, chosen);
    if (!below) // the folder as typed, when it differs from the resolved one only in letter case
        below = BelowFolder(projectPath + relative, chosen);
    if (!below || below->isEmpty()) {
        Say(tr("Please choose a file inside the folder \"%1\".").arg(programFolder), tr("Oops!", "browse"));
        return;
    }
    m_targets[slot] = ToBackslashes(*below);
    MarkProgramModified();
    Show();
}

void CConfigDlg::OnNoTarget(int slot)
{
    m_targets[slot] = QStringLiteral("N");
    MarkProgramModified();
    Show();
}

void CConfigDlg::OnAppendToComment(int comment, const QString& text)
{
    (comment == 1 ? m_comment1 : m_comment2) += text;
    MarkProgramModified();
    Show();
    // The caret goes behind what was added, where the author goes on typing.
    QPlainTextEdit* edit = comment == 1 ? m_ui->comment1Edit : m_ui->comment2Edit;
    edit->moveCursor(QTextCursor::End);
}
