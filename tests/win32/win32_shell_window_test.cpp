/*
 * Drives the shell's real main window with window messages and compares what it shows, and what it
 * hands to the system, with the configuration on the disc. Open writes the configuration and makes
 * the window; clicks, key picks, commands and Tick calls then stand for the user and the clock.
 * The results are read back from the controls, or from the records in m_fakes and the fixture's
 * hook lists. Those records belong to the fixture and not to the window, so prompts and commands
 * add up over several Open calls in one test until the test clears them.
 */
#include "shell/core/layout_inputs.h"
#include "shell/core/layout_pass.h"
#include "shell/win32/resource.h"
#include "shell/win32/shell_fonts.h"
#include "tests/win32/win32_shell_fixture.h"

#include <gtest/gtest.h>
#include <wincodec.h>

namespace {

using win32_test::PlaceOf;
using win32_test::RecordingShell;
using win32_test::ShellWindowTest;
using win32_test::StandardConfig;

// Turns edges into x, y, width and height, so that a window's RECT can be compared with a
// LayoutRect: corners (463, 14) and (622, 97) give { 463, 14, 159, 83 }. As vectors they compare
// with == and print their numbers on a mismatch.
std::vector<long> Box(const RECT& r)
{
    return { r.left, r.top, r.right - r.left, r.bottom - r.top };
}

std::vector<long> Box(const LayoutRect& r)
{
    return { r.x, r.y, r.width, r.height };
}

// Runs the core's layout beside the window and compares the two, so it checks that the window
// applies the layout, not that the layout's own numbers are right. Going there and back also
// catches a control left in its place from the other mode.
TEST_F(ShellWindowTest, EveryControlStandsWhereTheLayoutPutsItInBothModes)
{
    for (const char* startFullScreen : { "N", "Y" }) {
        SCOPED_TRACE(startFullScreen);
        auto config = StandardConfig();
        config["Window"]["StartFullScreen"] = startFullScreen;
        ASSERT_TRUE(Open(config));
        ASSERT_TRUE(m_shell->Started());
        // The first pass gives the configured mode; two presses of the full-screen button come back to it.
        for (int press = 0; press < 3; ++press) {
            // Even presses show the configured mode, odd ones the other. For "N" the three rounds
            // give false, true, false; for "Y" they give true, false, true.
            const bool fullScreen = (std::string(startFullScreen) == "Y") == (press % 2 == 0);
            SCOPED_TRACE(press);
            ASSERT_EQ(m_shell->IsFullScreen(), fullScreen);
            // The expected places are worked out for a 1024 x 768 screen, so the window must have
            // been given the same screen size for the rectangles to agree.
            const LayoutResult out = ComputeLayout(LayoutInputsFor(m_shell->Model(), 1024, 768, fullScreen));
            EXPECT_EQ(Box(PlaceOf(m_shell->Handle())), Box(out.window));
            for (const auto& [id, rect] : out.controls)
                EXPECT_EQ(Box(PlaceOf(Item(id))), Box(rect)) << "control " << id;
            // The caption names the mode the button leads to, not the one in force.
            EXPECT_EQ(WindowTextUtf8(Item(IDC_FULLSCREEN)), fullScreen ? "Window" : "Full screen");
            // Three rounds need only two presses; a press after the last round would go unchecked.
            if (press < 2)
                SendMessageW(Item(IDC_FULLSCREEN), BM_CLICK, 0, 0);
        }
    }
}

// One rule for the whole file: in a Windows-1251 file, a text whose bytes alone happen to be valid UTF-8 ("Д№ 1",
// by itself "Ĺ 1") is Windows-1251 too; in a file that is UTF-8 throughout the same bytes are UTF-8.
TEST_F(ShellWindowTest, TheWholeFileIsDecodedByOneRule)
{
    Config config = StandardConfig();
    config["Settings"]["NameBig"] = "\xC4\xB9 1";
    ASSERT_TRUE(Open(config));
    EXPECT_EQ(WindowTextUtf8(Item(IDC_BIGTITLE)), "\xD0\x94\xE2\x84\x96 1");
    m_shell.reset();
    // Apart from the title this file is plain ASCII, so it is valid UTF-8 from end to end.
    // Starting from StandardConfig instead would bring back the Windows-1251 section and with it
    // the other reading of the same two bytes.
    ASSERT_TRUE(Open({ { "Settings", { { "NameBig", "\xC4\xB9 1" }, { "AmountOfSections", "0" } } },
                       { "Messages", { { "WelcomeWindow", "N" } } },
                       { "Pictures", { { "StartPic", "N" }, { "Logotip", "N" } } } }));
    EXPECT_EQ(WindowTextUtf8(Item(IDC_BIGTITLE)), "\xC4\xB9 1");
}

// Checks the state right after opening, before any pick or tick. The Cyrillic expectations are
// spelled as UTF-8 bytes, so the code page the source is compiled with cannot change them.
TEST_F(ShellWindowTest, TheWindowShowsTheConfigurationDecoded)
{
    ASSERT_TRUE(Open(StandardConfig()));
    EXPECT_EQ(WindowTextUtf8(m_shell->Handle()),
              "\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E \xD0\xB4\xD0\xB8\xD1\x81\xD0\xBA\xD0\xB0");
    // Titles exactly as written: neither "&" nor "%" means anything.
    EXPECT_EQ(WindowTextUtf8(Item(IDC_BIGTITLE)), "Big & bold 100%");
    EXPECT_EQ(m_shell->SectionsList().Row(0), "\xD0\x9E\xD1\x84\xD0\xB8\xD1\x81");
    EXPECT_EQ(m_shell->SectionsList().Row(1), "-----");
    EXPECT_EQ(m_shell->SectionsList().Row(2), "\xD0\xA0\xD0\xB0\xD0\xB7\xD0\xB4\xD0\xB5\xD0\xBB");
    // SelSectionNum 1: the first section is highlighted and listed, nothing else picked.
    EXPECT_EQ(m_shell->SectionsList().Selection(), 0);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 2);
    EXPECT_EQ(m_shell->ProgramsList().Selection(), -1);
    // The clock is filled while the window is being made, since no Tick has been called yet. Fixed
    // values can be expected only because the time does not come from the system's clock.
    EXPECT_EQ(WindowTextUtf8(Item(IDC_CLOCKDATE)), "01.01.2005");
    EXPECT_EQ(WindowTextUtf8(Item(IDC_CLOCKTIME)), "14:05:09");
    for (int id : kSlotControls)
        EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;
    // Shown buttons are those whose key is not "N".
    const bool shown[] = { true, true, true, true, true, false, false, false };
    // Reads the control's own WS_VISIBLE bit. IsWindowVisible would also ask the parent, and would
    // answer no for each control while the main window itself is hidden. The array needs one entry
    // for each id in kSlotControls.
    for (std::size_t k = 0; k < kSlotControls.size(); ++k)
        EXPECT_EQ((GetWindowLongPtrW(Item(kSlotControls[k]), GWL_STYLE) & WS_VISIBLE) != 0, shown[k])
            << kSlotControls[k];

    LOGFONTW big{};
    // WM_GETFONT only lends the handle, so it is not deleted here. GetObjectW gives back the
    // LOGFONT the font was created from.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(IDC_BIGTITLE), WM_GETFONT, 0, 0)), sizeof(big), &big);
    // A positive height is the height of the character cell, internal leading included.
    EXPECT_EQ(big.lfHeight, 40);
    EXPECT_EQ(big.lfWeight, FW_NORMAL);
    // " Cyr" dropped for the Cyrillic set; where the face is missing, its metric twin.
    EXPECT_EQ(std::wstring(big.lfFaceName), InstalledFace(L"Times New Roman"));
    EXPECT_EQ(big.lfCharSet, RUSSIAN_CHARSET);
    LOGFONTW time{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(IDC_CLOCKTIME), WM_GETFONT, 0, 0)), sizeof(time), &time);
    EXPECT_EQ(time.lfWidth, 15);
    EXPECT_EQ(time.lfWeight, FW_SEMIBOLD);
}

TEST_F(ShellWindowTest, ANegativeFontHeightIsACharacterHeight)
{
    auto config = StandardConfig();
    config["Fonts"]["BigNameFont"] = "Times New Roman Cyr,-30";
    config["Fonts"]["CommentsFont"] = "Arial,-12";
    ASSERT_TRUE(Open(config));
    // Reads the height that was asked for, not the metrics of the face GDI picked, so the result
    // does not depend on which fonts are installed.
    const auto heightOf = [this](int id) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(id), WM_GETFONT, 0, 0)), sizeof(font), &font);
        return font.lfHeight;
    };
    // GDI takes a negative height as the character height, not the cell: kept, not the default size.
    EXPECT_EQ(heightOf(IDC_BIGTITLE), -30);
    EXPECT_EQ(heightOf(IDC_COMMENT1), -12);
    // This font's key was not changed, so it keeps its configured height while the other two turn
    // negative.
    EXPECT_EQ(heightOf(IDC_SMALLTITLE), 18);
}

// Sends the messages by which a control asks its parent for colours before painting. The answer
// comes back in two ways and both are checked: the background as the returned brush, the text
// colour as a setting left on the device context.
TEST_F(ShellWindowTest, ColoursFollowTheControlKinds)
{
    ASSERT_TRUE(Open(StandardConfig()));
    struct Case
    {
        UINT message;
        int id;
        COLORREF text;
        COLORREF background;
    };
    // The comment panes are asked with WM_CTLCOLORSTATIC because read-only edit controls send that
    // message; WM_CTLCOLOREDIT comes from editable ones.
    const Case cases[] = {
        { WM_CTLCOLORSTATIC, IDC_COMMENT1, RGB(1, 2, 3), RGB(255, 250, 230) },
        { WM_CTLCOLORSTATIC, IDC_COMMENT2, RGB(4, 5, 6), RGB(240, 248, 240) },
        { WM_CTLCOLORLISTBOX, IDC_SECTIONS, RGB(16, 16, 16), RGB(232, 240, 248) },
        { WM_CTLCOLORSTATIC, IDC_CLOCKDATE, RGB(200, 220, 255), RGB(32, 64, 112) },
        { WM_CTLCOLORSTATIC, IDC_CLOCKTIME, RGB(250, 251, 252), RGB(32, 64, 112) },
        { WM_CTLCOLORSTATIC, IDC_BIGTITLE, RGB(255, 255, 255), RGB(32, 64, 112) },
    };
    // One memory context serves all cases. Each case expects a text colour different from the one
    // before it, so a handler that forgot to set the colour would leave the old one and fail.
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            m_shell->Handle(), c.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Item(c.id))));
        ASSERT_NE(brush, nullptr);
        LOGBRUSH description{};
        // The brush stays the window's property, so it is only inspected. lbColor holds the colour
        // because the brush is a solid one.
        GetObjectW(brush, sizeof(description), &description);
        EXPECT_EQ(description.lbColor, c.background);
        EXPECT_EQ(GetTextColor(dc), c.text);
    }
    DeleteDC(dc);
}

// Follows the selection through the window: a picked program fills both panes and enables its
// buttons, while a separator or another section must take all of that away again.
TEST_F(ShellWindowTest, PickingAProgramShowsItsCommentsAndEnablesItsButtons)
{
    ASSERT_TRUE(Open(StandardConfig()));
    PickWithKeys(IDC_PROGRAMS, 0);
    // The comment lines are joined with CR LF, the only line break a multi-line edit control shows
    // as one.
    EXPECT_EQ(WindowTextUtf8(Item(IDC_COMMENT1)), "Line one\r\nShared");
    EXPECT_EQ(WindowTextUtf8(Item(IDC_COMMENT2)), "Second");
    const bool enabled[] = { true, true, true, true, true, false, false, false };
    for (std::size_t k = 0; k < kSlotControls.size(); ++k)
        EXPECT_EQ(IsWindowEnabled(Item(kSlotControls[k])) != FALSE, enabled[k]) << kSlotControls[k];
    // Typing into a pane changes nothing.
    SendMessageW(Item(IDC_COMMENT1), WM_CHAR, 'x', 0);
    EXPECT_EQ(WindowTextUtf8(Item(IDC_COMMENT1)), "Line one\r\nShared");

    // The separator program: nothing enabled, no comments.
    PickWithKeys(IDC_PROGRAMS, 1);
    EXPECT_EQ(WindowTextUtf8(Item(IDC_COMMENT1)), "");
    for (int id : kSlotControls)
        EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;

    // Another section empties the programs and the panes; its programs are UTF-8.
    PickWithKeys(IDC_SECTIONS, 2);
    // Stops the test here if the count is wrong, so that Row(0) is not asked of an empty list.
    ASSERT_EQ(m_shell->ProgramsList().Count(), 1);
    EXPECT_EQ(m_shell->ProgramsList().Row(0), "\xD0\x9A\xD0\xB0\xD0\xBB\xD1\x8C\xD0\xBA");
    // Row 1 is the separator section, which has no programs to list.
    PickWithKeys(IDC_SECTIONS, 1);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 0);
}

TEST_F(ShellWindowTest, AClickListsTheHighlightedSectionAndAClickOnTheListedOneKeepsItsProgram)
{
    auto config = StandardConfig();
    // With 0 the first section is highlighted but its programs are not listed. Clicking it then
    // changes no selection, so a shell that listed programs only on a selection change would leave
    // the list empty.
    config["Settings"]["SelSectionNum"] = "0";
    ASSERT_TRUE(Open(config));
    // Clicks the middle of a row as the mouse would. The ASSERT inside leaves only the lambda, not
    // the test, so the checks after a failed click still run.
    const auto click = [this](int listId, int row) {
        RECT item{};
        ASSERT_NE(SendMessageW(Item(listId), LB_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&item)), LB_ERR);
        const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        // The release waits in the queue: the list box looks for it there before it takes the press as a click.
        PostMessageW(Item(listId), WM_LBUTTONUP, 0, at);
        SendMessageW(Item(listId), WM_LBUTTONDOWN, MK_LBUTTON, at);
        // Handles whatever the click has left in the queue, so a stray release cannot disturb the
        // next click.
        win32_test::PumpMessages();
    };
    ASSERT_EQ(m_shell->SectionsList().Selection(), 0);
    ASSERT_EQ(m_shell->ProgramsList().Count(), 0);
    click(IDC_SECTIONS, 0);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 2);
    click(IDC_PROGRAMS, 0);
    ASSERT_TRUE(IsWindowEnabled(Item(IDC_SLOT1)));
    // Key 0 stands for a mouse click; the other two are sent as key presses. None of them may list
    // the section again, since a fresh list has no selection and would empty the panes and disable
    // the buttons.
    for (const UINT key : { 0u, UINT(VK_RETURN), UINT(VK_SPACE) }) {
        SCOPED_TRACE(key);
        if (key == 0)
            click(IDC_SECTIONS, 0);
        else
            SendMessageW(Item(IDC_SECTIONS), WM_KEYDOWN, key, 0);
        EXPECT_EQ(m_shell->ProgramsList().Selection(), 0);
        EXPECT_TRUE(IsWindowEnabled(Item(IDC_SLOT1)));
        EXPECT_EQ(WindowTextUtf8(Item(IDC_COMMENT2)), "Second");
    }
    // Another section still lists afresh.
    click(IDC_SECTIONS, 2);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 1);
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_SLOT1)));
}

TEST_F(ShellWindowTest, AQuoteInTheEditorsOrBrowsersPathIsAFileError)
{
    // The quotes put around the path for Notepad and Explorer would end at the '"', handing them another file.
    auto config = StandardConfig();
    // Put in quotes, this path would read "...\x.txt" "C:\windows\win.ini", which is two
    // arguments, the second being a file the button was not meant for.
    config["Section_1"]["Btn3_1"] = "x.txt\" \"C:\\windows\\win.ini";
    ASSERT_TRUE(Open(config));
    PickWithKeys(IDC_PROGRAMS, 0);
    const std::string folder = m_disc.Path("soft\\my tool\\");
    SendMessageW(Item(kSlotControls[2]), BM_CLICK, 0, 0);
    // Now the quote is in the folder, which both the editor button and the browser button use, so
    // both have to refuse.
    config["Section_1"]["Dir_1"] = "soft\\my\" tool\\";
    config["Section_1"]["Btn3_1"] = "read me.txt";
    ASSERT_TRUE(Open(config));
    PickWithKeys(IDC_PROGRAMS, 0);
    const std::string quoted = m_disc.Path("soft\\my\" tool\\");
    SendMessageW(Item(kSlotControls[2]), BM_CLICK, 0, 0);
    SendMessageW(Item(kSlotControls[1]), BM_CLICK, 0, 0);
    EXPECT_TRUE(m_fakes.shell.calls.empty());
    std::vector<std::string> texts;
    // The prompts of both windows are in one list, in the order of the three clicks.
    for (const auto& prompt : m_fakes.prompts.prompts) {
        texts.push_back(prompt.text);
        EXPECT_EQ(prompt.caption, "Error");
    }
    // The folder with the quote does not exist either, yet the last message is the file error and
    // not "does not exist": the quote is looked for before the folder is.
    const std::vector<std::string> expected = {
        "Can not open file " + folder + "x.txt\" \"C:\\windows\\win.ini",
        "Can not open file " + quoted + "read me.txt",
        "Can not open file " + quoted,
    };
    EXPECT_EQ(texts, expected);
}

TEST_F(ShellWindowTest, EachButtonHandsItsPlanToTheSystemShell)
{
    ASSERT_TRUE(Open(StandardConfig()));
    PickWithKeys(IDC_PROGRAMS, 0);
    // A folder that is not there is not browsed: the shell says so.
    SendMessageW(Item(kSlotControls[1]), BM_CLICK, 0, 0);
    EXPECT_TRUE(m_fakes.shell.calls.empty());
    ASSERT_EQ(m_fakes.prompts.prompts.size(), 1u);
    const auto& missing = m_fakes.prompts.prompts[0];
    // The message names the folder without its closing backslash, although the path handed to the
    // browser keeps it.
    EXPECT_EQ(missing.text, "The folder \"" + m_disc.Path("soft\\my tool") + "\" does not exist.");
    EXPECT_EQ(missing.caption, "lumirra");
    EXPECT_EQ(missing.icon, win32::Prompts::Icon::Warning);
    EXPECT_EQ(missing.parent, m_shell->Handle());

    m_disc.MakeFolder("soft\\my tool");
    const std::string folder = m_disc.Path("soft\\my tool\\");
    // Clicks all eight slots. The first three reach the system shell, the fourth goes to the
    // picture hook, and the unknown letter and the three disabled slots must add nothing.
    for (int id : kSlotControls)
        SendMessageW(Item(id), BM_CLICK, 0, 0);
    // A program is handed over as its bare name with the folder beside it; the browser and the
    // editor get one full path and no folder.
    const std::vector<RecordingShell::Call> expected = {
        { "open", "tool.exe", folder },
        { "browse", folder, "" },
        { "edit", folder + "read me.txt", "" },
    };
    EXPECT_EQ(m_fakes.shell.calls, expected);
    ASSERT_EQ(m_pictures.size(), 1u);
    EXPECT_EQ(m_pictures[0], std::make_pair(folder + "shot 1.jpg", 10));

    // A program in the disc's own folder starts from there.
    m_fakes.shell.calls.clear();
    PickWithKeys(IDC_SECTIONS, 2);
    PickWithKeys(IDC_PROGRAMS, 0);
    SendMessageW(Item(IDC_SLOT1), BM_CLICK, 0, 0);
    EXPECT_EQ(m_fakes.shell.calls, (std::vector<RecordingShell::Call>{ { "open", "calc.exe", m_disc.Path() } }));
}

TEST_F(ShellWindowTest, TheExitButtonAsksAsConfiguredAndEnterNeverEnds)
{
    struct Case
    {
        const char* fastExit;
        std::vector<win32::Prompts::Answer> answers;
        std::size_t questions;
        bool ends;
    };
    using Answer = win32::Prompts::Answer;
    // Any value other than "Y" or "N" makes the button do nothing: "maybe" neither asks nor ends
    // the shell.
    const Case cases[] = {
        { "Y", {}, 0, true },
        { "N", { Answer::No }, 1, false },
        { "N", { Answer::Yes }, 1, true },
        { "maybe", {}, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fastExit);
        auto config = StandardConfig();
        config["Settings"]["FastExit"] = c.fastExit;
        m_fakes.prompts.prompts.clear();
        // Loads the replies the fake prompts will give. The cases that expect no question load
        // none.
        m_fakes.prompts.answers.assign(c.answers.begin(), c.answers.end());
        ASSERT_TRUE(Open(config));
        // A dialog turns Enter into an IDOK command, and its default handling would close the
        // window.
        SendMessageW(m_shell->Handle(), WM_COMMAND, IDOK, 0);
        EXPECT_FALSE(m_shell->HasEnded());
        SendMessageW(Item(IDC_EXIT), BM_CLICK, 0, 0);
        EXPECT_EQ(m_shell->HasEnded(), c.ends);
        ASSERT_EQ(m_fakes.prompts.prompts.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(m_fakes.prompts.prompts[0].text, "You want to live ?");
            EXPECT_EQ(m_fakes.prompts.prompts[0].caption, "Exit");
            EXPECT_EQ(m_fakes.prompts.prompts[0].buttons, win32::Prompts::Buttons::YesNo);
        }
    }
    // Escape (the dialog's cancel) ends at once, without the question.
    m_fakes.prompts.prompts.clear();
    ASSERT_TRUE(Open(StandardConfig()));
    SendMessageW(m_shell->Handle(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(m_shell->HasEnded());
    EXPECT_TRUE(m_fakes.prompts.prompts.empty());
    EXPECT_EQ(m_shell->ExitCode(), 0);
}

TEST_F(ShellWindowTest, TheClockTicksSendTheCoresMusicCommandsInOrder)
{
    ASSERT_TRUE(Open(StandardConfig()));
    for (int tick = 0; tick < 18; ++tick)
        m_shell->Tick();
    // The first tick moves to slot 2; the fourteen empty slots take a second each; slot 1 plays its 3 seconds.
    std::vector<std::string> expected(14, "close bkgmus");
    expected.push_back("close bkgmus");
    expected.push_back("open \"" + m_disc.Path("music\\theme.mp3") + "\" alias bkgmus");
    expected.push_back("play bkgmus");
    expected.push_back("close bkgmus");
    EXPECT_EQ(m_fakes.media.commands, expected);

    auto off = StandardConfig();
    // "N" in the first slot turns off background music as a whole. Slot 2 does name a track, and
    // five ticks would be enough to reach it.
    off["Music"]["BkgMus1"] = "N";
    off["Music"]["BkgMus2"] = "music\\theme.mp3,0003";
    // Cleared before Open, so a command sent while the window is being made would count as well.
    m_fakes.media.commands.clear();
    ASSERT_TRUE(Open(off));
    for (int tick = 0; tick < 5; ++tick)
        m_shell->Tick();
    EXPECT_TRUE(m_fakes.media.commands.empty());
}

TEST_F(ShellWindowTest, AnUnusableConfigurationEndsTheShellBeforeTheMenuShows)
{
    // True even though the shell gives up: the window was made and ended itself while starting.
    // Success therefore has to be read from HasEnded, Started and ExitCode.
    ASSERT_TRUE(OpenAsIs());
    EXPECT_TRUE(m_shell->HasEnded());
    EXPECT_FALSE(m_shell->Started());
    EXPECT_EQ(m_shell->ExitCode(), 1);
    ASSERT_EQ(m_fakes.prompts.prompts.size(), 1u);
    EXPECT_EQ(m_fakes.prompts.prompts[0].text, "File \"lumirra.ini\" not found.");
    EXPECT_EQ(m_fakes.prompts.prompts[0].caption, "lumirra");

    // Too many programs: the start picture still comes first, then the message.
    auto config = StandardConfig();
    config["Section_2"]["AmountOfProgs"] = "101";
    config["Pictures"]["StartPic"] = "pics\\intro.jpg,05";
    config["Music"]["StartMus"] = "music\\start.mid";
    m_fakes.prompts.prompts.clear();
    ASSERT_TRUE(Open(config));
    ASSERT_EQ(m_startPictures.size(), 1u);
    EXPECT_EQ(m_startPictures[0].picture, m_disc.Path("pics\\intro.jpg"));
    // "05" after the comma is read as the number 5.
    EXPECT_EQ(m_startPictures[0].seconds, 5);
    EXPECT_EQ(m_startPictures[0].tune, m_disc.Path("music\\start.mid"));
    ASSERT_EQ(m_fakes.prompts.prompts.size(), 1u);
    // This caption is Cyrillic, unlike the "lumirra" used for a missing file; the text of the
    // message is not checked.
    EXPECT_EQ(m_fakes.prompts.prompts[0].caption, "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0");
    EXPECT_EQ(m_shell->ExitCode(), 1);
    EXPECT_FALSE(IsWindowVisible(m_shell->Handle()));
}

TEST_F(ShellWindowTest, TheWelcomeWindowComesBeforeTheMenuAndItsRefusalEndsTheShell)
{
    auto config = StandardConfig();
    config["Messages"]["WelcomeWindow"] = "docs\\licence.txt";
    config["Messages"]["WelcomeHeader"] = "Licence";
    config["Messages"]["WelcomeFunc"] = "license";
    m_disc.Write("docs\\licence.txt", "Terms\nof use");
    m_welcomeAnswer = false;
    ASSERT_TRUE(Open(config));
    ASSERT_EQ(m_welcomes.size(), 1u);
    const CShellDlg::WelcomeRequest& request = m_welcomes[0];
    // The file's bare LF has become CR LF, without which an edit control would run the two lines
    // together.
    EXPECT_EQ(request.text, "Terms\r\nof use");
    EXPECT_EQ(request.header, "Licence");
    EXPECT_EQ(request.width, 400);
    EXPECT_EQ(request.height, 300);
    EXPECT_EQ(request.okCaption, "OK");
    EXPECT_EQ(request.cancelCaption, "No");
    EXPECT_EQ(request.style, "METAL");
    EXPECT_EQ(request.buttonsText, RGB(0, 0, 128));
    EXPECT_TRUE(request.licence);
    EXPECT_TRUE(m_shell->HasEnded());
    // Refusing the terms is an ordinary way out and gives 0; the unusable configurations give 1.
    EXPECT_EQ(m_shell->ExitCode(), 0);

    // A welcome file that cannot be read is told, and the menu opens without the window.
    config["Messages"]["WelcomeWindow"] = "docs\\none.txt";
    // m_welcomeAnswer is still false, so had the welcome window been asked for, the shell would
    // have ended instead of starting.
    m_welcomes.clear();
    ASSERT_TRUE(Open(config));
    EXPECT_TRUE(m_welcomes.empty());
    ASSERT_EQ(m_fakes.prompts.prompts.size(), 1u);
    // The path is told as the configuration has it, relative to the disc.
    EXPECT_EQ(m_fakes.prompts.prompts[0].text, "Can not open file docs\\none.txt");
    EXPECT_EQ(m_fakes.prompts.prompts[0].caption, "Error");
    EXPECT_TRUE(m_shell->Started());
}

TEST_F(ShellWindowTest, TheLogoTakesTheClocksPlace)
{
    auto config = StandardConfig();
    config["Pictures"]["Logotip"] = "pics\\logo.png";
    // The picture is 300 x 100 but its control stays 159 x 83: the place comes from the layout,
    // not from the picture.
    m_disc.Write("pics\\logo.png", win32_test::EncodedPicture(GUID_ContainerFormatPng, 300, 100));
    ASSERT_TRUE(Open(config));
    EXPECT_TRUE(m_shell->Logo().IsLoaded());
    EXPECT_FALSE(GetWindowLongPtrW(Item(IDC_CLOCKDATE), GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(GetWindowLongPtrW(Item(IDC_CLOCKTIME), GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongPtrW(Item(IDC_LOGO), GWL_STYLE) & WS_VISIBLE);
    // 640 pixels wide: 177 from the right edge, 14 down, 159 x 83.
    EXPECT_EQ(Box(PlaceOf(Item(IDC_LOGO))), (std::vector<long>{ 463, 14, 159, 83 }));
    SendMessageW(Item(IDC_FULLSCREEN), BM_CLICK, 0, 0);
    // The distance to the right edge is kept in full screen: 1024 - 177 = 847.
    EXPECT_EQ(Box(PlaceOf(Item(IDC_LOGO))), (std::vector<long>{ 847, 14, 159, 83 }));
}

TEST_F(ShellWindowTest, TheSystemMenuOpensTheAboutBox)
{
    ASSERT_TRUE(Open(StandardConfig()));
    win32_test::PumpMessages(); // the item joins the menu once the window is up
    EXPECT_NE(SendMessageW(m_shell->Handle(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(m_shell->Handle(), WM_GETICON, ICON_SMALL, 0), 0);
    // FALSE asks for the window's own copy of the menu. TRUE would put the default menu back and
    // lose the added item.
    const HMENU menu = GetSystemMenu(m_shell->Handle(), FALSE);
    wchar_t text[32] = {};
    ASSERT_GT(GetMenuStringW(menu, IDM_ABOUTBOX, text, 32, MF_BYCOMMAND), 0);
    EXPECT_EQ(std::wstring(text), L"About ...");
    SendMessageW(m_shell->Handle(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    // The system keeps the low four bits of a command to itself.
    SendMessageW(m_shell->Handle(), WM_SYSCOMMAND, IDM_ABOUTBOX + 15, 0);
    // Two commands, two boxes: the second arrives with its low four bits set, so it matches only
    // if the shell masks them off before comparing.
    EXPECT_EQ(m_aboutBoxes, 2);
    EXPECT_FALSE(m_shell->HasEnded());
}

} // namespace
