#pragma once

// Where the shells that come with the kit (lumirra, and lumirra.exe for a disc's Windows side) lie: they are no
// commands of their own, so an installed tree keeps them in a folder of their own (lib/menuforge beside bin/), a
// build tree beside the configurator and in shell/, a Windows install beside the programs. The editor's test run
// and publishing look for them in the same places. Paths are UTF-8 (common/core/atomic_file.h).

#include <string>
#include <vector>

// The folders in which the shells that come with the kit are looked for, in this order, each with the separator that
// programFolder (the running program's folder) ends with: programFolder itself (a build tree's configurator folder,
// where the build copies the shell, or a Windows install), the installed tree's folder of the shells (the same
// folder on Windows, and then named once), and the build tree's shell folder seen from cli/ or tests/.
std::vector<std::string> KitShellFolders(const std::string& programFolder);
