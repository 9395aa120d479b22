#pragma once

// A picture file loaded once and drawn stretched into any rectangle: the start picture, the pictures of the
// picture buttons and the logo.
//
// Any format Qt's image readers know loads (JPEG, PNG, GIF, BMP, ICO, WebP, ...); a GIF or ICO gives its first
// image. The decoder refuses a picture whose pixels would take more than kAllocationLimitMb, so a file that
// claims 60000 x 60000 pixels costs nothing but the message. The natural size is kept as a HIMETRIC extent
// (hundredths of a millimetre, at 96 pixels per inch) and turned into device pixels with a rounding
// multiply-divide, as MeasureOnDevice and DrawAt do.
//
// Only regular files up to shell::kPictureFileLimit bytes are opened (shell/core/file_guard.h): a folder, pipe or
// device shows "<path> could not be opened: Not a regular file.", a larger file the memory message, and neither
// is read. Failures are shown through Prompts with the caption "CPicture Error"; a file that is simply not a
// picture is silent. Usage (logo of the main window):
//
//     CPicture m_logo{m_sessionServices.prompts, this};
//     m_logo.LoadFile(folder + logoValue);   // at start-up
//     m_logo.MeasureOnDevice(this);
//     // paintEvent, with the logo configured and the window not minimised:
//     DrawLogo(painter, m_logo, fullScreen ? screenWidth : windowXY.x);

#include "platform/core/services.h"
#include "shell/core/file_guard.h"
#include "shell/core/picture_units.h"

#include <QImage>
#include <QRect>

class QPaintDevice;
class QPainter;
class QWidget;

class CPicture
{
public:
    static constexpr int kAllocationLimitMb = 256;

    // messageParent owns the message boxes (the application's main window); may be null.
    explicit CPicture(services::Prompts& prompts, QWidget* messageParent = nullptr);

    // Replaces the picture with the file's. path may keep backslashes; it is resolved through platform/paths.
    // A file that cannot be opened shows its error ("CPicture Error"); true when a picture was made. Size() is
    // the file's length whenever it could be opened. Width and height are at 96 pixels per inch.
    bool LoadFile(const QString& path);
    // Builds the picture from a copy of a file's bytes. False, with a message, when the picture would exceed
    // the allocation limit; false without one when the bytes are no picture. Keeps Size() as it was.
    bool LoadFromMemory(const QByteArray& bytes);
    // Drops the picture: width, height and size become 0.
    void Free();

    // Width and height in the device's pixels (its logical dots per inch; 96 for a printer). False, with both
    // 0, when there is no device or no picture.
    bool MeasureOnDevice(const QPaintDevice* device);
    // The whole picture stretched into r. False when there is no painter, no active painter or no picture.
    bool DrawIn(QPainter* painter, const QRect& r) const;
    // The whole picture at (x, y), w + device width x magX wide and h + device height x magY high, the device
    // sizes taken at the painter's device resolution.
    bool DrawAt(QPainter* painter, int x, int y, int w, int h, int magX, int magY) const;

    bool IsLoaded() const { return !m_image.isNull(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    qint64 Size() const { return m_size; }
    // Hundredths of a millimetre; (0, 0) without a picture.
    QSize HimetricExtent() const { return m_himetric; }

    // a × b ÷ c rounded half away from zero; 0 when c is 0.
    static int MulDiv(int a, int b, int c) { return shell::MulDiv(a, b, c); }

private:
    void Fail(const QString& text) const;
    QSize DevicePixels(const QPaintDevice* device) const;

    services::Prompts& m_prompts;
    QWidget* m_messageParent;
    QImage m_image;
    QSize m_himetric;
    int m_width = 0;
    int m_height = 0;
    qint64 m_size = 0;
};

// What the file system says of a native path (links followed), and its size when it is a regular file.
shell::FileKind FileKindOf(const QString& nativePath, qint64* size = nullptr);

// The logo's box: 159 x 83 pixels, 177 pixels from the right edge of a window referenceWidth wide, 14 down.
QRect LogoRect(int referenceWidth);
// Draws the logo stretched into LogoRect(referenceWidth); referenceWidth is the screen width in full-screen mode
// and the configured window width otherwise. False when nothing was drawn.
bool DrawLogo(QPainter& painter, const CPicture& logo, int referenceWidth);
