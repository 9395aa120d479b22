#pragma once

#include "common/core/ini_reader.h"
#include "configurator/core/document_commands.h"
#include "configurator/core/editor_session.h"
#include "configurator/core/edit_steps.h"
#include "configurator/core/project_edit.h"
#include "configurator/core/project_model.h"
#include "platform/services.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace Ui {
class CConfigDlg;
}
class CCheckDlg;
class CConfigMenuBar;
class CEditHistory;
class CPreviewDock;
class CProgramEditor;
class QAction;
class QDropEvent;
class QListWidget;
class QMenu;
class QMenuBar;
namespace menu_preview {
struct Request;
}

// The configurator's one window: the menu tree (sections and their programs), the current program's folder,
// eight button targets and two comments, and every command of the tool through its menu bar and buttons.
//
// The window owns the ProjectModel and the IniReader of the file commands. It holds no format or document
// logic: the tree edits and the selection of programs are the core's (project_edit.h, edit_steps.h); the file
// commands, the settings forms, the test run, View, Help and Publish are the editor session's (editor_session.h),
// whose view this window is: it moves values between the core and its controls, asks the session's questions and
// words its notices. Its parts: the menus (CConfigMenuBar), the current program's group
// (CProgramEditor) and the wording of the core's messages (message_wording.h).
//
// The current program's fields (directory, targets, comments) are edit buffers: they reach the model only
// through ApplyProgramSettings (button 1019, or the prompts that offer it). Typing in any of them marks both
// the program and the project modified.
//
// Geometry: the template is 526 x 315 dialog units of an 8 point "MS Sans Serif" dialog, whose base units are
// 6 x 13 pixels, so its client area is 789 x 512 pixels below the menu bar.
//
// Off Windows the window's system menu is a context menu on the window body with the same About item.
//
// Undo and redo (Edit menu) take back and do again every change of the project: the tree commands, Save this settings
// (also when a prompt applies the program's fields) and each settings dialog's OK, one step each (CEditHistory). The
// current program's fields hold no steps while they are typed in: each field takes back its own typing first, and
// the window's Undo then takes back the fields' unapplied edits as one step, which Redo applies again. Undo and
// redo show what they changed, selected; a project taken back to where it was saved or opened is unmodified.
//
// Keyboard and screen readers: every menu and item has a mnemonic in both languages, and the file commands and
// help have their usual shortcuts (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+Q, F1; Ctrl+Z, Ctrl+Shift+Z and
// Ctrl+Y for undo and redo). Tab goes through the left
// half row by row, then through the current program's group row by row. Enter in a name entry adds the entry;
// anywhere else Enter does nothing, and Esc never ends the editor. Edits are named by their labels (buddies in the
// template), icon-only and digit buttons by what they do, with the same text as tooltip, in the interface language of
// the moment.
class CConfigDlg : public QDialog, private EditorView
{
    Q_OBJECT

public:
    // Menu command numbers; RunMenuCommand takes them.
    enum Command {
        kCmdNew = 57600,
        kCmdWizard = 32796,
        kCmdOpen = 57601,
        kCmdOpenOld = 32789,
        kCmdSave = 32782,
        kCmdSaveAs = 57603,
        kCmdView = 32773,
        kCmdCheckProject = 32797,
        kCmdPublish = 32798,
        kCmdExit = 32774,
        kCmdUndo = 57643,
        kCmdRedo = 57644,
        kCmdPrimarySettings = 32785,
        kCmdFonts = 32787,
        kCmdColors = 32788,
        kCmdPictures = 32786,
        kCmdMusic = 32794,
        kCmdSwitchLanguage = 32793,
        kCmdEnglishCurrent = 32791, // greyed item of the English menu
        kCmdRussianCurrent = 32783, // greyed item of the Russian menu
        kCmdHelp = 32777,
        kCmdAbout = 32778,
        kSysCmdAbout = 16,
    };

    // The settings dialogs, reached from buttons 1063 to 1068 and the Settings menu.
    using SettingsDialog = SettingsForm;
    // Runs one settings dialog on the model: it edits a copy of its values and writes them back on OK. Returns
    // true on OK; the window then marks the project modified (and, after Primary settings, re-labels the eight
    // target rows with the button captions).
    using SettingsDialogRunner = std::function<bool(ProjectModel& model, platform::Services services, QWidget* parent)>;

    // programFolder: the configurator's own folder, native, with or without a trailing separator.
    CConfigDlg(platform::Services services, const QString& programFolder, QWidget* parent = nullptr);
    ~CConfigDlg() override;

    // Replaces the dialog that a settings command opens (the window starts with the five settings dialogs of
    // the configurator). A command without one says that it is not available.
    void SetSettingsDialog(SettingsDialog which, SettingsDialogRunner runner);

    // Runs a menu command as if chosen, also one whose item is greyed (the Wizard then only says that it is not
    // available). Unknown numbers do nothing.
    void RunMenuCommand(int command);
    // Runs a command of the window's system (context) menu; 16 to 31 open the About box.
    void RunSystemCommand(int command);

    // The menu bar and the system menu.
    QMenuBar* MenuBar() const;
    // The action of a command in the menu bar, or nullptr.
    QAction* MenuAction(int command) const;
    QMenu* SystemMenu() const;

    const ProjectModel& Model() const { return m_model; }
    ProjectModel& Model() { return m_model; }
    const IniReader& Reader() const { return m_reader; }

    // The edit buffers of the current program, as shown.
    ProgramFields CurrentFields() const;
    // The project as Save would write it now: the model with the current program's pending edits applied.
    ProjectModel ModelAsSaved() const;

    // The live preview pane (View menu), its controls made; hidden until chosen there.
    CPreviewDock* PreviewDock() const;

    // Opens file as Open does, without asking for it; for a file named on the command line. A file that is missing
    // or cannot be read is not opened: a message says so and the window keeps its new document. True when opened.
    bool OpenAtStart(const QString& file);

    // The shell's executable name on this platform: "lumirra.exe" on Windows, "lumirra" elsewhere.
    static QString ShellExecutableName();

public slots:
    // The dialog's own reject (not Esc, which does nothing here): the exit flow.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set-up.
    void SetUpControls();
    void ConnectControls();
    void Retranslate();
    void RetranslateAccessibleNames();

    // Moving values between model, buffers and controls.
    void Show();
    void RebuildSectionList(int select);
    void RebuildProgramList(int select);
    void SetTitle();
    // The title's unsaved-changes mark follows SaveState.
    void UpdateModifiedMark();

    // Editing.
    void OnSectionSelected(int row);
    void OnProgramSelected(int row);
    void OnApplyProgramSettings();
    // Copies the current program's fields into the model, as one step of the history when they changed it.
    void ApplyCurrentFields();
    // Records a change just made.
    void Record(std::optional<EditStep> step);
    // After undo or redo: the lists, the current program and the counts as the model now stands.
    void ShowSteppedProject(StepKind kind);
    void UpdateEditMenu();
    void OnAddSection();
    void OnAddProgram();
    // Adds a program of this name to the selected section, as the Add button does; true when it was added.
    bool AddProgramNamed(const QString& name);
    void OnRenameSection();
    void OnRenameProgram();
    void OnDeleteSection();
    void OnDeleteProgram();
    void DropCurrentProgram();
    void OnMoveSection(int delta);
    void OnMoveProgram(int delta);
    void FinishEdit(RecordedEdit recorded);
    void OnBrowseProjectPath();

    // Drag and drop on the two lists: an entry dragged within its list moves there through the arrow buttons'
    // move; files and folders dropped on the programs list become programs of the selected section.
    bool HandleDrag(QListWidget* list, QEvent* event);
    // The row of the list an entry of it is dragged from, or -1 for a drag of anything else.
    int DraggedRow(QListWidget* list, const QDropEvent& event) const;
    void MoveEntry(QListWidget* list, int from, int to);
    void AddDroppedPaths(const QStringList& paths);

    // Commands (CConfigDlgCommands.cpp): the file commands, the test run, View and Publish are the session's; the
    // window is its view (the EditorView members below).
    AfterPrompt AskSaveChanges(PromptPurpose purpose);
    bool RunExitFlow();
    void OnOpenRecent(const QString& file);
    EditorAnswer Ask(EditorQuestion question, const std::vector<std::string>& args) override;
    std::optional<std::string> PickFile(FilePick pick, const std::string& startFolder) override;
    void Tell(const std::vector<Message>& messages) override;
    void Tell(EditorNotice notice, const std::vector<std::string>& args) override;
    std::optional<bool> OpenSettingsForm(SettingsForm form) override;
    void RecordStep(std::optional<EditStep> step) override;
    void ShowSlotLabels() override;
    void ApplyProgramFields() override;
    void ShowProgramList() override;
    void ShowEditMenu() override;
    void StepBack() override;
    void StepForward() override;
    void DocumentLoaded(bool refreshSlotLabels) override;
    void DocumentSaved() override;
    void DocumentUnsaved() override;
    void ReportMisreadValues() override;
    void RememberRecent(const std::string& file) override;
    void ForgetRecent(const std::string& file) override;
    void ShowTitle() override;
    void ShowProject() override;
    void ShowLanguage(InterfaceLanguage language) override;
    void OpenPublish(bool unsavedChanges) override;
    void Close() override;
    // The disc of the project: its project folder, or without one the folder of the document's file (native).
    QString DiscFolder() const;
    // Checks the project as it would be saved, against its disc folder, in the check dialog (made once, modeless).
    void OnCheckProject();
    // The configuration Publish starts from (PublishStartsFrom), native; empty for none.
    QString PublishedConfiguration() const;
    // Selects section and program (0-based; program -1: the section alone) as clicks in the two lists do.
    void SelectMenuEntry(int section, int program);
    // What the live preview draws: the project as Save would write it, in its project folder, with the current
    // section and program selected.
    menu_preview::Request PreviewRequest() const;
    void OnPreviewSlotClicked(int slot);
    // Moves the window back inside its screen where it sticks out.
    void KeepOnScreen();
    // Docks the preview as wide as the screen leaves beside the editor, or floats it when not even its controls
    // fit there, so the window never grows past the screen.
    void FitPreviewToScreen();
    void OnAbout(bool hideWhileOpen);
    void ShowMessages(const std::vector<Message>& messages);
    platform::Prompts::Answer Say(const QString& text, const QString& caption,
                                  platform::Prompts::Buttons buttons = platform::Prompts::Buttons::Ok,
                                  platform::Prompts::Icon icon = platform::Prompts::Icon::None);

    std::unique_ptr<Ui::CConfigDlg> m_ui;
    platform::Services m_services;
    ProjectModel m_model;
    IniReader m_reader;
    std::unique_ptr<EditorPlatform> m_platform;
    std::unique_ptr<EditorSession> m_session; // on m_model, m_reader, this window and m_platform

    CConfigMenuBar* m_menuBar = nullptr; // owned by the window, as is the editor below
    CProgramEditor* m_programEditor = nullptr;
    CEditHistory* m_history = nullptr;
    std::map<SettingsDialog, SettingsDialogRunner> m_settingsDialogs;
    CCheckDlg* m_checkDlg = nullptr; // a child of the window, made on the first Check project
    CPreviewDock* m_previewDock = nullptr; // a child of the window
    int m_primaryFocusSlot = -1; // the slot Primary settings opens at, when a preview button opens it

    bool m_closing = false; // the exit flow has let the window go
    bool m_rowChangedByPress = false; // the mouse press being handled changed a list's selection
};
