#pragma once

// The small files that make a published folder start by itself: autorun.inf for Windows, the freedesktop
// autostart file for Linux desktops, the disc's icon, and the volume id of its image.

#include <QByteArray>
#include <QString>

namespace disckit {

// The Windows autorun file, CRLF lines:
//   [autorun]
//   open=lumirra.exe
//   icon=lumirra.ico
// Windows cannot run the published Linux shell, so open names the Windows build of the shell, which reads the same
// lumirra.ini when it is placed beside it; the icon is the disc's own file, shown whether or not that build is there.
// Without withIcon the icon line is left out.
QByteArray AutorunInf(bool withIcon);

// The Windows shell that AutorunInf names.
inline constexpr char kWindowsShell[] = "lumirra.exe";

// The freedesktop autostart file ("autorun" at the root of the medium; a desktop asks before running it, from the
// medium's root). A POSIX sh script that starts the shell beside itself, wherever the medium is mounted.
QByteArray AutostartScript();

// The program icon as a Windows .ico holding one PNG image (a form every Windows since Vista reads).
// png is the picture's PNG bytes; empty when png is not a PNG.
QByteArray IcoFromPng(const QByteArray& png);

// A volume id for an ISO 9660 image: capitals, digits and "_" only (the d-characters), at most 32 of them, taken
// from text (letters made capital, anything else a single "_", none at either end). Empty when nothing is left.
QString VolumeIdFrom(const QString& text);

} // namespace disckit
