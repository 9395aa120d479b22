/*
 * Makes the start picture's window modeless and checks its size, its painting, its closing and the
 * tune played with it. Seconds are not waited for: WM_TIMER is sent by hand, each message counting
 * as one second, and keys are sent as the dialog commands they become. Media commands and error
 * prompts are read from a FakeServices, which has to outlive the window, because closing the
 * window still sends a command.
 */
#include "shell/win32/CSplashDlg.h"
#include "shell/win32/Wnd.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>
#include <wincodec.h>

namespace {

using win32_test::FakeServices;
using win32_test::TempFolder;

// RECT has no == of its own; as vectors, the edges compare and print.
std::vector<long> Corners(const RECT& r)
{
    return { r.left, r.top, r.right, r.bottom };
}

TEST(Win32SplashTest, TheWindowTakesThePicturesSizeCentredOrTheWholeScreen)
{
    const TempFolder folder;
    struct Case
    {
        const char* name;
        int width;
        int height;
        RECT placement;
        bool fits;
    };
    // Centred means half of what is left over: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144. A
    // picture must be smaller than the screen to fit; at exactly 1024 wide it already takes the
    // whole screen.
    const Case cases[] = {
        { "640 x 480 on 1024 x 768", 640, 480, { 192, 144, 832, 624 }, true },
        { "as wide as the screen", 1024, 300, { 0, 0, 1024, 768 }, false },
        { "taller than the screen", 300, 900, { 0, 0, 1024, 768 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New records for each case, so the empty command list below speaks for this window alone.
        FakeServices fakes;
        const std::string path
            = folder.Write("pics\\start.png", win32_test::EncodedPicture(GUID_ContainerFormatPng, c.width, c.height));
        CSplashDlg splash(fakes.Services(), path, 5, true, {});
        ASSERT_TRUE(splash.CreateModeless(nullptr));
        EXPECT_EQ(splash.Fits(), c.fits);
        EXPECT_EQ(Corners(splash.Placement()), Corners(c.placement));
        EXPECT_EQ(Corners(win32_test::PlaceOf(splash.Handle())), Corners(c.placement));
        EXPECT_EQ(WindowTextUtf8(splash.Handle()), "start.png");
        EXPECT_TRUE(fakes.media.commands.empty());
    }
}

// A 32-bit icon of width x height: the left half opaque red, the right half fully transparent.
std::string HalfTransparentIcon(int width, int height)
{
    // Writes the lowest byte first, as icon files need: 40 becomes 28 00 00 00.
    const auto put32 = [](std::string& to, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            to += char((v >> (8 * i)) & 0xFF);
    };
    const auto put16 = [](std::string& to, std::uint16_t v) {
        to += char(v & 0xFF);
        to += char(v >> 8);
    };
    std::string image;
    put32(image, 40);
    put32(image, std::uint32_t(width));
    // An icon's header counts the colour rows and the mask rows together, so 32 rows are given as
    // 64.
    put32(image, std::uint32_t(height * 2));
    put16(image, 1);
    put16(image, 32);
    for (int i = 0; i < 6; ++i)
        put32(image, 0);
    // Written lowest byte first, 0xFFFF0000 lies in the file as blue 0, green 0, red 255, alpha
    // 255. Bitmap rows run from the bottom up, which does not matter here because all rows are
    // alike.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            put32(image, x < width / 2 ? 0xFFFF0000u : 0x00000000u);
    // The mask has one bit a pixel, its rows padded to 4 bytes: 64 pixels take 8 bytes, 32 rows
    // 256. All zero, it hides nothing, so transparency comes from the alpha alone.
    image.append(std::size_t((width + 31) / 32 * 4) * std::size_t(height), '\0');
    std::string file;
    put16(file, 0);
    put16(file, 1);
    put16(file, 1);
    // The directory has one byte for each side, where 0 means 256.
    file += char(width % 256);
    file += char(height % 256);
    file += '\0';
    file += '\0';
    put16(file, 1);
    put16(file, 32);
    put32(file, std::uint32_t(image.size()));
    // The image starts after the 6-byte header and one 16-byte entry.
    put32(file, 22);
    return file + image;
}

TEST(Win32SplashTest, TransparentPartsOfThePictureShowTheDialogsFace)
{
    const TempFolder folder;
    FakeServices fakes;
    const std::string path = folder.Write("pics\\half.ico", HalfTransparentIcon(64, 32));
    CSplashDlg splash(fakes.Services(), path, 5, true, {});
    ASSERT_TRUE(splash.CreateModeless(nullptr));
    ASSERT_TRUE(splash.Fits());
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    // Made for the screen's context: a bitmap made for the new memory context would be monochrome.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 32);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    // Has the window paint into the bitmap, so nothing depends on what is visible on the screen.
    SendMessageW(splash.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    const COLORREF opaque = GetPixel(dc, 10, 16);
    const COLORREF clear = GetPixel(dc, 50, 16);
    const COLORREF corner = GetPixel(dc, 63, 31);
    // A bitmap cannot be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_EQ(opaque, RGB(255, 0, 0));
    // If the face colour were black, transparent pixels wrongly drawn as black would pass the two
    // checks below.
    EXPECT_NE(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    EXPECT_EQ(clear, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(corner, GetSysColor(COLOR_BTNFACE));
}

TEST(Win32SplashTest, AMissingPictureLeavesANoughtSizedWindowThatStillWaitsItsTime)
{
    const TempFolder folder;
    FakeServices fakes;
    CSplashDlg splash(fakes.Services(), folder.Path("pics\\none.jpg"), 2, true, {});
    ASSERT_TRUE(splash.CreateModeless(nullptr));
    ASSERT_EQ(fakes.prompts.prompts.size(), 1u);
    EXPECT_EQ(fakes.prompts.prompts[0].caption, "CPicture Error");
    // No picture means size 0 x 0, centred at 1024 / 2 and 768 / 2.
    EXPECT_EQ(Corners(splash.Placement()), Corners(RECT{ 512, 384, 512, 384 }));
    SendMessageW(splash.Handle(), WM_TIMER, 1, 0);
    EXPECT_FALSE(splash.HasEnded());
    SendMessageW(splash.Handle(), WM_TIMER, 1, 0);
    EXPECT_TRUE(splash.HasEnded());
}

TEST(Win32SplashTest, TheStartTunePlaysWhileThePictureShowsAndStopsOnceWhenItCloses)
{
    const TempFolder folder;
    const std::string picture
        = folder.Write("pics\\start.png", win32_test::EncodedPicture(GUID_ContainerFormatPng, 8, 8));
    const std::string tune = folder.Path("music\\start.mid");
    struct Case
    {
        const char* name;
        int seconds;
        int ticks; // ticks before the window closes by itself; 0 when a key closes it
        UINT key;
    };
    const Case cases[] = {
        { "time 0 closes at the first tick", 0, 1, 0 },
        { "closes at its time", 3, 3, 0 },
        { "Escape", 10, 0, IDCANCEL },
        { "Enter", 10, 0, IDOK },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fakes;
        {
            CSplashDlg splash(fakes.Services(), picture, c.seconds, false, tune);
            ASSERT_TRUE(splash.CreateModeless(nullptr));
            const std::vector<std::string> started = { "open \"" + tune + "\" alias startmus", "play startmus" };
            EXPECT_EQ(fakes.media.commands, started);
            // Sends all ticks but the last: two for 3 seconds, none for time 0 or for the keys.
            // The window must still be open then.
            for (int tick = 1; tick < c.ticks; ++tick)
                SendMessageW(splash.Handle(), WM_TIMER, 1, 0);
            EXPECT_FALSE(splash.HasEnded());
            if (c.key != 0)
                SendMessageW(splash.Handle(), WM_COMMAND, c.key, 0);
            else
                SendMessageW(splash.Handle(), WM_TIMER, 1, 0);
            EXPECT_TRUE(splash.HasEnded());
            EXPECT_EQ(fakes.media.commands.back(), "close startmus");
        }
        // Counted after the window is destroyed: open, play and a single close, so the destructor
        // must not stop the tune a second time.
        EXPECT_EQ(fakes.media.commands.size(), 3u);
    }
}

} // namespace
