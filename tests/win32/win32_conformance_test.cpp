// The conformance rows through the Win32 shell's window under Wine: the clicks, keys and ticks a user makes, the
// shell's session services recorded by the fakes every toolkit's tests share.

#include "shell/win32/CShellDlg.h"
#include "shell/win32/resource.h"
#include "tests/conformance/shell_scenarios.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using namespace win32_test;

// Drives one real CShellDlg through the steps of a shared scenario. Clicks and keys reach the
// window's own controls as messages, while services and hooks only write journal lines, so a row
// can be compared by its journal and by the queries below.
class Win32Shell : public conformance::ShellUnderTest
{
public:
    std::string DiscFolder() const override { return m_disc.Path(); }
    recording::ScriptedPrompts& Prompts() override { return m_fakes.prompts; }
    // The journal is borrowed and must outlive this object's use of it. The fakes and the window
    // hooks write to the same one, so service calls and pictures stand in the order in which they
    // happened.
    void SetJournal(recording::Journal& journal) override
    {
        m_journal = &journal;
        m_fakes.JournalTo(journal);
    }
    void SetWelcomeAnswer(bool accepts) override { m_welcomeAnswer = accepts; }

    // The hooks go in before CreateModeless, so that whatever the window asks for while it is
    // being created is already journaled. A failed creation fails the test through EXPECT_TRUE;
    // the result tells only whether the shell counts itself as started.
    bool Start() override
    {
        m_shell
            = std::make_unique<CShellDlg>(m_fakes.Services(), ShellLocation::OfExecutable(m_disc.Path("lumirra.exe")));
        m_shell->SetStartPictureHook([this](const std::string& picture, int seconds, const std::string& tune) {
            Journal("start picture " + picture + " " + std::to_string(seconds) + " " + tune);
        });
        m_shell->SetWelcomeHook([this](const CShellDlg::WelcomeRequest& request) {
            std::string text = request.text;
            // Line ends become bare line feeds. With "a\r\nb" the pair is found at 1, one
            // character goes, and the search resumes at 1 on the line feed, which gives "a\nb".
            for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
                text.erase(at, 1);
            // For example "welcome Hello|OK|No|normal|400x300|text". The text stands last because
            // it may hold line breaks or further bars.
            Journal("welcome " + request.header + "|" + request.okCaption + "|" + request.cancelCaption + "|"
                    + (request.licence ? "licence" : "normal") + "|" + std::to_string(request.width) + "x"
                    + std::to_string(request.height) + "|" + text);
            return m_welcomeAnswer;
        });
        m_shell->SetPictureHook([this](const std::string& picture, int seconds) {
            Journal("picture " + picture + " " + std::to_string(seconds));
        });
        // An empty hook: the About box leaves no journal line.
        m_shell->SetAboutHook([] {});
        EXPECT_TRUE(m_shell->CreateModeless(nullptr));
        return m_shell->Started();
    }

    // Section and program numbers go to the list box as they are, so 0 is the first row, while
    // slots count from 1 and are shifted down by one.
    void Do(const conformance::Step& step) override
    {
        using K = conformance::Step::Kind;
        switch (step.kind) {
        case K::PickSection:
            ClickRow(IDC_SECTIONS, step.number);
            break;
        case K::PickProgram:
            ClickRow(IDC_PROGRAMS, step.number);
            break;
        case K::ClickSlot:
            Click(kSlotControls[std::size_t(step.number - 1)]);
            break;
        case K::ClickExit:
            Click(IDC_EXIT);
            break;
        case K::SwitchMode:
            Click(IDC_FULLSCREEN);
            break;
        case K::Escape:
            // IDCANCEL is the command the dialog manager makes of Escape, so no key message is
            // needed.
            SendMessageW(m_shell->Handle(), WM_COMMAND, IDCANCEL, 0);
            break;
        case K::Enter:
            // The dialog turns Enter outside a button into its OK command.
            SetFocus(m_shell->Item(IDC_PROGRAMS));
            SendMessageW(m_shell->Handle(), WM_COMMAND, IDOK, 0);
            break;
        case K::Tick:
            m_shell->Tick();
            break;
        case K::MakeFolder:
            break;
        }
        // Handles what the step left in the queue, so that the next step or query sees its
        // results.
        PumpMessages();
    }

    bool Ended() const override { return m_shell->HasEnded(); }
    int ExitCode() const override { return m_shell->ExitCode(); }
    // Slots count from 1: slot 1 reads kSlotControls[0]. Slot 0 would wrap to a huge index, so
    // callers must not pass it.
    bool SlotEnabled(int slot) const override
    {
        return IsWindowEnabled(m_shell->Item(kSlotControls[std::size_t(slot - 1)])) != FALSE;
    }
    bool FullScreen() const override { return m_shell->IsFullScreen(); }
    // Walks the children in their window order, which is the order the dialog manager follows for
    // Tab. Hidden and disabled controls are listed too, so this shows the order laid out and not
    // the stops a user gets at the moment.
    std::vector<int> TabOrder() const override
    {
        // Only a filter: the set sorts its numbers, but the result keeps the order of the windows.
        // Children with other IDs are left out.
        const std::set<int> wanted
            = { 1000, 1001, 1010, 1011, 1002, 1009, 1003, 1004, 1005, 1007, 1008, 1014, 1023, 1006 };
        std::vector<int> order;
        for (HWND child = GetWindow(m_shell->Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (wanted.count(GetDlgCtrlID(child)) != 0)
                order.push_back(GetDlgCtrlID(child));
        }
        return order;
    }
    std::string Title() const override { return WindowTextUtf8(m_shell->Handle()); }

private:
    // Without a journal the line is dropped, so the hooks may run before SetJournal.
    void Journal(const std::string& line)
    {
        if (m_journal)
            m_journal->push_back(line);
    }
    // A hidden or disabled button ignores the step, as it would ignore a user. BM_CLICK is sent
    // and not posted, so the button's command has been handled on return.
    void Click(int id)
    {
        const HWND button = m_shell->Item(id);
        // The window itself is not shown: the button's own style tells whether it is.
        if ((GetWindowLongPtrW(button, GWL_STYLE) & WS_VISIBLE) != 0 && IsWindowEnabled(button))
            SendMessageW(button, BM_CLICK, 0, 0);
    }
    // Clicks the middle of the row, in the list's client coordinates, which mouse messages use
    // too: a row from 0,16 to 100,32 is pressed at 50,24. A row that does not exist is passed over
    // without a failure.
    void ClickRow(int id, int row)
    {
        const HWND list = m_shell->Item(id);
        RECT item{};
        if (SendMessageW(list, LB_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            return;
        const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        // The release waits in the queue: the list box looks for it there before it takes the press as a click.
        PostMessageW(list, WM_LBUTTONUP, 0, at);
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    }

    TempFolder m_disc;
    FakeServices m_fakes;
    recording::Journal* m_journal = nullptr;
    bool m_welcomeAnswer = true;
    // Declared last and so destroyed first: the window's hooks and services still find the journal
    // pointer, the fakes and the folder while it closes.
    std::unique_ptr<CShellDlg> m_shell;
};

class Win32ShellConformance : public ::testing::TestWithParam<conformance::Scenario>
{
};

// Each row has a shell of its own, with a new folder and new fakes, so nothing carries over from
// one scenario to the next.
TEST_P(Win32ShellConformance, Win32WindowPassesTheRow)
{
    Win32Shell shell;
    conformance::RunScenario(GetParam(), shell);
}

// The scenario's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Rows, Win32ShellConformance, ::testing::ValuesIn(conformance::Scenarios()),
                         [](const auto& info) { return info.param.name; });

} // namespace
