// CConfigDlg: the menu commands (files, settings, language, test run, View, Help, About) and the messages.

#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/CAboutDlg.h"
#include "configurator/CCheckDlg.h"
#include "configurator/CConfigDlg.h"
#include "configurator/CConfigMenuBar.h"
#include "configurator/CEditHistory.h"
#include "configurator/CPreviewDock.h"
#include "configurator/CProgramEditor.h"
#include "configurator/CPublishDlg.h"
#include "configurator/core/config_writer.h"
#include "configurator/core/project_launch.h"
#include "configurator/editor_paths.h"
#include "configurator/interface_language.h"
#include "configurator/message_wording.h"
#include "configurator/recent_files.h"
#include "disckit/disc_check.h"
#include "platform/durable_files.h"
#include "platform/paths.h"
#include "ui_CConfigDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The caption of several message boxes here. It is used through QString::fromLatin1 and never
// through tr, so it stays the same in both interface languages and must keep to Latin-1
// characters.
constexpr const char* kProgramName = "Menuforge";

} // namespace

// Most commands go to the session, which calls back through the EditorView members below whenever
// it needs a question asked, a file picked or a control refreshed. The greyed current-language
// items have no case, so RunMenuCommand ignores their numbers just like unknown ones.
void CConfigDlg::RunMenuCommand(int command)
{
    switch (command) {
    case kCmdNew:
        m_session->New();
        break;
    case kCmdWizard:
        Tell(EditorNotice::UnderConstruction, {});
        break;
    case kCmdOpen:
        m_session->Open();
        break;
    case kCmdOpenOld:
        m_session->OpenOld();
        break;
    case kCmdSave:
        m_session->Save();
        break;
    case kCmdSaveAs:
        m_session->SaveAs();
        break;
    case kCmdView:
        m_session->View();
        break;
    case kCmdCheckProject:
        OnCheckProject();
        break;
    case kCmdPublish:
        m_session->Publish();
        break;
    case kCmdExit:
        RunExitFlow();
        break;
    case kCmdUndo:
        m_session->Undo();
        break;
    case kCmdRedo:
        m_session->Redo();
        break;
    case kCmdPrimarySettings:
        m_session->Settings(SettingsForm::Primary);
        break;
    case kCmdFonts:
        m_session->Settings(SettingsForm::Fonts);
        break;
    case kCmdColors:
        m_session->Settings(SettingsForm::Colors);
        break;
    case kCmdPictures:
        m_session->Settings(SettingsForm::Pictures);
        break;
    case kCmdMusic:
        m_session->Settings(SettingsForm::Music);
        break;
    case kCmdSwitchLanguage:
        m_session->SwitchLanguage();
        break;
    case kCmdHelp:
        m_session->Help();
        break;
    case kCmdAbout:
        OnAbout(true);
        break;
    default:
        break;
    }
}

// Every box worded in this file itself goes through here, with the window as its parent. Callers
// that leave out the last two arguments get a plain OK box without an icon.
platform::Prompts::Answer CConfigDlg::Say(const QString& text, const QString& caption,
                                          platform::Prompts::Buttons buttons, platform::Prompts::Icon icon)
{
    return m_services.prompts.Message(this, text, caption, buttons, icon);
}

// Shows one box per message, in the order given; an empty vector shows nothing.
void CConfigDlg::ShowMessages(const std::vector<Message>& messages)
{
    for (const Message& message : messages)
        message_wording::Show(m_services.prompts, this, message);
}

// ---- the session's view ----

AfterPrompt CConfigDlg::AskSaveChanges(PromptPurpose purpose)
{
    return m_session->AskSaveChanges(purpose);
}

bool CConfigDlg::RunExitFlow()
{
    return m_session->Exit();
}

void CConfigDlg::OnOpenRecent(const QString& file)
{
    m_session->OpenRecent(core_path::Encode(file));
}

// A relative name from the command line is resolved against the working directory here, so the
// session gets an absolute path that no longer depends on that directory.
bool CConfigDlg::OpenAtStart(const QString& file)
{
    return m_session->OpenAtStart(core_path::Encode(QFileInfo(file).absoluteFilePath()));
}

// Turns each question into a box and the button pressed into the session's answer. The arguments
// are read by position with at(), which throws when there are too few: ChangedOnDisk needs one
// (the file), CopyShell two (the shell's name, then the folder).
EditorAnswer CConfigDlg::Ask(EditorQuestion question, const std::vector<std::string>& args)
{
    switch (question) {
    case EditorQuestion::SaveChanges:
        switch (message_wording::Show(m_services.prompts, this, Message{ MessageCode::AskSaveChanges, {} })) {
        case platform::Prompts::Answer::Yes:
            return EditorAnswer::Yes;
        case platform::Prompts::Answer::No:
            return EditorAnswer::No;
        // Whatever is neither Yes nor No counts as Cancel, so a box left without a choice is not
        // taken as leave to drop the changes.
        default:
            return EditorAnswer::Cancel;
        }
    case EditorQuestion::ChangedOnDisk: {
        // Choose answers with the index of the button, so the order of the labels must match the
        // mapping below: 0 is Reload, 1 is Save anyway. Any other value becomes Keep, the answer
        // that neither loses the edits nor replaces the file.
        const int choice = m_services.prompts.Choose(
            this,
            tr("The file \"%1\" was changed by another program after it was opened or saved here.\n\nReload it and "
               "lose the changes made here, keep it as it is and save nothing, or save anyway and replace it?")
                .arg(core_path::Decode(args.at(0))),
            tr("File changed"), { tr("&Reload"), tr("&Save anyway"), tr("&Keep") }, platform::Prompts::Icon::Warning);
        return choice == 0 ? EditorAnswer::Reload : choice == 1 ? EditorAnswer::SaveAnyway : EditorAnswer::Keep;
    }
    case EditorQuestion::ApplyFields:
        // The box offers OK and Cancel, but the session hears Yes or No: Cancel here declines
        // applying the fields and is not reported as EditorAnswer::Cancel.
        return Say(tr("Parametrs of current programm is modified. Save it?"), tr("Save settings"),
                   platform::Prompts::Buttons::OkCancel)
                == platform::Prompts::Answer::Ok
            ? EditorAnswer::Yes
            : EditorAnswer::No;
    case EditorQuestion::CopyShell:
        // Both names go into one arg() call, which fills the two places in a single pass. With
        // chained calls, a folder name containing "%2" would itself be taken for a placeholder.
        return Say(tr("There is no \"%1\" in the project folder \"%2\".\nCopy the one that comes "
                      "with the configurator there and start it?")
                       .arg(core_path::Decode(args.at(0)), core_path::Decode(args.at(1))),
                   QString::fromLatin1(kProgramName), platform::Prompts::Buttons::YesNo,
                   platform::Prompts::Icon::Question)
                == platform::Prompts::Answer::Yes
            ? EditorAnswer::Yes
            : EditorAnswer::No;
    }
    // Each case above returns, so this line is reached only by a value outside the listed
    // questions, which then counts as cancelled.
    return EditorAnswer::Cancel;
}

// Paths cross this border twice: the start folder is decoded from the core's encoding for Qt, and
// the chosen file goes back with native separators and encoded again.
std::optional<std::string> CConfigDlg::PickFile(FilePick pick, const std::string& startFolder)
{
    const QString folder = core_path::Decode(startFolder);
    QString chosen;
    switch (pick) {
    case FilePick::Open:
        chosen = m_services.prompts.OpenFileAnyName(this, tr("Open"), folder,
                                                    tr("Autorun-config file (*.ini);;All files (*.*)"));
        break;
    case FilePick::OpenOld:
        // The pattern comes from the core's FilePatterns and is put into the translated filter
        // text, so a translation must keep the %1.
        chosen = m_services.prompts.OpenFileAnyName(
            this, tr("Open"), folder,
            tr("Old autorun-config file (%1);;All files (*.*)").arg(QString::fromLatin1(FilePatterns(pick))));
        break;
    case FilePick::SaveAs:
        chosen
            = m_services.prompts.SaveFile(this, tr("Save As"), folder, tr("Inf files (*.ini)"), QStringLiteral("ini"));
        break;
    case FilePick::View:
        // This filter is a fixed Russian text outside tr, so it reads the same in either interface
        // language.
        chosen = m_services.prompts.OpenFile(this, tr("Open"), folder,
                                             QStringLiteral("Файл настройки (*.ini);;Все файлы (*.*)"));
        break;
    }
    // An empty name means that nothing was chosen; the session gets nullopt and never an empty
    // path.
    if (chosen.isEmpty())
        return std::nullopt;
    return core_path::Encode(QDir::toNativeSeparators(chosen));
}

void CConfigDlg::Tell(const std::vector<Message>& messages)
{
    ShowMessages(messages);
}

void CConfigDlg::Tell(EditorNotice notice, const std::vector<std::string>& args)
{
    // Decodes one argument for display. at() throws when a notice comes with fewer arguments than
    // its text uses; NoShell and CopyFailed need two, NeedProjectPath and UnderConstruction none.
    const auto arg = [&args](std::size_t at) { return core_path::Decode(args.at(at)); };
    switch (notice) {
    case EditorNotice::RecentFileMissing:
        Say(tr("The file \"%1\" is missing or cannot be read.\nIt is taken off the list of recent files.").arg(arg(0)),
            tr("Recent files"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
        return;
    case EditorNotice::StartFileMissing:
        Say(tr("The file \"%1\" is missing or cannot be read.\nThe editor starts with a new document.")
                .arg(QDir::toNativeSeparators(arg(0))),
            QString::fromLatin1(kProgramName), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
        return;
    case EditorNotice::NeedProjectPath:
        // This one message has no Russian form.
        Say(QStringLiteral("Please enter \"Proect path to disk folders\" first!"), QStringLiteral("Oops!"));
        return;
    case EditorNotice::NoShell:
        // The second argument of tr in the caption is a disambiguation: it lets this "Oops!" have
        // its own translation, and the translation file must carry the same word for it to be
        // found.
        Say(tr("There is no \"%1\" in the project folder \"%2\", and none comes with the configurator to copy "
               "there.")
                .arg(arg(0), arg(1)),
            tr("Oops!", "browse"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
        return;
    case EditorNotice::UnderConstruction:
        Say(tr("Function is under construction."), QString::fromLatin1(kProgramName));
        return;
    case EditorNotice::HelpMissing:
        Say(tr("The help page \"%1\" is missing.").arg(arg(0)), tr("Help", "caption"), platform::Prompts::Buttons::Ok,
            platform::Prompts::Icon::Warning);
        return;
    case EditorNotice::HelpNotOpened:
        Say(tr("No program could open the help page \"%1\".\nOpen it in a web browser.").arg(arg(0)),
            tr("Help", "caption"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
        return;
    case EditorNotice::CopyFailed:
        Say(tr("Can not copy \"%1\" to \"%2\".").arg(arg(0), arg(1)), tr("Error"), platform::Prompts::Buttons::Ok,
            platform::Prompts::Icon::Warning);
        return;
    }
}

// The result has three states: nullopt when no dialog is set for the form, false when the dialog
// ended without OK, true on OK. An empty runner counts as none, since calling an empty
// std::function would throw.
std::optional<bool> CConfigDlg::OpenSettingsForm(SettingsForm form)
{
    const auto found = m_settingsDialogs.find(form);
    if (found == m_settingsDialogs.end() || !found->second)
        return std::nullopt;
    return found->second(m_model, m_services, this);
}

void CConfigDlg::RecordStep(std::optional<EditStep> step)
{
    Record(std::move(step));
}

void CConfigDlg::ShowSlotLabels()
{
    m_programEditor->SetSlotLabels();
}

void CConfigDlg::ApplyProgramFields()
{
    ApplyCurrentFields();
}

void CConfigDlg::ShowProgramList()
{
    RebuildProgramList(m_model.currentProgram);
}

void CConfigDlg::ShowEditMenu()
{
    UpdateEditMenu();
}

// Puts the window on a newly loaded document. The history is cleared first because its steps
// belong to the previous document. Both lists are then rebuilt with -1, no row selected, and the
// current program is dropped before Show fills the controls, so nothing of the old selection is
// carried over.
void CConfigDlg::DocumentLoaded(bool refreshSlotLabels)
{
    m_history->Clear();
    SetTitle();
    if (refreshSlotLabels)
        m_programEditor->SetSlotLabels();
    RebuildSectionList(-1);
    RebuildProgramList(-1);
    DropCurrentProgram();
    Show();
}

// Tells the history that the present state is the one on disk; undo or redo that comes back to
// this point makes the project unmodified again.
void CConfigDlg::DocumentSaved()
{
    m_history->MarkSaved();
}

void CConfigDlg::DocumentUnsaved()
{
    m_history->MarkUnsaved();
}

// Add returns the updated list and the menu is filled from it, so the stored list and the menu
// change together; ForgetRecent does the same for a removal.
void CConfigDlg::RememberRecent(const std::string& file)
{
    m_menuBar->SetRecentFiles(recent_files::Add(core_path::Decode(file)));
}

void CConfigDlg::ForgetRecent(const std::string& file)
{
    m_menuBar->SetRecentFiles(recent_files::Remove(core_path::Decode(file)));
}

void CConfigDlg::ShowTitle()
{
    SetTitle();
}

void CConfigDlg::ShowProject()
{
    Show();
}

void CConfigDlg::ShowLanguage(InterfaceLanguage language)
{
    // The language has to change before the texts are set, because tr looks them up in the
    // translator installed at that moment.
    ApplyInterfaceLanguage(language);
    // Without a translator change (no Russian translation built) the texts are set all the same.
    Retranslate();
}

void CConfigDlg::OpenPublish(bool unsavedChanges)
{
    // The configuration is worked out at this moment from the model and the reader, and is empty
    // when there is nothing to start from. unsavedChanges is passed on as the session gave it.
    CPublishDlg::Run(m_services.prompts, PublishedConfiguration(), this, {}, unsavedChanges);
}

void CConfigDlg::Close()
{
    // Set before done(), so that any handler run while the dialog ends already sees that the exit
    // was agreed.
    m_closing = true;
    QDialog::done(QDialog::Accepted);
}

// Checks the values as the reader holds them and lists them in a single box; a file without
// findings shows nothing.
void CConfigDlg::ReportMisreadValues()
{
    // Values written by hand in another shape than the menu reads them (a font size without its leading zero, a
    // colour above 255): the author learns which, what they read as, and how to write them.
    const disc_check::Report report
        = disc_check::CheckValues(m_reader, QFileInfo(core_path::Decode(m_model.CurrentFile)).fileName());
    if (report.findings.empty())
        return;
    constexpr int kShownAtMost = 12;
    QStringList lines;
    for (const disc_check::Finding& finding : report.findings) {
        // Tested before a line is added, so exactly 12 findings give 12 lines and no remainder.
        // With 20 findings, the thirteenth pass finds 12 lines, adds "... and 8 more." and stops.
        if (lines.size() == kShownAtMost) {
            lines << tr("... and %1 more.").arg(int(report.findings.size()) - kShownAtMost);
            break;
        }
        lines << QStringLiteral("[%1] %2: %3").arg(finding.section, finding.key, finding.message);
    }
    Say(tr("These values are not written the way the menu reads them; the editor shows them as they read:\n\n%1")
            .arg(lines.join(QLatin1Char('\n'))),
        tr("Misread values"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
}

// ---- test run, View, Help, About ----

void CConfigDlg::OnCheckProject()
{
    // The disc is the project folder, where the test run starts the shell; a project without one is checked
    // beside the document's file, which Save writes, as Publish takes it.
    const QString root = DiscFolder();
    const QString shown = QFileInfo(core_path::Decode(m_model.CurrentFile)).fileName();
    // The folder and the file name are copied into the runner when the command is chosen, while
    // the model is read through this at each run. A later Recheck therefore sees new edits without
    // a save, but keeps the folder and name it was given.
    auto runner = [this, root, shown] {
        // What Save would write, the current program's pending edits included, as the shell would read it.
        ProjectModel saved = ModelAsSaved();
        const std::string text = ConfigFileText(saved, WriteOrder::Save);
        disc_check::Options options;
        options.media = &m_services.media;
        return disc_check::CheckText(QByteArray::fromStdString(text), root, shown, options);
    };
    // The dialog and its connections are made once. Connecting again on each command would make
    // one click on an entry run its handler several times. As a child of the window, the dialog is
    // deleted with it.
    if (m_checkDlg == nullptr) {
        m_checkDlg = new CCheckDlg(runner, this);
        connect(m_checkDlg, &CCheckDlg::entryActivated, this,
                [this](int section, int program) { SelectMenuEntry(section, program); });
        connect(m_checkDlg, &CCheckDlg::settingsActivated, this, [this](const QString& iniSection) {
            // The settings dialog that edits the keys of that section; the list then shows what is left.
            if (const std::optional<SettingsForm> form = SettingsFormOfSection(iniSection.toStdString())) {
                // Settings runs the form before the recheck, so the new list already reflects what
                // was accepted there. Sections that belong to no form are ignored.
                m_session->Settings(*form);
                m_checkDlg->Recheck();
            }
        });
    } else {
        // The existing dialog still holds the runner of the previous command, with the folder and
        // file name of that time; this one replaces them before the recheck below.
        m_checkDlg->SetRunner(runner);
    }
    m_checkDlg->SetDiscFolder(root);
    m_checkDlg->Recheck();
    m_checkDlg->show();
    // The dialog is modeless and may already be open behind the editor, where show() alone would
    // not bring it forward.
    m_checkDlg->raise();
    m_checkDlg->activateWindow();
}

// The project folder wins. Without one, the file the reader holds gives the folder, and only when
// the reader has no path does the model's current file.
QString CConfigDlg::DiscFolder() const
{
    QString root = core_path::Decode(m_model.ProjectPath);
    if (root.isEmpty())
        root = core_path::Decode(FolderOf(m_reader.Path().empty() ? m_model.CurrentFile : m_reader.Path()));
    return QDir::toNativeSeparators(platform::paths::ToNative(root));
}

menu_preview::Request CConfigDlg::PreviewRequest() const
{
    menu_preview::Request request;
    // DiscFolder promises no trailing separator, so one is ensured here for the request.
    request.shellFolder = editor_paths::WithSeparator(DiscFolder());
    request.configName = QFileInfo(core_path::Decode(m_model.CurrentFile)).fileName();
    ProjectModel saved = ModelAsSaved();
    request.configText = ConfigFileText(saved, WriteOrder::Save);
    request.section = m_model.currentSection;
    // A program index means something only within a section: with section -1 the request carries
    // program -1, whatever the model still holds as its current program.
    request.program = request.section >= 0 ? m_model.currentProgram : -1;
    return request;
}

// The slot number reaches the Primary settings dialog through a member, because the session's
// Settings takes only the form. It is put back to -1 afterwards, so that the same dialog opened
// from the menu does not start at the slot of an earlier click.
void CConfigDlg::OnPreviewSlotClicked(int slot)
{
    m_primaryFocusSlot = slot;
    m_session->Settings(SettingsForm::Primary);
    m_primaryFocusSlot = -1;
}

// Gathers the facts for the core's PublishStartsFrom: whether the document's file exists on disk
// and whether it lies below the project folder. The answer decides between a file path, a folder
// path and an empty string.
QString CConfigDlg::PublishedConfiguration() const
{
    // The document's file: what Save writes and what was last saved.
    const QString saved = platform::paths::ToNative(core_path::Decode(m_reader.Path()));
    const QString projectFolder = platform::paths::ToNative(core_path::Decode(m_model.ProjectPath));
    // Without a project folder the file cannot lie inside it, so the empty case is settled before
    // BelowFolder is asked.
    const bool inProject = !projectFolder.isEmpty() && editor_paths::BelowFolder(projectFolder, saved).has_value();
    switch (PublishStartsFrom(m_model, QFileInfo(saved).isFile(), inProject)) {
    case PublishStart::SavedFile:
        return QDir::toNativeSeparators(saved);
    case PublishStart::ProjectFolder:
        return QDir::toNativeSeparators(projectFolder);
    case PublishStart::Nothing:
        break;
    }
    return QString();
}

// Indexes come from the check's list, which can be older than the tree, so both are tested against
// the present counts. An unusable section changes nothing; an unusable program, -1 included,
// leaves just the section selected.
void CConfigDlg::SelectMenuEntry(int section, int program)
{
    if (section < 0 || section >= m_model.tree.SectionCount())
        return; // the project changed since the check
    {
        // With signals blocked, setCurrentRow does not start the selection handler; the call after
        // the block does, exactly once, and also when the row was already current and the list
        // would have sent no signal. The blocker's scope ends first, so the handler runs with
        // signals working again.
        const QSignalBlocker blocker(m_ui->sectionsList);
        m_ui->sectionsList->setCurrentRow(section);
    }
    // Must come before the program is selected, as the rows of the programs list are those of the
    // selected section.
    OnSectionSelected(section);
    if (program >= 0 && program < m_model.tree.ProgramCount(section)) {
        {
            const QSignalBlocker blocker(m_ui->programsList);
            m_ui->programsList->setCurrentRow(program);
        }
        OnProgramSelected(program);
    }
    activateWindow();
}

// With hideWhileOpen the editor is out of sight while the box is up, and the box gets no parent;
// otherwise the window stays and is the parent. Showing the window again straight after Run relies
// on Run returning only once the box is closed.
void CConfigDlg::OnAbout(bool hideWhileOpen)
{
    if (hideWhileOpen)
        hide();
    CAboutDlg::Run(m_services, CAboutDlg::Program::Configurator, hideWhileOpen ? nullptr : this);
    if (hideWhileOpen)
        show();
}
