#include "disckit/publish_autorun.h"

#include <QImage>
#include <QString>
#include <QtEndian>
#include <algorithm>

namespace disckit {

namespace {

void Put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray AutorunInf(bool withIcon, const QString& label, const QString& action)
{
    // One line each: a line break in a text would start a key of its own.
    const auto oneLine = [](QString text) {
        for (QChar& c : text) {
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char(' ');
        }
        return text.simplified();
    };
    QString text = QStringLiteral("[autorun]\r\nopen=") + QLatin1String(kWindowsShell) + QStringLiteral("\r\n");
    if (withIcon)
        text += QStringLiteral("icon=lumirra.ico\r\n");
    if (!oneLine(label).isEmpty())
        text += QStringLiteral("label=") + oneLine(label) + QStringLiteral("\r\n");
    if (!oneLine(action).isEmpty())
        text += QStringLiteral("action=") + oneLine(action) + QStringLiteral("\r\n");
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toLatin1();
    QByteArray wide("\xFF\xFE", 2);
    for (const QChar c : text) {
        wide.append(char(c.unicode() & 0xFF));
        wide.append(char(c.unicode() >> 8));
    }
    return wide;
}

QByteArray AutostartScript()
{
    // The desktop starts this from the medium's root, executed or through sh; the cd also covers a start from a
    // file manager elsewhere. A medium mounted noexec, or a FAT stick mounted so that its files carry no execute
    // bit, can run no program of its own at all: the author's user then gets told why instead of nothing.
    return QByteArrayLiteral(
        "#!/bin/sh\n"
        "# Starts the disc's menu. The shell finds its libraries in lumirra-lib/ beside it.\n"
        "cd \"$(dirname -- \"$0\")\" || exit 1\n"
        "if [ ! -x ./lumirra ]; then\n"
        "    message=\"This medium was mounted without permission to run programs, so its menu cannot start. \"\\\n"
        "\"Mount it with the exec option, or copy its files to a folder and start lumirra from there.\"\n"
        "    echo \"$message\" >&2\n"
        "    if command -v notify-send >/dev/null 2>&1; then\n"
        "        notify-send Lumirra \"$message\"\n"
        "    elif command -v xmessage >/dev/null 2>&1; then\n"
        "        xmessage -center \"$message\"\n"
        "    fi\n"
        "    exit 126\n"
        "fi\n"
        "exec ./lumirra \"$@\"\n");
}

QByteArray IcoFromPngs(const QList<QByteArray>& pngs)
{
    static const QByteArray signature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    struct Image
    {
        int width;
        int height;
        QByteArray bytes;
    };
    QList<Image> images;
    for (const QByteArray& png : pngs) {
        if (!png.startsWith(signature))
            return {};
        const QImage picture = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull())
            return {};
        if (picture.width() >= 256 || picture.height() >= 256) {
            images.append({ picture.width(), picture.height(), png });
            continue;
        }
        // Uncompressed: the bitmap header with twice the height (colour and mask), colour rows bottom up as blue,
        // green, red, alpha, then the mask rows bottom up, a bit set where the picture is transparent.
        QByteArray image;
        Put32(image, 40);
        Put32(image, quint32(picture.width()));
        Put32(image, quint32(picture.height() * 2));
        Put16(image, 1);
        Put16(image, 32);
        for (int i = 0; i < 6; ++i)
            Put32(image, 0);
        for (int y = picture.height() - 1; y >= 0; --y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                image.append(char(qBlue(row[x])));
                image.append(char(qGreen(row[x])));
                image.append(char(qRed(row[x])));
                image.append(char(qAlpha(row[x])));
            }
        }
        const int maskStride = ((picture.width() + 31) / 32) * 4;
        for (int y = picture.height() - 1; y >= 0; --y) {
            QByteArray mask(maskStride, '\0');
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(row[x]) == 0)
                    mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
            }
            image.append(mask);
        }
        images.append({ picture.width(), picture.height(), image });
    }
    if (images.isEmpty())
        return {};

    QByteArray ico;
    Put16(ico, 0); // reserved
    Put16(ico, 1); // type: icon
    Put16(ico, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (const Image& image : images) {
        // Sizes of 256 and more are written as 0.
        ico.append(char(image.width >= 256 ? 0 : image.width));
        ico.append(char(image.height >= 256 ? 0 : image.height));
        ico.append(char(0)); // no palette
        ico.append(char(0)); // reserved
        Put16(ico, 1); // colour planes
        Put16(ico, 32); // bits per pixel
        Put32(ico, quint32(image.bytes.size()));
        Put32(ico, offset);
        offset += quint32(image.bytes.size());
    }
    for (const Image& image : images)
        ico.append(image.bytes);
    return ico;
}

QString VolumeIdFrom(const QString& text)
{
    QString id;
    bool gap = false;
    for (const QChar c : text) {
        const QChar upper = c.toUpper();
        if ((upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
            || (upper >= QLatin1Char('0') && upper <= QLatin1Char('9'))) {
            if (gap && !id.isEmpty())
                id += QLatin1Char('_');
            gap = false;
            id += upper;
        } else {
            gap = true;
        }
        if (id.size() >= 32)
            break;
    }
    return id.left(32);
}

} // namespace disckit
