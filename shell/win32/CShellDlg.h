#pragma once

#include "platform/win32/win32_services.h"
#include "shell/core/music_clock.h"
#include "shell/core/selection.h"
#include "shell/core/shell_loader.h"
#include "shell/core/shell_model.h"
#include "shell/win32/CPicture.h"
#include "shell/win32/CStaticText.h"
#include "shell/win32/CTextureButton.h"
#include "shell/win32/CWelcomeDlg.h"
#include "shell/win32/DialogWnd.h"
#include "shell/win32/ListBoxCtrl.h"

#include <array>
#include <functional>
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
};

// The menu shell's main window (template 102): titles, the sections and programs lists, two read-only comment
// panes, the clock or the logo, eight action buttons, the full-screen button and the exit button.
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
class CShellDlg : public DialogWnd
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
    int ExitCode() const { return m_exitCode; }
    // True once the start-up has finished with the menu on screen (or ready to be shown).
    bool Started() const { return m_started; }

    const shell::ShellModel& Model() const { return m_model; }
    const shell::Selection& CurrentSelection() const { return m_selection; }
    bool IsFullScreen() const { return m_fullScreen; }
    // What the full-screen button does: switches to the other mode and lays the window out for it.
    void SwitchMode() { LayoutPass(); }
    // The textured button with that control number, or nullptr.
    CTextureButton* Button(int controlId);
    ListBoxCtrl& SectionsList() { return m_sections; }
    ListBoxCtrl& ProgramsList() { return m_programs; }
    const CPicture& Logo() const { return m_logo; }
    // The controls in their Tab order.
    std::vector<HWND> TabOrder() const;
    // The one-second tick, as timer 1 runs it.
    void Tick() { OnClockTick(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    HBRUSH OnCtlColor(UINT message, HDC dc, HWND control) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

private:
    bool Start();
    void ShowMessage(const std::string& text, const std::string& title);
    void FillPlaylist();
    void ShowStartPicture();
    void FillControls();
    bool RunWelcomeStep();
    void ApplyFonts();
    void ApplyStartSelection();
    void UpdateClock();
    void ShowComments();
    void FillProgramsList();
    void OnSectionChanged(int row);
    void OnProgramChanged(int row);
    void OnSlotClicked(int slot);
    void OnExitClicked();
    void OnClockTick();
    void LayoutPass();
    void UpdateTabOrder();
    void DrawLogo(const DRAWITEMSTRUCT& item);
    void ShowAbout();
    // A configuration value (file bytes) decoded and joined behind the shell folder.
    std::string InShellFolder(const std::string& value) const;

    win32::Services m_services;
    ShellLocation m_location;
    shell::ShellModel m_model;
    std::optional<shell::FatalOutcome> m_fatal;
    shell::Selection m_selection;
    shell::MusicPlaylist m_playlist;
    shell::MusicClock m_musicClock;
    CPicture m_logo;
    bool m_fullScreen = false;
    bool m_iconsPlaced = false;
    bool m_started = false;
    int m_exitCode = 0;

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
