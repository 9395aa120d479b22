#pragma once

// What a published disc carries for Windows: the native Windows shell (lumirra.exe) beside the Linux one, its icon
// in the sizes Windows shows a drive with, and the texts Windows' AutoPlay shows for it.

#include <QByteArray>
#include <QList>
#include <QString>

namespace disckit {

// The Windows shell to publish: overridePath when given (an error when it is no Windows program, a regular file
// beginning with "MZ"), else the first Windows program lumirra.exe of KitShellCandidates (publish_runtime.h: where
// the kit's shells lie, installed or in a build tree). Empty,
// without an error, when none is found: the disc then starts its menu on Linux only, and publishing says so.
QString FindWindowsShell(const QString& overridePath, const QString& applicationFolder, QString& error);

// The disc's icon as PNG pictures of 16, 32, 48 and 256 pixels (the program's resources), for lumirra.ico.
QList<QByteArray> DiscIconPngs();

// What AutoPlay shows: the disc's name (label=) and what starting it does (action=), in the disc's language.
struct AutoPlayTexts
{
    QString label; // empty: no label line
    QString action;
};

// From a configuration's bytes: the label is the big title, else the window header (decoded, blanks run together,
// at most 64 characters); the action is Russian when the disc's own texts (titles, header, section names) hold
// Cyrillic letters, English otherwise.
AutoPlayTexts AutoPlayTextsFor(const QByteArray& configuration);

} // namespace disckit
