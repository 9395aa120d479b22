#pragma once

// The editor's file commands and requests, decided without windows: New, Open, Open old config, a recent file, Save,
// Save As, Exit, the test run, View and Publish, with the unsaved-changes question before each command that drops or
// starts from the document. A window (or a test) is the view: it shows the project, answers the questions, picks
// the files and words the notices in its language; the platform starts programs and copies and finds files.
//
// The session works on the model and the reader the view shows; the view's history follows what the session
// reports (DocumentLoaded starts it anew, DocumentSaved marks the saved place). Paths in and out are UTF-8
// (common/core/atomic_file.h), as the model holds them.
//
// Where each rule lives: the current program's unapplied fields (ProgramSaveState) before Save and Save As and before
// the commands that drop the document, in Save, SaveAs and AskSaveChanges (document_commands.h decides the prompt
// itself); the one encoding of the file's texts (EditorPlatform::MakeOneEncoding) before each write, fields applied
// on the way included, in Write; what an Open leaves as it was (a UTF-16 file refused, a theme that cannot be read),
// and a theme opened as a new unsaved document that is no recent file, in OpenFile and OpenOld; what Publish does
// before the publish dialog and whether the dialog says it publishes the file on disc, in Publish (the publish job
// runs the check and the dialog asks before it publishes a project the check finds broken); the folder each picker
// starts in, in the PickFile calls, and the files it lists, in FilePatterns (the view words the rest of its filter).

#include "common/core/ini_reader.h"
#include "configurator/core/document_commands.h"
#include "configurator/core/edit_steps.h"
#include "configurator/core/messages.h"
#include "configurator/core/project_model.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The questions the view answers.
enum class EditorQuestion {
    SaveChanges, // AskSaveChanges: Yes, No or Cancel
    ChangedOnDisk, // the document's file (args[0]) was changed by another program: Reload, SaveAnyway or Keep
    CopyShell, // the project folder (args[1]) has no shell (args[0]): copy the configurator's and start it? Yes or No
    ApplyFields, // another entry is chosen while the current program's fields hold typed text: apply them? Yes or No
};
enum class EditorAnswer { Yes, No, Cancel, Reload, SaveAnyway, Keep };

// The files the view picks. Open takes a name that does not exist yet too; View only an existing file.
enum class FilePick { Open, OpenOld, SaveAs, View };

// The file names a picker lists ("*.inf *.ini"): the old format's files are named .inf, some were renamed .ini.
const char* FilePatterns(FilePick pick);

// The settings forms, reached from buttons 1063 to 1068 and the Settings menu.
enum class SettingsForm { Primary, Fonts, Colors, Pictures, Music };

// The settings form that edits the keys of a section of the file ("Fonts", "Buttons"); nullopt for the menu's own
// sections, which the window edits.
std::optional<SettingsForm> SettingsFormOfSection(std::string_view iniSection);

// What the view tells the author besides the core's messages (messages.h); args are paths unless said otherwise.
enum class EditorNotice {
    RecentFileMissing, // args[0], taken off the recent files
    StartFileMissing, // args[0], the file named at start; the editor keeps its new document
    NeedProjectPath, // the test run needs a project folder first
    NoShell, // no shell args[0] in the project folder args[1], and none beside the configurator
    CopyFailed, // the shell args[0] could not be copied to args[1]
    UnderConstruction, // a command the editor does not have (the Wizard, a settings form the view lacks)
    HelpMissing, // the help page args[0] is not there
    HelpNotOpened, // no program opened the help page args[0]
};

class EditorView
{
public:
    virtual ~EditorView() = default;
    virtual EditorAnswer Ask(EditorQuestion question, const std::vector<std::string>& args) = 0;
    // nullopt: cancelled. startFolder may be empty (the picker's own choice).
    virtual std::optional<std::string> PickFile(FilePick pick, const std::string& startFolder) = 0;
    virtual void Tell(const std::vector<Message>& messages) = 0;
    virtual void Tell(EditorNotice notice, const std::vector<std::string>& args) = 0;
    // Runs a settings form on the model; true on OK (the form wrote its values back), false on Cancel, nullopt when
    // the view has no such form.
    virtual std::optional<bool> OpenSettingsForm(SettingsForm form) = 0;
    // A change just made, for the history; nullopt when it changed nothing.
    virtual void RecordStep(std::optional<EditStep> step) = 0;
    // The eight target rows take the button captions of the primary settings.
    virtual void ShowSlotLabels() = 0;
    // Copies the current program's fields into the model (one step of the history when they change it).
    virtual void ApplyProgramFields() = 0;
    // The programs list and the Edit menu's items as the model now stands.
    virtual void ShowProgramList() = 0;
    virtual void ShowEditMenu() = 0;
    // Takes the history's newest step back, or does the next one again, and shows the project as it then stands.
    virtual void StepBack() = 0;
    virtual void StepForward() = 0;
    // A document was read (Open, Open old config, Reload): the history starts anew, the lists show it with nothing
    // selected; refreshSlotLabels: the target rows take the file's button captions.
    virtual void DocumentLoaded(bool refreshSlotLabels) = 0;
    // The document's file was written: the history's saved place is here.
    virtual void DocumentSaved() = 0;
    // The document just loaded holds changes that no step of the history leads back from (a new document made from
    // a theme): no place of the history is the saved one until the next DocumentSaved.
    virtual void DocumentUnsaved() = 0;
    // After Open: the values of the file that read otherwise than they are written.
    virtual void ReportMisreadValues() = 0;
    // The recent files: the view keeps the list (recent_list.h gives its rules).
    virtual void RememberRecent(const std::string& file) = 0;
    virtual void ForgetRecent(const std::string& file) = 0;
    // Shows the window title (the document's name) and the project anew.
    virtual void ShowTitle() = 0;
    virtual void ShowProject() = 0;
    // The interface language changed: every text anew.
    virtual void ShowLanguage(InterfaceLanguage language) = 0;
    // Publish, with the document saved or kept as the author chose; unsavedChanges: the author kept changes
    // unsaved, so what is published is the file on disc, and the dialog says so.
    virtual void OpenPublish(bool unsavedChanges) = 0;
    // The editor ends (Exit, New).
    virtual void Close() = 0;
};

class EditorPlatform
{
public:
    virtual ~EditorPlatform() = default;
    // A regular file that opens for reading.
    virtual bool Readable(const std::string& path) = 0;
    virtual bool IsFile(const std::string& path) = 0;
    // The file called name in folder as the platform finds a disc's files, or empty.
    virtual std::string FindFile(const std::string& folder, const std::string& name) = 0;
    // The path as the system names it (native separators, case resolved).
    virtual std::string NativePath(const std::string& path) = 0;
    virtual bool CopyFile(const std::string& from, const std::string& to) = 0;
    // Puts the texts of the model into one encoding, the file's where it can (configurator/file_encoding.h); runs
    // before every write of the document.
    virtual void MakeOneEncoding(ProjectModel& model) = 0;
    // Holds the texts of a file read as Windows-1251 in UTF-8, as the editor shows them (configurator/file_encoding.h);
    // runs after every read and every write of the document, and before fields are applied for a write.
    virtual void HoldTextsAsShown(ProjectModel& model) = 0;
    virtual bool StartProcess(const std::string& program, const std::string& workingFolder) = 0;
    // Starts a second editor with a new document.
    virtual bool StartEditor() = 0;
    virtual bool EditText(const std::string& file) = 0;
    // The editor's help page for the configurator in programFolder (whether it is there or not).
    virtual std::string HelpPage(const std::string& programFolder) = 0;
    // Opens a page in the desktop's browser; done(opened) runs once, now or later, while the editor is there.
    virtual void OpenPage(const std::string& page, std::function<void(bool opened)> done) = 0;
};

class EditorSession
{
public:
    EditorSession(ProjectModel& model, IniReader& reader, EditorView& view, EditorPlatform& platform);

    // The unsaved-changes question (AskSaveChanges of document_commands.h) with the view's answers.
    AfterPrompt AskSaveChanges(PromptPurpose purpose);
    // Save: Save As for a never-named document, the ChangedOnDisk question when another program changed the file.
    SaveResult Save();
    SaveResult SaveAs();
    // Open: the question, then the file picked (starting in the project folder).
    void Open();
    // Opens file without a question, as Open does after it.
    void OpenFile(const std::string& file);
    // A recent file: one that is missing or unreadable is taken off the list without a question.
    void OpenRecent(const std::string& file);
    // A file named at start: one that is missing or unreadable is not opened (false).
    bool OpenAtStart(const std::string& file);
    void OpenOld();
    // New starts a second editor and ends this one; Exit ends it. Both ask first; false when the author stayed.
    bool New();
    bool Exit();
    void SwitchLanguage();
    // Before another section or program is chosen (or a drop adds programs): fields of the current program that
    // hold typed text are applied when the author says so, and dropped otherwise. True when they were applied.
    bool ApplyTypedFieldsFirst();
    // Edit > Undo and Redo. Fields typed in but not applied are the newest change: Undo applies them as a step of
    // their own and takes that back, and Redo has nothing to do again before them.
    void Undo();
    void Redo();
    // A settings form: OK marks the project modified and is one step of the history.
    void Settings(SettingsForm form);
    void TestRun();
    void View();
    void Publish();
    void Help();

private:
    // The current program's fields into the model for a write that is about to happen, in the file's encoding.
    void ApplyFieldsForWrite();
    void HoldTextsAfterWrite();
    // After OpenDocument or OpenLegacyDocument: false when the document was left as it was.
    bool ShowOpened(OpenResult opened, const std::vector<Message>& messages, bool refreshSlotLabels);

    ProjectModel& m_model;
    IniReader& m_reader;
    EditorView& m_view;
    EditorPlatform& m_platform;
};
