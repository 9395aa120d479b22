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
