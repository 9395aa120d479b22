/*
 * Checks the bytes that DibSurface keeps in one buffer: a 40-byte header, a palette of four bytes
 * per colour, then pixel rows padded to a multiple of four bytes. Create builds the buffer, the
 * setters change it, and the tests read it back both through accessors and as raw little-endian
 * values. A surface is invalid until Create succeeds, and copying or exporting one in that state
 * is covered too.
 */
#include "shell/core/dib_surface.h"

#include <gtest/gtest.h>

namespace {

// Bytes promote to int before a shift, so the top one is cast first; 128 or more shifted by 24
// would otherwise reach the sign bit. Needs at + 3 to lie inside b.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

} // namespace

TEST(DibSurface, HeaderStridePaletteAndSizeFollowTheDibLayout)
{
    struct Case
    {
        int width, height, requestedBits;
        int bits, stride, colours;
    };
    // Other depths map to 1, 4, 8 or 24 bits: 0 gives 1, 3 gives 4, 5 gives 8, and both 9 and 32
    // give 24. The stride is the row's bits rounded up to whole 32-bit units: 33 pixels at 1 bit
    // take 8 bytes, and 3 pixels at 24 bits need 9 bytes but take 12.
    const Case cases[] = {
        { 1, 1, 8, 8, 4, 256 },      { 3, 2, 8, 8, 4, 256 },  { 4, 2, 8, 8, 4, 256 }, { 5, 2, 8, 8, 8, 256 },
        { 140, 25, 8, 8, 140, 256 }, { 33, 1, 1, 1, 8, 2 },   { 32, 1, 0, 1, 4, 2 },  { 9, 1, 3, 4, 8, 16 },
        { 7, 1, 5, 8, 8, 256 },      { 3, 2, 24, 24, 12, 0 }, { 3, 2, 9, 24, 12, 0 }, { 1, 1, 32, 24, 4, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.requestedBits);
        DibSurface s;
        ASSERT_TRUE(s.Create(c.width, c.height, c.requestedBits));
        EXPECT_EQ(s.BitsPerPixel(), c.bits);
        EXPECT_EQ(s.Stride(), c.stride);
        EXPECT_EQ(s.ColourCount(), c.colours);
        const auto& b = s.Buffer();
        ASSERT_EQ(b.size(), 40u + 4u * c.colours + std::size_t(c.stride) * c.height);
        EXPECT_EQ(Le32(b, 0), 40u);
        EXPECT_EQ(Le32(b, 4), std::uint32_t(c.width));
        EXPECT_EQ(Le32(b, 8), std::uint32_t(c.height)); // positive: bottom-up rows
        EXPECT_EQ(Le16(b, 12), 1);
        EXPECT_EQ(Le16(b, 14), c.bits);
        EXPECT_EQ(Le32(b, 16), 0u);
        EXPECT_EQ(Le32(b, 20), std::uint32_t(c.stride * c.height));
        // These are the resolution and colour-count fields; a zero colours-used field means the
        // full palette for the depth.
        for (std::size_t at = 24; at < 40; at += 4)
            EXPECT_EQ(Le32(b, at), 0u) << "header field at " << at;
    }
}

TEST(DibSurface, CreateRefusesEmptyAndHugeSizesAndRebuildsOnEveryCall)
{
    DibSurface s;
    EXPECT_FALSE(s.IsValid());
    // The last pair would need 32768 * 32767 pixel bytes, just under 1 GiB, so the limit in Create
    // lies below that.
    for (auto [w, h] : { std::pair{ 0, 5 }, { 5, 0 }, { -1, 5 }, { 32767, 32767 } }) {
        EXPECT_FALSE(s.Create(w, h, 8)) << w << "x" << h;
        EXPECT_FALSE(s.IsValid());
    }
    ASSERT_TRUE(s.Create(4, 4, 8));
    s.Fill(9);
    ASSERT_TRUE(s.Create(2, 2, 8));
    EXPECT_EQ(s.Buffer().size(), 40u + 1024u + 8u);
    EXPECT_EQ(s.IndexAt(0, 0), 0) << "a new buffer, not the old pixels";
}

TEST(DibSurface, PixelsAreStoredBottomRowFirstAndOutOfRangeWritesAreIgnored)
{
    DibSurface s;
    ASSERT_TRUE(s.Create(3, 2, 8)); // stride 4: one padding byte per row
    s.PutIndex(0, 0, 11); // top-left
    s.PutIndex(2, 1, 22); // bottom-right
    // By plain offset arithmetic (-1, 0) and (3, 0) would hit padding bytes, (0, -1) the end of
    // the buffer and (0, 2) the palette, so each coordinate needs its own range check.
    for (auto [x, y] : { std::pair{ -1, 0 }, { 3, 0 }, { 0, -1 }, { 0, 2 } })
        s.PutIndex(x, y, 99);
    const std::size_t pixels = 40 + 1024;
    const auto& b = s.Buffer();
    // A pixel sits at (height - 1 - y) * stride + x: (2, 1) gives 0 * 4 + 2 = 2 and (0, 0) gives 1
    // * 4 + 0 = 4.
    EXPECT_EQ(b[pixels + 2], 22) << "bottom row comes first";
    EXPECT_EQ(b[pixels + 4], 11) << "top row second";
    for (std::size_t i = pixels; i < b.size(); ++i) {
        if (i != pixels + 2 && i != pixels + 4) {
            EXPECT_EQ(b[i], 0) << "byte " << i - pixels;
        }
    }
    EXPECT_EQ(s.IndexAt(0, 0), 11);
    EXPECT_EQ(s.IndexAt(2, 1), 22);

    s.Fill(7);
    // b has to refer to the live buffer, not a copy, for the new value to show here.
    EXPECT_EQ(b[pixels + 3], 7) << "Fill covers the padding too";
    EXPECT_EQ(b[40], 0) << "Fill leaves the palette";
}

TEST(DibSurface, PaletteEntriesAreBlueGreenRedZeroAndBlendTowardsAColour)
{
    DibSurface s;
    ASSERT_TRUE(s.Create(1, 1, 4));
    s.SetPaletteEntry(0, 200, 100, 50);
    s.SetPaletteEntry(15, 1, 2, 3);
    s.SetPaletteEntry(16, 9, 9, 9); // beyond 16 colours: ignored, the pixels stay untouched
    const auto& b = s.Buffer();
    EXPECT_EQ((std::vector<std::uint8_t>(b.begin() + 40, b.begin() + 44)),
              (std::vector<std::uint8_t>{ 50, 100, 200, 0 }));
    // The palette ends at 40 + 16 * 4 = 104, so an entry 16 would land on the first pixel byte.
    EXPECT_EQ(b[40 + 64], 0);
    EXPECT_EQ(s.PaletteRgb(15), 0x010203u);

    struct Case
    {
        int percent;
        std::uint32_t expected;
    };
    // Entry 200,100,50 towards 0,255,10: channel x (100 - p) / 100 + target x p / 100, truncated.
    for (const Case& c : { Case{ 0, 0xC86432 }, Case{ 10, 0xB4732E }, Case{ 33, 0x869724 }, Case{ 100, 0x00FF0A },
                           Case{ 250, 0x00FF0A }, Case{ -5, 0xC86432 } }) {
        // Blending changes the entry in place, so each case starts again from the same colour. At
        // 33 percent, blue is 50 * 67 / 100 = 33 plus 10 * 33 / 100 = 3, giving 36 or 0x24.
        // Percentages outside 0 to 100 act like the nearer end.
        s.SetPaletteEntry(0, 200, 100, 50);
        s.BlendPalette(0, 255, 10, c.percent);
        EXPECT_EQ(s.PaletteRgb(0), c.expected) << "percent " << c.percent;
    }
}

TEST(DibSurface, CopyFromDuplicatesTheWholeBufferAndAnInvalidSourceInvalidates)
{
    DibSurface a;
    ASSERT_TRUE(a.Create(5, 3, 8));
    a.SetPaletteEntry(4, 1, 2, 3);
    a.PutIndex(4, 2, 77);
    DibSurface b;
    // The target starts with another size and depth, so CopyFrom must replace the dimensions and
    // stride along with the bytes.
    ASSERT_TRUE(b.Create(1, 1, 1));
    b.CopyFrom(a);
    EXPECT_EQ(b.Buffer(), a.Buffer());
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Stride(), 8);
    b.CopyFrom(DibSurface{});
    EXPECT_FALSE(b.IsValid());
}

TEST(DibSurface, BmpFileIsAFileHeaderInFrontOfTheBuffer)
{
    DibSurface s;
    EXPECT_TRUE(s.ToBmpFile().empty());
    ASSERT_TRUE(s.Create(2, 2, 8));
    const std::string file = s.ToBmpFile();
    ASSERT_EQ(file.size(), 14 + s.Buffer().size());
    // char may be signed, and a negative value would spread its sign bits through the shifts in
    // Le32, so the header is copied into unsigned bytes first.
    const std::vector<std::uint8_t> head(file.begin(), file.begin() + 14);
    EXPECT_EQ(head[0], 'B');
    EXPECT_EQ(head[1], 'M');
    EXPECT_EQ(Le32(head, 2), file.size());
    EXPECT_EQ(Le32(head, 6), 0u);
    EXPECT_EQ(Le32(head, 10), 14u + 40u + 1024u);
    EXPECT_EQ(file.substr(14), std::string(s.Buffer().begin(), s.Buffer().end()));
}
