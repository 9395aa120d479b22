/*
 * Drives the about box's link labels through window messages and direct calls, with recording
 * fakes in place of the shell and the message boxes. Each fixture test gets a fresh box, acts on a
 * link, then reads both the link's own state (colour, visited, hover) and what reached the fakes.
 * The last test needs no window: it checks the functions that make tip and error texts.
 */
#include "shell/win32/CAboutDlg.h"
#include "shell/win32/CLinkLabel.h"
#include "shell/win32/resource.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>
#include <oleacc.h>

namespace {

using win32_test::FakeServices;

class Win32AboutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // box having its windows.
        ASSERT_TRUE(m_box.CreateModeless(nullptr));
        // The hover test moves the cursor to (0, 0) and needs that point to be outside the box.
        // The zero size is ignored because of SWP_NOSIZE.
        SetWindowPos(m_box.Handle(), nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }

    // The box is built from these fakes, so they must be declared before it; they are then also
    // destroyed after it.
    FakeServices m_fakes;
    CAboutDlg m_box{ m_fakes.Services() };
};

TEST_F(Win32AboutTest, LinksOpenTheirTargetsAndTellWhereTheyGo)
{
    struct Case
    {
        CLinkLabel* link;
        const char* target;
        const char* tip;
    };
    const Case cases[] = {
        { &m_box.WebLink(), "http://www.example.org", "Go to www.example.org" },
        { &m_box.FirstMailLink(), "mailto:author@example.org", "E-mail author@example.org" },
        { &m_box.SecondMailLink(), "mailto:support@example.org", "E-mail support@example.org" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(c.link->Target(), c.target);
        EXPECT_EQ(c.link->TooltipText(), c.tip);
        EXPECT_EQ(win32_test::AccessibleRole(c.link->Handle()), ROLE_SYSTEM_LINK);
        EXPECT_FALSE(c.link->IsVisited());
        EXPECT_EQ(c.link->CurrentColor(), RGB(0, 0, 238));
        // A click is the static's notification, which the box hands back to the link.
        SendMessageW(m_box.Handle(), WM_COMMAND, MAKEWPARAM(c.link->Id(), STN_CLICKED),
                     reinterpret_cast<LPARAM>(c.link->Handle()));
        // The fake shell answers 33 by default, just above the range up to 32 that ShellExecute
        // keeps for errors, so the link counts as opened and changes from blue to purple.
        EXPECT_TRUE(c.link->IsVisited());
        EXPECT_EQ(c.link->CurrentColor(), RGB(85, 26, 139));
    }
    // The size is asserted first because the next line indexes the list; entry 1 belongs to the
    // second row of the table.
    ASSERT_EQ(m_fakes.shell.calls.size(), 3u);
    EXPECT_EQ(m_fakes.shell.calls[1], (win32_test::RecordingShell::Call{ "url", "mailto:author@example.org", "" }));
    EXPECT_TRUE(m_fakes.prompts.prompts.empty());
    EXPECT_EQ(WindowTextUtf8(m_box.Item(IDC_CREDITS)), CAboutDlg::Credits());
}

TEST_F(Win32AboutTest, AFailedOpenLeavesTheLinkUnvisitedAndSaysWhy)
{
    struct Case
    {
        int code;
        const char* text;
    };
    // Codes 26 and 31 have texts of their own, while 12 falls through to the general text that
    // quotes the number.
    const Case cases[] = {
        { 26, "Unable to open hyperlink:\n\nA sharing violation occurred. " },
        { 31, "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension." },
        { 12, "Unable to open hyperlink:\n\nUnknown Error (12) occurred." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_fakes.shell.urlResult = c.code;
        // Clearing the record lets each round expect exactly one box. The same link serves all
        // rounds because a failed open leaves it unvisited.
        m_fakes.prompts.prompts.clear();
        m_box.WebLink().Activate();
        EXPECT_FALSE(m_box.WebLink().IsVisited());
        ASSERT_EQ(m_fakes.prompts.prompts.size(), 1u);
        EXPECT_EQ(m_fakes.prompts.prompts[0].text, c.text);
        EXPECT_EQ(m_fakes.prompts.prompts[0].icon, win32::Prompts::Icon::Warning);
    }
}

TEST_F(Win32AboutTest, HoverUnderlinesUntilATickFindsTheCursorOutside)
{
    CLinkLabel& link = m_box.WebLink();
    // The message is sent without moving the real cursor, which is enough to start the hover
    // state.
    SendMessageW(link.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(link.IsOver());
    EXPECT_EQ(link.CurrentColor(), RGB(255, 0, 0));
    SetCursorPos(0, 0); // far from the box at (300, 300)
    // Called directly in place of a timer tick, so the test need not wait or pump messages.
    link.CheckHover();
    EXPECT_FALSE(link.IsOver());
    EXPECT_EQ(link.CurrentColor(), RGB(0, 0, 238));
}

TEST_F(Win32AboutTest, TabReachesOkAndTheThreeLinks)
{
    std::vector<HWND> cycle;
    HWND at = m_box.Item(IDOK);
    // The walk ends when it returns to its first control, here after four steps. The limit of 8
    // stops it if the order never closes, and the empty check keeps front() from being called on
    // an empty vector.
    for (int i = 0; i < 8 && (cycle.empty() || at != cycle.front()); ++i) {
        cycle.push_back(at);
        at = GetNextDlgTabItem(m_box.Handle(), at, FALSE);
    }
    const std::vector<HWND> expected
        = { m_box.Item(IDOK), m_box.Item(IDC_MAIL1), m_box.Item(IDC_MAIL2), m_box.Item(IDC_WEB) };
    EXPECT_EQ(cycle, expected);
    // Space and Enter open a focused link.
    m_fakes.shell.calls.clear();
    // The keys go straight to the link windows, so neither link needs the focus and the dialog's
    // own key handling does not see them.
    SendMessageW(m_box.FirstMailLink().Handle(), WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(m_box.WebLink().Handle(), WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_EQ(m_fakes.shell.calls.size(), 2u);
    EXPECT_EQ(m_fakes.shell.calls[1].path, "http://www.example.org");
}

TEST(Win32LinkLabelTest, TipPrefixesIgnoreLetterCase)
{
    struct Case
    {
        const char* target;
        bool prefix;
        const char* tip;
    };
    // Only the scheme is matched without regard to case; the rest keeps its letters, as in
    // Example.org. An https address or a file path has no prefix to replace, and with the flag off
    // the target comes back unchanged.
    const Case cases[] = {
        { "http://www.example.org", true, "Go to www.example.org" },
        { "HTTP://Example.org", true, "Go to Example.org" },
        { "MAILTO:someone@example.org", true, "E-mail someone@example.org" },
        { "https://example.org", true, "https://example.org" },
        { "http://www.example.org", false, "http://www.example.org" },
        { "docs\\help.htm", true, "docs\\help.htm" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLinkLabel::TipText(c.target, c.prefix), c.tip) << c.target;
    EXPECT_EQ(CLinkLabel::OpenErrorText(99), "Unable to open hyperlink:\n\nUnknown Error (99) occurred.");
    EXPECT_EQ(CLinkLabel::OpenErrorText(0),
              "Unable to open hyperlink:\n\nThe operating system is out\nof memory or resources.");
}

} // namespace
