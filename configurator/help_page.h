#pragma once

#include <QString>

// Where the configurator's help page lies.
//
// In a build tree and in a folder copied whole onto a disc, the page (and its help-icons/ folder) lies beside the
// program. An installed configurator lies in bin/ and its page in the shared data folder of the same tree
// (share/lumirra/), found relative to the program's folder so that the tree works under any prefix.
namespace help_page {

// The name of the page file.
QString FileName();

// The shared data folder of the tree that programFolder (the configurator's own folder) belongs to, when the
// program is installed: programFolder joined with the relative path from bin/ to share/lumirra/, cleaned.
QString InstalledDataFolder(const QString& programFolder);

// The page to open for programFolder: beside the program when it is there, else in the installed data folder
// when it is there. When neither exists the place beside the program is returned all the same, so that the
// opener names the file it could not find. Native separators.
QString Locate(const QString& programFolder);

} // namespace help_page
