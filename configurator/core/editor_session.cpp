#include "configurator/core/editor_session.h"

#include "common/core/config_keys.h"
#include "configurator/core/project_launch.h"

#include <map>

std::optional<SettingsForm> SettingsFormOfSection(std::string_view iniSection)
{
    namespace keys = config_keys;
    static const std::map<std::string_view, SettingsForm> kEditedBy = {
        { keys::kSettings, SettingsForm::Primary },  { keys::kWindow, SettingsForm::Primary },
        { keys::kButtons, SettingsForm::Primary },   { keys::kMessages, SettingsForm::Primary },
        { keys::kFonts, SettingsForm::Fonts },       { keys::kColors, SettingsForm::Colors },
        { keys::kPictures, SettingsForm::Pictures }, { keys::kMusic, SettingsForm::Music },
    };
    const auto found = kEditedBy.find(iniSection);
    if (found == kEditedBy.end())
        return std::nullopt;
    return found->second;
}

const char* FilePatterns(FilePick pick)
{
    return pick == FilePick::OpenOld ? "*.inf *.ini" : "*.ini";
}

EditorSession::EditorSession(ProjectModel& model, IniReader& reader, EditorView& view, EditorPlatform& platform)
    : m_model(model)
    , m_reader(reader)
    , m_view(view)
    , m_platform(platform)
{
}

AfterPrompt EditorSession::AskSaveChanges(PromptPurpose purpose)
{
    SavePromptSteps steps;
    steps.ask = [this] {
        switch (m_view.Ask(EditorQuestion::SaveChanges, {})) {
        case EditorAnswer::Yes:
            return SaveAnswer::Yes;
        case EditorAnswer::No:
            return SaveAnswer::No;
        default:
            return SaveAnswer::Cancel;
        }
    };
    steps.applyProgramSettings = [this] {
        m_view.ApplyProgramFields();
        m_view.ShowProgramList();
    };
    steps.save = [this] { return Save(); };
    const AfterPrompt next = ::AskSaveChanges(m_model, purpose, steps);
    m_view.ShowProject();
    return next;
}

// After a write the texts of a Windows-1251 file, written in its bytes, are held as shown again, and the program
// list, rebuilt while fields were applied on the way, shows them so too.
void EditorSession::HoldTextsAfterWrite()
{
    const bool held = m_model.textsHeldAsUtf8;
    m_platform.HoldTextsAsShown(m_model);
    if (m_model.textsHeldAsUtf8 != held)
        m_view.ShowProgramList();
}

void EditorSession::ApplyFieldsForWrite()
{
    // Typed text joins texts held as shown, so that it is judged by the file's one rule with them.
    m_platform.HoldTextsAsShown(m_model);
    m_view.ApplyProgramFields();
    m_view.ShowProgramList();
    // The fields applied on the way are texts of the document too: they take its one encoding before the write.
    m_platform.MakeOneEncoding(m_model);
}

SaveResult EditorSession::Save()
{
    SaveSteps steps;
    // A never-named document is saved as a file of the project folder, not of the editor's.
    steps.chooseFile = [this] { return m_view.PickFile(FilePick::SaveAs, SaveAsFolder(m_model)); };
    steps.askChangedOnDisk = [this] {
        switch (m_view.Ask(EditorQuestion::ChangedOnDisk, { m_model.CurrentFile })) {
        case EditorAnswer::Reload:
            return DiskChangeAnswer::Reload;
        case EditorAnswer::SaveAnyway:
            return DiskChangeAnswer::SaveAnyway;
        default:
            return DiskChangeAnswer::Keep;
        }
    };
    // Whatever the preview shows is what Save writes: typed fields are applied before the write.
    steps.applyProgramSettings = [this] { ApplyFieldsForWrite(); };
    std::vector<Message> messages;
    m_platform.MakeOneEncoding(m_model);
    const SaveResult result = SaveDocument(m_model, m_reader, steps, messages);
    HoldTextsAfterWrite();
    if (result == SaveResult::Written)
        m_view.DocumentSaved();
    m_view.Tell(messages);
    if (result == SaveResult::Reloaded)
        m_view.DocumentLoaded(m_model.documentFile == DocumentFile::Config);
    if (result == SaveResult::Written)
        m_view.RememberRecent(m_model.CurrentFile);
    m_view.ShowTitle();
    m_view.ShowProject();
    return result;
}

SaveResult EditorSession::SaveAs()
{
    std::vector<Message> messages;
    const std::optional<std::string> chosen = m_view.PickFile(FilePick::SaveAs, SaveAsFolder(m_model));
    m_platform.MakeOneEncoding(m_model);
    const SaveResult result = SaveDocumentAs(m_model, m_reader, chosen, messages, [this] { ApplyFieldsForWrite(); });
    HoldTextsAfterWrite();
    if (result == SaveResult::Written)
        m_view.DocumentSaved();
    m_view.Tell(messages);
    if (result == SaveResult::Written)
        m_view.RememberRecent(m_model.CurrentFile);
    m_view.ShowTitle();
    m_view.ShowProject();
    return result;
}

void EditorSession::Open()
{
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return;
    // A name that does not exist yet is taken too: the document is then named after it and Save creates it.
    const std::optional<std::string> chosen = m_view.PickFile(FilePick::Open, m_model.ProjectPath);
    if (chosen)
        OpenFile(*chosen);
}

bool EditorSession::ShowOpened(OpenResult opened, const std::vector<Message>& messages, bool refreshSlotLabels)
{
    m_view.Tell(messages);
    if (LeftAsItWas(opened))
        return false;
    // A document the core made from a theme is in no file yet: its history starts away from a saved place.
    const bool unsaved = m_model.SaveState == DocState::NoSave;
    // Every text of the document shows by the file's one rule, whatever its own bytes would read as alone.
    m_platform.HoldTextsAsShown(m_model);
    m_view.DocumentLoaded(refreshSlotLabels);
    if (unsaved)
        m_view.DocumentUnsaved();
    return true;
}

void EditorSession::OpenFile(const std::string& file)
{
    std::vector<Message> messages;
    const OpenResult opened = OpenDocument(m_model, m_reader, file, messages);
    if (!ShowOpened(opened, messages, true))
        return;
    // A theme gave a new document its colours: the theme file is not the document's, nor a recent file.
    if (opened == OpenResult::ThemeApplied)
        return;
    // A name that does not exist yet becomes recent once Save has made the file.
    if (m_platform.IsFile(file))
        m_view.RememberRecent(m_model.CurrentFile);
    m_view.ReportMisreadValues();
}

void EditorSession::OpenRecent(const std::string& file)
{
    if (!m_platform.Readable(file)) {
        m_view.Tell(EditorNotice::RecentFileMissing, { file });
        m_view.ForgetRecent(file);
        return;
    }
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return;
    OpenFile(file);
}

bool EditorSession::OpenAtStart(const std::string& file)
{
    if (!m_platform.Readable(file)) {
        m_view.Tell(EditorNotice::StartFileMissing, { file });
        return false;
    }
    OpenFile(file);
    return true;
}

void EditorSession::OpenOld()
{
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return;
    std::vector<Message> messages;
    const OpenResult opened
        = OpenLegacyDocument(m_model, m_reader, m_view.PickFile(FilePick::OpenOld, std::string()), messages);
    // The old format holds no button captions: the row labels stay as they are, unless a theme made a new document.
    ShowOpened(opened, messages, opened == OpenResult::ThemeApplied);
}

bool EditorSession::New()
{
    // The question about this document comes first, while this window is the only one: a second window opened
    // before it would cover the question.
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return false;
    m_platform.StartEditor();
    m_view.Close();
    return true;
}

bool EditorSession::Exit()
{
    if (AskSaveChanges(PromptPurpose::DropsDocument) == AfterPrompt::Stop)
        return false;
    m_view.Close();
    return true;
}

void EditorSession::SwitchLanguage()
{
    // Every supported system takes both languages, so the switch is never refused.
    m_model.UiLanguage
        = m_model.UiLanguage == InterfaceLanguage::Russian ? InterfaceLanguage::English : InterfaceLanguage::Russian;
    m_view.ShowLanguage(m_model.UiLanguage);
    m_view.ShowProject();
}

bool EditorSession::ApplyTypedFieldsFirst()
{
    if (m_model.ProgramSaveState != DocState::NoSave)
        return false;
    const bool apply = m_view.Ask(EditorQuestion::ApplyFields, {}) == EditorAnswer::Yes;
    if (apply)
        m_view.ApplyProgramFields();
    m_model.ProgramSaveState = DocState::Saved;
    m_view.ShowEditMenu();
    return apply;
}

void EditorSession::Undo()
{
    if (m_model.ProgramSaveState == DocState::NoSave)
        m_view.ApplyProgramFields();
    m_view.StepBack();
}

void EditorSession::Redo()
{
    if (m_model.ProgramSaveState == DocState::NoSave)
        return;
    m_view.StepForward();
}

void EditorSession::Settings(SettingsForm form)
{
    static const std::map<SettingsForm, StepKind> kSteps = {
        { SettingsForm::Primary, StepKind::PrimarySettings },
        { SettingsForm::Fonts, StepKind::Fonts },
        { SettingsForm::Colors, StepKind::Colors },
        { SettingsForm::Pictures, StepKind::Pictures },
        { SettingsForm::Music, StepKind::Music },
    };
    const ProjectSettings before(m_model);
    const std::optional<bool> accepted = m_view.OpenSettingsForm(form);
    if (!accepted) {
        m_view.Tell(EditorNotice::UnderConstruction, {});
        return;
    }
    if (*accepted) {
        m_model.SaveState = DocState::NoSave;
        m_view.RecordStep(RecordSettingsChange(kSteps.at(form), before, m_model));
    }
    if (form == SettingsForm::Primary)
        m_view.ShowSlotLabels();
    m_view.ShowProject();
}

void EditorSession::TestRun()
{
    if (AskSaveChanges(PromptPurpose::KeepsDocument) == AfterPrompt::Stop)
        return;
    const TestRunPlan plan = PlanTestRun(m_model, [this](const std::string& folder, const std::string& name) {
        const std::string found = m_platform.FindFile(folder, name);
        return !found.empty() && m_platform.IsFile(found) ? found : std::string();
    });
    const std::string name = ShellExecutableName();
    switch (plan.step) {
    case TestRunPlan::Step::NeedProjectPath:
        m_view.Tell(EditorNotice::NeedProjectPath, {});
        return;
    case TestRunPlan::Step::Start:
        m_platform.StartProcess(plan.shell, plan.workingFolder);
        return;
    case TestRunPlan::Step::NoShell:
        m_view.Tell(EditorNotice::NoShell, { name, m_model.ProjectPath });
        return;
    case TestRunPlan::Step::OfferCopy:
        break;
    }
    // The project has no shell of its own yet: offer the one that comes with the configurator.
    if (m_view.Ask(EditorQuestion::CopyShell, { name, m_model.ProjectPath }) != EditorAnswer::Yes)
        return;
    const std::string target = m_platform.NativePath(plan.copyTo);
    if (!m_platform.CopyFile(plan.shell, target)) {
        m_view.Tell(EditorNotice::CopyFailed, { plan.shell, target });
        return;
    }
    m_platform.StartProcess(target, plan.workingFolder);
}

void EditorSession::View()
{
    const std::optional<std::string> chosen = m_view.PickFile(FilePick::View, std::string());
    if (chosen)
        m_platform.EditText(*chosen);
}

void EditorSession::Help()
{
    const std::string page = m_platform.HelpPage(m_model.ProgramFolder);
    if (!m_platform.IsFile(page)) {
        m_view.Tell(EditorNotice::HelpMissing, { page });
        return;
    }
    m_platform.OpenPage(page, [this, page](bool opened) {
        if (!opened)
            m_view.Tell(EditorNotice::HelpNotOpened, { page });
    });
}

void EditorSession::Publish()
{
    // Publishing copies files that lie on disc: unsaved changes are offered for saving first, as the test run does.
    if (AskSaveChanges(PromptPurpose::KeepsDocument) == AfterPrompt::Stop)
        return;
    // Answered No, or a Save that did not happen: what is on disc is published, and the dialog says so.
    m_view.OpenPublish(HasUnsavedChanges(m_model));
}
