#pragma once

// One table of scenarios that every toolkit's shell window passes: a configuration, the user's steps, and the
// service calls and control states that must follow. A toolkit's test implements ShellUnderTest with its own
// window (the Qt shell offscreen, the Win32 shell under Wine, the recording view of the core tests) and runs
// every row through RunScenario, so two windows cannot drift apart.

#include "platform/core/services.h"
#include "tests/support/core/recording_services.h"

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace conformance {

using Config = std::map<std::string, std::map<std::string, std::string>>;

struct Step
{
    enum class Kind {
        PickSection, // a click on row number of the sections list
        PickProgram, // a click on row number of the programs list
        ClickSlot, // a click on the button of slot number (1..8)
        ClickExit,
        SwitchMode, // a click on the full-screen button
        Escape, // Esc in the window
        Enter, // Enter with the focus in the programs list
        Tick, // one tick of the one-second clock
        MakeFolder, // the disc gains folder text (backslashes)
    };
    Step(Kind what, int row = 0, std::string name = {})
        : kind(what)
        , number(row)
        , text(std::move(name))
    {
    }
    Kind kind;
    int number = 0;
    std::string text;
};

struct Key
{
    std::string section;
    std::string key;
    std::string value;
};

struct Scenario
{
    std::string name;
    std::vector<Key> keys; // changes to BaseConfig()
    bool noConfigFile = false;
    std::vector<std::string> folders; // made on the disc before the start (backslashes)
    std::vector<std::pair<std::string, std::string>> files; // name, content
    std::vector<services::Prompts::Answer> answers; // for the Yes/No boxes, in order
    bool welcomeAccepts = true;
    std::vector<Step> steps;

    // What follows, the disc's folder written "<disc>" and every separator a backslash: the service calls and the
    // start picture, welcome and picture windows (see the Journal lines of recording_services.h and the fixture
    // lines "start picture <path> <seconds> <tune>", "welcome <header>|<ok>|<cancel>|<normal or licence>|
    // <width>x<height>|<text, LF lines>", "picture <path> <seconds>").
    std::vector<std::string> journal;
    bool started = true; // Start() went through to the menu
    bool ended = false; // the window has ended after the steps
    int exitCode = 0;
    std::string enabledSlots; // after the steps, "Y"/"N" for slots 1..8; empty: not checked
    std::optional<bool> fullScreen;
    std::vector<int> tabOrder; // the lists, panes and buttons in Tab order; empty: not checked
    std::optional<std::string> title;
};

// The configuration every row starts from: three sections (the second a separator), five shown slots (S, O, T, P and
// an unknown letter), a windowed 640 x 425 window, FastExit N, section 1 listed at start, no pictures, no welcome
// window, one background track.
Config BaseConfig();
std::string ConfigText(const Config& config);

std::vector<Scenario> Scenarios();

// What a toolkit's window does with the rows.
class ShellUnderTest
{
public:
    virtual ~ShellUnderTest() = default;
    // The shell's folder as the shell is given it (UTF-8, ending with its separator); the configuration is
    // lumirra.ini there and the program's name "lumirra".
    virtual std::string DiscFolder() const = 0;
    // The recording services the window uses; their journal and the fixture's windows write to journal.
    virtual recording::ScriptedPrompts& Prompts() = 0;
    virtual void SetJournal(recording::Journal& journal) = 0;
    virtual void SetWelcomeAnswer(bool accepts) = 0;
    // Makes the window and runs the start-up; true when the menu is shown.
    virtual bool Start() = 0;
    virtual void Do(const Step& step) = 0;
    virtual bool Ended() const = 0;
    virtual int ExitCode() const = 0;
    virtual bool SlotEnabled(int slot) const = 0; // slot 1..8
    virtual bool FullScreen() const = 0;
    // Control numbers of the Tab chain, from the sections list on (other controls left out).
    virtual std::vector<int> TabOrder() const = 0;
    virtual std::string Title() const = 0;
};

// Writes the row's disc into fixture.DiscFolder(), starts the window, takes the steps and checks the row.
void RunScenario(const Scenario& scenario, ShellUnderTest& fixture);

// "<disc>" for folder, backslashes for separators.
std::string Canonical(const std::string& line, const std::string& folder);

inline void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

} // namespace conformance
