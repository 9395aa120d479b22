#pragma once

#include "platform/win32/win32_services.h"
#include "shell/core/selection.h"
#include "shell/core/shell_model.h"
#include "shell/core/shell_session.h"
#include "shell/core/shell_view.h"
#include "shell/win32/CPicture.h"
#include "shell/win32/CStaticText.h"
#include "shell/win32/CTextureButton.h"
#include "shell/win32/CWelcomeDlg.h"
#include "shell/win32/DialogWnd.h"
#include "shell/win32/ListBoxCtrl.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Where the shell runs from: its folder (ending with a backslash), the configuration file beside it and the
// program's name for messages. All UTF-8.
struct ShellLocation
{
    std::string shellFolder; // "D:\\"
    std::string configName; // "lumirra.ini": the executable's base name (up to its last dot) + ".ini"
    std::string programName; // "lumirra"

    // The location of the running executable.
    static ShellLocation OfRunningProgram();
    // The location of an executable at path.
    static ShellLocation OfExecutable(const std::string& path);
    // The session's form.
    shell::ShellLocation Core() const { return { shellFolder, configName, programName }; }
};

// The menu shell's main window (template 102): titles, the sections and programs lists, two read-only comment
// panes, the clock or the logo, eight action buttons, the full-screen button and the exit button.
//
// The window is the Win32 view of the shell's session (shell/core/shell_session.h), which owns the behaviour.
//
// The constructor reads the configuration; the start-up sequence runs while the window initialises, before it is
// shown: the missing-file message, the system menu's "About ...", the start picture with its tune, the too-many-
// programs message, the menu, the logo, the welcome window, fonts, colours, the clock, the layout pass and the
// start selection. When the shell must end instead, the window ends before it was ever shown and ExitCode() tells
// why. The start picture, the welcome window, the picture of a "P" button and the About box are reached through
// hooks, so tests can record them; until a hook is set the real windows serve.
//
// The layout pass places the window by its outer rectangle (frame and caption included), as the layout arithmetic
// gives it, and every control in the client area. The one-second clock (timer 1) refreshes the date and time and
// steps the background playlist.
//
// Keyboard: Tab runs through the lists, the panes and the shown buttons in the order the layout shows them; arrows
// pick in the lists as a click does, Enter and Space take the row that has the keyboard; Space presses the focused
// button; Enter presses a focused action or full-screen button and nothing else, so Enter never ends the shell;
// Esc and the close box end it at once. For screen readers the lists read "Sections" and "Programs", the panes
// "Comment 1" and "Comment 2", separator rows "Separator", buttons their caption or what they do, the logo "Logo".
//
// Paths: configuration values keep their backslashes; the window decodes each one and joins it behind the shell's
// folder, all in UTF-8, and hands the result to the services.
class CShellDlg : public DialogWnd, private shell::ShellView
{
public:
    // What the welcome window shows: the file's first 65536 bytes decoded with CR LF line breaks, its header, the
    // WelcomeXY outer size, the captions, the buttons' texture word and text colour, and whether it is a licence.
    using WelcomeRequest = CWelcomeDlg::Settings;
    // picturePath, seconds, start tune path.
    using StartPictureHook = std::function<void(const std::string&, int, const std::string&)>;
    // True when the welcome window was closed with its accept button.
    using WelcomeHook = std::function<bool(const WelcomeRequest&)>;
    // picturePath, seconds.
    using PictureHook = std::function<void(const std::string&, int)>;
    using AboutHook = std::function<void()>;

    CShellDlg(const win32::Services& services, ShellLocation location);
    ~CShellDlg() override;

    void SetStartPictureHook(StartPictureHook hook) { m_startPictureHook = std::move(hook); }
    void SetWelcomeHook(WelcomeHook hook) { m_welcomeHook = std::move(hook); }
    void SetPictureHook(PictureHook hook) { m_pictureHook = std::move(hook); }
    void SetAboutHook(AboutHook hook) { m_aboutHook = std::move(hook); }

    // Runs the shell: the window modally, start-up included. Returns the exit code.
    int Run();
    // 0 after a normal end or a declined welcome window, 1 after a configuration the shell could not use.
    int ExitCode() const { return m_session.ExitCode(); }
    // True once the start-up has finished with the menu on screen (or ready to be shown).
    bool Started() const { return m_started; }

    const shell::ShellModel& Model() const { return m_session.Model(); }
    const shell::Selection& CurrentSelection() const { return m_session.CurrentSelection(); }
    bool IsFullScreen() const { return m_session.IsFullScreen(); }
    // What the full-screen button does: switches to the other mode and lays the window out for it.
    void SwitchMode() { m_session.SwitchMode(); }
    // The textured button with that control number, or nullptr.
    CTextureButton* Button(int controlId);
    ListBoxCtrl& SectionsList() { return m_sections; }
    ListBoxCtrl& ProgramsList() { return m_programs; }
    const CPicture& Logo() const { return m_logo; }
    // The controls in their Tab order.
    std::vector<HWND> TabOrder() const;
    // The one-second tick, as timer 1 runs it.
    void Tick() { m_session.Tick(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    HBRUSH OnCtlColor(UINT message, HDC dc, HWND control) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

private:
    // shell::ShellView
    std::string DecodeText(const std::string& fileText) const override;
    services::OwnerHandle Owner() const override { return Handle(); }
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

    void DrawLogo(const DRAWITEMSTRUCT& item);
    void ShowAbout();

    win32::Services m_services;
    ShellLocation m_location;
    shell::ShellSession m_session;
    CPicture m_logo;
    bool m_started = false;
    // Icons wait for their button's first placement: they are placed for the button's size.
    std::map<int, int> m_pendingIcons;
    bool m_placed = false;

    ListBoxCtrl m_sections;
    ListBoxCtrl m_programs;
    Wnd m_comment1;
    Wnd m_comment2;
    Wnd m_logoView;
    CStaticText m_bigTitle;
    CStaticText m_smallTitle;
    // The frames and the clock lines, for their names and descriptions.
    std::array<Wnd, 5> m_labelled;
    std::array<CTextureButton, 10> m_buttons; // in the texturing order: slots 1..8, full screen, exit
    std::array<HFONT, shell::kFontCount> m_fonts{};
    // Brushes of WindowBkg, ProgsWindowsBkg, Comment1Bkg and Comment2Bkg.
    HBRUSH m_windowBrush = nullptr;
    HBRUSH m_listBrush = nullptr;
    HBRUSH m_comment1Brush = nullptr;
    HBRUSH m_comment2Brush = nullptr;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;

    StartPictureHook m_startPictureHook;
    WelcomeHook m_welcomeHook;
    PictureHook m_pictureHook;
    AboutHook m_aboutHook;
};
