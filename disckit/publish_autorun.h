#pragma once

// The small files that make a published folder start by itself: autorun.inf for Windows, the freedesktop
// autostart file for Linux desktops, the disc's icon, and the volume id of its image.

#include <QByteArray>
#include <QList>
#include <QString>

namespace disckit {

// The Windows autorun file, CRLF lines:
//   [autorun]
//   open=lumirra.exe
//   icon=lumirra.ico
//   label=<the disc's name>
//   action=<what starting it does>
// open names the Windows build of the shell, which reads the same lumirra.ini beside it; the icon is the disc's own
// file, shown whether or not that build is there; label and action are what AutoPlay shows (disckit::AutoPlayTexts).
// Without withIcon the icon line is left out, without a label the label line. Plain ASCII when every text is, else
// UTF-16 with its byte order mark, which Windows reads whatever its code page.
QByteArray AutorunInf(bool withIcon, const QString& label, const QString& action);

// The Windows shell that AutorunInf names.
inline constexpr char kWindowsShell[] = "lumirra.exe";

// The freedesktop autostart file ("autorun" at the root of the medium; a desktop asks before running it, from the
// medium's root). A POSIX sh script that starts the shell beside itself, wherever the medium is mounted, on Qt's
// X11 platform (the only one the disc carries; Xwayland on a Wayland desktop).
//
// Before it starts the shell it checks what it can: that the medium lets programs run, that there is an X11
// display, and that the system's glibc is at least glibcVersion ("2.34"; empty: not checked), the newest the
// disc's files ask for. When the menu cannot start, for those reasons or because the shell itself fails to start
// (a missing library, a crash before its window), the user is told why in English or Russian (by the locale), in
// a dialog through whatever the desktop has (zenity, kdialog, xmessage, notify-send), and always on standard error.
// Exit status: the shell's own; 126 for a medium that runs no programs, 1 for the other checks. The shell's
// standard error goes to a temporary file while it runs and is passed on when it ends. A signal that ends the
// script (the session closing) ends the shell too.
QByteArray AutostartScript(const QString& glibcVersion);

// A Windows .ico holding each picture (PNG bytes) as one image: below 256 pixels uncompressed, 32-bit colour with
// alpha and the 1-bit mask, which every Windows reads; a 256-pixel picture keeps its PNG bytes (Windows Vista on).
// Empty when a picture is no PNG or the list is empty.
QByteArray IcoFromPngs(const QList<QByteArray>& pngs);

// A volume id for an ISO 9660 image: capitals, digits and "_" only (the d-characters), at most 32 of them, taken
// from text (letters made capital, anything else a single "_", none at either end). Empty when nothing is left.
QString VolumeIdFrom(const QString& text);

} // namespace disckit
