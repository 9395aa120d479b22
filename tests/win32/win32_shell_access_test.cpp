#include "shell/win32/resource.h"
#include "tests/win32/win32_shell_fixture.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <wincodec.h>

namespace {

using win32_test::AccessibleName;
using win32_test::ShellWindowTest;
using win32_test::StandardConfig;

// The controls Tab visits from the first one, in order, once round.
std::vector<int> TabCycle(HWND dialog, HWND first)
{
    std::vector<int> cycle;
    HWND at = first;
    for (int i = 0; i < 30 && at != nullptr; ++i) {
        cycle.push_back(GetDlgCtrlID(at));
        at = GetNextDlgTabItem(dialog, at, FALSE);
        if (at == first)
            break;
    }
    return cycle;
}

TEST_F(ShellWindowTest, ReadersHearEveryControlByWhatItIs)
{
    auto config = StandardConfig();
    config["Settings"]["WindowHeader"] = " ";
    config["Pictures"]["Logotip"] = "pics\\logo.png";
    m_disc.Write("pics\\logo.png", win32_test::EncodedPicture(GUID_ContainerFormatPng, 30, 10));
    ASSERT_TRUE(Open(config));
    struct Case
    {
        int id;
        const char* name;
    };
    const Case cases[] = {
        { IDC_SECTIONS, "Sections" },  { IDC_PROGRAMS, "Programs" },
        { IDC_COMMENT1, "Comment 1" }, { IDC_COMMENT2, "Comment 2" },
        { IDC_SLOT1, "Run" },          { IDC_SLOT2, "Open folder" }, // no caption: what it does
        { IDC_SLOT5, "Other" },        { IDC_FULLSCREEN, "Full screen" },
        { IDC_EXIT, "Exit" },          { IDC_LOGO, "Logo" },
        { IDC_TITLEFRAME, "Title" },   { IDC_BUTTONFRAME, "Actions" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessibleName(Item(c.id)), c.name) << c.id;
    // A window without a header is named after the program; a separator row reads "Separator".
    EXPECT_EQ(AccessibleName(m_shell->Handle()), "lumirra");
    EXPECT_EQ(AccessibleName(Item(IDC_SECTIONS), 2), "Separator");
    EXPECT_EQ(AccessibleName(Item(IDC_PROGRAMS), 2), "Separator");
    EXPECT_EQ(win32_test::AccessibleRole(Item(IDC_LOGO)), ROLE_SYSTEM_GRAPHIC);
    EXPECT_TRUE(win32_test::AccessibleState(Item(IDC_COMMENT1)) & STATE_SYSTEM_READONLY);
}

TEST_F(ShellWindowTest, TabFollowsTheLayoutAndPassesOverWhatCannotTakeTheFocus)
{
    auto config = StandardConfig();
    // Slots 1, 3, 4 and 7: four shown buttons with gaps. Slot 7 keeps place 7; the full-screen and exit buttons
    // follow the count: places 5 and 6 in full screen, 6 and 7 in windowed mode (exit interval 1), where the exit
    // button ties with slot 7 and comes after it.
    config["Buttons"]["Btn2"] = "N";
    config["Buttons"]["Btn5"] = "N";
    config["Buttons"]["Btn7"] = "Seven,011,X";
    config["Section_1"]["Btn7_1"] = "seven.exe";
    ASSERT_TRUE(Open(config));
    const HWND first = Item(IDC_SECTIONS);
    // Nothing picked: the action buttons are disabled and Tab passes over them.
    EXPECT_EQ(TabCycle(m_shell->Handle(), first),
              (std::vector<int>{ IDC_SECTIONS, IDC_PROGRAMS, IDC_COMMENT1, IDC_COMMENT2, IDC_FULLSCREEN, IDC_EXIT }));
    PickWithKeys(IDC_PROGRAMS, 0);
    EXPECT_EQ(TabCycle(m_shell->Handle(), first),
              (std::vector<int>{ IDC_SECTIONS, IDC_PROGRAMS, IDC_COMMENT1, IDC_COMMENT2, IDC_SLOT1, IDC_SLOT3,
                                 IDC_SLOT4, IDC_FULLSCREEN, IDC_SLOT7, IDC_EXIT }));
    // In full screen the exit interval is not used: both buttons move above slot 7.
    SendMessageW(Item(IDC_FULLSCREEN), BM_CLICK, 0, 0);
    EXPECT_EQ(TabCycle(m_shell->Handle(), first),
              (std::vector<int>{ IDC_SECTIONS, IDC_PROGRAMS, IDC_COMMENT1, IDC_COMMENT2, IDC_SLOT1, IDC_SLOT3,
                                 IDC_SLOT4, IDC_FULLSCREEN, IDC_EXIT, IDC_SLOT7 }));
    // And back: the windowed order again.
    SendMessageW(Item(IDC_FULLSCREEN), BM_CLICK, 0, 0);
    EXPECT_EQ(TabCycle(m_shell->Handle(), first),
              (std::vector<int>{ IDC_SECTIONS, IDC_PROGRAMS, IDC_COMMENT1, IDC_COMMENT2, IDC_SLOT1, IDC_SLOT3,
                                 IDC_SLOT4, IDC_FULLSCREEN, IDC_SLOT7, IDC_EXIT }));
}

TEST_F(ShellWindowTest, EnterAndSpaceTakeTheHighlightedSectionAsAClickDoes)
{
    auto config = StandardConfig();
    config["Settings"]["SelSectionNum"] = "0";
    ASSERT_TRUE(Open(config));
    // The first section is highlighted, but nothing is listed until it is taken.
    EXPECT_EQ(m_shell->SectionsList().Selection(), 0);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 0);
    SendMessageW(Item(IDC_SECTIONS), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 2);
    // Space on the programs list picks the row that has the keyboard.
    SendMessageW(Item(IDC_PROGRAMS), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(m_shell->CurrentSelection().programNumber, 1);
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_SLOT1)));
    // Enter on a focused action button presses it, on the exit button it does nothing.
    SendMessageW(Item(IDC_SLOT1), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(m_fakes.shell.calls.size(), 1u);
    SendMessageW(Item(IDC_EXIT), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(m_shell->HasEnded());
    EXPECT_TRUE(m_fakes.prompts.prompts.empty());
}

TEST_F(ShellWindowTest, HomeAndEndPickTheFirstAndTheLastRowAsAClickDoes)
{
    ASSERT_TRUE(Open(StandardConfig()));
    // The programs of section 1 are listed and none is picked: End picks the last, not the first.
    ASSERT_EQ(m_shell->ProgramsList().Count(), 2);
    ASSERT_EQ(m_shell->ProgramsList().Selection(), -1);
    SendMessageW(Item(IDC_PROGRAMS), WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(m_shell->ProgramsList().Selection(), 1);
    EXPECT_EQ(m_shell->CurrentSelection().programNumber, 2);
    SendMessageW(Item(IDC_PROGRAMS), WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(m_shell->ProgramsList().Selection(), 0);
    EXPECT_EQ(m_shell->CurrentSelection().programNumber, 1);
    EXPECT_EQ(WindowTextUtf8(Item(IDC_COMMENT1)), "Line one\r\nShared");
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_SLOT1)));
    // End on the sections lists the last section; Home the first again.
    SendMessageW(Item(IDC_SECTIONS), WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(m_shell->SectionsList().Selection(), 2);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 1);
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_SLOT1)));
    SendMessageW(Item(IDC_SECTIONS), WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(m_shell->SectionsList().Selection(), 0);
    EXPECT_EQ(m_shell->ProgramsList().Count(), 2);
    // An empty list: nothing to pick, nothing happens.
    SendMessageW(Item(IDC_SECTIONS), WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_EQ(m_shell->ProgramsList().Count(), 0);
    SendMessageW(Item(IDC_PROGRAMS), WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(m_shell->ProgramsList().Selection(), -1);
}

} // namespace
