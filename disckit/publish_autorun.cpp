/*
 * Builds in memory the small files that let a medium start by itself, and derives the volume id
 * for its image. The functions are independent of each other: each turns texts, a version or PNG
 * pictures into finished bytes or a string, and writing them out is left to the caller. Input that
 * cannot be used gives no error but less output: an empty icon, a script without its version
 * check, an autorun.inf without the line, or an empty volume id that makes the caller try its next
 * choice.
 */
#include "disckit/publish_autorun.h"

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QtEndian>
#include <algorithm>

namespace disckit {

namespace {

// Icon files are little-endian, so the order is fixed here and does not depend on the machine.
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

// Returns plain ASCII when the whole text allows it, otherwise UTF-16 with a byte order mark.
// Label and action are cleaned first, and a text with nothing left in it loses its key.
QByteArray AutorunInf(bool withIcon, const QString& label, const QString& action)
{
    // One line each: a line break in a text would start a key of its own.
    const auto oneLine = [](QString text) {
        for (QChar& c : text) {
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char(' ');
        }
        // Also trims the ends and joins runs of blanks, so the two spaces made from a CR LF pair
        // become one.
        return text.simplified();
    };
    QString text = QStringLiteral("[autorun]\r\nopen=") + QLatin1String(kWindowsShell) + QStringLiteral("\r\n");
    if (withIcon)
        text += QStringLiteral("icon=lumirra.ico\r\n");
    if (!oneLine(label).isEmpty())
        text += QStringLiteral("label=") + oneLine(label) + QStringLiteral("\r\n");
    if (!oneLine(action).isEmpty())
        text += QStringLiteral("action=") + oneLine(action) + QStringLiteral("\r\n");
    // Tested on the finished text, because the file has one encoding: a single accented letter in
    // the label turns all of it to UTF-16.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toLatin1();
    // The mark FF FE announces the low byte first, the order the loop keeps: U+00E9 becomes E9 00.
    // Characters beyond 16 bits are two QChars in the string and are written as that pair.
    QByteArray wide("\xFF\xFE", 2);
    for (const QChar c : text) {
        wide.append(char(c.unicode() & 0xFF));
        wide.append(char(c.unicode() >> 8));
    }
    return wide;
}

// The script tests the execute bit, DISPLAY and the glibc version in turn before it starts the
// shell. Versions are compared part by part as numbers, so 2.9 is older than 2.31, which a text
// comparison would get wrong. The shell runs in the background so that the script can pass on
// signals; since a trapped signal also ends wait, it waits again until the process is gone.
QByteArray AutostartScript(const QString& glibcVersion)
{
    // The version goes into the script as text: digits and dots only, anything else is no version.
    static const QRegularExpression dotted(QStringLiteral(R"(^[0-9]+(\.[0-9]+)*$)"));
    // "2.36" is kept, while "2.x" or an empty text gives an empty value, with which the script
    // skips its version check.
    const QByteArray glibc = dotted.match(glibcVersion).hasMatch() ? glibcVersion.toLatin1() : QByteArray();
    // The desktop starts this from the medium's root, executed or through sh; the cd also covers a start from a
    // file manager elsewhere. Texts in English and Russian; the dialogs wrap them, xmessage through fold.
    QByteArray script = QByteArrayLiteral(R"script(#!/bin/sh
# Starts the menu of this disc. The shell finds its libraries in lumirra-lib/ beside it. What can be checked
# beforehand is checked here, and when the menu cannot start the user is told why: in a dialog of the desktop's
# (zenity, kdialog, xmessage or notify-send), and on standard error.
cd "$(dirname -- "$0")" || exit 1
glibc_needed=@GLIBC@

case ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} in
ru*) russian=1 ;;
*) russian= ;;
esac

# Prints the English text $1, or the Russian one $2 in a Russian locale.
say() {
    if [ -n "$russian" ]; then printf '%s' "$2"; else printf '%s' "$1"; fi
}

# Tells the user $1: on standard error, and in a dialog when there is a display and a program to show one.
tell() {
    printf '%s\n' "$1" >&2
    title=$(say "Disc menu" "Меню диска")
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || return 0
    if command -v zenity >/dev/null 2>&1; then
        zenity --error --no-markup --width=480 --title="$title" --text="$1"
    elif command -v kdialog >/dev/null 2>&1; then
        kdialog --title "$title" --error "$1"
    elif [ -n "${DISPLAY:-}" ] && command -v xmessage >/dev/null 2>&1; then
        if command -v fold >/dev/null 2>&1; then
            printf '%s\n' "$1" | fold -s -w 72
        else
            printf '%s\n' "$1"
        fi | xmessage -center -title "$title" -xrm '*international: true' -buttons OK:0 -default OK -file -
    elif command -v notify-send >/dev/null 2>&1; then
        notify-send -u critical "$title" "$1"
    fi
    return 0
}

# True when the dotted version $1 is older than $2 (a missing part counts as 0).
older() {
    a=$1
    b=$2
    while [ -n "$a$b" ]; do
        x=${a%%.*}
        y=${b%%.*}
        [ "${x:-0}" -lt "${y:-0}" ] 2>/dev/null && return 0
        [ "${x:-0}" -gt "${y:-0}" ] 2>/dev/null && return 1
        case $a in *.*) a=${a#*.} ;; *) a= ;; esac
        case $b in *.*) b=${b#*.} ;; *) b= ;; esac
    done
    return 1
}

# A medium mounted noexec, or a FAT stick mounted so that its files carry no execute bit, runs no program of its own.
if [ ! -x ./lumirra ]; then
    tell "$(say "This medium was mounted without permission to run programs, so its menu cannot start. Mount it with the exec option, or copy its files to a folder and start lumirra from there." \
        "Этот носитель подключён без права запуска программ, поэтому его меню не может запуститься. Подключите его с параметром exec или скопируйте его файлы в папку и запустите lumirra оттуда.")"
    exit 126
fi

if [ -z "${DISPLAY:-}" ]; then
    tell "$(say "The disc's menu needs an X11 display, and none was found (DISPLAY is not set). Start it in a desktop session; on a Wayland desktop it runs through Xwayland." \
        "Меню диска требует дисплей X11, а он не найден (переменная DISPLAY не задана). Запустите его в графическом сеансе; в сеансе Wayland оно работает через Xwayland.")"
    exit 1
fi

if [ -n "$glibc_needed" ]; then
    glibc_here=$(getconf GNU_LIBC_VERSION 2>/dev/null)
    glibc_here=${glibc_here#glibc }
    if [ -n "$glibc_here" ] && older "$glibc_here" "$glibc_needed"; then
        tell "$(say "The disc's menu needs the GNU C library $glibc_needed or newer, and this system has $glibc_here, so the menu cannot start. Start it on a newer system." \
            "Меню диска требует библиотеку GNU C версии $glibc_needed или новее, а в этой системе версия $glibc_here, поэтому меню не может запуститься. Запустите его в более новой системе.")"
        exit 1
    fi
fi

# The disc carries Qt's X11 platform only.
case ${QT_QPA_PLATFORM:-} in
xcb | xcb:*) ;;
*)
    QT_QPA_PLATFORM=xcb
    export QT_QPA_PLATFORM
    ;;
esac

log=$(mktemp "${TMPDIR:-/tmp}/lumirra-start.XXXXXX" 2>/dev/null) || log=
if [ -n "$log" ]; then
    ./lumirra "$@" 2>"$log" &
else
    ./lumirra "$@" &
fi
shell=$!
# A session that ends this script ends the menu with it.
trap 'kill -TERM "$shell" 2>/dev/null' HUP INT TERM
while :; do
    wait "$shell"
    status=$?
    kill -0 "$shell" 2>/dev/null || break
done
trap - HUP INT TERM
details=
if [ -n "$log" ]; then
    cat "$log" >&2
    details=$(tail -n 8 "$log")
    rm -f "$log"
fi

# 0: the menu ended; 1: the shell told the user itself; 129, 130, 137, 143: it was stopped on purpose.
case $status in
0 | 1 | 129 | 130 | 137 | 143) exit "$status" ;;
esac
case $details in
*"error while loading shared libraries: "*": cannot open shared object file"*)
    library=$(printf '%s\n' "$details" | sed -n 's/.*error while loading shared libraries: \([^:]*\): cannot open.*/\1/p' | head -n 1)
    lead=$(say "The disc's menu could not start: this system lacks the library $library." \
        "Меню диска не запустилось: в этой системе нет библиотеки $library.")
    ;;
*GLIBCXX_* | *CXXABI_*)
    lead=$(say "The disc's menu could not start: this system's C++ library (libstdc++) is older than the one it was built with." \
        "Меню диска не запустилось: библиотека C++ этой системы (libstdc++) более старая, чем та, с которой оно собрано.")
    ;;
*)
    lead=$(say "The disc's menu could not start (exit status $status)." \
        "Меню диска не запустилось (код завершения $status).")
    ;;
esac
if [ -n "$details" ]; then
    tell "$lead

$details"
else
    tell "$lead"
fi
exit "$status"
)script");
    // The placeholder stands unquoted in an assignment, so an empty version leaves glibc_needed=
    // behind, which is valid shell.
    script.replace("@GLIBC@", glibc);
    return script;
}

// Stores pictures below 256 pixels as uncompressed bitmaps and larger ones as the given PNG bytes.
// One unusable picture empties the whole result, and the caller then publishes without an icon.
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
        // Larger pictures are embedded unchanged, so the bytes must really be PNG.
        if (!png.startsWith(signature))
            return {};
        // ARGB32 holds a pixel as one QRgb with colours not multiplied by alpha, which the row
        // casts below rely on. Converting a null picture gives a null one, so a single check after
        // it covers failed decoding.
        const QImage picture = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull())
            return {};
        // One side reaching 256 is enough, since the directory's size bytes hold at most 255.
        if (picture.width() >= 256 || picture.height() >= 256) {
            images.append({ picture.width(), picture.height(), png });
            continue;
        }
        // Uncompressed: the bitmap header with twice the height (colour and mask), colour rows bottom up as blue,
        // green, red, alpha, then the mask rows bottom up, a bit set where the picture is transparent.
        QByteArray image;
        // The header's first field is its own size: 16 bytes up to the bit depth and six zero
        // fields of 4 bytes make 40.
        Put32(image, 40);
        Put32(image, quint32(picture.width()));
        Put32(image, quint32(picture.height() * 2));
        Put16(image, 1);
        Put16(image, 32);
        for (int i = 0; i < 6; ++i)
            Put32(image, 0);
        // From the last row to the first, as a bitmap with positive height is stored. Rows of
        // 4-byte pixels need no padding.
        for (int y = picture.height() - 1; y >= 0; --y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                image.append(char(qBlue(row[x])));
                image.append(char(qGreen(row[x])));
                image.append(char(qRed(row[x])));
                image.append(char(qAlpha(row[x])));
            }
        }
        // Mask rows are padded to whole 32-bit units: 32 pixels take 4 bytes, 48 pixels take ((48
        // + 31) / 32) * 4 = 8.
        const int maskStride = ((picture.width() + 31) / 32) * 4;
        for (int y = picture.height() - 1; y >= 0; --y) {
            QByteArray mask(maskStride, '\0');
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Partly
                // transparent pixels keep a clear bit and rely on their alpha.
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
    // Picture data starts after the 6-byte header and 16 bytes per entry. With two pictures the
    // first lies at 38; if it is 16 x 16 it takes 40 + 1024 + 64 = 1128 bytes, which puts the
    // second at 1166.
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
    // Must follow the order of the directory loop, which worked out the offsets.
    for (const Image& image : images)
        ico.append(image.bytes);
    return ico;
}

// Keeps A to Z and 0 to 9 after upper-casing and turns each run of other characters between them
// into one underscore: "My Disc: 2" becomes MY_DISC_2. A text without such characters gives an
// empty id.
QString VolumeIdFrom(const QString& text)
{
    QString id;
    bool gap = false;
    for (const QChar c : text) {
        const QChar upper = c.toUpper();
        if ((upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
            || (upper >= QLatin1Char('0') && upper <= QLatin1Char('9'))) {
            // The underscore is added when the next kept character arrives, so other characters at
            // the start or the end leave none.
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
    // One pass can add an underscore and a character, taking 31 characters to 33, so the result is
    // cut to 32.
    return id.left(32);
}

} // namespace disckit
