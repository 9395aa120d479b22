#pragma once

// A picture file loaded once and drawn stretched into any rectangle: the start picture, the pictures of the picture
// buttons and the logo.
//
// The file is read only when it is a regular file no longer than win32::kPictureByteLimit, and decoded by WIC
// (platform/win32/picture_decoder.h) only when its pixels fit in that limit too, so a pipe, a device, a 4 GB file or
// a header claiming 60000 x 60000 pixels cost nothing but the message. The natural size is kept as a HIMETRIC extent
// (hundredths of a millimetre, at 96 pixels per inch) and turned into device pixels with a rounding multiply-divide,
// as MeasureOnDevice and DrawAt do. Drawing stretches with averaging (transparent parts show what lies beneath) and
// keeps the last stretched copy, so repainting at the same size is a plain copy.
//
// Messages, captioned "CPicture Error", through Prompts: "<path> could not be opened: <reason>." when the file
// cannot be opened (or is not a regular file, or a read fails), "Can not allocate enough memory\t" when the file or
// its pixels exceed the limit or drawing fails. A file that is simply not a picture is silent.
//
//     CPicture logo{m_services.prompts, hwnd};
//     logo.LoadFile(folder + logoValue);   // at start-up
//     logo.MeasureOnDevice(dc);
//     DrawLogo(dc, logo, fullScreen ? screenWidth : windowXY.x);   // painting

#include "platform/win32/picture_decoder.h"
#include "platform/win32/win32_services.h"
#include "shell/core/picture_units.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <windows.h>

class CPicture
{
public:
    // messageParent owns the message boxes; may be null.
    explicit CPicture(win32::Prompts& prompts, HWND messageParent = nullptr);
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    void SetMessageParent(HWND parent) { m_messageParent = parent; }

    // Replaces the picture with the file's (path UTF-8). True when a picture was made; Size() is the file's length
    // whenever it could be opened. Width and height are at 96 pixels per inch.
    bool LoadFile(const std::string& path);
    // Builds the picture from a copy of a file's bytes. False, with a message, when the picture would exceed the
    // limit; false without one when the bytes are no picture. Keeps Size() as it was.
    bool LoadFromMemory(std::string_view bytes);
    // Drops the picture: width, height and size become 0.
    void Free();

    // Width and height in the device's pixels (its pixels per inch; 96 for a printer). False, with both 0, when
    // there is no device context or no picture.
    bool MeasureOnDevice(HDC dc);
    // The whole picture stretched into r. False when there is no device context or no picture.
    bool DrawIn(HDC dc, const RECT& r);
    // The whole picture at (x, y), w + device width x magX wide and h + device height x magY high.
    bool DrawAt(HDC dc, int x, int y, int w, int h, int magX, int magY);

    bool IsLoaded() const { return !m_pixels.IsEmpty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::uint64_t Size() const { return m_size; }
    // Hundredths of a millimetre; (0, 0) without a picture.
    SIZE HimetricExtent() const { return m_himetric; }
    // The decoded pixels (for tests).
    const win32::PicturePixels& Pixels() const { return m_pixels; }

    // a x b / c rounded half away from zero; 0 when c is 0.
    static int MulDiv(int a, int b, int c) { return shell::MulDiv(a, b, c); }

private:
    void Fail(const std::string& text) const;
    SIZE DevicePixels(HDC dc) const;
    void DropStretched();

    win32::Prompts& m_prompts;
    HWND m_messageParent;
    win32::PicturePixels m_pixels;
    SIZE m_himetric{};
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_size = 0;
    // The last stretched copy, as a 32-bit DIB section ready for AlphaBlend.
    HBITMAP m_stretched = nullptr;
    SIZE m_stretchedSize{};
};

// The logo's box: 159 x 83 pixels, 177 pixels from the right edge of a window referenceWidth wide, 14 down.
RECT LogoRect(int referenceWidth);
