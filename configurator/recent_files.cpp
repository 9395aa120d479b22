/*
 * Keeps the list in the user's settings and holds no copy between calls: Load, Add and Remove each
 * read the stored entries afresh and have recent_list clean them, and the latter two write the
 * changed list back before returning it. A change made by another window is thus taken up by the
 * next call.
 */
#include "configurator/recent_files.h"

#include "configurator/core/recent_list.h"

#include <QDir>
#include <QSettings>

namespace recent_files {

namespace {

constexpr const char* kKey = "recentFiles";

QSettings Store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Menuforge"),
                     QStringLiteral("menuforge"));
}

// The same file however it was named: native separators, "." and ".." resolved.
QString Normal(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

std::vector<std::string> Stored()
{
    std::vector<std::string> list;
    // The loop keeps the returned QStringList alive by itself, so the temporary settings object
    // may be gone meanwhile. A key not yet stored gives an empty list.
    for (const QString& entry : Store().value(QLatin1String(kKey)).toStringList())
        list.push_back(entry.toStdString());
    return list;
}

QStringList Listed(const std::vector<std::string>& list)
{
    QStringList listed;
    for (const std::string& entry : list)
        listed << QString::fromStdString(entry);
    return listed;
}

QStringList Save(const std::vector<std::string>& list)
{
    const QStringList listed = Listed(list);
    QSettings store = Store();
    store.setValue(QLatin1String(kKey), listed);
    store.sync();
    return listed;
}

} // namespace

QStringList Load()
{
    return Listed(recent_list::Cleaned(Stored()));
}

QStringList Add(const QString& path)
{
    // The path is normalised first, so "/a/./b.ini" goes in as "/a/b.ini" and meets an entry
    // already stored that way.
    return Save(recent_list::Added(recent_list::Cleaned(Stored()), Normal(path).toStdString()));
}

QStringList Remove(const QString& path)
{
    // Taken out first as given, then in normal form, so an entry stored in a form Normal would not
    // produce can be removed too.
    const std::vector<std::string> list = recent_list::Removed(recent_list::Cleaned(Stored()), path.toStdString());
    return Save(recent_list::Removed(list, Normal(path).toStdString()));
}

} // namespace recent_files
