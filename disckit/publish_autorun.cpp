#include "disckit/publish_autorun.h"

#include <QtEndian>

namespace disckit {

QByteArray AutorunInf(bool withIcon)
{
    QByteArray text = QByteArrayLiteral("[autorun]\r\nopen=") + kWindowsShell + QByteArrayLiteral("\r\n");
    if (withIcon)
        text += QByteArrayLiteral("icon=lumirra.ico\r\n");
    return text;
}

QByteArray AutostartScript()
{
    // The desktop starts this from the medium's root; the cd also covers a start from a file manager elsewhere.
    return QByteArrayLiteral("#!/bin/sh\n"
                             "# Starts the disc's menu. The shell finds its libraries in lumirra-lib/ beside it.\n"
                             "cd \"$(dirname \"$0\")\" || exit 1\n"
                             "exec ./lumirra \"$@\"\n");
}

QByteArray IcoFromPng(const QByteArray& png)
{
    static const QByteArray signature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    // The IHDR chunk follows the signature: length (4), type (4), width (4), height (4).
    if (!png.startsWith(signature) || png.size() < 24 || png.mid(12, 4) != "IHDR")
        return {};
    const quint32 width = qFromBigEndian<quint32>(png.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(png.constData() + 20);
    QByteArray ico;
    const auto put16 = [&ico](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        ico.append(bytes, 2);
    };
    const auto put32 = [&ico](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        ico.append(bytes, 4);
    };
    put16(0); // reserved
    put16(1); // type: icon
    put16(1); // one image
    // Sizes of 256 and more are written as 0.
    ico.append(char(width >= 256 ? 0 : width));
    ico.append(char(height >= 256 ? 0 : height));
    ico.append(char(0)); // no palette
    ico.append(char(0)); // reserved
    put16(1); // colour planes
    put16(32); // bits per pixel
    put32(quint32(png.size()));
    put32(6 + 16); // the image follows the header and its one directory entry
    ico.append(png);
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
