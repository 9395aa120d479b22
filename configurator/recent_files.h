#pragma once

#include <QString>
#include <QStringList>

// The editor's list of recently used configuration files, newest first, at most kMost of them, kept in the
// user's settings of the configurator (QSettings, INI format, user scope) so every window and every run sees it.
// Paths are kept as given (absolute, native); a path that is already in the list moves to the front.
namespace recent_files {

inline constexpr int kMost = 8;

QStringList Load();
// Puts path at the front and returns the list as stored.
QStringList Add(const QString& path);
// Takes path out and returns the list as stored.
QStringList Remove(const QString& path);

} // namespace recent_files
