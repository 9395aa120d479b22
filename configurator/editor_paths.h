#pragma once

#include <QString>
#include <optional>

// Path arithmetic of the editor's browse commands. Project paths may be written the Windows way
// ("D:\Disc\") on any platform, so both separators count wherever a path is taken apart.
namespace editor_paths {

// folder with one trailing separator. A folder that already ends in one (a drive root "D:\", "/") is kept;
// otherwise a backslash is added to a path written with backslashes only, the native separator to any other.
QString WithSeparator(const QString& folder);

// The part of path below folder, with forward slashes; nullopt when path does not lie inside folder (letter
// case matters except on Windows).
std::optional<QString> BelowFolder(const QString& folder, const QString& path);

// The directory value of a file chosen inside the project: its folder relative to the project, with
// backslashes and a trailing backslash ("Soft\Tools\"); a file directly in the project gives "\".
QString DirectoryValue(const QString& pathBelowProject);

// Forward slashes turned into backslashes, the form targets and directories are stored in.
QString ToBackslashes(QString path);

} // namespace editor_paths
