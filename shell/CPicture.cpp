#include "shell/CPicture.h"

#include "platform/paths.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

namespace {

const std::string kCaption = "CPicture Error";
using shell::kDefaultDpi;
using shell::kHimetricPerInch;

} // namespace

CPicture::CPicture(services::Prompts& prompts, QWidget* messageParent)
    : m_prompts(prompts)
    , m_messageParent(messageParent)
{
}

void CPicture::Fail(const QString& text) const
{
    m_prompts.Message(m_messageParent, text.toStdString(), kCaption, services::Prompts::Buttons::Ok,
                      services::Prompts::Icon::Error);
}

bool CPicture::LoadFile(const QString& path)
{
    // The old picture goes first, so a failed load leaves none rather than the previous one.
    Free();
    const QString resolved = platform::paths::Resolve(QString(), path);
    qint64 size = 0;
    const shell::FileKind kind = FileKindOf(resolved, &size);
    switch (shell::JudgePictureFile(kind, static_cast<quint64>(size))) {
    case shell::FileVerdict::Read:
    // A missing file goes on to open(), whose failure supplies the reason shown in the message.
    case shell::FileVerdict::Missing:
        break;
    case shell::FileVerdict::NotRegular:
        Fail(QStringLiteral("%1 could not be opened: Not a regular file.").arg(path));
        return false;
    case shell::FileVerdict::TooLarge:
        Fail(QStringLiteral("Can not allocate enough memory\t"));
        return false;
    }
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("%1 could not be opened: %2.").arg(path, file.errorString()));
        return false;
    }
    // A file that grew since it was measured is read no further than the limit allows.
    const QByteArray bytes = file.read(qint64(shell::kPictureFileLimit) + 1);
    // Set before the checks below, so Size() is known even when the bytes are then refused or
    // cannot be decoded.
    m_size = file.size();
    // The one extra byte requested tells a file over the limit from one exactly at it.
    if (bytes.size() > qint64(shell::kPictureFileLimit)) {
        Fail(QStringLiteral("Can not allocate enough memory\t"));
        return false;
    }
    if (bytes.isEmpty())
        return false;
    if (!LoadFromMemory(bytes))
        return false;
    m_width = MulDiv(m_himetric.width(), kDefaultDpi, kHimetricPerInch);
    m_height = MulDiv(m_himetric.height(), kDefaultDpi, kHimetricPerInch);
    return true;
}

bool CPicture::LoadFromMemory(const QByteArray& bytes)
{
    // m_size stays untouched, because LoadFile has already set it when it calls here.
    m_image = QImage();
    m_himetric = QSize();
    m_width = m_height = 0;

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // This limit is static in QImageReader, so it applies to the whole process. It also covers
    // formats whose header gives no size, which skip the check below.
    reader.setAllocationLimit(kAllocationLimitMb);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return false;
    // The header's size is known before any pixel is decoded; refuse what cannot fit instead of trying.
    const QSize claimed = reader.size();
    // Four bytes are counted per pixel: 8192 x 8192 is exactly 256 MB and passes. The 64-bit cast
    // keeps a huge claimed size from overflowing int.
    if (claimed.isValid()
        && static_cast<qint64>(claimed.width()) * claimed.height() * 4 > qint64(kAllocationLimitMb) * 1024 * 1024) {
        Fail(QStringLiteral("Can not allocate enough memory\t"));
        return false;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    m_image = std::move(image);
    // At 2540 units per inch, 300 pixels become 7937.5, rounded to 7938; converting back at 96 dpi
    // gives 300 again, and at 144 dpi 450.
    m_himetric = QSize(MulDiv(m_image.width(), kHimetricPerInch, kDefaultDpi),
                       MulDiv(m_image.height(), kHimetricPerInch, kDefaultDpi));
    return true;
}

void CPicture::Free()
{
    m_image = QImage();
    m_himetric = QSize();
    m_width = m_height = 0;
    m_size = 0;
}

QSize CPicture::DevicePixels(const QPaintDevice* device) const
{
    // A printer's own resolution is ignored in favour of 96 dpi, so its pixel counts match the
    // nominal size.
    const bool printer = device->devType() == QInternal::Printer;
    const int dpiX = printer ? kDefaultDpi : device->logicalDpiX();
    const int dpiY = printer ? kDefaultDpi : device->logicalDpiY();
    return QSize(MulDiv(m_himetric.width(), dpiX, kHimetricPerInch),
                 MulDiv(m_himetric.height(), dpiY, kHimetricPerInch));
}

bool CPicture::MeasureOnDevice(const QPaintDevice* device)
{
    if (!device || m_image.isNull()) {
        m_width = m_height = 0;
        return false;
    }
    const QSize pixels = DevicePixels(device);
    m_width = pixels.width();
    m_height = pixels.height();
    return true;
}

bool CPicture::DrawIn(QPainter* painter, const QRect& r) const
{
    if (!painter || !painter->isActive() || m_image.isNull())
        return false;
    painter->drawImage(r, m_image);
    return true;
}

bool CPicture::DrawAt(QPainter* painter, int x, int y, int w, int h, int magX, int magY) const
{
    if (!painter || !painter->isActive() || m_image.isNull())
        return false;
    const QSize device = DevicePixels(painter->device());
    // The magnifications add multiples of the natural size to w and h: 0 leaves the given box,
    // while w = 0 with magX = 2 gives double the natural width.
    return DrawIn(painter, QRect(x, y, w + device.width() * magX, h + device.height() * magY));
}

shell::FileKind FileKindOf(const QString& nativePath, qint64* size)
{
    const QFileInfo info(nativePath);
    // Cleared before the early returns, so the caller reads 0 for anything but a regular file.
    if (size)
        *size = 0;
    if (!info.exists())
        return shell::FileKind::Missing;
    if (info.isDir())
        return shell::FileKind::Folder;
    if (!info.isFile())
        return shell::FileKind::Other;
    if (size)
        *size = info.size();
    return shell::FileKind::Regular;
}

QRect LogoRect(int referenceWidth)
{
    // For a width of 1024 the box starts at x = 847 and leaves 18 pixels free on its right.
    return QRect(referenceWidth - 177, 14, 159, 83);
}

bool DrawLogo(QPainter& painter, const CPicture& logo, int referenceWidth)
{
    const QRect box = LogoRect(referenceWidth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    return logo.DrawAt(&painter, box.x(), box.y(), box.width(), box.height(), 0, 0);
}
