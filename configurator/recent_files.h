#pragma once

#include "configurator/core/recent_list.h"

#include <QString>
#include <QStringList>

// The editor's list of recently used configuration files, newest first, at most kMost of them, kept in the
// user's settings of the configurator (QSettings, INI format, user scope) so every window and every run sees it.
// Paths are kept absolute and native; a path that is already in the list moves to the front (recent_list.h).
namespace recent_files {

inline constexpr int kMost = static_cast<int>(recent_list::kMost);

QStringList Load();
// Puts path at the front and returns the list as stored.
QStringList Add(const QString& path);
// Takes path out and returns the list as stored.
QStringList Remove(const QString& path);

} // namespace recent_files
