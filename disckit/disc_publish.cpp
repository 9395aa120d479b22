#include "disckit/disc_publish.h"

#include "common/core/atomic_file.h"
#include "common/core/config_keys.h"
#include "common/core/ini_reader.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "disckit/name_messages.h"
#include "disckit/publish_autorun.h"
#include "disckit/publish_iso.h"
#include "disckit/publish_manifest.h"
#include "disckit/publish_runtime.h"
#include "disckit/publish_windows.h"
#include "platform/durable_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace disckit {

namespace {

// Looks the text up at call time under the context DiscPublish. Callers fill %1 and %2 after the
// lookup, which lets a translation move the placeholders.
QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

constexpr char kShellName[] = "lumirra";

// What publishing puts at the medium's root for Linux only: the shell, its runtime, the autostart file and the
// manifest. Windows' view of the medium leaves them out.
QStringList LinuxOnlyNames()
{
    return { QString::fromLatin1(kShellName), QString::fromLatin1(kLibraryFolder), QStringLiteral("autorun"),
             QString::fromLatin1(kManifestName) };
}

constexpr char kConfigurationName[] = "lumirra.ini";

// One file publishing puts at the folder's root: its bytes, or (for the shell) the file they are copied from.
struct RootFile
{
    QString name;
    // Used when source is empty; for the shells it stays empty and the bytes are read from source.
    QByteArray data;
    QString source;
    bool executable = false;
    // Set by Publish once the list is complete, and later stored in the manifest as proof of what
    // was written. An empty hash there means that the content could not be read.
    QByteArray hash;
};

// qt.conf beside the shell: Qt then takes its plugins from the library folder only. Relative paths are read
// from the folder of the program, wherever the medium is mounted.
QByteArray QtConf()
{
    // Plugins is resolved against Prefix, so the plugins are looked for in the folder plugins
    // inside the library folder.
    return QByteArrayLiteral("[Paths]\nPrefix=") + kLibraryFolder + QByteArrayLiteral("\nPlugins=plugins\n");
}

// An empty file is a valid result, so success is told through ok and not by the returned bytes.
QByteArray ReadAll(const QString& path, bool& ok)
{
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    if (!ok)
        return {};
    QByteArray data = file.readAll();
    // readAll() returns what it got before an error, so the error state has to be asked for
    // separately; otherwise a truncated configuration would pass as a whole one.
    ok = file.error() == QFileDevice::NoError;
    return data;
}

using FaultHook = std::function<bool(const QString&)>;

bool FaultInjected(const FaultHook& hook, const QString& relative)
{
    // The hook answers true for "go on", hence the negation; without a hook no fault is ever
    // injected.
    return hook && !hook(relative);
}

// Writes data (or the content of source) to folder/name in one step (platform::files::WriteFile), so the target is
// always either its old bytes or the new ones.
bool WriteInPlace(const QDir& folder, const RootFile& file, const FaultHook& fault)
{
    // Asked before anything is written, so an injected fault leaves the target as it was.
    if (FaultInjected(fault, file.name))
        return false;
    // Readable by everyone and writable by the owner (0644), or 0755 with the execute bits below,
    // because the medium is read by other users than the one who made it.
    QFileDevice::Permissions permissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (file.executable)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return platform::files::WriteFile(folder.filePath(file.name), { file.data, file.source }, permissions,
                                      QStringLiteral("publishing"));
}

// Goes through WriteInPlace like the root files, so an interrupted write leaves the former
// manifest readable, and the fault hook sees the manifest's name too.
bool WriteManifest(const QDir& folder, const PublishManifest& manifest, const FaultHook& fault)
{
    RootFile file{ QString::fromLatin1(kManifestName), ManifestText(manifest), {}, false, {} };
    return WriteInPlace(folder, file, fault);
}

// Removes what lies at path after a swap: the old library folder, or a file that stood in its place.
void RemoveReplaced(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links, so a link to a folder has to be told apart: the link itself is
    // removed, and the contents of the folder it points to stay.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// The volume id: the given label, else the disc's big title, else the folder's name, else LUMIRRA.
QString ChooseVolumeId(const QString& label, const QByteArray& configuration, const QDir& folder)
{
    QStringList candidates;
    // A given label is the sole candidate. If nothing of it survives VolumeIdFrom, as with a
    // purely Cyrillic one, the result is LUMIRRA and not the title. Without a label such a title
    // falls through to the folder's name.
    if (!label.isEmpty()) {
        candidates << label;
    } else {
        IniReader reader;
        reader.LoadFromText(std::string_view(configuration.constData(), std::size_t(configuration.size())));
        candidates << text_codec::Decode(reader.GetValue(config_keys::kNameBig.section, config_keys::kNameBig.name))
                   << folder.dirName();
    }
    for (const QString& candidate : candidates) {
        const QString id = VolumeIdFrom(candidate);
        if (!id.isEmpty())
            return id;
    }
    return QStringLiteral("LUMIRRA");
}

bool IsInside(const QString& path, const QDir& folder)
{
    // The image may not exist yet, so its parent folder is resolved instead. Canonical paths see
    // through links and "..", which a comparison of the plain texts would miss.
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString root = folder.canonicalPath();
    // The added slash keeps siblings apart: /work/disc2 is not inside /work/disc. A parent that
    // does not exist gives an empty path and counts as outside; Publish reports the missing folder
    // in its next check.
    return !parent.isEmpty() && (parent == root || parent.startsWith(root + QLatin1Char('/')));
}

// Removes what a publish that was killed left at root: its staging folders (.lumirra-lib.publishing-XXXXXX, and
// their "-old" form) and the temporary files of its writes (.<name>.publishing-XXXXXX for the names it writes).
// The "publishing-" keeps an author's own look-alikes (.autorun.inf.backup, .lumirra-lib-backup/) out of reach.
void RemoveLeftovers(const QDir& root, const QList<RootFile>& files)
{
    // The six characters stand for the XXXXXX of the staging template in Publish; the two must be
    // changed together.
    QStringList patterns = { QStringLiteral(R"(\.lumirra-lib\.publishing-[A-Za-z0-9]{6}(-old)?)") };
    // The manifest is not in files, so it gets its own pattern. Its name already starts with a
    // dot, and its temporaries therefore with two: ..lumirra-published.publishing-aB3xY9.
    patterns << QRegularExpression::escape(QStringLiteral(".") + QLatin1String(kManifestName))
            + QStringLiteral(R"(\.publishing-[A-Za-z0-9]{6})");
    for (const RootFile& file : files)
        patterns << QRegularExpression::escape(QLatin1Char('.') + file.name)
                + QStringLiteral(R"(\.publishing-[A-Za-z0-9]{6})");
    // Anchoring groups the alternatives and demands a match of the whole name, so a name that
    // merely contains such a part is kept.
    const QRegularExpression ours(QRegularExpression::anchoredPattern(patterns.join(QLatin1Char('|'))));
    // The names start with a dot, so Hidden is needed to see them; System adds dangling links. The
    // listing covers the root alone, not its subfolders.
    for (const QString& name : root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
        if (ours.match(name).hasMatch())
            RemoveReplaced(root.filePath(name));
    }
}

// The author's files whose names the image's Joliet tree (what Windows reads) cannot hold as they are; the first
// ten, relative to root. Killed saves' temporaries stay off the image, so their names do not count.
QStringList NamesWindowsCannotHold(const QDir& root)
{
    static const QRegularExpression forbidden(QStringLiteral(R"([*:;?\\])"));
    QStringList names;
    // Without FollowSymlinks the iterator lists linked folders but does not descend into them.
    QDirIterator it(root.absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext() && names.size() < 10) {
        const QString relative = root.relativeFilePath(it.next());
        // The library folder's content comes from publishing and not from the author, so it is
        // left out of a note addressed to the author.
        if (!relative.startsWith(QLatin1String(kLibraryFolder) + QLatin1Char('/')) && it.fileName().contains(forbidden)
            && !IsSaveTemporaryName(core_path::Encode(it.fileName()))) {
            names << relative;
        }
    }
    return names;
}

} // namespace

QString ProjectConfiguration(const QString& project, QString& error)
{
    const QFileInfo info(project);
    if (project.isEmpty() || !info.exists()) {
        error = Tr("The project \"%1\" does not exist.").arg(project);
        return {};
    }
    // A file named directly is taken as it is, whatever its extension and whatever else lies
    // beside it.
    if (info.isFile())
        return info.absoluteFilePath();
    const QDir folder(info.absoluteFilePath());
    const QStringList configurations
        = folder.entryList({ QStringLiteral("*.ini") }, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // The filter *.ini ignores case but this comparison does not. With a.ini and lumirra.ini the
    // latter is taken; with a.ini and Lumirra.ini neither has priority and the call fails;
    // Lumirra.ini alone is taken as the only one.
    if (configurations.contains(QLatin1String(kConfigurationName)))
        return folder.filePath(QLatin1String(kConfigurationName));
    if (configurations.size() == 1)
        return folder.filePath(configurations.first());
    if (configurations.isEmpty())
        error = Tr("The folder \"%1\" holds no configuration (.ini).").arg(project);
    else
        error = Tr("The folder \"%1\" holds several configurations and none is named lumirra.ini; name the one to "
                   "publish.")
                    .arg(project);
    return {};
}

QStringList ProblemLines(const PublishResult& result, int limit)
{
    QStringList lines;
    const int count = int(result.problems.size());
    const int shown = limit > 0 ? std::min(limit, count) : count;
    for (int i = 0; i < shown; ++i)
        lines << disc_check::FormatLine(result.problems[std::size_t(i)]);
    if (shown < count)
        lines << Tr("... and %1 more.").arg(count - shown);
    return lines;
}

PublishResult Publish(const PublishRequest& request, const PublishMonitor& monitor)
{
    PublishResult result;
    const auto fail = [&result](const QString& message) {
        result.status = PublishResult::Status::Failed;
        result.message = message;
        return result;
    };
    const auto report = [&monitor](int percent, const QString& stage) {
        if (monitor.progress)
            monitor.progress(percent, stage);
    };
    const auto cancelled = [&monitor, &result]() {
        if (!monitor.cancelled || !monitor.cancelled())
            return false;
        result.status = PublishResult::Status::Cancelled;
        result.message = Tr("Publishing was cancelled.");
        return true;
    };

    QString error;
    const QString configurationPath = ProjectConfiguration(request.project, error);
    if (configurationPath.isEmpty())
        return fail(error);
    const QDir root = QFileInfo(configurationPath).absoluteDir();
    result.folder = root.absolutePath();
    bool readable = false;
    const QByteArray configuration = ReadAll(configurationPath, readable);
    if (!readable)
        return fail(Tr("The configuration \"%1\" could not be read.").arg(configurationPath));
    // A name Windows cannot hold, or one the image's Joliet tree would cut, would lose its file on Windows.
    if (const QString refusal = disc_names::PublishRefusal(root.absolutePath(), !request.image.isEmpty());
        !refusal.isEmpty())
        return fail(refusal);

    if (!request.force) {
        report(0, Tr("Checking the project"));
        const disc_check::Report check = disc_check::CheckFile(configurationPath);
        if (check.HasErrors()) {
            for (const disc_check::Finding& finding : check.findings)
                if (finding.severity == disc_check::Severity::Error)
                    result.problems.push_back(finding);
            result.status = PublishResult::Status::CheckFailed;
            result.message = Tr("The check finds errors in \"%1\": the disc would not work as it should. Nothing "
                                "was published.")
                                 .arg(QDir::toNativeSeparators(configurationPath));
            return result;
        }
        if (cancelled())
            return result;
    }

    report(0, Tr("Finding the shell and its libraries"));
    const QString applicationFolder
        = request.applicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : request.applicationFolder;
    const QString shell = FindShell(request.shell, applicationFolder, error);
    if (shell.isEmpty())
        return fail(error);
    Runtime runtime;
    if (!CollectRuntime(shell, ContentOf(configuration, root.absolutePath()), runtime, error))
        return fail(error);
    result.notes << runtime.notes;
    const QString windowsShell = FindWindowsShell(request.windowsShell, applicationFolder, error);
    if (windowsShell.isEmpty() && !error.isEmpty())
        return fail(error);

    QString image;
    if (!request.image.isEmpty()) {
        image = QFileInfo(request.image).absoluteFilePath();
        if (IsInside(image, root))
            return fail(Tr("The image \"%1\" would lie inside the folder it is made of; choose a place outside it.")
                            .arg(request.image));
        if (!QFileInfo(QFileInfo(image).absolutePath()).isDir())
            return fail(Tr("The folder of the image \"%1\" does not exist.").arg(request.image));
        if (QFileInfo(image).isDir())
            return fail(Tr("The image \"%1\" is a folder.").arg(request.image));
        if (QFileInfo::exists(image) && !request.overwriteImage) {
            result.foreign << image;
            return fail(Tr("The image \"%1\" exists already; allow overwriting to replace it.").arg(request.image));
        }
    }

    // The files of the root, in the order they are put in place: the shell after everything it needs, and the
    // autostart files after the shell they start.
    const QByteArray icon = IcoFromPngs(request.iconPngs);
    QList<RootFile> files;
    files.append({ QStringLiteral("qt.conf"), QtConf(), {}, false, {} });
    if (QFileInfo(configurationPath).fileName() != QLatin1String(kConfigurationName))
        files.append({ QString::fromLatin1(kConfigurationName), configuration, {}, false, {} });
    if (!icon.isEmpty())
        files.append({ QStringLiteral("lumirra.ico"), icon, {}, false, {} });
    files.append({ QString::fromLatin1(kShellName), {}, shell, true, {} });
    if (!windowsShell.isEmpty())
        files.append({ QString::fromLatin1(kWindowsShell), {}, windowsShell, false, {} });
    const AutoPlayTexts autoPlay = AutoPlayTextsFor(configuration);
    files.append(
        { QStringLiteral("autorun.inf"), AutorunInf(!icon.isEmpty(), autoPlay.label, autoPlay.action), {}, false, {} });
    files.append({ QStringLiteral("autorun"), AutostartScript(runtime.glibc), {}, true, {} });
    for (RootFile& file : files) {
        file.hash = file.source.isEmpty() ? HashOf(file.data) : HashOfFile(file.source);
        if (file.hash.isEmpty())
            return fail(Tr("The shell \"%1\" could not be read.").arg(file.source));
    }

    // What is in the way: a file publishing did not write (or that was changed since) is refused unless
    // overwriting was allowed; a folder where a file belongs is never removed.
    const PublishManifest old = ReadManifest(root.filePath(QLatin1String(kManifestName)));
    PublishManifest during = old;
    QStringList foreign;
    for (const RootFile& file : files) {
        const QString path = root.filePath(file.name);
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (info.isDir())
            return fail(Tr("\"%1\" is a folder; publishing needs that name for a file. Rename or move it.").arg(path));
        const QByteArray present = HashOfFile(path);
        during.files.insert(file.name, present);
        if (present != file.hash && !old.Owns(file.name, present))
            foreign << file.name;
    }
    const QString libraryPath = root.filePath(QLatin1String(kLibraryFolder));
    const QFileInfo libraryInfo(libraryPath);
    if ((libraryInfo.exists() || libraryInfo.isSymLink())
        && (!libraryInfo.isDir() || libraryInfo.isSymLink() || !old.folders.contains(QLatin1String(kLibraryFolder)))) {
        foreign << QLatin1String(kLibraryFolder);
    }
    if (!foreign.isEmpty() && !request.overwrite) {
        result.foreign = foreign;
        return fail(Tr("Publishing would replace what it did not write in \"%1\": %2. Allow overwriting to replace "
                       "them, or move them away.")
                        .arg(result.folder, foreign.join(QStringLiteral(", "))));
    }
    if (cancelled())
        return result;

    // From here on the folder changes. The manifest first accepts both the old and the new bytes of every file.
    RemoveLeftovers(root, files);
    for (const RootFile& file : files)
        during.files.insert(file.name, file.hash);
    during.folders.insert(QLatin1String(kLibraryFolder));
    if (!WriteManifest(root, during, request.faultForTesting))
        return fail(Tr("Could not write in the folder \"%1\".").arg(result.folder));

    QTemporaryDir staging(root.filePath(QStringLiteral(".lumirra-lib.publishing-XXXXXX")));
    if (!staging.isValid())
        return fail(Tr("Could not write in the folder \"%1\".").arg(result.folder));
    // QTemporaryDir makes its folder private to its owner; the disc's readers are everyone.
    QFile::setPermissions(staging.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther);
    const QDir staged(staging.path());
    const int endOfLibraries = image.isEmpty() ? 90 : 70;
    for (qsizetype i = 0; i < runtime.files.size(); ++i) {
        if (cancelled())
            return result;
        const RuntimeFile& library = runtime.files[i];
        report(int(2 + (endOfLibraries - 2) * i / runtime.files.size()), Tr("Copying %1").arg(library.target));
        const QString target = staged.filePath(library.target);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(library.source, target))
            return fail(Tr("Could not copy \"%1\" into \"%2\".").arg(library.source, result.folder));
        const QFileDevice::Permissions readable
            = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QFile::setPermissions(
            target,
            library.data ? readable : readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    if (cancelled())
        return result;
    if (FaultInjected(request.faultForTesting, QLatin1String(kLibraryFolder))
        || !platform::files::SwapFolderIn(staging.path(), libraryPath))
        return fail(Tr("Could not put the library folder in place in \"%1\".").arg(result.folder));
    RemoveReplaced(staging.path());
    result.written << QLatin1String(kLibraryFolder) + QLatin1Char('/');

    for (qsizetype i = 0; i < files.size(); ++i) {
        if (cancelled())
            return result;
        report(int(endOfLibraries + (i * 8) / files.size()), Tr("Writing %1").arg(files[i].name));
        if (!WriteInPlace(root, files[i], request.faultForTesting))
            return fail(Tr("Could not write \"%1\".").arg(root.filePath(files[i].name)));
        result.written << files[i].name;
    }

    PublishManifest done;
    for (const RootFile& file : files)
        done.files.insert(file.name, file.hash);
    done.folders.insert(QLatin1String(kLibraryFolder));
    if (!WriteManifest(root, done, request.faultForTesting))
        return fail(Tr("Could not write \"%1\".").arg(root.filePath(QLatin1String(kManifestName))));

    if (!QFileInfo::exists(root.filePath(QLatin1String(kWindowsShell)))) {
        result.notes << Tr("autorun.inf starts %1, the shell built for Windows, which was not found beside this "
                           "program (menuforge-cli takes it from --windows-shell); place it beside lumirra.ini for "
                           "the disc to start its menu on Windows too.")
                            .arg(QLatin1String(kWindowsShell));
    }

    if (!runtime.glibc.isEmpty() && !runtime.libstdcxx.isEmpty()) {
        result.notes << Tr("On Linux the disc's menu needs glibc %1 and libstdc++ GLIBCXX_%2 or newer; its autorun "
                           "tells the users of older systems why it cannot start.")
                            .arg(runtime.glibc, runtime.libstdcxx);
    }

    // A desktop takes the first of .autorun, autorun and autorun.sh it finds; an author's .autorun comes first.
    if (QFileInfo::exists(root.filePath(QStringLiteral(".autorun")))) {
        result.notes << Tr("The folder holds a file .autorun, which a Linux desktop starts in place of the menu's "
                           "autorun; remove it for the disc to start its menu there.");
    }

    const QStringList unjoliet = NamesWindowsCannotHold(root);
    if (!unjoliet.isEmpty()) {
        result.notes << Tr("A disc's Windows names cannot hold * : ; ? or \\, so Windows shows these with \"_\" in "
                           "their place, and a configuration naming them fails there: %1")
                            .arg(unjoliet.join(QStringLiteral(", ")));
    }

    // On a stick formatted FAT, Windows shows only what its user needs; other file systems have no such attribute.
    for (const QString& linuxOnly : LinuxOnlyNames())
        platform::files::MarkHidden(root.filePath(linuxOnly));

    if (!image.isEmpty()) {
        result.volumeId = ChooseVolumeId(request.label, configuration, root);
        report(endOfLibraries + 8, Tr("Building the image %1").arg(QFileInfo(image).fileName()));
        // The shell and its runtime are read by Linux only: compressed on the image, which Windows never reads.
        const IsoOutcome outcome = BuildIso(
            result.folder, image, result.volumeId,
            { QString::fromLatin1(kShellName), QString::fromLatin1(kLibraryFolder) },
            // What Windows never runs stays out of its view of the disc, which then shows what its user needs.
            LinuxOnlyNames(),
            [&](int percent) {
                report(endOfLibraries + 8 + (100 - endOfLibraries - 8) * percent / 100,
                       Tr("Building the image %1").arg(QFileInfo(image).fileName()));
            },
            [&]() { return monitor.cancelled && monitor.cancelled(); });
        if (outcome.status == IsoOutcome::Status::Cancelled) {
            result.status = PublishResult::Status::Cancelled;
            result.message = Tr("The folder is published; building the image was cancelled.");
            return result;
        }
        if (outcome.status == IsoOutcome::Status::Failed)
            return fail(outcome.message);
        // What a copy, a download or a second build of the same project is compared with.
        result.imageSha256 = QString::fromLatin1(HashOfFile(image));
        result.notes
            << Tr("The image %1 has the SHA-256 checksum %2.").arg(QFileInfo(image).fileName(), result.imageSha256);
    }
    report(100, Tr("Published"));
    result.status = PublishResult::Status::Published;
    return result;
}

} // namespace disckit
