#include "shell/core/random_stream.h"
#include "shell/core/texture_style.h"
#include "shell/win32/CTextureButton.h"
#include "shell/win32/DialogWnd.h"
#include "shell/win32/resource.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>
#include <oleacc.h>

namespace {

// A dialog that only hosts the button under test (the welcome window's template, its button 1).
class Host : public DialogWnd
{
public:
    Host()
        : DialogWnd(IDD_WELCOME)
    {
    }
};

// The pixels a button paints, read back from a 32-bit bitmap (0x00RRGGBB, top row first).
class Canvas
{
public:
    Canvas(int width, int height)
        : m_width(width)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
        m_dc = CreateCompatibleDC(nullptr);
        SelectObject(m_dc, m_bitmap);
    }
    ~Canvas()
    {
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    HDC Dc() const { return m_dc; }
    std::uint32_t At(int x, int y) const
    {
        GdiFlush();
        return static_cast<const std::uint32_t*>(m_bits)[std::size_t(y) * m_width + x] & 0xFFFFFF;
    }

private:
    int m_width;
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    void* m_bits = nullptr;
};

// A system colour as the canvas holds it.
std::uint32_t SystemColour(int index)
{
    const COLORREF c = GetSysColor(index);
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

class Win32TextureButtonTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 140;
    static constexpr int kHeight = 25;

    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateModeless(nullptr));
        ASSERT_TRUE(m_button.AttachButton(m_host.Handle(), IDOK));
        m_button.Move(10, 10, kWidth, kHeight);
        m_button.SetCaption("", "OK");
    }

    // The six faces the core makes for this size from a fresh stream, as the button must show them.
    TextureSurfaces Expected(const TextureParams& params) const
    {
        TextureSurfaces surfaces;
        RandomStream stream;
        const auto rgb = [](int index) {
            const COLORREF c = GetSysColor(index);
            return TextureRgb{ GetRValue(c), GetGValue(c), GetBValue(c) };
        };
        GenerateTexture(surfaces, kWidth, kHeight, 4, params,
                        TextureColours{ rgb(COLOR_BTNHIGHLIGHT), rgb(COLOR_BTNFACE), rgb(COLOR_BTNSHADOW) }, stream);
        return surfaces;
    }

    void Generate(const TextureParams& params)
    {
        RandomStream::Program().Seed(RandomStream::kStartState);
        m_button.GenerateTexture(params);
    }

    // Every pixel of the face inside the edges is the surface's colour, shifted by (dx, dy).
    static void ExpectFace(const Canvas& canvas, const DibSurface& surface, int inset, int dx, int dy)
    {
        int wrong = 0;
        for (int y = inset; y < kHeight - inset; ++y) {
            for (int x = inset; x < kWidth - inset; ++x) {
                const std::uint32_t want = surface.PaletteRgb(surface.IndexAt(x - dx, y - dy));
                if (canvas.At(x, y) != want && ++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << canvas.At(x, y)
                                  << " instead of " << want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    Host m_host;
    CTextureButton m_button;
};

TEST_F(Win32TextureButtonTest, EveryStatePaintsTheCoresFaceByteForByte)
{
    const TextureParams metal = *TextureStyleFor("METAL");
    Generate(metal);
    const TextureSurfaces expected = Expected(metal);
    ASSERT_EQ(m_button.Surfaces().normal.Buffer(), expected.normal.Buffer());
    ASSERT_EQ(m_button.Surfaces().hover.Buffer(), expected.hover.Buffer());

    Canvas canvas(kWidth, kHeight);
    // Raised edges take two pixels on each side; inside, the prepared surface unchanged.
    m_button.Paint(canvas.Dc(), 0);
    ExpectFace(canvas, expected.normal, 2, 0, 0);
    m_button.Paint(canvas.Dc(), ODS_DISABLED);
    ExpectFace(canvas, expected.disabled, 2, 0, 0);
    // Pressed: the face moves one pixel right and down.
    m_button.Paint(canvas.Dc(), ODS_SELECTED);
    ExpectFace(canvas, expected.pressed, 2, 1, 1);
    // The first mouse move over an idle button shows the hover face; leaving shows the normal one again.
    SendMessageW(m_button.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(m_button.IsHovered());
    m_button.Paint(canvas.Dc(), 0);
    ExpectFace(canvas, expected.hover, 2, 0, 0);
    SendMessageW(m_button.Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(m_button.IsHovered());

    // The focus frame: the dots strips four pixels inside the edge, the face between them.
    m_button.Paint(canvas.Dc(), ODS_FOCUS);
    for (int i = 0; i < expected.horizontalDots.Width(); ++i) {
        ASSERT_EQ(canvas.At(5 + i, 4), expected.horizontalDots.PaletteRgb(expected.horizontalDots.IndexAt(i, 0)));
        ASSERT_EQ(canvas.At(5 + i, kHeight - 4),
                  expected.horizontalDots.PaletteRgb(expected.horizontalDots.IndexAt(i, 0)));
    }
    for (int i = 0; i < expected.verticalDots.Height(); ++i)
        ASSERT_EQ(canvas.At(4, 5 + i), expected.verticalDots.PaletteRgb(expected.verticalDots.IndexAt(0, i)));
    // Without the focus no frame.
    m_button.Paint(canvas.Dc(), 0);
    EXPECT_EQ(canvas.At(5, 4), expected.normal.PaletteRgb(expected.normal.IndexAt(5, 4)));
}

TEST_F(Win32TextureButtonTest, FlatButtonsShowTheirBorderOnlyWhileHoveredOrPressed)
{
    const TextureParams noise = *TextureStyleFor("NOISE");
    Generate(noise);
    const TextureSurfaces expected = Expected(noise);
    m_button.SetFlat(true);
    Canvas canvas(kWidth, kHeight);
    m_button.Paint(canvas.Dc(), 0);
    ExpectFace(canvas, expected.normal, 0, 0, 0);

    SendMessageW(m_button.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    m_button.Paint(canvas.Dc(), 0);
    // A thin raised frame: highlight at the top and left, shadow at the bottom and right.
    EXPECT_EQ(canvas.At(3, 0), SystemColour(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(canvas.At(0, 3), SystemColour(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(canvas.At(kWidth - 1, 3), SystemColour(COLOR_BTNSHADOW));
    ExpectFace(canvas, expected.hover, 1, 0, 0);
    m_button.Paint(canvas.Dc(), ODS_SELECTED);
    ExpectFace(canvas, expected.pressed, 1, 1, 1);
}

TEST_F(Win32TextureButtonTest, PlainButtonsHaveTheFaceColourAndTheSameDottedFocusFrame)
{
    Canvas canvas(kWidth, kHeight);
    m_button.Paint(canvas.Dc(), ODS_FOCUS);
    EXPECT_EQ(canvas.At(kWidth / 2, 2), SystemColour(COLOR_BTNFACE));
    // Even places in the shadow colour, odd ones in the highlight colour, counted from the left.
    EXPECT_EQ(canvas.At(5, 4), SystemColour(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.At(6, 4), SystemColour(COLOR_BTNHIGHLIGHT));
}

TEST_F(Win32TextureButtonTest, IconsArePlacedForTheSizeAtTheMomentTheyAreAssigned)
{
    struct Case
    {
        int height;
        int alignment;
        RECT rect;
        int recorded;
    };
    const Case cases[] = {
        { 25, CTextureButton::kIconLeft, { 4, 0, 36, 32 }, CTextureButton::kIconLeft },
        { 40, CTextureButton::kIconLeft, { 4, 4, 36, 36 }, CTextureButton::kIconLeft },
        { 40, CTextureButton::kIconRight, { 104, 4, 136, 36 }, CTextureButton::kIconRight },
        { 80, 999, { 54, 8, 86, 40 }, CTextureButton::kIconAbove },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        m_button.Move(10, 10, kWidth, c.height);
        m_button.AssignIcon(133, c.alignment);
        ASSERT_TRUE(m_button.HasIcon());
        const RECT r = m_button.IconRect();
        EXPECT_EQ(std::vector<long>({ r.left, r.top, r.right, r.bottom }),
                  std::vector<long>({ c.rect.left, c.rect.top, c.rect.right, c.rect.bottom }));
        EXPECT_EQ(m_button.IconAlignmentValue(), c.recorded);
    }
    // The same icon twice lands in the same place; a number without an icon leaves none.
    m_button.AssignIcon(133, CTextureButton::kIconLeft);
    const RECT once = m_button.IconRect();
    m_button.AssignIcon(133, CTextureButton::kIconLeft);
    const RECT twice = m_button.IconRect();
    EXPECT_TRUE(EqualRect(&once, &twice));
    m_button.AssignIcon(4321, CTextureButton::kIconLeft);
    EXPECT_FALSE(m_button.HasIcon());
}

TEST_F(Win32TextureButtonTest, ReadersHearTheCaptionOrWhatTheButtonDoes)
{
    struct Case
    {
        const char* caption;
        const char* name;
        const char* tooltip;
    };
    const Case cases[] = {
        { "&Run", "Run", "" },
        { "Fish && Chips", "Fish & Chips", "" },
        { "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4", "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4", "" },
        { "   ", "Open folder", "Open folder" },
        { "&", "Open folder", "Open folder" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        m_button.SetCaption(c.caption, "Open folder");
        EXPECT_EQ(m_button.Text(), c.caption);
        EXPECT_EQ(win32_test::AccessibleName(m_button.Handle()), c.name);
        EXPECT_EQ(m_button.TooltipText(), c.tooltip);
    }
    EXPECT_EQ(win32_test::AccessibleRole(m_button.Handle()), ROLE_SYSTEM_PUSHBUTTON);
}

TEST_F(Win32TextureButtonTest, EnterPressesOnlyAButtonThatTakesIt)
{
    int clicks = 0;
    m_button.onClick = [&clicks] { ++clicks; };
    SendMessageW(m_button.Handle(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(clicks, 0);
    m_button.SetEnterPresses(true);
    SendMessageW(m_button.Handle(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(clicks, 1);
    // A real click: press and release on the button.
    SendMessageW(m_button.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 2);
    m_button.Enable(false);
    m_button.Click();
    EXPECT_EQ(clicks, 2);
}

} // namespace
