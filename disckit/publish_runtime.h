#pragma once

// What a published shell needs beside it to run on a machine without Qt, and nothing more: the libraries that the
// shell and the Qt plugins this disc uses need and that the target system does not provide.
//
// Linux only (ELF, ldd). The published shell finds the copies through its DT_RPATH $ORIGIN/lumirra-lib (set by
// shell/CMakeLists.txt), and Qt finds the plugins through a qt.conf beside the shell.
//
// Which libraries the target provides: those of the list in the source (IsSystemLibrary), and every library that
// one of them needs in turn (expat for fontconfig, libpng for freetype): a system that has fontconfig has its
// expat, and a copy on the disc would only be loaded in its place.
//
// The runtime has parts, walked in turn: what the menu needs to open, then what only its music needs, each on its
// own: the shell's media backend with Qt Multimedia (for any music), Qt's media plugin (for tracks other than
// MIDI) and libfluidsynth with a General MIDI bank (for MIDI, see
// publish_midi.h). A library that only a music part's system libraries need counts as provided for that part
// alone (GStreamer's for the media plugin), since music is optional and the menu, or the other kind of music, must
// start where that part is missing on the target.

#include <QList>
#include <QSet>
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
    bool data = false; // read, never loaded (a sound bank): copied without execute permission
};

// One line of ldd's answer: soname and the path it resolves to (empty when "not found").
struct LoadedLibrary
{
    QString soname;
    QString path;
};

// What a disc's content asks of the shell's runtime: the files its configuration has the shell show and play, as
// found on the disc (native paths).
struct DiscContent
{
    QStringList pictures; // start picture, logo, screenshots
    QStringList tracks; // start tune and background music
    QString soundBank; // the author's own General MIDI bank beside the configuration; empty for none
};

// The content of the disc whose configuration is configuration (its bytes) at discRoot, read as the disc check
// reads it: only files that exist count.
DiscContent ContentOf(const QByteArray& configuration, const QString& discRoot);

// The image formats of pictures as the shell reads them, by their content whatever their names ("png", "jpeg"),
// in lower case. Files that are no picture add nothing.
QSet<QString> PictureFormats(const QStringList& pictures);

// The shell's runtime for one disc.
struct Runtime
{
    QList<RuntimeFile> files;
    // The newest glibc and libstdc++ symbol versions that the shell and the copied files ask for ("2.34",
    // "3.4.30"): a target with an older glibc or libstdc++ cannot load them. Empty when nothing asks for one.
    QString glibc;
    QString libstdcxx;
    // What the disc goes without because this machine lacks it (translated), each to be noted to the author: the
    // music parts are optional, and the disc is published all the same.
    QStringList notes;
};

// Where the shell file called name that comes with the kit may lie, seen from applicationFolder (the running
// program's folder), in the order KitShellFolders (configurator/core/project_launch.h) gives: beside the program,
// in an installed tree's lib/menuforge, in a build tree's shell/.
QStringList KitShellCandidates(const QString& applicationFolder, const QString& name);

// The shell to publish: overridePath when given (an error when it is not an executable file), else the first
// executable `lumirra` of KitShellCandidates. Empty with error set when none is found.
QString FindShell(const QString& overridePath, const QString& applicationFolder, QString& error);

// Runs ldd on file (as an argument, never through a shell). False with error set when ldd cannot run or the file
// is not a dynamic executable or library.
bool ListDependencies(const QString& file, QList<LoadedLibrary>& libraries, QString& error);
// The same for several files in one run of ldd: perFile[i] is the answer for files[i].
bool ListDependencies(const QStringList& files, QList<QList<LoadedLibrary>>& perFile, QString& error);

// True for the libraries a published disc leaves to the target system (see the list in the source).
bool IsSystemLibrary(const QString& soname);

// Whether the plugin fileName of category is carried for a disc whose pictures have pictureFormats and that plays
// music or not. keys are the formats an image-format plugin declares (its metadata's Keys); an image-format
// plugin is carried when one of them is a format the disc's pictures have. Only the X11 platform plugin is
// carried (see the autostart script for Wayland), and the media backend only for a disc with music that the media
// framework plays (frameworkMusic: a track that is not MIDI).
bool IsNeededPlugin(const QString& category, const QString& fileName, const QStringList& keys,
                    const QSet<QString>& pictureFormats, bool frameworkMusic);

// Empty when the shell's run path lets it find the published libraries and only those: a DT_RPATH (which also
// serves the plugins' own needs) that holds $ORIGIN/lumirra-lib and no empty or relative element, since the
// loader reads either as the folder the shell is started from. Otherwise the reason, naming shell.
QString RunPathProblem(const QString& shell, bool hasRpath, const QString& rpath, bool hasRunpath);

// Everything to copy into the library folder for shell and a disc with content: the libraries the shell needs,
// the plugins the disc needs (from the plugin folder of the Qt that the shell itself resolves), for MIDI music
// libfluidsynth and the compact bank (unless content has the author's), and the libraries they need, each once,
// named by soname, none that the target provides. For a disc with music (MIDI or not) the shell's media backend
// plugin (platform/media/media_plugin.h, found as the shell finds it) and the libraries it needs, Qt Multimedia
// among them, go into the library folder too; a disc without music carries none of them. False with error set when the shell's run path is unsafe, a
// library the menu or its media plugin needs is not found on this machine or the plugin folder cannot be located.
// When this machine lacks what MIDI needs, the disc carries none of it and runtime.notes says so.
bool CollectRuntime(const QString& shell, const DiscContent& content, Runtime& runtime, QString& error);

} // namespace disckit
