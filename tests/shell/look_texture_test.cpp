/*
 * Pins down the random stream, the style words and the texture generator. The Make helpers run
 * GenerateTexture with fixed colours and margin, and the tests then read palettes, pixels and the
 * stream's state from the result. The formula tests recompute the expected shade of a pixel and
 * allow only the range that noise can add, while the golden digests at the end catch changes in
 * the buffers' bytes. Results depend on where the stream starts and how many draws are taken, so a
 * change in the order or number of draws alters them.
 */
#include "shell/core/random_stream.h"
#include "shell/core/texture_generator.h"
#include "shell/core/texture_style.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// The order is highlight, face, shadow. Three different greys let the palette test tell the ends
// and the middle apart.
const TextureColours kColours = { { 255, 255, 255 }, { 192, 192, 192 }, { 128, 128, 128 } };
constexpr int kMargin = 4;

TextureParams Params(unsigned type, int granularity, int highlight = 10, int tint = 0, TextureRgb tintColour = {})
{
    // The casts keep only the low eight bits, so an argument of 256 would become 0. Callers here
    // stay within 0..255.
    return { type, std::uint8_t(granularity), std::uint8_t(highlight), std::uint8_t(tint), tintColour };
}

// The stream belongs to the caller and is left where the texture stopped drawing, so its state can
// be checked afterwards. A failed generation is reported, but the surfaces are returned all the
// same.
TextureSurfaces Make(const TextureParams& params, int w, int h, RandomStream& stream)
{
    TextureSurfaces s;
    EXPECT_TRUE(GenerateTexture(s, w, h, kMargin, params, kColours, stream));
    return s;
}

// A new stream for each call makes the result depend on the parameters and size alone.
TextureSurfaces Make(const TextureParams& params, int w, int h)
{
    RandomStream stream;
    return Make(params, w, h, stream);
}

// The palette index at column x, row u counted from the bottom.
int At(const DibSurface& s, int x, int u)
{
    // IndexAt counts rows from the top: at height 25, u = 0 reads row 24 and u = 24 reads row 0.
    return s.IndexAt(x, s.Height() - 1 - u);
}

// Packs red into the high byte, so { 255, 128, 0 } becomes 0xFF8000, the form the palette checks
// use.
std::uint32_t Rgb(TextureRgb c)
{
    return std::uint32_t(c.red) << 16 | c.green << 8 | c.blue;
}

} // namespace

TEST(RandomStream, IsTheClassicGeneratorStartingFromOne)
{
    RandomStream stream;
    for (int expected : { 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358 })
        EXPECT_EQ(stream.Draw(), expected);
    // Seeding with the start state has to bring back the first value, 41, however many draws came
    // before.
    stream.Seed(RandomStream::kStartState);
    EXPECT_EQ(stream.Draw(), 41);
}

TEST(RandomStream, TheProgramsStreamIsOneStreamThatEveryDrawAdvances)
{
    // The buttons of one layout pass draw in turn: the second caller goes on where the first left the stream.
    const std::uint32_t before = RandomStream::Program().State();
    // The program's stream is shared by the whole process, so its state is saved first and put
    // back at the end. Without that, this test would shift later users of the stream.
    RandomStream::Program().Seed(RandomStream::kStartState);
    EXPECT_EQ(RandomStream::Program().Draw(), 41);
    EXPECT_EQ(RandomStream::Program().Draw(), 18467);
    RandomStream::Program().Seed(before);
}

TEST(TextureStyle, FourWordsSelectATextureAndEveryOtherWordNone)
{
    struct Case
    {
        const char* word;
        unsigned type;
        int granularity;
    };
    for (const Case& c :
         { Case{ "METAL", 8, 8 }, Case{ "HARDBUMP", 7, 8 }, Case{ "SOFTBUMP", 6, 8 }, Case{ "NOISE", 0, 33 } }) {
        const auto style = TextureStyleFor(c.word);
        ASSERT_TRUE(style) << c.word;
        EXPECT_EQ(style->type, c.type) << c.word;
        EXPECT_EQ(style->granularity, c.granularity) << c.word;
        EXPECT_EQ(style->highlight, 10) << c.word;
        EXPECT_EQ(style->tint, 0) << c.word;
    }
    // The match is exact: lower case, a trailing blank and the empty word select nothing.
    for (const char* word : { "", "metal", "PLAIN", "METAL " })
        EXPECT_FALSE(TextureStyleFor(word)) << '"' << word << '"';
}

TEST(Texture, SameStreamStartGivesTheSameTextureAndEachTypeDrawsItsShare)
{
    const int w = 37;
    const int h = 13;
    for (unsigned type = 0; type <= 9; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        RandomStream first;
        RandomStream second;
        // Both streams start alike, so the whole buffers have to agree, not only the pixels.
        const TextureSurfaces a = Make(Params(type, 8), w, h, first);
        const TextureSurfaces b = Make(Params(type, 8), w, h, second);
        EXPECT_EQ(a.normal.Buffer(), b.normal.Buffer());
        EXPECT_EQ(a.hover.Buffer(), b.hover.Buffer());

        // One draw per pixel; type 7 draws in two passes, type 8 first takes four draws for each of 200 strokes.
        const int draws = type == 7 ? 2 * w * h : type == 8 ? 800 + w * h : w * h;
        // Counts the draws by comparing states: for 37x13 that is 481 draws, 962 for type 7 and
        // 1281 for type 8. A draw more or less would shift whatever is drawn next from the same
        // stream.
        RandomStream counter;
        for (int i = 0; i < draws; ++i)
            counter.Draw();
        EXPECT_EQ(first.State(), counter.State());

        RandomStream shifted;
        shifted.Draw();
        const TextureSurfaces c = Make(Params(type, 8), w, h, shifted);
        EXPECT_NE(a.normal.Buffer(), c.normal.Buffer()) << "a later start of the stream gives other noise";
    }
}

TEST(Texture, PaletteRunsFromShadowThroughFaceToHighlightAndHoverAddsHighlight)
{
    const TextureRgb tint = { 255, 0, 0 };
    // The tint colour is red but its strength is 0, so the normal palette has to show no trace of
    // it.
    const TextureSurfaces s = Make(Params(1, 8, 20, 0, tint), 20, 10);
    const DibSurface& n = s.normal;
    EXPECT_EQ(n.PaletteRgb(0), Rgb(kColours.shadow));
    EXPECT_EQ(n.PaletteRgb(255), Rgb(kColours.highlight));
    // Indices 0..127 mix shadow and face, with the index as the face's weight out of 128. From 128
    // on, face and highlight are mixed with weight j = index - 127, which reaches 128 at index
    // 255, so the last entry is exactly the highlight.
    EXPECT_EQ(n.PaletteRgb(64), 0xA0A0A0u); // (128 x 64 + 192 x 64) / 128
    EXPECT_EQ(n.PaletteRgb(127), 0xBFBFBFu); // (128 x 1 + 192 x 127) / 128 = 191
    EXPECT_EQ(n.PaletteRgb(128), 0xC0C0C0u); // (192 x 127 + 255 x 1) / 128 = 192
    EXPECT_EQ(n.PaletteRgb(191), 0xDFDFDFu); // j = 64: (192 x 64 + 255 x 64) / 128 = 223

    // Hover and pressed: the normal palette moved 20 % towards the highlight; same pixels everywhere.
    EXPECT_EQ(s.hover.PaletteRgb(0), 0x999999u); // (128 x 80 + 255 x 20) / 100 = 153
    EXPECT_EQ(s.pressed.Buffer(), s.hover.Buffer());
    EXPECT_EQ(s.disabled.Buffer(), n.Buffer());
    // Only the bytes from the pixel offset on are compared, since the palettes in front of them
    // differ.
    const auto pixels = std::ptrdiff_t(n.PixelOffset());
    EXPECT_TRUE(std::equal(n.Buffer().begin() + pixels, n.Buffer().end(), s.hover.Buffer().begin() + pixels));

    // A tint colours the normal face (and so every face) but not the focus dots.
    const TextureSurfaces tinted = Make(Params(1, 8, 20, 50, tint), 20, 10);
    EXPECT_EQ(tinted.normal.PaletteRgb(0), 0xBF4040u); // (128 x 50 + 255 x 50) / 100 = 191, 128 / 2 = 64
    EXPECT_EQ(tinted.horizontalDots.PaletteRgb(0), Rgb(kColours.shadow));
    EXPECT_EQ(tinted.verticalDots.PaletteRgb(255), Rgb(kColours.highlight));
}

TEST(Texture, FocusDotsAlternateFromTheLeftAndFromTheBottom)
{
    struct Case
    {
        int w, h, margin, dotsWidth, dotsHeight;
    };
    // The expected sizes are width - 2 x margin - 1 and height - 2 x margin, each at least 1. For
    // 30x11 with margin 4 that is 21 and 3; for 8x8 it would be -1 and 0, so both become 1. A
    // negative margin makes the strips longer: 10 + 4 - 1 = 13.
    for (const Case& c :
         { Case{ 30, 11, 4, 21, 3 }, Case{ 8, 8, 4, 1, 1 }, Case{ 10, 6, 0, 9, 6 }, Case{ 10, 6, -2, 13, 10 } }) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " margin " << c.margin);
        TextureSurfaces s;
        RandomStream stream;
        ASSERT_TRUE(GenerateTexture(s, c.w, c.h, c.margin, Params(0, 8), kColours, stream));
        ASSERT_EQ(s.horizontalDots.Width(), c.dotsWidth);
        ASSERT_EQ(s.horizontalDots.Height(), 1);
        ASSERT_EQ(s.verticalDots.Width(), 1);
        ASSERT_EQ(s.verticalDots.Height(), c.dotsHeight);
        // Even positions hold index 0, the shadow end, and odd ones index 255, the highlight end.
        for (int x = 0; x < c.dotsWidth; ++x)
            EXPECT_EQ(At(s.horizontalDots, x, 0), x % 2 ? 255 : 0) << "x " << x;
        for (int u = 0; u < c.dotsHeight; ++u)
            EXPECT_EQ(At(s.verticalDots, 0, u), u % 2 ? 255 : 0) << "u " << u;
    }
}

TEST(Texture, MetalAtGranularityEightNeverWraps)
{
    for (auto [w, h] : { std::pair{ 140, 25 }, { 400, 60 }, { 16, 16 }, { 300, 9 } }) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const TextureSurfaces s = Make(Params(8, 8), w, h);
        // Comes to 99, the most that each of the two slopes can add to the shade.
        const int a8 = (215 - 16) / 2;
        int largest = 0;
        bool anyStroke = false;
        for (int u = 0; u < h; ++u) {
            for (int x = 0; x < w; ++x) {
                // shade + stroke colour (0..40) + noise (0..16)
                const int shade = a8 * (w - x) / w + a8 * u / h;
                const int v = At(s.normal, x, u);
                ASSERT_GE(v, shade) << x << "," << u;
                ASSERT_LE(v, shade + 40 + 16) << x << "," << u;
                largest = std::max(largest, v);
                // Noise adds 16 at most, so a pixel brighter than that must lie on a stroke.
                anyStroke = anyStroke || v > shade + 16;
            }
        }
        // The left edge gives 99 and the top row at most 98, because u stays below h. With 40 for
        // the stroke and 16 for noise the sum is 253, which still fits a byte; a wrapped value
        // would turn a bright pixel dark.
        EXPECT_LE(largest, 253);
        EXPECT_TRUE(anyStroke);
    }
}

TEST(Texture, SoftBumpAtGranularityEightStaysInsideThePalette)
{
    for (auto [w, h] : { std::pair{ 140, 25 }, { 400, 60 }, { 5, 3 } }) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const TextureSurfaces s = Make(Params(6, 8), w, h);
        // Flat near t = 0 and steep at the ends: t = 128 gives 128, t = -127 gives -125, as the
        // division drops the fraction towards zero.
        auto cube = [](int t) { return t * t * t / 16384; };
        for (int u = 0; u < h; ++u) {
            for (int x = 0; x < w; ++x) {
                const int bump = (cube(255 * (w - x) / w - 127) + cube(255 * u / h - 127)) * 120 / 128 + 128;
                // The sum can leave the palette: at 400x60 the top left pixel comes to 353.
                // Limiting it to 8..247 before the noise of up to 8 either way keeps the result
                // within 0..255.
                const int clipped = std::clamp(bump, 8, 247);
                const int v = At(s.normal, x, u);
                ASSERT_GE(v, clipped - 8) << x << "," << u;
                ASSERT_LE(v, clipped + 8) << x << "," << u;
            }
        }
    }
}

TEST(Texture, HardBumpBevelsAreWidestAtTheMiddleRow)
{
    struct Case
    {
        int w, bevel;
    };
    // The expected widths fit a sixth of the width, at most 16: 40 gives 6, 60 gives 10, 200 would
    // give 33 and is held at 16, and 5 gives none.
    for (const Case& c : { Case{ 40, 6 }, Case{ 200, 16 }, Case{ 60, 10 }, Case{ 5, 0 } }) {
        SCOPED_TRACE(testing::Message() << "width " << c.w);
        const int h = 30;
        // Granularity 0 makes the noise 0 (or 1 on the rare draw of 32767), so the bevels stand out exactly.
        const TextureSurfaces s = Make(Params(7, 0), c.w, h);
        auto bevelPixels = [&](int u, bool left) {
            int count = 0;
            for (int x = 0; x < c.w; ++x) {
                const int v = At(s.normal, x, u);
                // The plain middle row is 128 or 129, so both limits leave room for the noise.
                // Splitting at half the width keeps the two bevels apart.
                if (left ? (x < c.w / 2 && v > 134) : (x >= c.w / 2 && v < 124))
                    ++count;
            }
            return count;
        };
        const int middle = h / 2; // the middle row's bump value is 128 before noise
        EXPECT_EQ(bevelPixels(middle, true), c.bevel);
        EXPECT_EQ(bevelPixels(middle, false), std::max(0, c.bevel - 1)) << "the right bevel starts one pixel later";
        // The bottom row is the dark end of the bump (3 before noise) and has no bevel on either side.
        for (int x = 0; x < c.w; ++x) {
            EXPECT_GE(At(s.normal, x, 0), 3) << "x " << x;
            EXPECT_LE(At(s.normal, x, 0), 5) << "x " << x;
        }
        if (c.bevel > 0) {
            EXPECT_GE(At(s.normal, 0, middle), 254) << "brightest at the left edge";
            // The right edge stops short of 0: for a bevel of 6 it is 128 / 6 = 21, plus 1 for the
            // rare noise.
            EXPECT_LE(At(s.normal, c.w - 1, middle), 128 / c.bevel + 1) << "darkest at the right edge";
        }
    }
}

TEST(Texture, SizesWithoutATextureLeaveEverySurfaceInvalidAndTheStreamUntouched)
{
    struct Case
    {
        unsigned type;
        int w, h;
    };
    // Covers zero and negative sides, a single row for type 7, and sides above kMaxTextureSide.
    for (const Case& c : { Case{ 0, 0, 10 }, Case{ 1, 10, 0 }, Case{ 8, -3, 10 }, Case{ 7, 40, 1 }, Case{ 8, 32768, 4 },
                           Case{ 2, 4, 40000 } }) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.w << "x" << c.h);
        // The surfaces start out valid, so the check below proves that a refused size clears them
        // and does not leave an old texture behind.
        TextureSurfaces s = Make(Params(0, 8), 6, 6); // valid beforehand
        RandomStream stream;
        EXPECT_FALSE(GenerateTexture(s, c.w, c.h, kMargin, Params(c.type, 8), kColours, stream));
        for (const DibSurface* d : { &s.normal, &s.hover, &s.pressed, &s.disabled, &s.horizontalDots, &s.verticalDots })
            EXPECT_FALSE(d->IsValid());
        // No draw may be spent on a refused size, or the next texture from that stream would come
        // out different.
        EXPECT_EQ(stream.State(), RandomStream::kStartState);
    }
    TextureSurfaces tall;
    RandomStream stream;
    // Two rows are the fewest that type 7 accepts.
    EXPECT_TRUE(GenerateTexture(tall, 40, 2, kMargin, Params(7, 8), kColours, stream));
}

TEST(Texture, EveryTypeAndGranularityIsSafeAtTinyAndExtremeSizes)
{
    // Run under the sanitizers, this catches overflow and out-of-bounds writes in the formulas' corners.
    std::vector<std::pair<int, int>> sizes;
    for (int w : { 1, 2, 3, 7, 64 })
        for (int h : { 1, 2, 3, 7, 64 })
            sizes.emplace_back(w, h);
    // The longest allowed sides are paired with one or two rows or columns, which stretches the
    // formulas without needing huge buffers.
    sizes.insert(sizes.end(), { { kMaxTextureSide, 1 }, { 1, kMaxTextureSide }, { kMaxTextureSide, 2 } });
    for (unsigned type = 0; type <= 9; ++type) {
        for (int g : { 0, 1, 127, 128, 255 }) {
            for (auto [w, h] : sizes) {
                SCOPED_TRACE(testing::Message() << "type " << type << " g " << g << " " << w << "x" << h);
                TextureSurfaces s;
                RandomStream stream;
                // Highlight and tint of 255 go well past 100, the share at which a mix is wholly
                // the added colour.
                const bool made
                    = GenerateTexture(s, w, h, kMargin, Params(type, g, 255, 255, { 1, 2, 3 }), kColours, stream);
                // Of the sizes listed, only a single row with type 7 may be refused.
                ASSERT_EQ(made, !(type == 7 && h < 2));
                if (made) {
                    ASSERT_EQ(s.normal.Width(), w);
                    ASSERT_EQ(s.normal.Height(), h);
                    ASSERT_EQ(s.pressed.Buffer().size(), s.normal.Buffer().size());
                }
            }
        }
    }
}

// Golden digests: every type at a few sizes and parameter sets, each from a fresh stream. The baseline file
// changes only through scripts/regen-texture-digests, whose diff is reviewed.
namespace {

struct DigestCase
{
    unsigned type;
    int w, h, granularity, highlight, tint;
};

std::vector<DigestCase> DigestCases()
{
    // Four cases for each of ten types make 40. No two may share all their fields, since CaseKey
    // serves as the map key and a repeat would overwrite the earlier entry.
    std::vector<DigestCase> cases;
    for (unsigned type = 0; type <= 9; ++type) {
        cases.push_back({ type, 140, 25, 8, 10, 0 });
        cases.push_back({ type, 41, 7, 33, 10, 0 });
        cases.push_back({ type, 400, 60, 8, 10, 0 });
        // Two rows keep type 7 valid. This is the only case with a tint, and its highlight is
        // above 100.
        cases.push_back({ type, 9, 2, 200, 150, 30 });
    }
    return cases;
}

// FNV-1a, 64 bits, over the six surfaces' buffers in a fixed order.
std::string Digest(const TextureSurfaces& s)
{
    // Each byte is mixed in by XOR before the multiplication, which is what makes it the 1a
    // variant. The product wraps at 64 bits, as the hash requires.
    std::uint64_t hash = 14695981039346656037ull;
    for (const DibSurface* d : { &s.normal, &s.hover, &s.pressed, &s.disabled, &s.horizontalDots, &s.verticalDots }) {
        for (std::uint8_t byte : d->Buffer()) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
    }
    // Sixteen hex digits and the closing zero. The format pads with leading zeros, so digests have
    // one length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Baseline lines are found by this exact text, so a change of wording or order here means the
// baseline has to be written anew.
std::string CaseKey(const DigestCase& c)
{
    std::ostringstream key;
    key << "type=" << c.type << " size=" << c.w << "x" << c.h << " granularity=" << c.granularity
        << " highlight=" << c.highlight << " tint=" << c.tint;
    return key.str();
}

} // namespace

TEST(Texture, MatchesTheGoldenDigests)
{
    const std::string baseline = LUMIRRA_FIXTURES_DIR "/textures/digests.txt";
    std::ostringstream actual;
    actual << "# FNV-1a 64 of the normal, hover, pressed, disabled, horizontal and vertical dots buffers.\n"
           << "# Colours: highlight 255,255,255, face 192,192,192, shadow 128,128,128; tint colour 0,128,255;\n"
           << "# focus margin 4; fresh random stream per case. Regenerate with scripts/regen-texture-digests.\n";
    std::map<std::string, std::string> computed;
    for (const DigestCase& c : DigestCases()) {
        const TextureSurfaces s = Make(Params(c.type, c.granularity, c.highlight, c.tint, { 0, 128, 255 }), c.w, c.h);
        computed[CaseKey(c)] = Digest(s);
        actual << CaseKey(c) << " digest=" << computed[CaseKey(c)] << '\n';
    }

    // An empty value counts as unset. In this mode nothing is compared: the file is written and
    // the test ends as skipped, so it cannot pass by checking against its own output.
    if (const char* regen = std::getenv("LUMIRRA_REGEN_TEXTURE_DIGESTS"); regen && *regen) {
        // The temporary stream closes at the end of the statement, so the text has been handed to
        // the file before the message is given.
        std::ofstream(baseline, std::ios::binary | std::ios::trunc) << actual.str();
        GTEST_SKIP() << "wrote " << baseline;
    }

    std::ifstream in(baseline);
    ASSERT_TRUE(in) << "missing " << baseline;
    std::map<std::string, std::string> expected;
    for (std::string line; std::getline(in, line);) {
        const auto at = line.rfind(" digest=");
        if (line.empty() || line[0] == '#' || at == std::string::npos)
            continue;
        // The marker " digest=" is eight characters long. What stands before it is the case key,
        // what follows is the digest.
        expected[line.substr(0, at)] = line.substr(at + 8);
    }
    // Finds baseline entries whose case was dropped from DigestCases, which the loop below would
    // not notice.
    EXPECT_EQ(expected.size(), computed.size()) << "the baseline lists other cases than the test";
    for (const auto& [key, digest] : computed) {
        const auto found = expected.find(key);
        // Has to stop the test here, because the next line reads through found.
        ASSERT_NE(found, expected.end()) << "no baseline for " << key;
        EXPECT_EQ(digest, found->second) << key;
    }
}
