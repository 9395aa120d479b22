#pragma once

#include "shell/core/dib_surface.h"
#include "shell/core/random_stream.h"

#include <cstdint>

// The procedural button faces: nine patterns over a 256-entry palette that runs from the button shadow colour
// (index 0) through the face colour (near 127) to the button highlight colour (index 255). All arithmetic is
// 32-bit integer with truncating division, and every pixel adds a noise term drawn from the random stream in a
// fixed visiting order, so a texture is a pure function of its inputs and of the stream's state.
//
// Pattern types: 0 (and every value above 8) even noise; 1 diagonal shade; 2 vertical shade; 3 horizontal shade;
// 4 vertical cubic bump; 5 horizontal cubic bump; 6 two-way cubic bump, clipped ("SOFTBUMP"); 7 vertical bump with
// lens-shaped bevels at the left and right edges ("HARDBUMP"); 8 diagonal shade with 200 random strokes ("METAL").

struct TextureRgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const TextureRgb&, const TextureRgb&) = default;
};

// The three 3D colours the palette is built from. On Qt: highlight = QPalette::Light, face = QPalette::Button,
// shadow = QPalette::Dark of the button's palette.
struct TextureColours
{
    TextureRgb highlight;
    TextureRgb face;
    TextureRgb shadow;
};

struct TextureParams
{
    unsigned type = 0;
    std::uint8_t granularity = 0; // noise amplitude: n lies in 0..about 2 x granularity
    std::uint8_t highlight = 0; // percent of the highlight colour blended into the hover and pressed palettes
    std::uint8_t tint = 0; // percent of tintColour blended into the normal palette
    TextureRgb tintColour;
};

// The six prepared surfaces of one button. The hover and pressed faces share the normal face's pixels and
// differ only in their palettes; the disabled face is the normal face. The dots strips are the focus frame:
// horizontalDots is 1 pixel high (top and bottom edge), verticalDots 1 pixel wide (left and right edge), their
// pixels alternate between index 0 and 255 of the unblended palette.
struct TextureSurfaces
{
    DibSurface normal;
    DibSurface hover;
    DibSurface pressed;
    DibSurface disabled;
    DibSurface horizontalDots;
    DibSurface verticalDots;

    void Release();
};

// Largest width or height that gets a texture (the stroke placement of type 8 divides 32767 by it).
inline constexpr int kMaxTextureSide = 32767;

// Rebuilds all six surfaces for a button of width x height with the given focus margin, drawing noise from
// stream. Returns false and leaves every surface invalid, drawing nothing, where the formulas have no texture:
// a width or height below 1 or above kMaxTextureSide, type 7 with a height below 2, or a surface too big to
// allocate. CTextureButton::GenerateTexture is the window-side entry point; it passes RandomStream::Program().
bool GenerateTexture(TextureSurfaces& surfaces, int width, int height, int focusMargin, const TextureParams& params,
                     const TextureColours& colours, RandomStream& stream);
