#include "disckit/publish_autorun.h"

#include <QRegularExpression>
#include <QtEndian>

namespace disckit {

QByteArray AutorunInf(bool withIcon)
{
    QByteArray text = QByteArrayLiteral("[autorun]\r\nopen=") + kWindowsShell + QByteArrayLiteral("\r\n");
    if (withIcon)
        text += QByteArrayLiteral("icon=lumirra.ico\r\n");
    return text;
}

QByteArray AutostartScript(const QString& glibcVersion)
{
    // The version goes into the script as text: digits and dots only, anything else is no version.
    static const QRegularExpression dotted(QStringLiteral(R"(^[0-9]+(\.[0-9]+)*$)"));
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
    script.replace("@GLIBC@", glibc);
    return script;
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
