/*
 * Converts between stored backslash paths and native ones, and finds files whose letter case
 * differs from the stored name. Resolve walks a path one component at a time through
 * MatchComponent and Join; StoredRelative goes the other way, by comparing cleaned absolute paths
 * as text.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform::paths {

QString ToNative(const QString& storedPath)
{
#ifdef Q_OS_WIN
    return storedPath;
#else
    QString native = storedPath;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
#endif
}

QString ToStored(const QString& nativePath)
{
    QString stored = QDir::toNativeSeparators(nativePath);
    // Off Windows the call above changes nothing, so this replacement does the work there.
    stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return stored;
}

namespace {

QString Join(const QString& folder, const QString& name)
{
    // An empty folder keeps the result relative; adding a slash would make it start at the root.
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of folder whose name equals name ignoring case; the name itself when it exists or nothing matches.
QString MatchComponent(const QString& folder, const QString& name)
{
    // The dot names are not in the listing below, and an exact match must win over one that
    // differs in case.
    if (name == QLatin1String(".") || name == QLatin1String("..") || QFileInfo::exists(Join(folder, name)))
        return name;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The listing is sorted, so when several names differ only in case the choice does not depend
    // on directory order.
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString Resolve(const QString& baseFolder, const QString& storedRelativePath)
{
    const QString base = QDir::fromNativeSeparators(baseFolder);
    const QString relative = QDir::fromNativeSeparators(ToNative(storedRelativePath));
#ifdef Q_OS_WIN
    // The file system ignores case already.
    return QDir::toNativeSeparators(Join(base, relative));
#else
    const bool absolute = relative.startsWith(QLatin1Char('/'));
    // An absolute stored path ignores the base folder and starts at the root.
    QString current = absolute ? QStringLiteral("/") : base;
    // Each part is looked up in the folder already corrected: "Soft\Setup.EXE" under /disc becomes
    // /disc/soft, then /disc/soft/setup.exe, if those are the names on disk.
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        current = Join(current, MatchComponent(current, part));
    if (relative.endsWith(QLatin1Char('/')) && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
#endif
}

QString StoredRelative(const QString& baseFolder, const QString& target)
{
    // cleanPath works on the text alone: it removes "." and ".." but does not follow symbolic
    // links.
    const QString base = QDir::cleanPath(QFileInfo(baseFolder).absoluteFilePath());
    const QString path = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    if (path == base)
        return QString();
    // The closing slash keeps /disc2/a from counting as inside /disc.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    if (!path.startsWith(prefix, cs))
        return QString();
    return ToStored(path.mid(prefix.size()));
}

} // namespace platform::paths
