#pragma once

// The menu shell's behaviour, without any toolkit: the start-up order, the welcome step, the exit flow, the slot
// actions, the mode switch, the Tab order and the clock. It drives a ShellView (each toolkit's CShellDlg) and the
// services of platform/core/services.h.
//
//     ShellSession session(services, view, location, shell::LoadShellConfig(...));
//     if (!session.Start()) -> the window has been ended; ExitCode() tells why
//     list and button handlers: session.SectionChanged(row), ProgramChanged(row), SlotClicked(k), ExitClicked(),
//     SwitchMode(); the one-second timer: session.Tick()

#include "platform/core/services.h"
#include "shell/core/layout_pass.h"
#include "shell/core/music_clock.h"
#include "shell/core/selection.h"
#include "shell/core/shell_loader.h"
#include "shell/core/shell_model.h"
#include "shell/core/shell_view.h"

#include <string>
#include <utility>
#include <vector>

namespace shell {

// Where the shell runs from, all UTF-8.
struct ShellLocation
{
    std::string shellFolder; // "D:\\" or "/media/disc/": ends with its separator (empty for none)
    std::string configName; // "menu.ini": the executable's base name (up to its last dot) + ".ini"
    std::string programName; // "menu": the name of messages

    // The location of an executable at path (either separator). A shell started through a link is named by the
    // link: the caller passes the path it was started by, not the link's target.
    static ShellLocation OfExecutable(const std::string& path);
};

// What the exit button does (FastExit): "Y" ends at once, "N" asks, anything else does nothing.
enum class FastExit { AtOnce, Ask, NoEffect };
FastExit FastExitOf(const ShellModel& model);

// The welcome window's outer size from WelcomeXY: a width or height too small to hold the two buttons of the licence
// mode (a missing key gives 0) takes the usable default of that side.
inline constexpr int kMinWelcomeWidth = 260;
inline constexpr int kMinWelcomeHeight = 120;
inline constexpr int kDefaultWelcomeWidth = 400;
inline constexpr int kDefaultWelcomeHeight = 300;
config::XYPair UsableWelcomeSize(const config::XYPair& configured);

// The Tab order: the two lists, the two panes, then the ten buttons in reading order of where the layout put
// them (top to bottom, then left to right); buttons at the same place, and buttons the layout does not place,
// keep the texturing order.
std::vector<int> TabOrderFor(const LayoutResult& layout);

class ShellSession
{
public:
    ShellSession(const services::ShellServices& services, ShellView& view, ShellLocation location, LoadResult loaded);

    // The start-up sequence, up to the first layout and the start selection. False when the shell ends instead
    // (missing or refused file, welcome declined): the window has been ended and ExitCode() tells why.
    bool Start();
    // 0 after a normal end or a declined welcome window, 1 after a configuration the shell could not use.
    int ExitCode() const { return m_exitCode; }
    // False when the configuration file was missing or unreadable (the start-up will only say so).
    bool Loaded() const { return !m_fatal || m_fatal->kind != FatalOutcome::Kind::MissingFile; }

    // The sections list's current row changed to row (also -1): lists that section.
    void SectionChanged(int row);
    // A row of the sections list was picked (clicked, Enter): lists it unless it is the one listed.
    void SectionPicked(int row);
    void ProgramChanged(int row);
    // A click on the button of slot (0-based).
    void SlotClicked(int slot);
    void ExitClicked();
    // The full-screen button: flips the mode and lays the window out for it.
    void SwitchMode() { LayoutPass(); }
    // The one-second clock: the clock texts, then the background playlist's commands.
    void Tick();

    const ShellModel& Model() const { return m_model; }
    const Selection& CurrentSelection() const { return m_selection; }
    const ShellLocation& Location() const { return m_location; }
    bool IsFullScreen() const { return m_fullScreen; }
    // A configuration value joined behind the shell folder, decoded.
    std::string InShellFolder(const std::string& value) const;

private:
    void Fail(const FatalOutcome& fatal);
    void FillPlaylist();
    void ShowStartPicture();
    void FillControls();
    bool RunWelcomeStep();
    void ApplyStartSelection();
    void FillProgramsList();
    void ShowComments();
    void UpdateClock();
    void LayoutPass();

    services::ShellServices m_services;
    ShellView& m_view;
    ShellLocation m_location;
    ShellModel m_model;
    std::optional<FatalOutcome> m_fatal;
    Selection m_selection;
    MusicPlaylist m_playlist;
    MusicClock m_musicClock;
    bool m_fullScreen = false;
    bool m_logoLoaded = false;
    int m_exitCode = 0;
};

} // namespace shell
