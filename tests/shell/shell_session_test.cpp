// The shell's session through the recording view: every conformance row, and what only the core can show (the
// order of the start-up's view calls, the helpers the windows share).

#include "shell/core/shell_session.h"
#include "tests/conformance/recording_view.h"
#include "tests/conformance/shell_scenarios.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using conformance::RecordingView;

class SessionConformance : public ::testing::TestWithParam<conformance::Scenario>
{
};

TEST_P(SessionConformance, RecordingViewPassesTheRow)
{
    RecordingView view;
    conformance::RunScenario(GetParam(), view);
}

INSTANTIATE_TEST_SUITE_P(Rows, SessionConformance, ::testing::ValuesIn(conformance::Scenarios()),
                         [](const auto& info) { return info.param.name; });

TEST(ShellSessionTest, StartUpLaysOutTexturesAndSelectsInOrder)
{
    RecordingView view;
    conformance::Config config = conformance::BaseConfig();
    config["Settings"]["WindowHeader"] = "  ";
    config["Buttons"]["Btn3"] = "N";
    config["Buttons"]["Style"] = "plain";
    std::ofstream(recording::Utf8Path(view.DiscFolder() + "lumirra.ini"), std::ios::binary)
        << conformance::ConfigText(config);
    ASSERT_TRUE(view.Start());
    EXPECT_TRUE(view.prepared);
    // A blank header is read as "lumirra".
    EXPECT_EQ(view.title, "  ");
    EXPECT_EQ(view.accessibleTitle, "lumirra");
    EXPECT_EQ(view.lists[shell::kSectionsListId], (std::vector<std::string>{ "Tools", "-----", "Docs" }));
    EXPECT_EQ(view.lists[shell::kProgramsListId], (std::vector<std::string>{ "Editor", "-----" }));
    EXPECT_EQ(view.highlighted[shell::kSectionsListId], 0);
    EXPECT_FALSE(view.visible[1003]);
    EXPECT_TRUE(view.visible[1002]);
    // Captions and what readers hear when a caption cannot be spoken; the full-screen button speaks its mode.
    EXPECT_EQ(view.captions[1009], (std::pair<std::string, std::string>{ "", "Open folder" }));
    EXPECT_EQ(view.captions[1005].second, "Button 5");
    EXPECT_EQ(view.captions[shell::kExitButtonId].second, "Exit");
    EXPECT_EQ(view.captions[shell::kFullScreenButtonId],
              (std::pair<std::string, std::string>{ "Full screen", "Full screen" }));
    EXPECT_EQ(view.icons[shell::kFullScreenButtonId], 137);
    EXPECT_EQ(view.looks, 1);
    EXPECT_EQ(view.clock.date, "01.01.2005");
    EXPECT_EQ(view.clock.time, "14:05:09");
    EXPECT_TRUE(view.clockRunning);
    // A style other than the four leaves the buttons plain.
    EXPECT_EQ(view.texturings, 0);
    EXPECT_EQ(view.window, (LayoutRect{ 192, 157, 640, 425 }));
    // Four shown slots and the full-screen button before the exit button.
    EXPECT_EQ(view.places.at(1006).y, 118 + 5 * 30);
    EXPECT_EQ(view.comments, (std::pair<std::string, std::string>{ "", "" }));
    EXPECT_TRUE(view.endings.empty());

    view.Session().SwitchMode();
    EXPECT_EQ(view.captions[shell::kFullScreenButtonId], (std::pair<std::string, std::string>{ "Window", "Window" }));
    EXPECT_EQ(view.window, (LayoutRect{ 0, 0, 1024, 738 }));
    EXPECT_EQ(view.logo, (std::pair<int, bool>{ 1024, false }));
    EXPECT_EQ(view.repaints, 2);
}

TEST(ShellSessionTest, StartUpKeepsItsOrder)
{
    RecordingView view;
    conformance::Config config = conformance::BaseConfig();
    config["Pictures"]["StartPic"] = "start.jpg,0002";
    config["Pictures"]["Logotip"] = "logo.png";
    config["Messages"]["WelcomeWindow"] = "w.txt";
    std::ofstream(recording::Utf8Path(view.DiscFolder() + "w.txt"), std::ios::binary) << "text";
    std::ofstream(recording::Utf8Path(view.DiscFolder() + "lumirra.ini"), std::ios::binary)
        << conformance::ConfigText(config);
    ASSERT_TRUE(view.Start());
    // Start picture, the menu, the logo, the welcome window; then fonts and colours, the clock, the layout (window,
    // controls, textures, logo, Tab order, paint), the timer, the start selection and the cleared panes.
    EXPECT_EQ(view.order,
              (std::vector<std::string>{ "prepare", "start picture", "title", "sections", "load logo", "welcome",
                                         "look", "clock", "window", "controls", "textures", "logo", "tab", "repaint",
                                         "timer", "highlight", "programs", "comments" }));
    // The logo file is missing: it is not shown, and the clock is hidden all the same.
    EXPECT_EQ(view.logo.second, false);
    EXPECT_FALSE(view.visible[shell::kClockDateId]);
    EXPECT_FALSE(view.visible[shell::kClockTimeId]);
}

TEST(ShellSessionTest, AShellIsNamedByThePathItWasStartedBy)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* config;
        const char* program;
    };
    const Case cases[] = {
        { "D:\\lumirra.exe", "D:\\", "lumirra.ini", "lumirra" },
        { "D:\\menu.exe", "D:\\", "menu.ini", "menu" },
        { "/media/disc/menu", "/media/disc/", "menu.ini", "menu" },
        { "/media/disc/start.menu.bin", "/media/disc/", "start.menu.ini", "start.menu" },
        { "menu", "", "menu.ini", "menu" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const shell::ShellLocation location = shell::ShellLocation::OfExecutable(c.path);
        EXPECT_EQ(location.shellFolder, c.folder);
        EXPECT_EQ(location.configName, c.config);
        EXPECT_EQ(location.programName, c.program);
    }
}

TEST(ShellSessionTest, TheWelcomeSizeHoldsTheTwoButtons)
{
    const std::pair<config::XYPair, config::XYPair> cases[] = {
        { { 0, 0 }, { 400, 300 } },       { { 1, 1 }, { 400, 300 } },     { { 259, 300 }, { 400, 300 } },
        { { 260, 119 }, { 260, 300 } },   { { 260, 120 }, { 260, 120 } }, { { -5, 900 }, { 400, 900 } },
        { { 1200, 900 }, { 1200, 900 } },
    };
    for (const auto& [configured, usable] : cases)
        EXPECT_EQ(shell::UsableWelcomeSize(configured), usable) << configured.x << "x" << configured.y;
}

TEST(ShellSessionTest, FastExitIsReadOnce)
{
    shell::ShellModel model;
    const std::pair<const char*, shell::FastExit> cases[]
        = { { "yes", shell::FastExit::AtOnce }, { "no", shell::FastExit::Ask }, { "", shell::FastExit::NoEffect } };
    for (const auto& [value, expected] : cases) {
        model.fastExit = value;
        EXPECT_EQ(shell::FastExitOf(model), expected) << value;
    }
}

TEST(ShellSessionTest, UnplacedButtonsCloseTheTabChainInTheTexturingOrder)
{
    LayoutResult layout;
    layout.controls[1006] = { 10, 50, 1, 1 };
    layout.controls[1009] = { 10, 50, 1, 1 };
    layout.controls[1014] = { 5, 50, 1, 1 };
    layout.controls[1002] = { 99, 10, 1, 1 };
    EXPECT_EQ(shell::TabOrderFor(layout),
              (std::vector<int>{ 1000, 1001, 1010, 1011, 1002, 1014, 1009, 1006, 1003, 1004, 1005, 1007, 1008, 1023 }));
}

} // namespace
