// The editor's scenarios, driven through the session with a recording view: what the author is asked and shown at
// each step, which files end up on disk, and the document's states and history afterwards.

#include "common/core/atomic_file.h"
#include "configurator/core/config_writer.h"
#include "configurator/core/dropped_paths.h"
#include "configurator/core/edit_history.h"
#include "configurator/core/edit_steps.h"
#include "configurator/core/editor_session.h"
#include "configurator/core/project_edit.h"
#include "configurator/core/project_launch.h"
#include "configurator/core/recent_list.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace fs = std::filesystem;

namespace {

const char* QuestionName(EditorQuestion question)
{
    switch (question) {
    case EditorQuestion::SaveChanges:
        return "SaveChanges";
    case EditorQuestion::ChangedOnDisk:
        return "ChangedOnDisk";
    case EditorQuestion::CopyShell:
        return "CopyShell";
    case EditorQuestion::ApplyFields:
        return "ApplyFields";
    }
    return "?";
}

const char* PickName(FilePick pick)
{
    switch (pick) {
    case FilePick::Open:
        return "Open";
    case FilePick::OpenOld:
        return "OpenOld";
    case FilePick::SaveAs:
        return "SaveAs";
    case FilePick::View:
        return "View";
    }
    return "?";
}

const char* NoticeName(EditorNotice notice)
{
    switch (notice) {
    case EditorNotice::RecentFileMissing:
        return "RecentFileMissing";
    case EditorNotice::StartFileMissing:
        return "StartFileMissing";
    case EditorNotice::NeedProjectPath:
        return "NeedProjectPath";
    case EditorNotice::NoShell:
        return "NoShell";
    case EditorNotice::CopyFailed:
        return "CopyFailed";
    case EditorNotice::UnderConstruction:
        return "UnderConstruction";
    case EditorNotice::HelpMissing:
        return "HelpMissing";
    case EditorNotice::HelpNotOpened:
        return "HelpNotOpened";
    }
    return "?";
}

const std::map<std::string, SettingsForm> kForms = {
    { "Primary", SettingsForm::Primary },   { "Fonts", SettingsForm::Fonts }, { "Colors", SettingsForm::Colors },
    { "Pictures", SettingsForm::Pictures }, { "Music", SettingsForm::Music },
};

const char* FormName(SettingsForm form)
{
    for (const auto& [name, value] : kForms)
        if (value == form)
            return name.c_str();
    return "?";
}

// The view and the platform of the scenarios. Paths are recorded by their names in the scenario's folder ("disc/
// menu.ini"), the shell's executable as "$shell", so one table holds on every system.
class RecordingEditor : public EditorView, public EditorPlatform
{
public:
    RecordingEditor(const fs::path& root, ProjectModel& model)
        : m_root(root)
        , m_model(model)
    {
    }

    std::deque<EditorAnswer> answers;
    std::deque<std::optional<std::string>> picks; // names in the folder; nullopt cancels the picker
    std::vector<std::string> record;
    EditHistory history;
    ProgramFields typed; // the current program's fields as the author typed them
    std::vector<std::string> recent;
    bool closed = false;
    bool pageOpens = true; // whether the desktop's browser takes a page
    std::optional<bool> formAnswer; // what the next settings form gives: OK, Cancel, or no such form

    std::string Name(const std::string& path) const
    {
        std::string name = path.empty() ? std::string() : Utf8Path(fs::relative(::NativePath(path), m_root));
        for (char& c : name)
            if (c == '\\')
                c = '/';
        while (name.size() > 1 && name.back() == '/')
            name.pop_back();
        const std::string shell = ShellExecutableName();
        if (name.size() >= shell.size() && name.compare(name.size() - shell.size(), shell.size(), shell) == 0)
            name.replace(name.size() - shell.size(), shell.size(), "$shell");
        return name;
    }
    std::string Path(const std::string& name) const { return Utf8Path(m_root / ::NativePath(name)); }

    EditorAnswer Ask(EditorQuestion question, const std::vector<std::string>& args) override
    {
        std::string line = std::string("ask ") + QuestionName(question);
        if (question == EditorQuestion::ChangedOnDisk)
            line += " " + Name(args.at(0));
        record.push_back(line);
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question " << line;
            return EditorAnswer::Cancel;
        }
        const EditorAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> PickFile(FilePick pick, const std::string& startFolder) override
    {
        record.push_back(std::string("pick ") + PickName(pick)
                         + (startFolder.empty() ? "" : " in " + Name(startFolder)));
        if (picks.empty()) {
            ADD_FAILURE() << "unscripted picker " << record.back();
            return std::nullopt;
        }
        const std::optional<std::string> picked = picks.front();
        picks.pop_front();
        if (!picked)
            return std::nullopt;
        return Path(*picked);
    }
    void Tell(const std::vector<Message>& messages) override
    {
        for (const Message& message : messages) {
            const char* named = message.code == MessageCode::WriteFailed ? "WriteFailed"
                : message.code == MessageCode::Utf16File                 ? "Utf16File"
                : message.code == MessageCode::ThemeUnreadable           ? "ThemeUnreadable"
                                                                         : nullptr;
            record.push_back(named ? std::string("tell ") + named + " " + Name(message.args.at(0)) : "tell message");
        }
    }
    void Tell(EditorNotice notice, const std::vector<std::string>& args) override
    {
        std::string line = std::string("tell ") + NoticeName(notice);
        for (const std::string& arg : args)
            line += " " + (arg == ShellExecutableName() ? std::string("$shell") : Name(arg));
        record.push_back(line);
    }
    std::optional<bool> OpenSettingsForm(SettingsForm form) override
    {
        record.push_back(std::string("form ") + FormName(form));
        // OK changes what the form shows: the window's header here.
        if (formAnswer.value_or(false))
            m_model.WindowHeader += " (changed)";
        return formAnswer;
    }
    void RecordStep(std::optional<EditStep> step) override
    {
        record.push_back(step ? "step" : "no step");
        if (step)
            history.Record(std::move(*step));
    }
    void ShowSlotLabels() override { record.push_back("labels"); }
    void ApplyProgramFields() override
    {
        record.push_back("apply fields");
        if (std::optional<EditStep> step = RecordApplyProgramSettings(m_model, typed))
            history.Record(std::move(*step));
    }
    void ShowProgramList() override { }
    void ShowEditMenu() override { }
    void StepBack() override
    {
        record.push_back("undo");
        history.Undo(m_model);
    }
    void StepForward() override
    {
        record.push_back("redo");
        history.Redo(m_model);
    }
    void DocumentLoaded(bool refreshSlotLabels) override
    {
        record.push_back(refreshSlotLabels ? "loaded with labels" : "loaded");
        history.Clear();
    }
    void DocumentSaved() override
    {
        record.push_back("saved");
        history.MarkSaved();
    }
    void DocumentUnsaved() override
    {
        record.push_back("unsaved");
        history.MarkUnsaved();
    }
    void ReportMisreadValues() override { record.push_back("misread values"); }
    void RememberRecent(const std::string& file) override
    {
        record.push_back("recent+ " + Name(file));
        recent = recent_list::Added(recent, file);
    }
    void ForgetRecent(const std::string& file) override
    {
        record.push_back("recent- " + Name(file));
        recent = recent_list::Removed(recent, file);
    }
    void ShowTitle() override { }
    void ShowProject() override { }
    void ShowLanguage(InterfaceLanguage language) override
    {
        record.push_back(language == InterfaceLanguage::English ? "language English" : "language Russian");
    }
    void OpenPublish(bool unsavedChanges) override
    {
        record.push_back(unsavedChanges ? "publish the file on disc" : "publish");
    }
    void Close() override
    {
        record.push_back("close");
        closed = true;
    }

    bool Readable(const std::string& path) override { return IsFile(path); }
    bool IsFile(const std::string& path) override
    {
        std::error_code error;
        return fs::is_regular_file(::NativePath(path), error);
    }
    std::string FindFile(const std::string& folder, const std::string& name) override
    {
        return Utf8Path(::NativePath(folder) / ::NativePath(name));
    }
    std::string NativePath(const std::string& path) override { return Utf8Path(::NativePath(path)); }
    // The scenarios' stand-in for the file's one encoding: a text marked "{1251}" is turned into one marked
    // "{utf8}", so a file holding "{1251}" shows a text that was written without it.
    void MakeOneEncoding(ProjectModel& model) override
    {
        ForEachText(model, [](std::string& text) {
            for (std::size_t at = text.find("{1251}"); at != std::string::npos; at = text.find("{1251}"))
                text.replace(at, 6, "{utf8}");
        });
    }
    // The scenarios' texts are held as they are written: what holding a Windows-1251 file's texts shows is tested
    // through the Qt editor (CConfigDlgCommands_test, windows1251TextsShowAsTheFileMeansThem).
    void HoldTextsAsShown(ProjectModel&) override {}
    bool CopyFile(const std::string& from, const std::string& to) override
    {
        record.push_back("copy " + Name(from) + " to " + Name(to));
        std::error_code error;
        return fs::copy_file(::NativePath(from), ::NativePath(to), error);
    }
    bool StartProcess(const std::string& program, const std::string& workingFolder) override
    {
        record.push_back("start " + Name(program) + " in " + Name(workingFolder));
        return true;
    }
    bool StartEditor() override
    {
        record.push_back("start editor");
        return true;
    }
    bool EditText(const std::string& file) override
    {
        record.push_back("edit " + Name(file));
        return true;
    }
    std::string HelpPage(const std::string& programFolder) override
    {
        return Utf8Path(::NativePath(programFolder) / "guide.html");
    }
    void OpenPage(const std::string& page, std::function<void(bool opened)> done) override
    {
        record.push_back("open page " + Name(page));
        done(pageOpens);
    }

private:
    const fs::path& m_root;
    ProjectModel& m_model;
};

enum class Do {
    AddSection, // a tree command: a section named arg, as one step of the history
    TypeFields, // a section and a program added and selected, its folder typed as arg and not applied
    TypeMore, // the current program's folder typed as arg and not applied; nothing else is modified
    ChangeOnDisk, // another program rewrites the document's file
    ProjectFolder, // the project folder becomes arg (made on disk)
    PutFile, // a file arg on disk
    PutTheme, // a theme file arg, as the Colors dialog saves one
    PutUtf16, // a configuration arg saved as UTF-16 with its byte-order mark
    New,
    Open,
    OpenRecent, // arg: a file of the folder
    OpenAtStart, // arg: a file of the folder
    OpenOld,
    Save,
    SaveAs,
    Exit,
    TestRun,
    View,
    Publish,
    SwitchLanguage,
    ChooseEntry, // another section or program is chosen
    Undo,
    Redo,
    Help, // arg "fails": the browser takes no page
    Settings, // arg: the form and what it gives, "Fonts ok", "Fonts cancel" or "Fonts none" (the view lacks it)
};

struct Step
{
    Do what;
    std::string arg;
    std::vector<EditorAnswer> answers;
    std::vector<std::optional<std::string>> picks;
    std::vector<std::string> expected; // what the view records during the step, in order
};

// What holds after the last step.
struct Outcome
{
    Outcome(DocState saveState = DocState::Saved, std::string currentFile = {}, bool closed = false,
            std::map<std::string, std::string> filesHolding = {}, std::vector<std::string> filesMissing = {},
            std::size_t historySteps = 0, bool historyAtSaved = true, std::vector<std::string> recent = {})
        : saveState(saveState)
        , currentFile(std::move(currentFile))
        , closed(closed)
        , filesHolding(std::move(filesHolding))
        , filesMissing(std::move(filesMissing))
        , historySteps(historySteps)
        , historyAtSaved(historyAtSaved)
        , recent(std::move(recent))
    {
    }
    DocState saveState;
    std::string currentFile; // its name in the folder; empty: the start-up document's
    bool closed;
    std::map<std::string, std::string> filesHolding; // file: a text it holds ("" only that it exists)
    std::vector<std::string> filesMissing;
    std::size_t historySteps;
    bool historyAtSaved;
    std::vector<std::string> recent;
};

struct Scenario
{
    const char* name;
    std::vector<Step> steps;
    Outcome outcome;
};

// Failures name the scenario.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

using A = EditorAnswer;

// A configuration another editor session wrote: one section, "Disc tools".
std::string WrittenMenu(const std::string& toolFolder)
{
    ProjectModel model = MakeStartupModel(toolFolder);
    IniReader reader;
    std::vector<Message> messages;
    AddSection(model, "Disc tools");
    FillConfigFile(model, reader, WriteOrder::Save);
    return reader.ToText();
}

const std::vector<Scenario>& Scenarios()
{
    static const std::vector<Scenario> scenarios = {
        { "ExitOfAnUnchangedDocumentAsksNothing",
          { { Do::Exit, "", {}, {}, { "close" } } },
          { DocState::Saved, "tool/unnamed.ini", true, {}, { "tool/unnamed.ini" } } },
        { "ExitCancelledKeepsTheEditorAndTheChanges",
          { { Do::AddSection, "Games", {}, {}, {} }, { Do::Exit, "", { A::Cancel }, {}, { "ask SaveChanges" } } },
          { DocState::NoSave, "tool/unnamed.ini", false, {}, { "tool/unnamed.ini" }, 1, false } },
        { "ExitWithoutSavingWritesNothing",
          { { Do::AddSection, "Games", {}, {}, {} }, { Do::Exit, "", { A::No }, {}, { "ask SaveChanges", "close" } } },
          { DocState::NoSave, "tool/unnamed.ini", true, {}, { "tool/unnamed.ini" }, 1, false } },
        // A never-named document is never written beside the tool: Yes goes through Save As, and a cancelled
        // Save As keeps the editor open, since closing would lose the changes.
        { "ExitSavingANeverNamedDocumentGoesThroughSaveAs",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::Exit, "", { A::Yes }, { std::nullopt }, { "ask SaveChanges", "pick SaveAs" } },
            { Do::Exit,
              "",
              { A::Yes },
              { "menu.ini" },
              { "ask SaveChanges", "pick SaveAs", "saved", "recent+ menu.ini", "close" } } },
          { DocState::Saved,
            "menu.ini",
            true,
            { { "menu.ini", "Games" } },
            { "tool/unnamed.ini" },
            1,
            true,
            { "menu.ini" } } },
        // Yes with a program's fields typed in: they are applied (one step) and saved with the rest.
        { "SavingAtTheQuestionAppliesTheTypedFields",
          { { Do::TypeFields, "DiscDir", {}, {}, {} },
            { Do::Exit,
              "",
              { A::Yes },
              { "menu.ini" },
              { "ask SaveChanges", "apply fields", "pick SaveAs", "saved", "recent+ menu.ini", "close" } } },
          { DocState::Saved, "menu.ini", true, { { "menu.ini", "DiscDir" } }, {}, 3, true, { "menu.ini" } } },
        // Choosing another entry asks about typed fields once: Yes applies them as a step, No drops them.
        { "ChoosingAnotherEntryAppliesTheTypedFieldsWhenAsked",
          { { Do::TypeFields, "DiscDir", {}, {}, {} },
            { Do::ChooseEntry, "", { A::Yes }, {}, { "ask ApplyFields", "apply fields" } },
            { Do::ChooseEntry, "", {}, {}, {} } },
          { DocState::NoSave, "", false, {}, {}, 3, false } },
        { "ChoosingAnotherEntryDropsTheTypedFieldsWhenRefused",
          { { Do::TypeFields, "DiscDir", {}, {}, {} },
            { Do::ChooseEntry, "", { A::No }, {}, { "ask ApplyFields" } },
            { Do::ChooseEntry, "", {}, {}, {} },
            { Do::SaveAs, "", {}, { "menu.ini" }, { "pick SaveAs", "saved", "recent+ menu.ini" } } },
          { DocState::Saved, "menu.ini", false, {}, {}, 2, true, { "menu.ini" } } },
        // Undo takes typed fields back first, as a step of their own; Redo does nothing before them.
        { "UndoTakesTheTypedFieldsBackFirst",
          { { Do::TypeFields, "DiscDir", {}, {}, {} },
            { Do::Redo, "", {}, {}, {} },
            { Do::Undo, "", {}, {}, { "apply fields", "undo" } },
            { Do::Redo, "", {}, {}, { "redo" } },
            { Do::Undo, "", {}, {}, { "undo" } },
            { Do::Undo, "", {}, {}, { "undo" } },
            { Do::Undo, "", {}, {}, { "undo" } } },
          { DocState::Saved, "", false, {}, {}, 3, true } },
        { "NewAsksFirstThenStartsASecondEditor",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::New, "", { A::Cancel }, {}, { "ask SaveChanges" } },
            { Do::New, "", { A::No }, {}, { "ask SaveChanges", "start editor", "close" } } },
          { DocState::NoSave, "tool/unnamed.ini", true, {}, {}, 1, false } },
        // Open reads the file, names the document after it, forgets the history and remembers the file.
        { "OpenReadsTheFileAndStartsItsHistory",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::Open,
              "",
              { A::No },
              { "disc/menu.ini" },
              { "ask SaveChanges", "pick Open", "loaded with labels", "recent+ disc/menu.ini", "misread values" } } },
          { DocState::Saved,
            "disc/menu.ini",
            false,
            { { "disc/menu.ini", "Disc tools" } },
            {},
            0,
            true,
            { "disc/menu.ini" } } },
        // No at the question drops the changes only when the document really goes: a cancelled Open keeps them.
        { "CancelledOpenKeepsTheChanges",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::Open, "", { A::No }, { std::nullopt }, { "ask SaveChanges", "pick Open" } } },
          { DocState::NoSave, "tool/unnamed.ini", false, {}, {}, 1, false } },
        // The Open picker starts in the project folder.
        { "OpenStartsInTheProjectFolder",
          { { Do::ProjectFolder, "disc", {}, {}, {} },
            { Do::Open,
              "",
              {},
              { "disc/menu.ini" },
              { "pick Open in disc", "loaded with labels", "recent+ disc/menu.ini", "misread values" } } },
          { DocState::Saved, "disc/menu.ini", false, {}, {}, 0, true, { "disc/menu.ini" } } },
        // A name that does not exist yet names the document; it becomes recent once Save has made it.
        { "OpenOfANewNameIsRememberedOnceSaved",
          { { Do::Open, "", {}, { "fresh.ini" }, { "pick Open", "loaded with labels", "misread values" } },
            { Do::AddSection, "Games", {}, {}, {} },
            { Do::Save, "", {}, {}, { "saved", "recent+ fresh.ini" } } },
          { DocState::Saved, "fresh.ini", false, { { "fresh.ini", "Games" } }, {}, 1, true, { "fresh.ini" } } },
        { "ARecentFileThatIsGoneIsTakenOffWithoutAQuestion",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::OpenRecent, "gone.ini", {}, {}, { "tell RecentFileMissing gone.ini", "recent- gone.ini" } },
            { Do::OpenRecent,
              "disc/menu.ini",
              { A::No },
              {},
              { "ask SaveChanges", "loaded with labels", "recent+ disc/menu.ini", "misread values" } } },
          { DocState::Saved, "disc/menu.ini", false, {}, {}, 0, true, { "disc/menu.ini" } } },
        { "AFileNamedAtStartThatIsGoneKeepsTheNewDocument",
          { { Do::OpenAtStart, "gone.ini", {}, {}, { "tell StartFileMissing gone.ini" } },
            { Do::OpenAtStart,
              "disc/menu.ini",
              {},
              {},
              { "loaded with labels", "recent+ disc/menu.ini", "misread values" } } },
          { DocState::Saved, "disc/menu.ini", false, {}, {}, 0, true, { "disc/menu.ini" } } },
        // The old format has no button captions: the rows keep their labels; nothing is remembered.
        { "OpenOldImportsWithoutLabels",
          { { Do::OpenOld, "", {}, { "old.ini" }, { "pick OpenOld", "loaded" } } },
          { DocState::Saved, "old.ini", false, {}, {}, 0, true } },
        // Another program changed the file: Keep writes nothing, Save anyway replaces it, Reload reads it anew.
        { "SaveOverAFileChangedOnDiskAsksFirst",
          { { Do::Open,
              "",
              {},
              { "disc/menu.ini" },
              { "pick Open", "loaded with labels", "recent+ disc/menu.ini", "misread values" } },
            { Do::AddSection, "Games", {}, {}, {} },
            { Do::ChangeOnDisk, "", {}, {}, {} },
            { Do::Save, "", { A::Keep }, {}, { "ask ChangedOnDisk disc/menu.ini" } },
            { Do::Save,
              "",
              { A::SaveAnyway },
              {},
              { "ask ChangedOnDisk disc/menu.ini", "saved", "recent+ disc/menu.ini" } } },
          { DocState::Saved,
            "disc/menu.ini",
            false,
            { { "disc/menu.ini", "Games" } },
            {},
            1,
            true,
            { "disc/menu.ini" } } },
        { "ReloadTakesTheFileAsTheOtherProgramLeftIt",
          { { Do::Open,
              "",
              {},
              { "disc/menu.ini" },
              { "pick Open", "loaded with labels", "recent+ disc/menu.ini", "misread values" } },
            { Do::AddSection, "Games", {}, {}, {} },
            { Do::ChangeOnDisk, "", {}, {}, {} },
            { Do::Save, "", { A::Reload }, {}, { "ask ChangedOnDisk disc/menu.ini", "loaded with labels" } } },
          { DocState::Saved,
            "disc/menu.ini",
            false,
            { { "disc/menu.ini", "; changed by another program" } },
            {},
            0,
            true,
            { "disc/menu.ini" } } },
        // A file that cannot be written is reported; the document stays modified and named as it was.
        { "AFailedSaveAsSaysSoAndKeepsTheDocument",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::SaveAs,
              "",
              {},
              { "no such folder/menu.ini" },
              { "pick SaveAs", "tell WriteFailed no such folder/menu.ini" } } },
          { DocState::NoSave, "tool/unnamed.ini", false, {}, { "no such folder/menu.ini" }, 1, false } },
        // The test run keeps the document: No runs it with the changes kept unsaved.
        { "TheTestRunNeedsAProjectFolder", { { Do::TestRun, "", {}, {}, { "tell NeedProjectPath" } } }, {} },
        { "TheTestRunStartsTheProjectsShell",
          { { Do::ProjectFolder, "disc", {}, {}, {} },
            { Do::PutFile, "disc/$shell", {}, {}, {} },
            { Do::AddSection, "Games", {}, {}, {} },
            { Do::TestRun, "", { A::No }, {}, { "ask SaveChanges", "start disc/$shell in tool" } } },
          { DocState::NoSave, "tool/unnamed.ini", false, {}, {}, 1, false } },
        { "TheTestRunOffersTheConfiguratorsShell",
          { { Do::ProjectFolder, "disc", {}, {}, {} },
            { Do::PutFile, "tool/$shell", {}, {}, {} },
            { Do::TestRun, "", { A::No }, {}, { "ask CopyShell" } },
            { Do::TestRun,
              "",
              { A::Yes },
              {},
              { "ask CopyShell", "copy tool/$shell to disc/$shell", "start disc/$shell in tool" } } },
          { DocState::Saved, "tool/unnamed.ini", false, { { "disc/$shell", "" } } } },
        { "TheTestRunWithoutAnyShellSaysSo",
          { { Do::ProjectFolder, "disc", {}, {}, {} }, { Do::TestRun, "", {}, {}, { "tell NoShell $shell disc" } } },
          {} },
        // Publish starts from what is on disc: it asks first, and a cancelled Save As still publishes.
        { "PublishAsksFirstAndKeepsTheDocument",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::Publish, "", { A::Cancel }, {}, { "ask SaveChanges" } },
            { Do::Publish,
              "",
              { A::Yes },
              { std::nullopt },
              { "ask SaveChanges", "pick SaveAs", "publish the file on disc" } } },
          { DocState::NoSave, "tool/unnamed.ini", false, {}, {}, 1, false } },
        // The publish dialog says when it publishes the file on disc rather than the menu on screen.
        { "PublishSaysWhenItPublishesTheFileOnDisc",
          { { Do::Open,
              "",
              {},
              { "disc/menu.ini" },
              { "pick Open", "loaded with labels", "recent+ disc/menu.ini", "misread values" } },
            { Do::Publish, "", {}, {}, { "publish" } },
            { Do::AddSection, "Games", {}, {}, {} },
            { Do::Publish, "", { A::No }, {}, { "ask SaveChanges", "publish the file on disc" } },
            { Do::TypeFields, "DiscDir", {}, {}, {} },
            { Do::Publish,
              "",
              { A::Yes },
              {},
              { "ask SaveChanges", "apply fields", "saved", "recent+ disc/menu.ini", "publish" } } },
          { DocState::Saved,
            "disc/menu.ini",
            false,
            { { "disc/menu.ini", "Games" }, { "disc/menu.ini", "DiscDir" } },
            {},
            4,
            true,
            { "disc/menu.ini" } } },
        // Save writes what the preview shows: fields typed in and not applied are applied first, and take the
        // file's one encoding with the rest before the write; closing then asks nothing.
        { "SaveAppliesTheTypedFieldsInTheFilesEncoding",
          { { Do::AddSection, "Games{1251}", {}, {}, {} },
            { Do::TypeFields, "Dir{1251}", {}, {}, {} },
            { Do::Save, "", {}, { "menu.ini" }, { "pick SaveAs", "apply fields", "saved", "recent+ menu.ini" } },
            { Do::TypeMore, "Next{1251}", {}, {}, {} },
            { Do::Save, "", {}, {}, { "apply fields", "saved", "recent+ menu.ini" } },
            { Do::Exit, "", {}, {}, { "close" } } },
          { DocState::Saved,
            "menu.ini",
            true,
            { { "menu.ini", "Games{utf8}" }, { "menu.ini", "Next{utf8}" } },
            {},
            5,
            true,
            { "menu.ini" } } },
        { "SaveAsAppliesTheTypedFieldsInTheFilesEncoding",
          { { Do::TypeFields, "Dir{1251}", {}, {}, {} },
            { Do::SaveAs, "", {}, { "menu.ini" }, { "pick SaveAs", "apply fields", "saved", "recent+ menu.ini" } },
            { Do::TypeMore, "Next{1251}", {}, {}, {} },
            { Do::SaveAs,
              "",
              {},
              { "copy.ini" },
              { "pick SaveAs in .", "apply fields", "saved", "recent+ copy.ini" } } },
          { DocState::Saved,
            "copy.ini",
            false,
            { { "menu.ini", "Dir{utf8}" }, { "copy.ini", "Next{utf8}" } },
            {},
            4,
            true,
            { "copy.ini", "menu.ini" } } },
        // Every write puts the texts into one encoding first, with no fields typed too.
        { "EveryWriteIsInOneEncoding",
          { { Do::AddSection, "Games{1251}", {}, {}, {} },
            { Do::SaveAs, "", {}, { "one.ini" }, { "pick SaveAs", "saved", "recent+ one.ini" } },
            { Do::SaveAs, "", {}, { "two.ini" }, { "pick SaveAs in .", "saved", "recent+ two.ini" } },
            { Do::AddSection, "More{1251}", {}, {}, {} },
            { Do::Save, "", {}, {}, { "saved", "recent+ two.ini" } } },
          { DocState::Saved,
            "two.ini",
            false,
            { { "one.ini", "Games{utf8}" }, { "two.ini", "More{utf8}" } },
            {},
            2,
            true,
            { "two.ini", "one.ini" } } },
        // Typed fields alone are unsaved changes: Exit, New and Open ask while they are not applied.
        { "ExitNewAndOpenAskWhileTypedFieldsAreUnapplied",
          { { Do::TypeFields, "DiscDir", {}, {}, {} },
            { Do::SaveAs, "", {}, { "menu.ini" }, { "pick SaveAs", "apply fields", "saved", "recent+ menu.ini" } },
            { Do::TypeMore, "Other", {}, {}, {} },
            { Do::Open, "", { A::Cancel }, {}, { "ask SaveChanges" } },
            { Do::New, "", { A::Cancel }, {}, { "ask SaveChanges" } },
            { Do::Exit, "", { A::Cancel }, {}, { "ask SaveChanges" } },
            { Do::Exit, "", { A::No }, {}, { "ask SaveChanges", "close" } } },
          { DocState::Saved, "menu.ini", true, { { "menu.ini", "DiscDir" } }, {}, 3, true, { "menu.ini" } } },
        // Save As of a document never named starts in the project folder; of a named one, in its file's folder.
        { "SaveAsStartsInTheProjectFolder",
          { { Do::ProjectFolder, "disc", {}, {}, {} },
            { Do::AddSection, "Games", {}, {}, {} },
            { Do::SaveAs, "", {}, { std::nullopt }, { "pick SaveAs in disc" } },
            { Do::Save, "", {}, { "disc/new.ini" }, { "pick SaveAs in disc", "saved", "recent+ disc/new.ini" } },
            { Do::ProjectFolder, "tool", {}, {}, {} },
            { Do::SaveAs, "", {}, { "disc/copy.ini" }, { "pick SaveAs in disc", "saved", "recent+ disc/copy.ini" } } },
          { DocState::Saved,
            "disc/copy.ini",
            false,
            { { "disc/new.ini", "Games" }, { "disc/copy.ini", "Games" } },
            {},
            1,
            true,
            { "disc/copy.ini", "disc/new.ini" } } },
        // A UTF-16 file reads as no keys: it is refused with a message, and the document and its changes stay.
        { "AUtf16FileIsRefusedAndTheDocumentKept",
          { { Do::AddSection, "Games", {}, {}, {} },
            { Do::PutUtf16, "unicode.ini", {}, {}, {} },
            { Do::Open,
              "",
              { A::No },
              { "unicode.ini" },
              { "ask SaveChanges", "pick Open", "tell Utf16File unicode.ini" } },
            { Do::OpenRecent, "unicode.ini", { A::No }, {}, { "ask SaveChanges", "tell Utf16File unicode.ini" } },
            { Do::OpenOld,
              "",
              { A::No },
              { "unicode.ini" },
              { "ask SaveChanges", "pick OpenOld", "tell Utf16File unicode.ini" } } },
          { DocState::NoSave, "tool/unnamed.ini", false, {}, {}, 1, false } },
        // A theme opens as a new document in its colours: unsaved, in no file, and no recent file; a theme that
        // cannot be read changes nothing.
        { "AThemeOpensAsANewUnsavedDocument",
          { { Do::PutTheme, "sunset.thm", {}, {}, {} },
            { Do::Open, "", {}, { "gone.thm" }, { "pick Open", "tell ThemeUnreadable gone.thm" } },
            { Do::Open, "", {}, { "sunset.thm" }, { "pick Open", "loaded with labels", "unsaved" } },
            { Do::Exit, "", { A::Cancel }, {}, { "ask SaveChanges" } },
            { Do::OpenOld,
              "",
              { A::No },
              { "sunset.thm" },
              { "ask SaveChanges", "pick OpenOld", "loaded with labels", "unsaved" } } },
          { DocState::NoSave,
            "tool/unnamed.ini",
            false,
            { { "sunset.thm", "WindowBkg=010,020,030" } },
            { "gone.thm" },
            0,
            false } },
        { "ViewOpensAFileInTheTextEditor",
          { { Do::View, "", {}, { std::nullopt }, { "pick View" } },
            { Do::View, "", {}, { "disc/menu.ini" }, { "pick View", "edit disc/menu.ini" } } },
          {} },
        // OK of a settings form is one step and marks the project modified; Cancel changes nothing. Primary settings
        // re-label the target rows either way; a form the view lacks is not available.
        { "ASettingsFormsOkIsOneStep",
          { { Do::Settings, "Fonts cancel", {}, {}, { "form Fonts" } },
            { Do::Settings, "Fonts ok", {}, {}, { "form Fonts", "step" } },
            { Do::Settings, "Primary cancel", {}, {}, { "form Primary", "labels" } },
            { Do::Settings, "Music none", {}, {}, { "form Music", "tell UnderConstruction" } } },
          { DocState::NoSave, "", false, {}, {}, 1, false } },
        // Settings taken back to where they were saved leave the project unmodified.
        { "SavedSettingsThenExitAsksNothing",
          { { Do::Settings, "Colors ok", {}, {}, { "form Colors", "step" } },
            { Do::SaveAs, "", {}, { "menu.ini" }, { "pick SaveAs", "saved", "recent+ menu.ini" } },
            { Do::Exit, "", {}, {}, { "close" } } },
          { DocState::Saved, "menu.ini", true, { { "menu.ini", "(changed)" } }, {}, 1, true, { "menu.ini" } } },
        // Help names a page that is missing, and a page no program opened, rather than passing over it.
        { "HelpOpensTheGuideOrSaysWhyNot",
          { { Do::Help, "", {}, {}, { "tell HelpMissing tool/guide.html" } },
            { Do::PutFile, "tool/guide.html", {}, {}, {} },
            { Do::Help, "", {}, {}, { "open page tool/guide.html" } },
            { Do::Help, "fails", {}, {}, { "open page tool/guide.html", "tell HelpNotOpened tool/guide.html" } } },
          {} },
        { "TheLanguageSwitchGoesBothWays",
          { { Do::SwitchLanguage, "", {}, {}, { "language English" } },
            { Do::SwitchLanguage, "", {}, {}, { "language Russian" } } },
          {} },
    };
    return scenarios;
}

class EditorScenario : public ::testing::TestWithParam<Scenario>
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path()
            / ("editor_session_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
               + GetParam().name);
        fs::remove_all(m_root);
        fs::create_directories(m_root / "tool");
        fs::create_directories(m_root / "disc");
        const std::string tool = Utf8Path(m_root / "tool" / "");
        StartDocument(model, reader, tool);
        Write("disc/menu.ini", WrittenMenu(tool));
        Write("old.ini", "[Sections]\r\nCount=0\r\n");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void Write(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(WriteFileAtomically(editor.Path(name), text));
    }
    static std::string Shell(std::string name)
    {
        const std::size_t at = name.find("$shell");
        if (at != std::string::npos)
            name.replace(at, 6, ShellExecutableName());
        return name;
    }

    void Run(const Step& step)
    {
        switch (step.what) {
        case Do::AddSection: {
            RecordedEdit edit = RecordAddSection(model, step.arg);
            ASSERT_TRUE(edit.step.has_value());
            editor.history.Record(std::move(*edit.step));
            return;
        }
        case Do::TypeFields: {
            RecordedEdit section = RecordAddSection(model, "Tools");
            editor.history.Record(std::move(*section.step));
            SelectSection(model, model.tree.SectionCount() - 1);
            RecordedEdit program = RecordAddProgram(model, "Disc check");
            editor.history.Record(std::move(*program.step));
            ASSERT_TRUE(SelectProgram(model, model.tree.ProgramCount(model.currentSection) - 1).has_value());
            editor.typed.dir = step.arg;
            model.ProgramSaveState = DocState::NoSave;
            model.SaveState = DocState::NoSave;
            return;
        }
        case Do::TypeMore:
            editor.typed.dir = step.arg;
            model.ProgramSaveState = DocState::NoSave;
            return;
        case Do::PutTheme:
            Write(step.arg, "; Sunset\r\n[Colors]\r\nNameText=255,128,000\r\nWindowBkg=010,020,030\r\n");
            return;
        case Do::PutUtf16: {
            std::string bytes = "\xFF\xFE";
            for (const char c : std::string("[Settings]\r\nNameBig=Disc\r\nAmountOfSections=0\r\n")) {
                bytes += c;
                bytes += '\0';
            }
            Write(step.arg, bytes);
            return;
        }
        case Do::ChangeOnDisk: {
            std::string text;
            ASSERT_TRUE(ReadWholeFile(model.CurrentFile, text));
            Write(editor.Name(model.CurrentFile), text + "; changed by another program\r\n");
            return;
        }
        case Do::ProjectFolder:
            fs::create_directories(NativePath(editor.Path(step.arg)));
            model.ProjectPath = Utf8Path(NativePath(editor.Path(step.arg)) / "");
            return;
        case Do::PutFile:
            Write(Shell(step.arg), "#!/bin/sh\n");
            return;
        case Do::New:
            session.New();
            return;
        case Do::Open:
            session.Open();
            return;
        case Do::OpenRecent:
            session.OpenRecent(editor.Path(step.arg));
            return;
        case Do::OpenAtStart:
            session.OpenAtStart(editor.Path(step.arg));
            return;
        case Do::OpenOld:
            session.OpenOld();
            return;
        case Do::Save:
            session.Save();
            return;
        case Do::SaveAs:
            session.SaveAs();
            return;
        case Do::Exit:
            session.Exit();
            return;
        case Do::TestRun:
            session.TestRun();
            return;
        case Do::View:
            session.View();
            return;
        case Do::Publish:
            session.Publish();
            return;
        case Do::SwitchLanguage:
            session.SwitchLanguage();
            return;
        case Do::Undo:
            session.Undo();
            return;
        case Do::Redo:
            session.Redo();
            return;
        case Do::ChooseEntry:
            session.ApplyTypedFieldsFirst();
            return;
        case Do::Help:
            editor.pageOpens = step.arg != "fails";
            session.Help();
            return;
        case Do::Settings: {
            const std::size_t blank = step.arg.find(' ');
            const std::string given = step.arg.substr(blank + 1);
            editor.formAnswer = given == "ok" ? std::optional<bool>(true)
                : given == "cancel"           ? std::optional<bool>(false)
                                              : std::nullopt;
            session.Settings(kForms.at(step.arg.substr(0, blank)));
            return;
        }
        }
    }

    fs::path m_root;
    ProjectModel model;
    IniReader reader;
    RecordingEditor editor{ m_root, model };
    EditorSession session{ model, reader, editor, editor };
};

TEST_P(EditorScenario, AsksShowsAndWritesWhatTheAuthorExpects)
{
    const Scenario& scenario = GetParam();
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const Step& step = scenario.steps[i];
        editor.record.clear();
        editor.answers.assign(step.answers.begin(), step.answers.end());
        editor.picks.assign(step.picks.begin(), step.picks.end());
        Run(step);
        EXPECT_EQ(editor.record, step.expected) << "step " << i;
        EXPECT_TRUE(editor.answers.empty() && editor.picks.empty()) << "step " << i << " left answers or picks";
    }
    const Outcome& outcome = scenario.outcome;
    EXPECT_EQ(model.SaveState, outcome.saveState);
    EXPECT_EQ(editor.Name(model.CurrentFile), outcome.currentFile.empty() ? "tool/unnamed.ini" : outcome.currentFile);
    EXPECT_EQ(reader.Path(), model.CurrentFile) << "Save writes the document's own file";
    EXPECT_EQ(editor.closed, outcome.closed);
    for (const auto& [name, text] : outcome.filesHolding) {
        std::string held;
        EXPECT_TRUE(ReadWholeFile(editor.Path(Shell(name)), held)) << name;
        EXPECT_NE(held.find(text), std::string::npos) << name << " lacks " << text;
    }
    for (const std::string& name : outcome.filesMissing)
        EXPECT_FALSE(fs::exists(NativePath(editor.Path(name)))) << name;
    EXPECT_EQ(editor.history.StepCount(), outcome.historySteps);
    EXPECT_EQ(editor.history.AtSaved(), outcome.historyAtSaved);
    std::vector<std::string> recent;
    for (const std::string& file : editor.recent)
        recent.push_back(editor.Name(file));
    EXPECT_EQ(recent, outcome.recent);
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorScenario, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(SettingsFormOfSection, EachSettingsSectionHasItsForm)
{
    const std::vector<std::pair<std::string, std::optional<SettingsForm>>> cases = {
        { "Settings", SettingsForm::Primary },  { "Window", SettingsForm::Primary },
        { "Buttons", SettingsForm::Primary },   { "Messages", SettingsForm::Primary },
        { "Fonts", SettingsForm::Fonts },       { "Colors", SettingsForm::Colors },
        { "Pictures", SettingsForm::Pictures }, { "Music", SettingsForm::Music },
        { "Section1", std::nullopt },           { "", std::nullopt },
    };
    for (const auto& [section, form] : cases)
        EXPECT_EQ(SettingsFormOfSection(section), form) << section;
}

TEST(DroppedPaths, AFileBecomesTheTargetOfTheButtonForItsKind)
{
    using dropped_paths::Facts;
    // A folder wins over everything, a program over a picture, a picture over text; anything else is started.
    const std::vector<std::pair<Facts, char>> cases = {
        { { .folder = true, .program = true, .picture = true, .text = true }, 'O' },
        { { .program = true, .picture = true, .text = true }, 'S' },
        { { .picture = true, .text = true }, 'P' },
        { { .text = true }, 'T' },
        { {}, 'S' },
    };
    for (const auto& [facts, letter] : cases)
        EXPECT_EQ(dropped_paths::ActionLetterOf(facts), letter) << letter;
    for (const char* suffix : { "exe", "EXE", "Com", "bat", "cmd", "msi" })
        EXPECT_TRUE(dropped_paths::IsWindowsProgramSuffix(suffix)) << suffix;
    for (const char* suffix : { "", "ex", "exe2", "txt", "sh" })
        EXPECT_FALSE(dropped_paths::IsWindowsProgramSuffix(suffix)) << suffix;

    ProjectModel model = MakeStartupModel("tool/");
    for (ButtonSlot& slot : model.Btn) {
        slot.caption = "N";
        slot.action = "S";
    }
    EXPECT_EQ(dropped_paths::SlotFor(model, 'S'), std::nullopt) << "slots not in use take nothing";
    model.Btn[5] = { "Run", "000", "S" };
    model.Btn[2] = { "Folder", "000", "O" };
    model.Btn[6] = { "Start", "000", "S" };
    EXPECT_EQ(dropped_paths::SlotFor(model, 'S'), 5);
    EXPECT_EQ(dropped_paths::SlotFor(model, 'O'), 2);
    EXPECT_EQ(dropped_paths::SlotFor(model, 'P'), std::nullopt);
}

TEST(FilePatterns, TheOldFormatsPickerListsInfFiles)
{
    EXPECT_STREQ(FilePatterns(FilePick::OpenOld), "*.inf *.ini");
    for (const FilePick pick : { FilePick::Open, FilePick::SaveAs, FilePick::View })
        EXPECT_STREQ(FilePatterns(pick), "*.ini") << PickName(pick);
}

TEST(EditHistory, MarkUnsavedLeavesNoSavedPlaceUntilTheNextSave)
{
    ProjectModel model = MakeStartupModel("tool/");
    EditHistory history;
    history.MarkUnsaved();
    EXPECT_FALSE(history.AtSaved());
    RecordedEdit added = RecordAddSection(model, "Games");
    ASSERT_TRUE(added.step.has_value());
    history.Record(std::move(*added.step));
    model.SaveState = DocState::NoSave;
    history.Undo(model);
    EXPECT_FALSE(history.AtSaved()) << "the theme's colours are no step: undoing every step leaves them unsaved";
    EXPECT_EQ(model.SaveState, DocState::NoSave);
    history.MarkSaved();
    EXPECT_TRUE(history.AtSaved());
}

TEST(RecentList, KeepsTheNewestFirstWithoutDoublesAndAtMostEight)
{
    using recent_list::Added;
    using recent_list::Cleaned;
    using recent_list::Removed;
    EXPECT_EQ(Cleaned({ "a", "", "b", "a", "c" }), (std::vector<std::string>{ "a", "b", "c" }));
    EXPECT_EQ(Added({ "a", "b", "c" }, "c"), (std::vector<std::string>{ "c", "a", "b" }));
    EXPECT_EQ(Removed({ "a", "b", "a" }, "a"), (std::vector<std::string>{ "b" }));
    std::vector<std::string> list;
    for (int i = 0; i < 12; ++i)
        list = Added(list, std::to_string(i));
    EXPECT_EQ(list, (std::vector<std::string>{ "11", "10", "9", "8", "7", "6", "5", "4" }));
    std::vector<std::string> stored(20, "x");
    for (int i = 0; i < 20; ++i)
        stored.push_back(std::to_string(i));
    EXPECT_EQ(Cleaned(stored).size(), recent_list::kMost);
    EXPECT_EQ(Cleaned(stored).front(), "x");
}

} // namespace
