#pragma once

#include "platform/QtShellServices.h"
#include "platform/services.h"
#include "shell/CWelcomeDlg.h"
#include "shell/core/selection.h"
#include "shell/core/shell_model.h"
#include "shell/core/shell_session.h"
#include "shell/core/shell_view.h"

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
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

    // The location of the running executable, named by the path it was started by: a shell started through a
    // link ("menu" -> .../lumirra) reads the menu.ini beside the link.
    static ShellLocation OfRunningProgram();
    // The location of an executable at path, links not followed.
    static ShellLocation OfExecutable(const QString& path);
};

// The menu shell's main window: titles, the sections and programs lists, two read-only comment panes, the
// clock, eight action buttons, the full-screen button and the exit button.
//
// The window is the Qt view of the shell's session (shell/core/shell_session.h), which owns the behaviour: Start()
// loads the file and lets the session play the start-up sequence (file, start picture, menu, welcome window,
// layout, clock, start selection); show or exec the window only when it returns true. The start picture, the welcome
// window and the picture of a "P" button are reached through hooks, so other windows can be plugged in and tests can
// record them; until a hook is set the member functions RunStartPicture, RunWelcome and ShowPicture serve.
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
// Paths: configuration values keep their backslashes and are decoded one by one; the session joins them behind
// the native shell folder and hands the result to the services, which resolve it.
class CShellDlg : public QDialog, private shell::ShellView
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
    // With the session's services given apart (tests hand in the recording fakes of every toolkit); services serve
    // the start picture, the welcome window and the About box.
    CShellDlg(const platform::Services& services, const services::ShellServices& sessionServices,
              ShellLocation location, QWidget* parent = nullptr);
    ~CShellDlg() override;

    void SetStartPictureHook(StartPictureHook hook) { m_startPictureHook = std::move(hook); }
    void SetWelcomeHook(WelcomeHook hook) { m_welcomeHook = std::move(hook); }
    void SetPictureHook(PictureHook hook) { m_pictureHook = std::move(hook); }

    // Runs the start-up sequence. False when the shell ends instead (missing or refused file, welcome declined);
    // the message, if any, has been shown through the Prompts service and ExitCode() tells why.
    bool Start();
    // 0 after a normal end or a declined welcome window, 1 after a configuration the shell could not use.
    int ExitCode() const { return m_session ? m_session->ExitCode() : 0; }

    // The control with that number (see the .ui template), or nullptr.
    QWidget* Control(int controlId) const;

    const shell::ShellModel& Model() const;
    const shell::Selection& CurrentSelection() const;
    bool IsFullScreen() const { return m_session && m_session->IsFullScreen(); }
    // What the full-screen button does: switches to the other mode and lays the window out for it.
    void SwitchMode();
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
    // An empty WindowHeader gives an empty caption: the window system is handed a title that shows nothing, since
    // Qt names a window without a title after the program.
    void showEvent(QShowEvent* event) override;
    // The logo in place of the clock.
    void paintEvent(QPaintEvent* event) override;
    // The window menu of the body: Minimize, Close and "About ...".
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Provisional forms of the hooks.
    void RunStartPicture(const QString& picturePath, int seconds, const QString& tunePath);
    bool RunWelcome(const WelcomeRequest& request);
    void ShowPicture(const QString& picturePath, int seconds);

private:
    // shell::ShellView
    std::string DecodeText(const std::string& fileText) const override;
    services::OwnerHandle Owner() const override { return const_cast<CShellDlg*>(this); }
    std::string Word(shell::Phrase phrase, const std::string& argument) const override;
    void PrepareWindow() override;
    void RunStartPicture(const std::string& picturePath, int seconds, const std::string& tunePath) override;
    std::optional<std::string> ReadWelcomeText(const std::string& path) override;
    bool RunWelcome(const shell::WelcomeRequest& request) override;
    void ShowPicture(const std::string& picturePath, int seconds) override;
    bool LoadLogo(const std::string& path) override;
    void SetTitle(const std::string& title, const std::string& accessibleName) override;
    void ShowControl(int id, bool shown) override;
    void EnableControl(int id, bool enabled) override;
    void FillList(int id, const std::vector<std::string>& rows, const std::string& separator) override;
    void HighlightRow(int id, int row) override;
    void ShowComments(const std::string& comment1, const std::string& comment2) override;
    void SetButtonLook(const config::RgbTriple& captionColor, bool flat) override;
    void SetButtonCaption(int id, const std::string& caption, const std::string& spokenName) override;
    void SetButtonIcon(int id, int iconResource) override;
    void ApplyLook(const shell::ShellModel& model) override;
    void SetClock(const ClockTexts& texts) override;
    void StartClock() override;
    void PlaceWindow(const LayoutRect& outer) override;
    void PlaceControls(const std::map<int, LayoutRect>& controls) override;
    void TextureButtons(const TextureParams& style) override;
    void PlaceLogo(int referenceWidth, bool shown) override;
    void SetTabOrder(const std::vector<int>& ids) override;
    void Repaint() override;
    void EndWindow(bool accepted) override;

    CShellDlg(const platform::Services& services, std::unique_ptr<platform::QtShellServices> own,
              const services::ShellServices* given, ShellLocation location, QWidget* parent);
    void ApplyFonts(const shell::ShellModel& model);
    void ApplyColors(const shell::ShellModel& model);

    std::unique_ptr<Ui::CShellDlg> m_ui;
    platform::Services m_services;
    // The session's services made on m_services, unless they were given apart.
    std::unique_ptr<platform::QtShellServices> m_ownServices;
    services::ShellServices m_sessionServices;
    ShellLocation m_location;
    std::optional<std::string> m_configText;
    std::unique_ptr<shell::ShellSession> m_session;
    std::unique_ptr<CPicture> m_logo;
    CLogoView* m_logoView = nullptr; // owned by the window
    platform::WindowPlacement* m_placement = nullptr; // owned by the window
    QTimer* m_clockTimer = nullptr;
    int m_logoReferenceWidth = 0;

    StartPictureHook m_startPictureHook;
    WelcomeHook m_welcomeHook;
    PictureHook m_pictureHook;
};
