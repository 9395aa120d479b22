#pragma once

// What a published shell needs beside it to run on a machine without Qt: the libraries the dynamic loader
// resolves for it and for the Qt plugins it loads, minus those that must come from the target system.
//
// Linux only (ELF, ldd). The published shell finds the copies through its DT_RPATH $ORIGIN/lumirra-lib (set by
// shell/CMakeLists.txt), and Qt finds the plugins through a qt.conf beside the shell.

#include <QList>
#include <QString>
#include <QStringList>

namespace disckit {

// The folder beside the published shell that holds its libraries, and its plugins under plugins/<category>/.
inline constexpr char kLibraryFolder[] = "lumirra-lib";

// One file to copy: source is the resolved file on this machine, target the path inside the library folder
// ("libQt6Core.so.6", "plugins/platforms/libqxcb.so").
struct RuntimeFile
{
    QString source;
    QString target;
};

// One line of ldd's answer: soname and the path it resolves to (empty when "not found").
struct LoadedLibrary
{
    QString soname;
    QString path;
};

// The shell to publish: overridePath when given (an error when it is not an executable file), else `lumirra` in
// applicationFolder (an installed bin/ or the configurator's build folder), else applicationFolder/../shell/lumirra
// (the build tree seen from cli/ or tests/). Empty with error set when none is found.
QString FindShell(const QString& overridePath, const QString& applicationFolder, QString& error);

// Runs ldd on file (as an argument, never through a shell). False with error set when ldd cannot run or the file
// is not a dynamic executable or library.
bool ListDependencies(const QString& file, QList<LoadedLibrary>& libraries, QString& error);
// The same for several files in one run of ldd: perFile[i] is the answer for files[i].
bool ListDependencies(const QStringList& files, QList<QList<LoadedLibrary>>& perFile, QString& error);

// True for the libraries a published disc leaves to the target system (see the list in the source).
bool IsSystemLibrary(const QString& soname);

// The plugin categories the shell may load and the plugins of each that it needs.
bool IsNeededPlugin(const QString& category, const QString& fileName);

// Everything to copy into the library folder for shell: its dependencies, the plugins it needs (from the plugin
// folder of the Qt that the shell itself resolves) and their dependencies, each library once, named by soname.
// False with error set when a dependency is not found on this machine or the plugin folder cannot be located.
bool CollectRuntime(const QString& shell, QList<RuntimeFile>& files, QString& error);

} // namespace disckit
