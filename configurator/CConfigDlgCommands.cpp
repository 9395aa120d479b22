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
#include "configurator/file_encoding.h"
#include "configurator/help_page.h"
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

constexpr const char* kProgramName = "Menuforge";

std::optional<std::string> ChosenPath(const QString& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    return core_path::Encode(QDir::toNativeSeparators(chosen));
}

// A file that Open can read now: a regular file that opens for reading.
bool Readable(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace

void CConfigDlg::RunMenuCommand(int command)
{
    switch (command) {
    case kCmdNew:
        OnNew();
        break;
    case kCmdWizard:
        Say(tr("Function is under construction."), QString::fromLatin1(kProgramName));
        break;
    case kCmdOpen:
        OnOpen();
        break;
    case kCmdOpenOld:
        OnOpenOld();
        break;
    case kCmdSave:
        RunSave();
        break;
    case kCmdSaveAs:
        RunSaveAs();
        break;
    case kCmdView:
        OnView();
        break;
    case kCmdCheckProject:
        OnCheckProject();
        break;
    case kCmdPublish:
        OnPublish();
        break;
    case kCmdExit:
        RunExitFlow();
        break;
    case kCmdUndo:
        OnUndo();
        break;
    case kCmdRedo:
        OnRedo();
        break;
    case kCmdPrimarySettings:
        OnSettings(SettingsDialog::Primary);
        break;
    case kCmdFonts:
        OnSettings(SettingsDialog::Fonts);
        break;
    case kCmdColors:
        OnSettings(SettingsDialog::Colors);
        break;
    case kCmdPictures:
        OnSettings(SettingsDialog::Pictures);
        break;
    case kCmdMusic:
        OnSettings(SettingsDialog::Music);
        break;
    case kCmdSwitchLanguage:
        OnSwitchLanguage();
        break;
    case kCmdHelp:
        OnHelp();
        break;
    case kCmdAbout:
        OnAbout(true);
        break;
    default:
        break;
    }
}

platform::Prompts::Answer CConfigDlg::Say(const QString& text, const QString& caption,
                                          platform::Prompts::Buttons buttons, platform::Prompts::Icon icon)
{
    return m_services.prompts.Message(this, text, caption, buttons, icon);
}

void CConfigDlg::ShowMessages(const std::vector<Message>& messages)
{
    for (const Message& message : messages)
        message_wording::Show(m_services.prompts, this, message);
}

// ---- saving and the unsaved-changes prompt ----

AfterPrompt CConfigDlg::AskSaveChanges(PromptPurpose purpose)
{
    SavePromptSteps steps;
    steps.ask = [this] {
        switch (message_wording::Show(m_services.prompts, this, Message{ MessageCode::AskSaveChanges, {} })) {
        case platform::Prompts::Answer::Yes:
            return SaveAnswer::Yes;
        case platform::Prompts::Answer::No:
            return SaveAnswer::No;
        default:
            return SaveAnswer::Cancel;
        }
    };
    steps.applyProgramSettings = [this] { ApplyFieldsForSave(); };
    steps.save = [this] { return RunSave(); };
    const AfterPrompt next = ::AskSaveChanges(m_model, purpose, steps);
    Show();
    return next;
}

void CConfigDlg::ApplyFieldsForSave()
{
    ApplyCurrentFields();
    RebuildProgramList(m_model.currentProgram);
}

SaveResult CConfigDlg::RunSave()
{
    SaveSteps steps;
    steps.chooseFile = [this] { return ChosenPath(AskSaveAsFile()); };
    steps.askChangedOnDisk = [this] {
        const QString file = core_path::Decode(m_model.CurrentFile);
        const int choice = m_services.prompts.Choose(
            this,
            tr("The file \"%1\" was changed by another program after it was opened or saved here.\n\nReload it and "
               "lose the changes made here, keep it as it is and save nothing, or save anyway and replace it?")
                .arg(file),
            tr("File changed"), { tr("&Reload"), tr("&Save anyway"), tr("&Keep") }, platform::Prompts::Icon::Warning);
        return choice == 0 ? DiskChangeAnswer::Reload
            : choice == 1  ? DiskChangeAnswer::SaveAnyway
                           : DiskChangeAnswer::Keep;
    };
    steps.applyProgramSettings = [this] {
        file_encoding::HoldTextsAsShown(m_model);
        ApplyFieldsForSave();
        file_encoding::MakeOneEncoding(m_model);
    };
    std::vector<Message> messages;
    file_encoding::MakeOneEncoding(m_model);
    const SaveResult result = SaveDocument(m_model, m_reader, steps, messages);
    HoldTextsAfterWrite();
    if (result == SaveResult::Written)
        m_history->MarkSaved();
    ShowMessages(messages);
    if (result == SaveResult::Reloaded)
        AfterDocumentLoaded(m_model.documentFile == DocumentFile::Config);
    if (result == SaveResult::Written)
        RememberDocumentFile();
    SetTitle();
    Show();
    return result;
}

// The texts of a Windows-1251 file, written in its bytes, are held as shown again; the program list, rebuilt while
// the fields were applied on the way, shows them so too.
void CConfigDlg::HoldTextsAfterWrite()
{
    if (m_model.fileForm.TextsAreUtf8() || m_model.textsHeldAsUtf8)
        return;
    file_encoding::HoldTextsAsShown(m_model);
    RebuildProgramList(m_model.currentProgram);
}

QString CConfigDlg::AskSaveAsFile()
{
    return m_services.prompts.SaveFile(this, tr("Save As"), core_path::Decode(SaveAsFolder(m_model)),
                                       tr("Inf files (*.ini)"), QStringLiteral("ini"));
}

SaveResult CConfigDlg::RunSaveAs()
{
    std::vector<Message> messages;
    // The fields applied on the way are texts of the document too: they take its one encoding before the write.
    const auto applyFields = [this] {
        file_encoding::HoldTextsAsShown(m_model);
        ApplyFieldsForSave();
        file_encoding::MakeOneEncoding(m_model);
    };
    file_encoding::MakeOneEncoding(m_model);
    const SaveResult result = SaveDocumentAs(m_model, m_reader, ChosenPath(AskSaveAsFile()), messages, applyFields);
    HoldTextsAfterWrite();
    if (result == SaveResult::Written)
        m_history->MarkSaved();
    ShowMessages(messages);
    if (result == SaveResult::Written)
        RememberDocumentFile();
    SetTitle();
    Show();
    return result;
}

// ---- opening ----

void CConfigDlg::OnOpen()
{
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return;
    // A name that does not exist yet is taken too: the document is then named after it and Save creates it.
    OpenChosen(m_services.prompts.OpenFileAnyName(this, tr("Open"), core_path::Decode(m_model.ProjectPath),
                                                  tr("Autorun-config file (*.ini);;All files (*.*)")));
}

void CConfigDlg::OpenChosen(const QString& chosen)
{
    std::vector<Message> messages;
    const OpenResult opened = OpenDocument(m_model, m_reader, ChosenPath(chosen), messages);
    ShowMessages(messages);
    if (LeftAsItWas(opened))
        return;
    AfterDocumentLoaded(true);
    // A theme gave a new document its colours: the theme file is not the document's.
    if (opened == OpenResult::ThemeApplied)
        return;
    // A name that does not exist yet becomes recent once Save has made the file.
    if (QFileInfo(chosen).isFile())
        RememberDocumentFile();
    ShowMisreadValues();
}

void CConfigDlg::OnOpenRecent(const QString& file)
{
    if (!Readable(file)) {
        Say(tr("The file \"%1\" is missing or cannot be read.\nIt is taken off the list of recent files.").arg(file),
            tr("Recent files"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
        m_menuBar->SetRecentFiles(recent_files::Remove(file));
        return;
    }
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return;
    OpenChosen(file);
}

bool CConfigDlg::OpenAtStart(const QString& file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!Readable(path)) {
        Say(tr("The file \"%1\" is missing or cannot be read.\nThe editor starts with a new document.")
                .arg(QDir::toNativeSeparators(path)),
            QString::fromLatin1(kProgramName), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
        return false;
    }
    OpenChosen(path);
    return true;
}

void CConfigDlg::RememberDocumentFile()
{
    m_menuBar->SetRecentFiles(recent_files::Add(core_path::Decode(m_model.CurrentFile)));
}

void CConfigDlg::ShowMisreadValues()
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

void CConfigDlg::OnOpenOld()
{
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return;
    // The old format's files are named .inf; some were renamed .ini.
    const QString chosen = m_services.prompts.OpenFileAnyName(
        this, tr("Open"), QString(), tr("Old autorun-config file (*.inf *.ini);;All files (*.*)"));
    std::vector<Message> messages;
    const OpenResult opened = OpenLegacyDocument(m_model, m_reader, ChosenPath(chosen), messages);
    ShowMessages(messages);
    if (LeftAsItWas(opened))
        return;
    // The old format holds no button captions: the row labels stay as they are.
    AfterDocumentLoaded(opened == OpenResult::ThemeApplied);
}

void CConfigDlg::AfterDocumentLoaded(bool refreshSlotLabels)
{
    // Every text of the document shows by the file's one rule, whatever its own bytes would read as alone.
    file_encoding::HoldTextsAsShown(m_model);
    // A document the core made from a theme is in no file yet: its history starts away from a saved step.
    const bool unsaved = m_model.SaveState == DocState::NoSave;
    m_history->Clear();
    if (unsaved)
        m_history->MarkUnsaved();
    SetTitle();
    if (refreshSlotLabels)
        m_programEditor->SetSlotLabels();
    RebuildSectionList(-1);
    RebuildProgramList(-1);
    DropCurrentProgram();
    Show();
}

// ---- New and Exit ----

void CConfigDlg::OnNew()
{
    // The question about this document comes first, while this window is the only one: a second window opened
    // before it would cover the question.
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return;
    m_services.shell.StartProcess(QCoreApplication::applicationFilePath(), {}, QString());
    m_closing = true;
    QDialog::done(QDialog::Accepted);
}

bool CConfigDlg::RunExitFlow()
{
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return false;
    m_closing = true;
    QDialog::done(QDialog::Accepted);
    return true;
}

// ---- settings and language ----

void CConfigDlg::OnSettings(SettingsDialog which)
{
    const auto found = m_settingsDialogs.find(which);
    if (found == m_settingsDialogs.end() || !found->second) {
        Say(tr("Function is under construction."), QString::fromLatin1(kProgramName));
        return;
    }
    static const std::map<SettingsDialog, StepKind> kSteps = {
        { SettingsDialog::Primary, StepKind::PrimarySettings },
        { SettingsDialog::Fonts, StepKind::Fonts },
        { SettingsDialog::Colors, StepKind::Colors },
        { SettingsDialog::Pictures, StepKind::Pictures },
        { SettingsDialog::Music, StepKind::Music },
    };
    const ProjectSettings before(m_model);
    if (found->second(m_model, m_services, this)) {
        m_model.SaveState = DocState::NoSave;
        Record(RecordSettingsChange(kSteps.at(which), before, m_model));
    }
    if (which == SettingsDialog::Primary)
        m_programEditor->SetSlotLabels();
    Show();
}

void CConfigDlg::OnSwitchLanguage()
{
    // Every supported system takes both languages, so the switch is never refused.
    m_model.UiLanguage
        = m_model.UiLanguage == InterfaceLanguage::Russian ? InterfaceLanguage::English : InterfaceLanguage::Russian;
    ApplyInterfaceLanguage(m_model.UiLanguage);
    // Without a translator change (no Russian translation built) the texts are set all the same.
    Retranslate();
    Show();
}

// ---- test run, View, Help, About ----

void CConfigDlg::OnTestRun()
{
    if (AskSaveChanges(PromptPurpose::KeepsDocument) == AfterPrompt::Stop)
        return;
    const TestRunPlan plan = PlanTestRun(m_model, [](const std::string& folder, const std::string& name) {
        const QString found = platform::paths::Resolve(core_path::Decode(folder), core_path::Decode(name));
        return QFileInfo(found).isFile() ? core_path::Encode(found) : std::string();
    });
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    const QString name = ShellExecutableName();
    const QString shell = core_path::Decode(plan.shell);
    const QString workingFolder = core_path::Decode(plan.workingFolder);
    switch (plan.step) {
    case TestRunPlan::Step::NeedProjectPath:
        // This one message has no Russian form.
        Say(QStringLiteral("Please enter \"Proect path to disk folders\" first!"), QStringLiteral("Oops!"));
        return;
    case TestRunPlan::Step::Start:
        m_services.shell.StartProcess(shell, {}, workingFolder);
        return;
    case TestRunPlan::Step::NoShell:
        Say(tr("There is no \"%1\" in the project folder \"%2\", and none comes with the configurator to copy "
               "there.")
                .arg(name, projectPath),
            tr("Oops!", "browse"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
        return;
    case TestRunPlan::Step::OfferCopy:
        break;
    }
    // The project has no shell of its own yet: offer the one that comes with the configurator.
    const auto answer
        = Say(tr("There is no \"%1\" in the project folder \"%2\".\nCopy the one that comes "
                 "with the configurator there and start it?")
                  .arg(name, projectPath),
              QString::fromLatin1(kProgramName), platform::Prompts::Buttons::YesNo, platform::Prompts::Icon::Question);
    if (answer != platform::Prompts::Answer::Yes)
        return;
    const QString target = QDir::toNativeSeparators(platform::paths::ToNative(core_path::Decode(plan.copyTo)));
    if (!platform::files::CopyFile(shell, target)) {
        Say(tr("Can not copy \"%1\" to \"%2\".").arg(shell, target), tr("Error"), platform::Prompts::Buttons::Ok,
            platform::Prompts::Icon::Warning);
        return;
    }
    m_services.shell.StartProcess(target, {}, workingFolder);
}

void CConfigDlg::OnView()
{
    const QString chosen = m_services.prompts.OpenFile(this, tr("Open"), QString(),
                                                       QStringLiteral("Файл настройки (*.ini);;Все файлы (*.*)"));
    if (chosen.isEmpty())
        return;
    m_services.shell.EditText(chosen);
}

void CConfigDlg::OnCheckProject()
{
    // The disc is the project folder, where the test run starts the shell; a project without one is checked
    // beside the document's file, which Save writes, as Publish takes it.
    const QString root = DiscFolder();
    const QString shown = QFileInfo(core_path::Decode(m_model.CurrentFile)).fileName();
    auto runner = [this, root, shown] {
        // What Save would write, the current program's pending edits included, as the shell would read it.
        ProjectModel saved = ModelAsSaved();
        const std::string text = ConfigFileText(saved, WriteOrder::Save);
        disc_check::Options options;
        options.media = &m_services.media;
        return disc_check::CheckText(QByteArray::fromStdString(text), root, shown, options);
    };
    if (m_checkDlg == nullptr) {
        m_checkDlg = new CCheckDlg(runner, this);
        connect(m_checkDlg, &CCheckDlg::entryActivated, this,
                [this](int section, int program) { SelectMenuEntry(section, program); });
        connect(m_checkDlg, &CCheckDlg::settingsActivated, this, [this](const QString& iniSection) {
            // The settings dialog that edits the keys of that section; the list then shows what is left.
            namespace keys = config_keys;
            static const std::map<std::string_view, SettingsDialog> kEditedBy = {
                { keys::kSettings, SettingsDialog::Primary },  { keys::kWindow, SettingsDialog::Primary },
                { keys::kButtons, SettingsDialog::Primary },   { keys::kMessages, SettingsDialog::Primary },
                { keys::kFonts, SettingsDialog::Fonts },       { keys::kColors, SettingsDialog::Colors },
                { keys::kPictures, SettingsDialog::Pictures }, { keys::kMusic, SettingsDialog::Music },
            };
            const auto found = kEditedBy.find(iniSection.toStdString());
            if (found == kEditedBy.end())
                return;
            OnSettings(found->second);
            m_checkDlg->Recheck();
        });
    } else {
        m_checkDlg->SetRunner(runner);
    }
    m_checkDlg->SetDiscFolder(root);
    m_checkDlg->Recheck();
    m_checkDlg->show();
    m_checkDlg->raise();
    m_checkDlg->activateWindow();
}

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
    request.shellFolder = editor_paths::WithSeparator(DiscFolder());
    request.configName = QFileInfo(core_path::Decode(m_model.CurrentFile)).fileName();
    ProjectModel saved = ModelAsSaved();
    request.configText = ConfigFileText(saved, WriteOrder::Save);
    request.section = m_model.currentSection;
    request.program = request.section >= 0 ? m_model.currentProgram : -1;
    return request;
}

void CConfigDlg::OnPreviewSlotClicked(int slot)
{
    m_primaryFocusSlot = slot;
    OnSettings(SettingsDialog::Primary);
    m_primaryFocusSlot = -1;
}

void CConfigDlg::OnPublish()
{
    // Publishing copies files that lie on disc: unsaved changes are offered for saving first, as the test run does.
    if (AskSaveChanges(PromptPurpose::KeepsDocument) == AfterPrompt::Stop)
        return;
    // Answered No, or a Save that did not happen: what is on disc is published, and the dialog says so.
    CPublishDlg::Run(m_services.prompts, PublishedConfiguration(), this, {}, HasUnsavedChanges(m_model));
}

QString CConfigDlg::PublishedConfiguration() const
{
    // The document's file: what Save writes and what was last saved.
    const QString saved = platform::paths::ToNative(core_path::Decode(m_reader.Path()));
    const QString projectFolder = platform::paths::ToNative(core_path::Decode(m_model.ProjectPath));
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

void CConfigDlg::SelectMenuEntry(int section, int program)
{
    if (section < 0 || section >= m_model.tree.SectionCount())
        return; // the project changed since the check
    {
        const QSignalBlocker blocker(m_ui->sectionsList);
        m_ui->sectionsList->setCurrentRow(section);
    }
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

void CConfigDlg::OnHelp()
{
    const QString page = help_page::Locate(core_path::Decode(m_model.ProgramFolder));
    if (!QFileInfo(page).isFile()) {
        Say(tr("The help page \"%1\" is missing.").arg(page), tr("Help", "caption"), platform::Prompts::Buttons::Ok,
            platform::Prompts::Icon::Warning);
        return;
    }
    m_services.shell.OpenUrl(QUrl::fromLocalFile(page).toString(), this, [this, page](bool opened) {
        if (!opened)
            Say(tr("No program could open the help page \"%1\".\nOpen it in a web browser.").arg(page),
                tr("Help", "caption"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
    });
}

void CConfigDlg::OnAbout(bool hideWhileOpen)
{
    if (hideWhileOpen)
        hide();
    CAboutDlg::Run(m_services, CAboutDlg::Program::Configurator, hideWhileOpen ? nullptr : this);
    if (hideWhileOpen)
        show();
}
