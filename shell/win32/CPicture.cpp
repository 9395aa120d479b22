/*
 * Decodes a picture file into 32-bit pixels and paints them scaled, through a cached bitmap.
 * LoadFile reads the bytes and hands them to LoadFromMemory, which decodes them and derives the
 * HIMETRIC extent; MeasureOnDevice and DrawAt turn that extent into the pixels of a given device.
 * DrawAt ends in DrawIn, which rescales when the target size differs from the cached copy's. The
 * cache records its size but not its picture, so code that replaces or drops m_pixels must also
 * call DropStretched.
 */
#include "shell/win32/CPicture.h"

#include "platform/win32/picture_scale.h"
#include "shell/win32/disc_files.h"

#include <cstring>

namespace {

const std::string kCaption = "CPicture Error";
const std::string kNoMemory = "Can not allocate enough memory\t";
using shell::kDefaultDpi;
using shell::kHimetricPerInch;

} // namespace

CPicture::CPicture(win32::Prompts& prompts, HWND messageParent)
    : m_prompts(prompts)
    , m_messageParent(messageParent)
{
}

CPicture::~CPicture()
{
    DropStretched();
}

void CPicture::Fail(const std::string& text) const
{
    m_prompts.Message(m_messageParent, text, kCaption, win32::Prompts::Buttons::Ok, win32::Prompts::Icon::Error);
}

void CPicture::DropStretched()
{
    if (m_stretched != nullptr)
        DeleteObject(m_stretched);
    m_stretched = nullptr;
    m_stretchedSize = {};
}

bool CPicture::LoadFile(const std::string& path)
{
    Free();
    const win32::FileRead read = win32::ReadPictureFile(path);
    switch (read.status) {
    case win32::FileRead::Status::CannotOpen:
    case win32::FileRead::Status::NotRegular:
        Fail(path + " could not be opened: " + read.reason + ".");
        return false;
    case win32::FileRead::Status::ReadError:
        // The length is recorded although loading fails, so Size() can be nonzero without a
        // picture.
        m_size = read.size;
        Fail(path + " could not be read: " + read.reason + ".");
        return false;
    case win32::FileRead::Status::TooLarge:
        m_size = read.size;
        Fail(kNoMemory);
        return false;
    case win32::FileRead::Status::Ok:
        break;
    }
    m_size = read.size;
    if (read.bytes.empty() || !LoadFromMemory(read.bytes))
        return false;
    // The extent goes back to pixels at 96 per inch: a width of 100 was stored as 100 x 2540 / 96
    // = 2646 and returns as 2646 x 96 / 2540 = 100.
    m_width = MulDiv(m_himetric.cx, kDefaultDpi, kHimetricPerInch);
    m_height = MulDiv(m_himetric.cy, kDefaultDpi, kHimetricPerInch);
    return true;
}

bool CPicture::LoadFromMemory(std::string_view bytes)
{
    // The old picture goes before decoding, so a failed decode leaves nothing loaded. Width and
    // height stay 0 even after success, until LoadFile or MeasureOnDevice sets them.
    m_pixels = win32::PicturePixels{};
    m_himetric = {};
    m_width = m_height = 0;
    DropStretched();
    win32::PicturePixels decoded;
    switch (win32::DecodePicture(bytes, decoded)) {
    case win32::DecodeStatus::TooLarge:
        Fail(kNoMemory);
        return false;
    case win32::DecodeStatus::NotAPicture:
        return false;
    case win32::DecodeStatus::Ok:
        break;
    }
    m_pixels = std::move(decoded);
    m_himetric = { MulDiv(m_pixels.width, kHimetricPerInch, kDefaultDpi),
                   MulDiv(m_pixels.height, kHimetricPerInch, kDefaultDpi) };
    return true;
}

void CPicture::Free()
{
    m_pixels = win32::PicturePixels{};
    m_himetric = {};
    m_width = m_height = 0;
    m_size = 0;
    DropStretched();
}

SIZE CPicture::DevicePixels(HDC dc) const
{
    // An extent of 2540 gives 120 pixels on a screen of 120 pixels per inch, but 96 on a raster
    // printer, whose own resolution is ignored.
    const bool printer = GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER;
    const int dpiX = printer ? kDefaultDpi : GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = printer ? kDefaultDpi : GetDeviceCaps(dc, LOGPIXELSY);
    return { MulDiv(m_himetric.cx, dpiX, kHimetricPerInch), MulDiv(m_himetric.cy, dpiY, kHimetricPerInch) };
}

bool CPicture::MeasureOnDevice(HDC dc)
{
    if (dc == nullptr || !IsLoaded()) {
        m_width = m_height = 0;
        return false;
    }
    const SIZE pixels = DevicePixels(dc);
    m_width = pixels.cx;
    m_height = pixels.cy;
    return true;
}

bool CPicture::DrawIn(HDC dc, const RECT& r)
{
    if (dc == nullptr || !IsLoaded())
        return false;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // An empty or inverted rectangle counts as drawn, so it raises no message.
    if (w <= 0 || h <= 0)
        return true;
    // Widening before the multiplication keeps large sizes from wrapping, and the check comes
    // before anything is scaled or allocated.
    if (std::uint64_t(w) * std::uint64_t(h) * 4 > win32::kPictureByteLimit) {
        Fail(kNoMemory);
        return false;
    }
    if (m_stretched == nullptr || m_stretchedSize.cx != w || m_stretchedSize.cy != h) {
        DropStretched();
        const win32::PicturePixels scaled
            = (w == m_pixels.width && h == m_pixels.height) ? m_pixels : win32::ScalePicture(m_pixels, w, h);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h; // top row first, as the pixels are
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The copy below writes scaled.bgra.size() bytes, so that must equal what the section
        // holds: 4 bytes per pixel, rows without padding.
        if (bitmap == nullptr || bits == nullptr || scaled.bgra.size() != std::size_t(w) * h * 4) {
            if (bitmap)
                DeleteObject(bitmap);
            Fail(kNoMemory);
            return false;
        }
        std::memcpy(bits, scaled.bgra.data(), scaled.bgra.size());
        m_stretched = bitmap;
        m_stretchedSize = { w, h };
    }
    const HDC source = CreateCompatibleDC(dc);
    if (source == nullptr) {
        Fail(kNoMemory);
        return false;
    }
    const HGDIOBJ old = SelectObject(source, m_stretched);
    // AC_SRC_ALPHA uses each pixel's own alpha and expects colours already multiplied by it; the
    // 255 adds no further fading.
    const BLENDFUNCTION blend{ AC_SRC_OVER, 0, 255, AC_SRC_ALPHA };
    const BOOL drawn = AlphaBlend(dc, r.left, r.top, w, h, source, 0, 0, w, h, blend);
    // GDI does not delete a bitmap that is still selected, so m_stretched is taken out before the
    // device context goes.
    SelectObject(source, old);
    DeleteDC(source);
    if (!drawn) {
        Fail(kNoMemory);
        return false;
    }
    return true;
}

bool CPicture::DrawAt(HDC dc, int x, int y, int w, int h, int magX, int magY)
{
    if (dc == nullptr || !IsLoaded())
        return false;
    const SIZE device = DevicePixels(dc);
    // The margins add to the magnified size: w 0 with magX 1 gives the natural width, w 200 with
    // magX 0 gives exactly 200.
    const RECT r{ x, y, x + w + device.cx * magX, y + h + device.cy * magY };
    return DrawIn(dc, r);
}

RECT LogoRect(int referenceWidth)
{
    // A width of 1024 gives left 847, top 14, right 1006 and bottom 97.
    return { referenceWidth - 177, 14, referenceWidth - 177 + 159, 14 + 83 };
}
