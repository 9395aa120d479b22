/*
 * Runs the welcome window against fake services and checks its layout, the ways it can end, its
 * read-only text, its button faces and the reading of its text file. The window tests create the
 * dialog modeless, so they can send it messages directly and then look at its controls or its
 * result. The file test needs no window: it writes bytes to a temporary folder and compares the
 * decoded text.
 */
#include "shell/core/random_stream.h"
#include "shell/core/texture_style.h"
#include "shell/win32/CWelcomeDlg.h"
#include "shell/win32/resource.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>

namespace {

using win32_test::FakeServices;
using win32_test::PlaceOf;
using win32_test::TempFolder;

// Left, top, width and height, as a vector so that a failed comparison prints the numbers.
std::vector<long> Box(HWND hwnd)
{
    const RECT r = PlaceOf(hwnd);
    return { r.left, r.top, r.right - r.left, r.bottom - r.top };
}

CWelcomeDlg::Settings LicenceSettings(bool licence)
{
    CWelcomeDlg::Settings settings;
    settings.text = "Terms\r\nof use";
    settings.header = "\xD0\x9B\xD0\xB8\xD1\x86\xD0\xB5\xD0\xBD\xD0\xB7\xD0\xB8\xD1\x8F";
    settings.okCaption = "\xD0\xA1\xD0\xBE\xD0\xB3\xD0\xBB\xD0\xB0\xD1\x81\xD0\xB5\xD0\xBD";
    settings.cancelCaption = "\xD0\x9E\xD1\x82\xD0\xBA\xD0\xB0\xD0\xB7\xD1\x8B\xD0\xB2\xD0\xB0\xD1\x8E\xD1\x81\xD1\x8C";
    settings.style = "HARDBUMP";
    settings.width = 400;
    settings.height = 300;
    settings.licence = licence;
    return settings;
}

TEST(Win32WelcomeTest, TheConfiguredSizeIsTheOuterSizeAndTheControlsFollowTheFormulas)
{
    struct Case
    {
        bool licence;
        std::vector<long> ok;
        std::vector<long> cancel;
        bool cancelShown;
    };
    // With a licence the two buttons stand side by side, 145 + 120 = 265 and then a gap of 3
    // before 268. Without one the accept button takes the full 382 of the text above it. Both rows
    // start at 230, 5 below the text's end at 225.
    const Case cases[] = {
        { true, { 145, 230, 120, 27 }, { 268, 230, 120, 27 }, true },
        { false, { 5, 230, 382, 27 }, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.licence);
        // Declared before the dialog and therefore destroyed after it.
        FakeServices fakes;
        CWelcomeDlg dialog(fakes.Services(), LicenceSettings(c.licence));
        ASSERT_TRUE(dialog.CreateModeless(nullptr));
        // 312 and 234 centre a 400 x 300 window on 1024 x 768: (1024 - 400) / 2 and (768 - 300) /
        // 2.
        EXPECT_EQ(Box(dialog.Handle()), (std::vector<long>{ 312, 234, 400, 300 }));
        EXPECT_EQ(Box(dialog.Item(IDC_WELCOMETEXT)), (std::vector<long>{ 5, 5, 382, 220 }));
        EXPECT_EQ(Box(dialog.Item(IDOK)), c.ok);
        EXPECT_EQ(dialog.CancelButton().IsVisible(), c.cancelShown);
        // A hidden cancel button has no expected place, so its box in the table is empty.
        if (c.cancelShown) {
            EXPECT_EQ(Box(dialog.Item(IDCANCEL)), c.cancel);
        }
        EXPECT_EQ(WindowTextUtf8(dialog.Item(IDC_WELCOMETEXT)), "Terms\r\nof use");
        EXPECT_EQ(win32_test::AccessibleName(dialog.Item(IDC_WELCOMETEXT)),
                  c.licence ? "License text" : "Welcome text");
        EXPECT_EQ(dialog.OkButton().Text(), LicenceSettings(c.licence).okCaption);
        EXPECT_TRUE(dialog.OkButton().HasIcon());
    }
}

TEST(Win32WelcomeTest, OnlyTheAcceptButtonLetsTheShellGoOn)
{
    struct Case
    {
        const char* name;
        std::function<void(CWelcomeDlg&)> act;
        INT_PTR result;
    };
    // Escape and Enter elsewhere are sent as the commands a dialog gets for these keys. Enter on
    // the decline button goes to the button itself as a key press, and must decline although Enter
    // elsewhere accepts.
    const Case cases[] = {
        { "accept button", [](CWelcomeDlg& d) { SendMessageW(d.OkButton().Handle(), BM_CLICK, 0, 0); }, IDOK },
        { "decline button", [](CWelcomeDlg& d) { SendMessageW(d.CancelButton().Handle(), BM_CLICK, 0, 0); }, IDCANCEL },
        { "Escape", [](CWelcomeDlg& d) { SendMessageW(d.Handle(), WM_COMMAND, IDCANCEL, 0); }, IDCANCEL },
        { "close box",
          [](CWelcomeDlg& d) {
              SendMessageW(d.Handle(), WM_CLOSE, 0, 0);
              win32_test::PumpMessages(); // the dialog posts its cancel command
          },
          IDCANCEL },
        { "Enter on the decline button",
          [](CWelcomeDlg& d) { SendMessageW(d.CancelButton().Handle(), WM_KEYDOWN, VK_RETURN, 0); }, IDCANCEL },
        { "Enter elsewhere", [](CWelcomeDlg& d) { SendMessageW(d.Handle(), WM_COMMAND, IDOK, 0); }, IDOK },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fakes;
        CWelcomeDlg dialog(fakes.Services(), LicenceSettings(true));
        ASSERT_TRUE(dialog.CreateModeless(nullptr));
        c.act(dialog);
        // The end is checked apart from the result, so a dialog that is still open cannot pass
        // through a matching number.
        EXPECT_TRUE(dialog.HasEnded());
        EXPECT_EQ(dialog.Result(), c.result);
    }
}

TEST(Win32WelcomeTest, TheTextCannotBeEditedAndTheFacesComeOkFirst)
{
    FakeServices fakes;
    // The seed must be set before the dialog is created, because creating it already draws the
    // faces. The comparison below relies on a new RandomStream starting from the same state.
    RandomStream::Program().Seed(RandomStream::kStartState);
    CWelcomeDlg dialog(fakes.Services(), LicenceSettings(true));
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    const HWND text = dialog.Item(IDC_WELCOMETEXT);
    // Typing, deleting and pasting are three separate ways to change an edit field; each is sent
    // straight to the control, so the focus does not matter.
    SendMessageW(text, WM_CHAR, 'x', 0);
    SendMessageW(text, WM_KEYDOWN, VK_DELETE, 0);
    SendMessageW(text, WM_PASTE, 0, 0);
    EXPECT_EQ(WindowTextUtf8(text), "Terms\r\nof use");

    // Both faces draw from the program's one stream, the accept button's first.
    RandomStream stream;
    TextureSurfaces ok;
    TextureSurfaces cancel;
    const auto rgb = [](int index) {
        const COLORREF c = GetSysColor(index);
        return TextureRgb{ GetRValue(c), GetGValue(c), GetBValue(c) };
    };
    const TextureColours colours{ rgb(COLOR_BTNHIGHLIGHT), rgb(COLOR_BTNFACE), rgb(COLOR_BTNSHADOW) };
    // The second call goes on where the first left the stream, so swapping them would change both
    // faces. 120 x 27 is the size both buttons have in a licence window of 400 x 300.
    GenerateTexture(ok, 120, 27, 4, *TextureStyleFor("HARDBUMP"), colours, stream);
    GenerateTexture(cancel, 120, 27, 4, *TextureStyleFor("HARDBUMP"), colours, stream);
    EXPECT_EQ(dialog.OkButton().Surfaces().normal.Buffer(), ok.normal.Buffer());
    EXPECT_EQ(dialog.CancelButton().Surfaces().normal.Buffer(), cancel.normal.Buffer());
    EXPECT_FALSE(dialog.OkButton().IsFlat());
}

TEST(Win32WelcomeTest, TheTextIsTheFilesFirst65536BytesUpToAZeroDecoded)
{
    const TempFolder folder;
    const std::string cyrillic1251 = "\xCF\xF0\xE8\xE2\xE5\xF2"; // "Привет"
    const std::string cyrillicUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    // 65535 ASCII bytes and a two-byte letter that the limit cuts after its first byte.
    const std::string cut = std::string(65535, 'a') + "\xD0\x96" + "tail";
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // In the cut case byte 65536 is the first half of the letter. Kept, it would make the text
    // invalid UTF-8, so 65535 letters are expected. The case with a hidden part gives its length
    // of 12, or the literal would end at the zero and test nothing.
    const Case cases[] = {
        { "Windows-1251", cyrillic1251 + "\r\n", cyrillicUtf8 + "\r\n" },
        { "UTF-8", cyrillicUtf8, cyrillicUtf8 },
        { "lone line feeds become CR LF", "one\ntwo\rthree", "one\r\ntwo\r\nthree" },
        { "up to the first zero byte", std::string("shown\0hidden", 12), "shown" },
        { "the first 65536 bytes of 100000", std::string(100000, 'x'), std::string(65536, 'x') },
        { "a sequence cut by the limit is dropped", cut, std::string(65535, 'a') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        // Each case overwrites the same file, and the folder "docs" made here serves the failing
        // reads after the loop.
        ASSERT_TRUE(CWelcomeDlg::ReadWelcomeText(folder.Write("docs\\welcome.txt", c.bytes), text));
        EXPECT_EQ(text, c.text);
    }
    std::string text;
    // A missing file, a folder and a name that Windows may take for the null device must all be
    // reported as failures and not as an empty text.
    EXPECT_FALSE(CWelcomeDlg::ReadWelcomeText(folder.Path("docs\\missing.txt"), text));
    EXPECT_FALSE(CWelcomeDlg::ReadWelcomeText(folder.Path("docs"), text));
    EXPECT_FALSE(CWelcomeDlg::ReadWelcomeText(folder.Path("docs\\nul.txt"), text));
}

} // namespace
