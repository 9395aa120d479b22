#include "shell/core/texture_generator.h"

#include <algorithm>
#include <vector>

namespace {

// t x t x t / 16384 with truncation, the same as dividing by 128 twice.
int Cube(int t)
{
    return t * t * t / 16384;
}

void Store(std::uint8_t& pixel, int value)
{
    pixel = std::uint8_t(value); // palette indices wrap modulo 256
}

// Visits every pixel row by row from the bottom row up, left to right: the order of the buffer.
template <typename PixelFn> void VisitRows(DibSurface& s, PixelFn fn)
{
    for (int u = 0; u < s.Height(); ++u) {
        std::uint8_t* row = s.RowFromBottom(u);
        for (int x = 0; x < s.Width(); ++x)
            fn(row[x], x, u);
    }
}

// Visits every pixel column by column from the left, bottom to top within a column.
template <typename PixelFn> void VisitColumns(DibSurface& s, PixelFn fn)
{
    for (int x = 0; x < s.Width(); ++x) {
        for (int u = 0; u < s.Height(); ++u)
            fn(s.RowFromBottom(u)[x], x, u);
    }
}

TextureRgb PaletteChannelMix(const TextureRgb& a, const TextureRgb& b, int weightB)
{
    auto mix = [weightB](int ca, int cb) { return std::uint8_t((ca * (128 - weightB) + cb * weightB) / 128); };
    return { mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue) };
}

void BuildPalette(DibSurface& s, const TextureColours& colours)
{
    for (int i = 0; i < 128; ++i) {
        const TextureRgb c = PaletteChannelMix(colours.shadow, colours.face, i);
        s.SetPaletteEntry(i, c.red, c.green, c.blue);
    }
    for (int i = 128; i < 256; ++i) {
        const TextureRgb c = PaletteChannelMix(colours.face, colours.highlight, i - 127);
        s.SetPaletteEntry(i, c.red, c.green, c.blue);
    }
}

// The shading terms depend on the column alone or on the row alone: each is computed once per texture, not once
// per pixel.
template <typename TermFn> std::vector<int> PerColumn(int w, TermFn term)
{
    std::vector<int> terms(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        terms[std::size_t(x)] = term(x);
    return terms;
}

template <typename TermFn> std::vector<int> PerRow(int h, TermFn term)
{
    return PerColumn(h, term);
}

// The noise term: a draw divided by divisor. The division is a multiplication by a rounded-up reciprocal,
// exact for every draw (below 2^15) and divisor (below 2^16): the rounding error stays under 1/divisor.
// It draws from a copy of the shared stream, kept where the pixel stores cannot touch it, and hands the
// advanced state back to the shared stream when it goes out of scope.
class Noise
{
public:
    Noise(RandomStream& shared, int divisor)
        : m_shared(shared)
        , m_local(shared)
        , m_reciprocal(((std::uint64_t{ 1 } << 32) + std::uint64_t(divisor) - 1) / std::uint64_t(divisor))
    {
    }
    ~Noise() { m_shared = m_local; }
    Noise(const Noise&) = delete;
    Noise& operator=(const Noise&) = delete;

    int operator()() { return int((std::uint64_t(m_local.Draw()) * m_reciprocal) >> 32); }

private:
    RandomStream& m_shared;
    RandomStream m_local;
    std::uint64_t m_reciprocal;
};

void DrawHardBump(DibSurface& s, int g, RandomStream& stream, int divisor)
{
    Noise noise(stream, divisor);
    const int w = s.Width();
    const int h = s.Height();
    const std::vector<int> bump
        = PerRow(h, [&](int u) { return (Cube(255 * u / h - 127) * (64 - g)) * 2 / 128 + 128 - g; });
    VisitRows(s, [&](std::uint8_t& p, int, int u) { Store(p, bump[std::size_t(u)] + noise()); });

    const int b = std::min(w / 6, 16);
    const int hh = h / 2;
    const int hw = w / 2;
    const std::int64_t q = std::int64_t(h) * h / 4;
    // b is 0 only for widths below 6, where neither bevel test can hold; the tables stay empty then.
    const std::vector<int> darkBevel = PerColumn(b > 0 ? w : 0, [&](int x) { return (w - x) * 128 / b + g; });
    const std::vector<int> brightBevel = PerColumn(b > 0 ? w : 0, [&](int x) { return (255 - g) - x * 128 / b; });
    for (int u = 0; u < h; ++u) {
        // Half-width of the flat middle at this row: the bevels are b wide at the middle row, 0 at the ends.
        const std::int64_t du = u - hh;
        const int n = int(b * du * du / q) - b + hw;
        std::uint8_t* row = s.RowFromBottom(u);
        for (int x = 0; x < w; ++x) {
            const int d = x - hw;
            int value = row[x];
            if (d > n)
                value = darkBevel[std::size_t(x)]; // dark right bevel
            if (n + d < 0)
                value = brightBevel[std::size_t(x)]; // bright left bevel
            Store(row[x], value + noise() - g);
        }
    }
}

void DrawMetal(DibSurface& s, int g, RandomStream& stream, int divisor)
{
    const int w = s.Width();
    const int h = s.Height();
    s.Fill(0);
    for (int stroke = 0; stroke < 200; ++stroke) {
        const int x0 = stream.Draw() / (RandomStream::kMaxDraw / w);
        const int y0 = stream.Draw() / (RandomStream::kMaxDraw / h);
        const int length = stream.Draw() / (RandomStream::kMaxDraw / std::min(w, h));
        const auto c = std::uint8_t(stream.Draw() / 819);
        for (int i = 0; i < length / 2; ++i) {
            if (x0 - i > 0 && y0 + i < h)
                s.PutIndex(x0 - i, y0 + i, c);
            if (x0 + i < w && y0 - i > 0)
                s.PutIndex(w - x0 + i, y0 - i, c);
        }
    }
    Noise noise(stream, divisor); // after the strokes: their draws come first
    const int a8 = (215 - 2 * g) / 2;
    const std::vector<int> across = PerColumn(w, [&](int x) { return a8 * (w - x) / w; });
    const std::vector<int> up = PerRow(h, [&](int u) { return a8 * u / h; });
    VisitRows(
        s, [&](std::uint8_t& p, int x, int u) { Store(p, p + across[std::size_t(x)] + up[std::size_t(u)] + noise()); });
}

void DrawPattern(DibSurface& s, unsigned type, int g, RandomStream& stream)
{
    const int w = s.Width();
    const int h = s.Height();
    const int divisor = RandomStream::kMaxDraw / std::max(1, 2 * g);
    if (type == 7)
        return DrawHardBump(s, g, stream, divisor);
    if (type == 8)
        return DrawMetal(s, g, stream, divisor);
    Noise noise(stream, divisor);
    const int a1 = (255 - 2 * g) / 2;
    const int a2 = 255 - 2 * g;
    // cube(t) scaled by (128 - g) / 128 around the middle of the palette, for t running over the rows or columns.
    const auto bumpUp = [&](int u) { return Cube(255 * u / h - 127) * (128 - g) / 128 + 128 - g; };
    const auto bumpAcross = [&](int x) { return Cube(255 * (w - x) / w - 127) * (128 - g) / 128 + 128 - g; };

    switch (type) {
    case 1: {
        const std::vector<int> across = PerColumn(w, [&](int x) { return a1 * (w - x) / w; });
        const std::vector<int> up = PerRow(h, [&](int u) { return a1 * u / h; });
        VisitRows(
            s, [&](std::uint8_t& p, int x, int u) { Store(p, across[std::size_t(x)] + up[std::size_t(u)] + noise()); });
        break;
    }
    case 2: {
        const std::vector<int> up = PerRow(h, [&](int u) { return a2 * u / h; });
        VisitRows(s, [&](std::uint8_t& p, int, int u) { Store(p, up[std::size_t(u)] + noise()); });
        break;
    }
    case 3: {
        const std::vector<int> across = PerColumn(w, [&](int x) { return a2 * (w - x) / w; });
        VisitColumns(s, [&](std::uint8_t& p, int x, int) { Store(p, across[std::size_t(x)] + noise()); });
        break;
    }
    case 4: {
        const std::vector<int> up = PerRow(h, bumpUp);
        VisitRows(s, [&](std::uint8_t& p, int, int u) { Store(p, up[std::size_t(u)] + noise()); });
        break;
    }
    case 5: {
        const std::vector<int> across = PerColumn(w, bumpAcross);
        VisitColumns(s, [&](std::uint8_t& p, int x, int) { Store(p, across[std::size_t(x)] + noise()); });
        break;
    }
    case 6: {
        const std::vector<int> across = PerColumn(w, [&](int x) { return Cube(255 * (w - x) / w - 127); });
        const std::vector<int> up = PerRow(h, [&](int u) { return Cube(255 * u / h - 127); });
        VisitRows(s, [&](std::uint8_t& p, int x, int u) {
            int v = (across[std::size_t(x)] + up[std::size_t(u)]) * (128 - g) / 128 + 128;
            if (v < g)
                v = g;
            if (v > 255 - g)
                v = 255 - g;
            Store(p, v + noise() - g);
        });
        break;
    }
    default:
        VisitRows(s, [&](std::uint8_t& p, int, int) { Store(p, 128 + noise() - g); });
        break;
    }
}

} // namespace

void TextureSurfaces::Release()
{
    for (DibSurface* s : { &normal, &hover, &pressed, &disabled, &horizontalDots, &verticalDots })
        s->Release();
}

bool GenerateTexture(TextureSurfaces& surfaces, int width, int height, int focusMargin, const TextureParams& params,
                     const TextureColours& colours, RandomStream& stream)
{
    const bool drawable = width >= 1 && height >= 1 && width <= kMaxTextureSide && height <= kMaxTextureSide
        && !(params.type == 7 && height < 2);
    const int m = std::clamp(focusMargin, -32768, 32767); // the margin is a 16-bit value
    if (!drawable || !surfaces.horizontalDots.Create(std::max(1, width - 2 * m - 1), 1, 8)
        || !surfaces.verticalDots.Create(1, std::max(1, height - 2 * m), 8)
        || !surfaces.normal.Create(width, height, 8)) {
        surfaces.Release();
        return false;
    }

    for (DibSurface* s : { &surfaces.normal, &surfaces.horizontalDots, &surfaces.verticalDots })
        BuildPalette(*s, colours);
    surfaces.normal.BlendPalette(params.tintColour.red, params.tintColour.green, params.tintColour.blue, params.tint);

    // Focus dots: index 0 (shadow) on even places, 255 (highlight) on odd ones, counted from the left and from
    // the bottom.
    VisitRows(surfaces.horizontalDots, [](std::uint8_t& p, int x, int) { p = x % 2 ? 255 : 0; });
    VisitRows(surfaces.verticalDots, [](std::uint8_t& p, int, int u) { p = u % 2 ? 255 : 0; });

    DrawPattern(surfaces.normal, params.type, params.granularity, stream);

    surfaces.disabled.CopyFrom(surfaces.normal);
    surfaces.hover.CopyFrom(surfaces.normal);
    surfaces.hover.BlendPalette(colours.highlight.red, colours.highlight.green, colours.highlight.blue,
                                params.highlight);
    surfaces.pressed.CopyFrom(surfaces.hover);
    if (!surfaces.disabled.IsValid() || !surfaces.hover.IsValid() || !surfaces.pressed.IsValid()) {
        surfaces.Release();
        return false;
    }
    return true;
}
