#pragma once

// Paths as the configuration holds them and as the file system wants them.
//
// Values keep backslashes as written ("soft\viewer\setup.exe"), whatever the platform. At the file system they
// become native paths, and on a case-sensitive file system every component that does not exist with its exact
// name is looked up case-insensitively, since discs are usually made on Windows where "Setup.EXE" and
// "setup.exe" are one file.

#include <QString>

namespace platform::paths {

// "a\b\c" -> "a/b/c" off Windows; unchanged on Windows.
QString ToNative(const QString& storedPath);

// Native separators -> backslashes, the form values are stored in.
QString ToStored(const QString& nativePath);

// Joins base (a native folder, with or without a trailing separator) and a stored relative path, resolving each
// missing component case-insensitively. Components that cannot be found at all are kept as written, so the
// result names the file the caller would have opened; a trailing separator of the stored path is kept.
QString Resolve(const QString& baseFolder, const QString& storedRelativePath);

// The stored (backslash) form of target relative to baseFolder, or an empty string when target is not inside it.
QString StoredRelative(const QString& baseFolder, const QString& target);

} // namespace platform::paths
