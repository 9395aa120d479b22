#pragma once

#include "platform/services.h"
#include "shell/CWelcomeDlg.h"
#include "shell/core/music_clock.h"
#include "shell/core/selection.h"
#include "shell/core/shell_model.h"

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class CLogoView;
class CPicture;
class QTimer;
namespace Ui {
class CShellDlg;
}
namespace platform {
class WindowPlacement;
}

// Where the shell runs from: its folder (native, ending with a separator), the configuration file beside it and
// the program's name for messages.
struct ShellLocation
{
    QString shellFolder; // ".../disc/"
    QString configName; // "lumirra.ini": the executable's base name (up to its last dot) + ".ini"
    QString programName; // "lumirra"

    // The location of the running executable.
    static ShellLocation OfRunningProgram();
};

// The menu shell's main window: titles, the sections and programs lists, two read-only comment panes, the
// clock, eight action buttons, the full-screen button and the exit button.
//
// Start() plays the start-up sequence (file, start picture, menu, welcome window, layout, clock, start
// selection); show or exec the window only when it returns true. The start picture, the welcome window and the
// picture of a "P" button are reached through hooks, so other windows can be plugged in and tests can record
// them; until a hook is set the member functions RunStartPicture, RunWelcome and ShowPicture serve.
//
// The layout pass places the window by its outer rectangle (frame and caption included), as the layout
// arithmetic gives it, at a fixed size (WindowPlacement keeps it there once the window manager has framed the
// window). The one-second
// clock (the child QTimer named "ClockTimer") refreshes the date and time and steps the background playlist; it
// stops when the window ends.
//
// For screen readers the lists read "Sections" and "Programs", the panes "Comment 1" and "Comment 2" (read-only,
// reached by Tab), rows showing the separator text "Separator", buttons their caption or, without a speakable
// one, what they do ("Run", "Open folder", "Show text", "Show picture", "Full screen", "Window", "Exit"), and the
// logo "Logo". Tab runs through the lists, the panes and the buttons in the order the layout shows them. A list
// that takes the focus picks nothing; the first arrow key picks its first row, End its last, as a click would.
//
// Paths: configuration values keep their backslashes and are decoded one by one; the window joins them behind
// the native shell folder as Qt strings and hands the result to the services, which resolve it.
class CShellDlg : public QDialog
{
    Q_OBJECT

public:
    // What the welcome window shows; text is read from its file by the start-up.
    using WelcomeRequest = CWelcomeDlg::Settings;
    // picturePath, seconds, start tune path (empty when StartMus is "N").
    using StartPictureHook = std::function<void(const QString&, int, const QString&)>;
    // True when the welcome window was closed with its accept button.
    using WelcomeHook = std::function<bool(const WelcomeRequest&)>;
    // picturePath, seconds.
    using PictureHook = std::function<void(const QString&, int)>;

    CShellDlg(const platform::Services& services, ShellLocation location, QWidget* parent = nullptr);
    ~CShellDlg() override;

    void SetStartPictureHook(StartPictureHook hook) { m_startPictureHook = std::move(hook); }
    void SetWelcomeHook(WelcomeHook hook) { m_welcomeHook = std::move(hook); }
    void SetPictureHook(PictureHook hook) { m_pictureHook = std::move(hook); }

    // Runs the start-up sequence. False when the shell ends instead (missing or refused file, welcome declined);
    // the message, if any, has been shown through the Prompts service and ExitCode() tells why.
    bool Start();
    // 0 after a normal end or a declined welcome window, 1 after a configuration the shell could not use.
    int ExitCode() const { return m_exitCode; }

    // The control with that number (see the .ui template), or nullptr.
    QWidget* Control(int controlId) const;

    const shell::ShellModel& Model() const { return m_model; }
    const shell::Selection& CurrentSelection() const { return m_selection; }
    bool IsFullScreen() const { return m_fullScreen; }
    // What the full-screen button does: switches to the other mode and lays the window out for it.
    void SwitchMode() { LayoutPass(); }
    // For previews: the window is placed as if the window system framed it with frame (see WindowPlacement).
    void SetFrameOverride(const QMargins& frame);
    // For previews of a menu not saved yet: Start reads this text in place of the configuration file; the files it
    // names still lie in the shell folder.
    void SetConfigText(std::string text) { m_configText = std::move(text); }

    // Enter never ends the shell: only the exit button (clicked or pressed with Space), Esc and the close box do.
    // A focused action or full-screen button takes Enter as a press; the exit button does not, so a stray Enter
    // on the last stop of the Tab cycle cannot end the shell.
    void accept() override { }
    // Ends the window; its clock timer stops with it.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The logo in place of the clock.
    void paintEvent(QPaintEvent* event) override;
    // The window menu of the body: Minimize, Close and "About ...".
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Provisional forms of the hooks.
    void RunStartPicture(const QString& picturePath, int seconds, const QString& tunePath);
    bool RunWelcome(const WelcomeRequest& request);
    void ShowPicture(const QString& picturePath, int seconds);

private:
    void OnSectionChanged(int row);
    void OnProgramChanged(int row);
    void OnSlotClicked(int slot);
    void OnExitClicked();
    void OnClockTick();
    // Flips between full screen and windowed mode and places every control for the new mode.
    void LayoutPass();
    // Tab order: sections, programs, the two panes, then the buttons in reading order of their places.
    void UpdateTabOrder();

    void ShowMessage(const std::string& utf8Text, const std::string& utf8Title);
    bool ShowStartPicture();
    void FillControls();
    bool RunWelcomeStep();
    void ApplyFonts();
    void ApplyColors();
    void ApplyStartSelection();
    void UpdateClock();
    void ShowComments();
    void FillProgramsList();
    // Joins a configuration value behind the shell folder.
    QString InShellFolder(const std::string& value) const;

    std::unique_ptr<Ui::CShellDlg> m_ui;
    platform::Services m_services;
    ShellLocation m_location;
    std::optional<std::string> m_configText;
    shell::ShellModel m_model;
    shell::Selection m_selection;
    shell::MusicPlaylist m_playlist;
    shell::MusicClock m_musicClock;
    std::unique_ptr<CPicture> m_logo;
    CLogoView* m_logoView = nullptr; // owned by the window
    platform::WindowPlacement* m_placement = nullptr; // owned by the window
    QTimer* m_clockTimer = nullptr;
    bool m_fullScreen = false;
    int m_exitCode = 0;

    StartPictureHook m_startPictureHook;
    WelcomeHook m_welcomeHook;
    PictureHook m_pictureHook;
};
