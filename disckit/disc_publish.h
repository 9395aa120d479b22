#pragma once

// Publishing a project folder as a medium that starts by itself: the shell `lumirra` beside the configuration
// (saved as lumirra.ini), its Qt libraries and plugins in lumirra-lib/ with a qt.conf that points Qt there, the
// Windows shell lumirra.exe with autorun.inf and lumirra.ico for Windows, the freedesktop `autorun` script for
// Linux, and on request an ISO image.
//
// What publishing writes is listed in the manifest `.lumirra-published` at the folder's root, each file with the
// SHA-256 of what was written. A later publish replaces a listed file that still holds those bytes; any other file
// in the way (an author's own autorun.inf, another `lumirra`, one edited since) is refused, naming the file, unless
// overwriting was allowed.
//
// Interruption (cancel, error, kill): every file is written under a temporary name and renamed over its target;
// the library folder is assembled under a temporary name (.lumirra-lib.publishing-XXXXXX) and swapped in whole; the
// shell comes after everything it needs, so a `lumirra` present in the folder always starts. The project's own
// configuration is only read. Before the first file is replaced the manifest lists both the old and the new bytes
// of each file, so a publish run again after an interruption recognises what the interrupted one left.
//
// The check first: before anything is looked for or written, the configuration is checked as it lies on disc
// (disc_check::CheckFile). When the check finds errors nothing is published (Status::CheckFailed, the errors in
// problems) unless the request says to go on all the same (force): the command line's --force, the editor's
// "Publish anyway".

#include "disckit/disc_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace disckit {

inline constexpr char kManifestName[] = ".lumirra-published";

struct PublishRequest
{
    QString project; // the project folder (its lumirra.ini or its only .ini) or a configuration file
    QString shell; // the shell to publish; empty: found beside applicationFolder (FindShell)
    QString windowsShell; // the Windows shell to publish; empty: found beside applicationFolder (FindWindowsShell)
    QString applicationFolder; // where the running program lies; empty: QCoreApplication::applicationDirPath()
    QString image; // the ISO image to build; empty: none
    QString label; // the image's volume id; empty: the disc's big title, else the folder's name
    QList<QByteArray> iconPngs; // the disc's icon (PNG pictures, DiscIconPngs()) written as lumirra.ico; empty: none
    bool overwrite = false; // replace files in the folder that publishing did not write
    bool overwriteImage = false; // replace an existing file named image
    bool force = false; // publish even when the check finds errors in the configuration
    // Test-only: called with the relative path of each file (and of the library folder) just before it is put in
    // place; returning false makes the publish fail there as if the write had failed, so tests can interrupt it at
    // any step. Empty: no faults.
    std::function<bool(const QString& relativePath)> faultForTesting;
};

struct PublishResult
{
    enum class Status { Published, Cancelled, Failed, CheckFailed };
    Status status = Status::Failed;
    QString message; // why it failed (translated)
    std::vector<disc_check::Finding> problems; // CheckFailed: the check's errors, in file order
    QStringList notes; // what the author should know of a successful publish (translated)
    QString folder; // the published folder
    QString volumeId; // the image's volume id, when one was built
    QString imageSha256; // the built image's SHA-256, in hex
    QStringList written; // the paths written into the folder, relative to it
    QStringList foreign; // when refused: the names in the folder (or the image) that publishing did not write
};

// Reports of a running publish. Both are optional.
struct PublishMonitor
{
    // percent of the whole job (0..100) and what is being done (translated)
    std::function<void(int percent, const QString& stage)> progress;
    // asked between steps and while the image is built; true stops the publish
    std::function<bool()> cancelled;
};

// The check's errors as lines (disc_check::FormatLine), at most limit of them (0: all), then one line that says how
// many more there are.
QStringList ProblemLines(const PublishResult& result, int limit = 0);

// The configuration file of project (a folder or a file), or empty with error set.
QString ProjectConfiguration(const QString& project, QString& error);

// Publishes as the header comment says, on the calling thread, which it blocks until done; the monitor is called
// there. Messages are made in the current interface language. A window publishes through PublishJob instead.
PublishResult Publish(const PublishRequest& request, const PublishMonitor& monitor = {});

} // namespace disckit
