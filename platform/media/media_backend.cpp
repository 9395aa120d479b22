/*
 * Finds out whether a multimedia plugin can be used by reading the metadata of each candidate and
 * then really loading the first ones that match. The answer for the running program is computed
 * once and kept.
 */
#include "platform/media/media_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>

namespace platform::media {

bool BackendLoads(const QStringList& pluginFolders, const QString& backend)
{
    for (const QString& folder : pluginFolders) {
        const QDir plugins(folder + QStringLiteral("/multimedia"));
        for (const QString& name : plugins.entryList(QDir::Files, QDir::Name)) {
            // Metadata is read without running the plugin's code, so a plugin for another backend
            // is never loaded.
            QPluginLoader loader(plugins.filePath(name));
            const QJsonArray keys
                = loader.metaData().value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            // An empty backend still needs at least one key, since any_of is false for an empty
            // array.
            const bool declared = std::any_of(keys.begin(), keys.end(), [&backend](const QJsonValue& key) {
                return backend.isEmpty() || key.toString().compare(backend, Qt::CaseInsensitive) == 0;
            });
            // Loaded, it stays: Qt Multimedia takes the same file and finds it in memory.
            if (declared && loader.load())
                return true;
        }
    }
    return false;
}

bool BackendAvailable()
{
    static const bool available
        = BackendLoads(QCoreApplication::libraryPaths(), qEnvironmentVariable("QT_MEDIA_BACKEND"));
    return available;
}

} // namespace platform::media
