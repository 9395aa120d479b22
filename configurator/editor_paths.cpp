/*
 * Joins, compares and splits paths as plain text, without touching the disk. BelowFolder yields a
 * forward-slash remainder, which DirectoryValue then cuts at its last slash.
 */
#include "configurator/editor_paths.h"

#include <QDir>

namespace editor_paths {

QString WithSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    const bool windowsStyle = folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/'));
    return folder + (windowsStyle ? QLatin1Char('\\') : QDir::separator());
}

std::optional<QString> BelowFolder(const QString& folder, const QString& path)
{
    // The closing separator keeps "D:\Disc2\a.exe" from passing as a file inside "D:\Disc". An
    // empty folder stays empty and is refused below.
    QString base = WithSeparator(folder);
    QString full = path;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    full.replace(QLatin1Char('\\'), QLatin1Char('/'));
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    if (base.isEmpty() || !full.startsWith(base, cs))
        return std::nullopt;
    return full.mid(base.size());
}

QString DirectoryValue(const QString& pathBelowProject)
{
    // Only forward slashes are searched for, so pass BelowFolder's result: "Soft/Tools/a.exe" is
    // cut to "Soft/Tools" and returned as "Soft\Tools\".
    const int lastSlash = pathBelowProject.lastIndexOf(QLatin1Char('/'));
    if (lastSlash < 0)
        return QStringLiteral("\\");
    return ToBackslashes(pathBelowProject.left(lastSlash)) + QLatin1Char('\\');
}

QString ToBackslashes(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace editor_paths
