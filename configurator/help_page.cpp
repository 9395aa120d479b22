/*
 * Finds the help page by testing two places on disk, beside the program first and then the
 * installed data folder.
 */
#include "configurator/help_page.h"

#include <QDir>
#include <QFileInfo>

#ifndef LUMIRRA_DATA_FROM_BINDIR
// A build with another layout can define its own path, relative to the program's folder.
#define LUMIRRA_DATA_FROM_BINDIR "../share/lumirra"
#endif

namespace help_page {

QString FileName()
{
    return QStringLiteral("lumirra.htm");
}

QString InstalledDataFolder(const QString& programFolder)
{
    // cleanPath folds the "..", so "/opt/app/bin" gives "/opt/app/share/lumirra".
    return QDir::cleanPath(
        QDir(QDir::fromNativeSeparators(programFolder)).filePath(QStringLiteral(LUMIRRA_DATA_FROM_BINDIR)));
}

QString Locate(const QString& programFolder)
{
    const QString beside = QDir(QDir::fromNativeSeparators(programFolder)).filePath(FileName());
    if (QFileInfo(beside).isFile())
        return QDir::toNativeSeparators(beside);
    const QString installed = QDir(InstalledDataFolder(programFolder)).filePath(FileName());
    if (QFileInfo(installed).isFile())
        return QDir::toNativeSeparators(installed);
    return QDir::toNativeSeparators(beside);
}

} // namespace help_page
