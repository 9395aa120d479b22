#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One device-independent bitmap in the Windows DIB memory layout, held in one owned buffer:
//
//   header   the 40-byte bitmap information header (little-endian): size 40, width, height (positive, so the
//            rows are stored bottom-up), 1 plane, bits per pixel, no compression, image size = stride x height,
//            every other field 0;
//   palette  4 bytes per colour (blue, green, red, 0): 2, 16 or 256 entries for 1, 4 or 8 bits per pixel, none
//            for 24;
//   pixels   rows of Stride() bytes (a multiple of 4), the bottom image row first.
//
// The surface is valid once its buffer exists. Palette entries and pixels are zero after Create until set.
// The texture code uses 8 bits per pixel only, where a pixel is one palette index; the pixel operations below
// assume that depth and do nothing on another one.
class DibSurface
{
public:
    static constexpr int kHeaderSize = 40;
    // Largest pixel area Create accepts; a request beyond it fails like an allocation that the system refuses.
    static constexpr std::int64_t kMaxImageBytes = std::int64_t{ 1 } << 28;

    // Depth normalisation of Create: 1 or less -> 1, 2..4 -> 4, 5..8 -> 8, more -> 24.
    static int NormalisedDepth(int bitsPerPixel);
    // ((width x bits + 31) / 32) x 4 for a normalised depth.
    static std::int64_t StrideFor(int width, int bitsPerPixel);

    // Releases the old buffer and builds a new one. False (and the surface invalid) when width or height is not
    // positive or the pixel area would exceed kMaxImageBytes.
    bool Create(int width, int height, int bitsPerPixel);
    // Drops the buffer; the surface is invalid afterwards.
    void Release();
    bool IsValid() const { return !m_buffer.empty(); }

    // Sets one palette entry; ignored when index is not below ColourCount().
    void SetPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        if (index < 0 || index >= m_colours)
            return;
        std::uint8_t* entry = m_buffer.data() + kHeaderSize + std::size_t(index) * 4;
        entry[0] = blue;
        entry[1] = green;
        entry[2] = red;
        entry[3] = 0;
    }
    // Writes one 8-bit pixel, y counted from the top; ignored outside the bitmap.
    void PutIndex(int x, int y, std::uint8_t index)
    {
        if (m_bits == 8 && x >= 0 && y >= 0 && x < m_width && y < m_height)
            RowFromBottom(m_height - 1 - y)[x] = index;
    }
    // Moves every palette entry towards the colour: p = min(percent, 100), each channel becomes
    // (channel x (100 - p) + colour channel x p) / 100. Negative percents count as 0.
    void BlendPalette(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int percent);
    // Re-creates this surface with the other's size and depth and copies its whole buffer; copying an invalid
    // surface leaves this one invalid.
    void CopyFrom(const DibSurface& other);
    // Sets every byte of the pixel area.
    void Fill(std::uint8_t value);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitsPerPixel() const { return m_bits; }
    int Stride() const { return m_stride; }
    int ColourCount() const { return m_colours; }

    // The palette index at (x, y from the top) of an 8-bit surface; 0 outside the bitmap.
    std::uint8_t IndexAt(int x, int y) const
    {
        if (m_bits == 8 && x >= 0 && y >= 0 && x < m_width && y < m_height)
            return RowFromBottom(m_height - 1 - y)[x];
        return 0;
    }
    // Palette entry as 0x00RRGGBB; 0 when index is out of range.
    std::uint32_t PaletteRgb(int index) const;

    // The whole buffer (header, palette, pixels), empty when invalid.
    const std::vector<std::uint8_t>& Buffer() const { return m_buffer; }
    std::size_t PixelOffset() const { return kHeaderSize + std::size_t(m_colours) * 4; }
    // Row u counted from the bottom (u = 0 is the first row in memory). Only for a valid surface.
    std::uint8_t* RowFromBottom(int u) { return m_buffer.data() + PixelOffset() + std::size_t(u) * m_stride; }
    const std::uint8_t* RowFromBottom(int u) const
    {
        return m_buffer.data() + PixelOffset() + std::size_t(u) * m_stride;
    }

    // The surface as a .bmp file: the 14-byte file header followed by the buffer. Empty when invalid.
    std::string ToBmpFile() const;

private:
    std::vector<std::uint8_t> m_buffer;
    int m_width = 0;
    int m_height = 0;
    int m_bits = 0;
    int m_stride = 0;
    int m_colours = 0;
};
