/*
 * Builds and edits a bitmap held as one contiguous buffer of header, palette and pixels, so that
 * the whole image can be copied or written out as a block. Create sizes the buffer and writes the
 * header; the other operations find palette and pixels from the colour count, and do nothing or
 * return an empty result while the buffer is empty. Release sets the size fields back to 0 along
 * with the buffer.
 */
#include "shell/core/dib_surface.h"

#include <algorithm>
#include <cstring>

namespace {

// Writing byte by byte gives little-endian order on any host and needs no alignment of the
// address.
void PutLe16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
}

void PutLe32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(value >> (8 * i));
}

} // namespace

int DibSurface::NormalisedDepth(int bitsPerPixel)
{
    if (bitsPerPixel <= 1)
        return 1;
    if (bitsPerPixel <= 4)
        return 4;
    if (bitsPerPixel <= 8)
        return 8;
    return 24;
}

std::int64_t DibSurface::StrideFor(int width, int bitsPerPixel)
{
    // Rounds the row up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 =
    // 4 units, so 16 bytes. The 64-bit product keeps a large width from overflowing int.
    return ((std::int64_t(width) * bitsPerPixel + 31) / 32) * 4;
}

bool DibSurface::Create(int width, int height, int bitsPerPixel)
{
    const int bits = NormalisedDepth(bitsPerPixel);
    const std::int64_t stride = width > 0 ? StrideFor(width, bits) : 0;
    const std::int64_t imageBytes = stride * std::max(height, 0);
    // A refused size also drops the previous image, so the caller must not expect the old content
    // after false.
    if (width <= 0 || height <= 0 || imageBytes > kMaxImageBytes) {
        Release();
        return false;
    }
    const int colours = bits == 24 ? 0 : 1 << bits;

    // A new buffer in content; its memory is reused when it is large enough, so rebuilding the faces of a
    // button at the same size allocates nothing.
    m_buffer.assign(kHeaderSize + std::size_t(colours) * 4 + std::size_t(imageBytes), 0);
    m_width = width;
    m_height = height;
    m_bits = bits;
    m_stride = int(stride);
    m_colours = colours;

    std::uint8_t* header = m_buffer.data();
    PutLe32(header + 0, kHeaderSize);
    PutLe32(header + 4, std::uint32_t(width));
    PutLe32(header + 8, std::uint32_t(height));
    PutLe16(header + 12, 1);
    PutLe16(header + 14, std::uint32_t(bits));
    // Offset 16 is the compression (0, none); 20 the image size; the resolution and colour counts stay 0.
    PutLe32(header + 20, std::uint32_t(imageBytes));
    return true;
}

void DibSurface::Release()
{
    m_buffer.clear();
    // clear alone would keep the capacity; this asks for the memory to be given back.
    m_buffer.shrink_to_fit();
    m_width = m_height = m_bits = m_stride = m_colours = 0;
}

std::uint32_t DibSurface::PaletteRgb(int index) const
{
    if (!IsValid() || index < 0 || index >= m_colours)
        return 0;
    const std::uint8_t* entry = m_buffer.data() + kHeaderSize + std::size_t(index) * 4;
    return std::uint32_t(entry[2]) << 16 | std::uint32_t(entry[1]) << 8 | entry[0];
}

void DibSurface::BlendPalette(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int percent)
{
    if (!IsValid())
        return;
    const int p = std::clamp(percent, 0, 100);
    if (p == 0)
        return; // every channel stays as it is
    const int target[3] = { blue, green, red }; // palette entries are stored blue first
    std::uint8_t* entry = m_buffer.data() + kHeaderSize;
    for (int i = 0; i < m_colours; ++i, entry += 4) {
        // With p = 25, a channel of 200 moving towards 100 becomes (200 x 75 + 100 x 25) / 100 =
        // 175; fractions are dropped. The fourth byte of the entry is left alone.
        for (int c = 0; c < 3; ++c)
            entry[c] = std::uint8_t((entry[c] * (100 - p) + target[c] * p) / 100);
    }
}

void DibSurface::CopyFrom(const DibSurface& other)
{
    // Create would zero the buffer before it could be copied onto itself.
    if (this == &other)
        return;
    if (!other.IsValid() || !Create(other.m_width, other.m_height, other.m_bits)) {
        Release();
        return;
    }
    // Equal width, height and depth give buffers of equal size, so this copy fits exactly.
    std::memcpy(m_buffer.data(), other.m_buffer.data(), m_buffer.size());
}

void DibSurface::Fill(std::uint8_t value)
{
    if (!IsValid())
        return;
    // Row padding is filled too, while header and palette stay as they are.
    std::fill(m_buffer.begin() + std::ptrdiff_t(PixelOffset()), m_buffer.end(), value);
}

std::string DibSurface::ToBmpFile() const
{
    if (!IsValid())
        return {};
    std::string file(14 + m_buffer.size(), '\0');
    auto* bytes = reinterpret_cast<std::uint8_t*>(file.data());
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLe32(bytes + 2, std::uint32_t(file.size()));
    // Offsets 6 and 8 are two reserved 16-bit fields, 0.
    PutLe32(bytes + 10, std::uint32_t(14 + PixelOffset()));
    std::memcpy(bytes + 14, m_buffer.data(), m_buffer.size());
    return file;
}
