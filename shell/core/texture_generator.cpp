#include "shell/core/texture_generator.h"

#include <algorithm>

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

void DrawHardBump(DibSurface& s, int g, const auto& noise)
{
    const int w = s.Width();
    const int h = s.Height();
    VisitRows(s, [&](std::uint8_t& p, int, int u) {
        const int t = 255 * u / h - 127;
        const int v = (Cube(t) * (64 - g)) * 2 / 128 + 128;
        Store(p, v + noise() - g);
    });

    const int b = std::min(w / 6, 16);
    const int hh = h / 2;
    const int hw = w / 2;
    const std::int64_t q = std::int64_t(h) * h / 4;
    for (int u = 0; u < h; ++u) {
        // Half-width of the flat middle at this row: the bevels are b wide at the middle row, 0 at the ends.
        const std::int64_t du = u - hh;
        const int n = int(b * du * du / q) - b + hw;
        std::uint8_t* row = s.RowFromBottom(u);
        for (int x = 0; x < w; ++x) {
            const int d = x - hw;
            int value = row[x];
            // b is 0 only for widths below 6, where neither bevel test can hold.
            if (d > n)
                value = (w - x) * 128 / b + g; // dark right bevel
            if (n + d < 0)
                value = (255 - g) - x * 128 / b; // bright left bevel
            Store(row[x], value + noise() - g);
        }
    }
}

void DrawMetal(DibSurface& s, int g, RandomStream& stream, const auto& noise)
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
    const int a8 = (215 - 2 * g) / 2;
    VisitRows(s, [&](std::uint8_t& p, int x, int u) { Store(p, p + a8 * (w - x) / w + a8 * u / h + noise()); });
}

void DrawPattern(DibSurface& s, unsigned type, int g, RandomStream& stream)
{
    const int w = s.Width();
    const int h = s.Height();
    const int divisor = RandomStream::kMaxDraw / std::max(1, 2 * g);
    const auto noise = [&stream, divisor] { return stream.Draw() / divisor; };
    const int a1 = (255 - 2 * g) / 2;
    const int a2 = 255 - 2 * g;

    switch (type) {
    case 1:
        VisitRows(s, [&](std::uint8_t& p, int x, int u) { Store(p, a1 * (w - x) / w + a1 * u / h + noise()); });
        break;
    case 2:
        VisitRows(s, [&](std::uint8_t& p, int, int u) { Store(p, a2 * u / h + noise()); });
        break;
    case 3:
        VisitColumns(s, [&](std::uint8_t& p, int x, int) { Store(p, a2 * (w - x) / w + noise()); });
        break;
    case 4:
        VisitRows(s, [&](std::uint8_t& p, int, int u) {
            const int t = 255 * u / h - 127;
            Store(p, Cube(t) * (128 - g) / 128 + 128 + noise() - g);
        });
        break;
    case 5:
        VisitColumns(s, [&](std::uint8_t& p, int x, int) {
            const int t = 255 * (w - x) / w - 127;
            Store(p, Cube(t) * (128 - g) / 128 + 128 + noise() - g);
        });
        break;
    case 6:
        VisitRows(s, [&](std::uint8_t& p, int x, int u) {
            const int ty = 255 * u / h - 127;
            const int tx = 255 * (w - x) / w - 127;
            int v = (Cube(tx) + Cube(ty)) * (128 - g) / 128 + 128;
            if (v < g)
                v = g;
            if (v > 255 - g)
                v = 255 - g;
            Store(p, v + noise() - g);
        });
        break;
    case 7:
        DrawHardBump(s, g, noise);
        break;
    case 8:
        DrawMetal(s, g, stream, noise);
        break;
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
    surfaces.Release();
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
