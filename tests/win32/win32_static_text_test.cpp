/*
 * Tests the label's text at two levels. Line breaking is checked alone, with a made-up measure in
 * place of a font; painting is checked by drawing the label into a bitmap and comparing its ink,
 * column by column, with a reference or with its own margins. Nothing has to be visible on the
 * screen.
 */
#include "shell/win32/CStaticText.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Line = CStaticText::Line;

// The label's size. It must stay narrower than the long word of the painting test, which checks
// that itself.
constexpr int kWidth = 120;
constexpr int kHeight = 40;

TEST(Win32StaticTextTest, LinesBreakBetweenWordsAndATooWideWordStandsAlone)
{
    // Every character 10 pixels wide.
    const CStaticText::Measure measure = [](std::wstring_view text) { return int(text.size()) * 10; };
    struct Case
    {
        const char* name;
        const wchar_t* text;
        int width;
        std::vector<Line> lines;
    };
    // At width 75, "one two" takes 70 and fits, while "one two three" would take 130, so "three"
    // starts a new line. A line may fill the width exactly. Runs of blanks shrink to one and
    // vanish at the ends, and an empty text still gives one empty line.
    const Case cases[] = {
        { "one line", L"Lumirra demo", 200, { { L"Lumirra demo", 120 } } },
        { "a break between words", L"one two three", 75, { { L"one two", 70 }, { L"three", 50 } } },
        { "exactly the width", L"one two", 70, { { L"one two", 70 } } },
        { "a long word alone", L"a Superlongword b", 60, { { L"a", 10 }, { L"Superlongword", 130 }, { L"b", 10 } } },
        { "blanks", L"  spaced \t  out  ", 1000, { { L"spaced out", 100 } } },
        { "line breaks", L"first\r\nsecond\nthird", 1000, { { L"first", 50 }, { L"second", 60 }, { L"third", 50 } } },
        { "nothing", L"", 100, { { L"", 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CStaticText::BreakLines(c.text, c.width, measure), c.lines);
    }
}

// Columns of a width x height picture of hdc's painting that hold ink (pixels other than the top-left one's).
std::vector<int> InkPerColumn(const std::vector<COLORREF>& pixels, int width, int height)
{
    // Pixels come row by row, so column x of row y is at y * width + x. The first pixel must be
    // background. Counting by column leaves out the height at which the text stands, so two
    // drawings at different heights still compare equal.
    std::vector<int> ink(std::size_t(width), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ink[std::size_t(x)] += pixels[std::size_t(y * width + x)] != pixels[0] ? 1 : 0;
    return ink;
}

// Runs draw on a bitmap in memory and returns its pixels row by row, the order InkPerColumn reads.
std::vector<COLORREF> Paint(int width, int height, const std::function<void(HDC)>& draw)
{
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would be monochrome too.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    // The bitmap must leave the context before it is deleted, as one still selected can't be.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

TEST(Win32StaticTextTest, AWordWiderThanTheLabelKeepsItsStart)
{
    const HWND parent
        = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    const HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 0, 0, kWidth,
                                       kHeight, parent, nullptr, nullptr, nullptr);
    CStaticText text;
    ASSERT_TRUE(text.Attach(label));
    // Without antialiasing a pixel is either ink or background, which the exact comparison of two
    // drawings relies on.
    const HFONT font = CreateFontW(-24, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                   NONANTIALIASED_QUALITY, 0, L"Liberation Serif");
    // The label only borrows the font, so the test deletes it at the end, after the windows are
    // gone.
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const wchar_t* word = L"Lumirrademonstration";
    text.SetText("Lumirrademonstration");

    // WM_PRINTCLIENT has the label paint into the given context, so the hidden parent doesn't
    // matter.
    const auto shown = Paint(kWidth, kHeight, [label](HDC dc) {
        SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
    // The reference: the same word and font drawn from the left edge and cut off at the label's
    // right one. Centring the word instead would cut both ends and change the columns.
    const auto fromTheStart = Paint(kWidth, kHeight, [font, word](HDC dc) {
        const RECT all{ 0, 0, kWidth, kHeight };
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, word, int(wcslen(word)), &size);
        EXPECT_GT(size.cx, kWidth); // the word is wider than the label
        SetBkMode(dc, TRANSPARENT);
        ExtTextOutW(dc, 0, 0, ETO_CLIPPED, &all, word, UINT(wcslen(word)), nullptr);
        SelectObject(dc, old);
    });
    EXPECT_EQ(InkPerColumn(shown, kWidth, kHeight), InkPerColumn(fromTheStart, kWidth, kHeight));

    // A short text is still centred.
    text.SetText("Lu");
    const auto centred = InkPerColumn(
        Paint(kWidth, kHeight,
              [label](HDC dc) { SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); }),
        kWidth, kHeight);
    // Finds the first and last columns with ink; the bounds stop both searches if there is none.
    int first = 0;
    while (first < kWidth && centred[std::size_t(first)] == 0)
        ++first;
    int last = kWidth - 1;
    while (last > 0 && centred[std::size_t(last)] == 0)
        --last;
    // The left margin is first and the right one is kWidth - 1 - last: ink from 48 to 71 leaves 48
    // on both sides. A few pixels are allowed because glyphs don't fill their advance width
    // evenly.
    EXPECT_NEAR(first, kWidth - 1 - last, 3);
    EXPECT_GT(first, 30);

    // Destroying the parent takes the label with it, so the font is no longer in use when it is
    // deleted.
    DestroyWindow(parent);
    DeleteObject(font);
}

} // namespace
