#include "configurator/recent_files.h"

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

QStringList Save(QStringList list)
{
    while (list.size() > kMost)
        list.removeLast();
    QSettings store = Store();
    store.setValue(QLatin1String(kKey), list);
    store.sync();
    return list;
}

} // namespace

QStringList Load()
{
    QStringList list;
    // A hand-edited store may hold anything: empty entries and doubles are dropped, the length kept in bounds.
    for (const QString& entry : Store().value(QLatin1String(kKey)).toStringList()) {
        if (!entry.isEmpty() && !list.contains(entry) && list.size() < kMost)
            list << entry;
    }
    return list;
}

QStringList Add(const QString& path)
{
    const QString entry = Normal(path);
    QStringList list = Load();
    list.removeAll(entry);
    list.prepend(entry);
    return Save(list);
}

QStringList Remove(const QString& path)
{
    QStringList list = Load();
    list.removeAll(path);
    list.removeAll(Normal(path));
    return Save(list);
}

} // namespace recent_files
