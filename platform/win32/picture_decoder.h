#pragma once

// Pictures decoded by the Windows Imaging Component: JPEG, PNG, GIF, BMP, ICO, TIFF and whatever codecs the system
// adds. A GIF or ICO gives its first image; a JPEG or TIFF is turned the right way up by its orientation tag.
//
// The size a picture claims is checked before a pixel is decoded, so a file that claims 60000 x 60000 pixels costs
// nothing but the refusal.

#include <cstdint>
#include <string_view>
#include <vector>

namespace win32 {

// Largest picture decoded: its pixels as 32-bit colour must fit in this many bytes. Files larger than this are not
// read at all.
inline constexpr std::uint64_t kPictureByteLimit = std::uint64_t{ 256 } << 20;

// 32-bit pixels, premultiplied blue, green, red, alpha, rows top first without padding.
struct PicturePixels
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgra;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

enum class DecodeStatus {
    Ok,
    NotAPicture, // no codec reads it, or it is damaged
    TooLarge, // its pixels would exceed kPictureByteLimit
};

// Decodes a whole picture file held in memory, on the windows' thread (see com_thread.h).
DecodeStatus DecodePicture(std::string_view bytes, PicturePixels& picture);

// The size the header of a PNG, JPEG, GIF, BMP, TIFF or ICO file claims, read without a decoder (some decoders
// allocate the whole picture as soon as they are opened); width and height 0 when the format is another or the
// header is cut short. For an ICO, the largest of its images.
struct ClaimedSize
{
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};
ClaimedSize ClaimedPictureSize(std::string_view bytes);

} // namespace win32
