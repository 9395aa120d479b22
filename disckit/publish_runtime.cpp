#include "disckit/publish_runtime.h"

#include "common/core/kit_folders.h"
#include "disckit/disc_check.h"
#include "disckit/publish_midi.h"
#include "disckit/publish_runtime_elf.h"
#include "platform/media/media_plugin.h"
#include "platform/media/sound_bank.h"
#include "platform/programs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSet>
#include <map>
#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif

namespace disckit {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

// Libraries left to the target system, matched by the soname's stem (the part before ".so").
// - glibc and the dynamic loader: bound to the kernel and to each other, never usable from another release.
// - libstdc++ and libgcc_s: the system's graphics drivers load into the shell and need the system's own (newer)
//   runtime; an older copy shipped first in the search order would break them.
// - The graphics driver stack (libglvnd's dispatch libraries, libdrm, libgbm, Vulkan's loader): they must match
//   the machine's driver and kernel module. Not libOpenGL, libglvnd's entry library for OpenGL without GLX: Qt's
//   GUI library links it, almost nothing else on a desktop does, and the shell never draws with OpenGL, so the
//   disc carries it; it only forwards to the system's libGLdispatch.
// - X11/xcb core and the Wayland client libraries: they speak to the display server of the machine.
// - fontconfig and freetype: they read the machine's font configuration, whose format follows its own release.
// - GLib and GStreamer: GStreamer's plugins are the system's and must load the libraries they were built against.
// - The PulseAudio client: it speaks the protocol of the machine's sound server, and Debian's copy carries a
//   DT_RUNPATH of its own, which keeps the loader from looking in lumirra-lib for its private library.
// - The D-Bus client: it speaks to the machine's bus daemon, and the PulseAudio client, which the loader reaches
//   first, would load the system's copy through its run path anyway.
// - The other clients of the sound system, which libfluidsynth links for audio drivers of its own that the shell
//   never opens (it renders MIDI into Qt's audio sink): ALSA's libasound reads the machine's configuration and
//   loads its plugins, which follow its release; JACK's libjack must match the machine's JACK server (JACK 1, JACK 2
//   and PipeWire each bring their own); SDL2 speaks to the machine's display, input and sound systems. MIDI alone
//   needs them: where one is missing, libfluidsynth does not load and the MIDI music is silent.
const char* const kSystemStems[] = {
    "libc",
    "libm",
    "libdl",
    "libpthread",
    "librt",
    "libresolv",
    "libutil",
    "libnsl",
    "libanl",
    "libmvec",
    "libBrokenLocale",
    "libthread_db",
    "libc_malloc_debug",
    "linux-vdso",
    "linux-gate",
    "libstdc++",
    "libgcc_s",
    "libGL",
    "libEGL",
    "libGLX",
    "libGLdispatch",
    "libGLESv1_CM",
    "libGLESv2",
    "libdrm",
    "libgbm",
    "libvulkan",
    "libX11",
    "libX11-xcb",
    "libxcb",
    "libXau",
    "libXdmcp",
    "libfontconfig",
    "libfreetype",
    "libglib-2.0",
    "libgobject-2.0",
    "libgio-2.0",
    "libgmodule-2.0",
    "libgthread-2.0",
    "libpulse",
    "libpulse-simple",
    "libpulse-mainloop-glib",
    "libdbus-1",
    "libasound",
    "libjack",
    "libSDL2-2.0",
};
// Families matched by their beginning.
const char* const kSystemPrefixes[] = { "ld-linux", "libnss_", "libwayland-", "libgst", "libpulsecommon-" };

QString CanonicalFile(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// The plugin folder of the Qt whose libQt6Core the shell resolves. When that is the Qt this program runs on (the
// usual case: both come from one build), Qt itself says where its plugins are; otherwise the layouts Qt installs.
QString PluginFolderFor(const QString& qtCorePath)
{
#if defined(Q_OS_LINUX)
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&qVersion), &info) != 0 && info.dli_fname != nullptr
        && CanonicalFile(QString::fromLocal8Bit(info.dli_fname)) == CanonicalFile(qtCorePath)) {
        return QLibraryInfo::path(QLibraryInfo::PluginsPath);
    }
#endif
    const QDir libraryFolder = QFileInfo(CanonicalFile(qtCorePath)).dir();
    // The last is a published folder's own layout, for a shell published again from there.
    for (const char* candidate : { "qt6/plugins", "../plugins", "../lib/qt6/plugins", "plugins" }) {
        const QString folder = QDir::cleanPath(libraryFolder.filePath(QString::fromLatin1(candidate)));
        if (QFileInfo(folder + QStringLiteral("/platforms")).isDir())
            return folder;
    }
    return {};
}

} // namespace

QStringList KitShellCandidates(const QString& applicationFolder, const QString& name)
{
    QStringList candidates;
    const std::string folder = QDir::cleanPath(QDir::fromNativeSeparators(applicationFolder)).toStdString() + '/';
    for (const std::string& kitFolder : KitShellFolders(folder))
        candidates << QDir::cleanPath(QString::fromStdString(kitFolder) + name);
    return candidates;
}

QString FindShell(const QString& overridePath, const QString& applicationFolder, QString& error)
{
    if (!overridePath.isEmpty()) {
        const QFileInfo given(overridePath);
        if (given.isFile() && given.isExecutable())
            return given.absoluteFilePath();
        error = Tr("The shell \"%1\" is not an executable file.").arg(overridePath);
        return {};
    }
    const QStringList candidates = KitShellCandidates(applicationFolder, QStringLiteral("lumirra"));
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    error = Tr("No shell to publish was found (looked for %1). Name one with --shell.")
                .arg(candidates.join(QStringLiteral(", ")));
    return {};
}

bool ListDependencies(const QStringList& files, QList<QList<LoadedLibrary>>& perFile, QString& error)
{
    perFile.clear();
    if (files.isEmpty())
        return true;
    QStringList arguments;
    for (const QString& file : files)
        arguments.append(QFileInfo(file).absoluteFilePath());
    const platform::programs::Run ldd = platform::programs::Ldd(arguments);
    const QString named = files.size() == 1 ? files.front() : files.join(QStringLiteral("\", \""));
    if (ldd.end == platform::programs::Run::End::NotStarted || ldd.end == platform::programs::Run::End::TimedOut) {
        error = Tr("Could not run ldd on \"%1\".").arg(named);
        return false;
    }
    const QString output = QString::fromLocal8Bit(ldd.output);
    if (ldd.end != platform::programs::Run::End::Finished || ldd.exitCode != 0) {
        error = Tr("\"%1\" is not a program or library that can be published (ldd: %2).")
                    .arg(named, QString::fromLocal8Bit(ldd.errors).trimmed());
        return false;
    }
    static const QRegularExpression resolved(QStringLiteral(R"(^\s*(\S+)\s+=>\s+(.*?)\s*(\(0x[0-9a-fA-F]+\))?\s*$)"));
    static const QRegularExpression bare(QStringLiteral(R"(^\s*(\S+)\s+\(0x[0-9a-fA-F]+\)\s*$)"));
    // With more than one file ldd heads each answer with the file's path and a colon, at the start of a line;
    // the answer's own lines are indented.
    const bool headed = files.size() > 1;
    if (!headed)
        perFile.append(QList<LoadedLibrary>());
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (headed && !line.front().isSpace() && line.endsWith(QLatin1Char(':'))) {
            perFile.append(QList<LoadedLibrary>());
            continue;
        }
        if (perFile.isEmpty())
            continue;
        QList<LoadedLibrary>& libraries = perFile.back();
        if (const auto match = resolved.match(line); match.hasMatch()) {
            const QString target = match.captured(2);
            libraries.append({ match.captured(1), target == QLatin1String("not found") ? QString() : target });
        } else if (const auto plain = bare.match(line); plain.hasMatch()) {
            // The vDSO and the loader itself, named by path.
            libraries.append({ QFileInfo(plain.captured(1)).fileName(), plain.captured(1) });
        }
    }
    if (perFile.size() != files.size()) {
        error = Tr("ldd gave no answer for some of \"%1\".").arg(named);
        return false;
    }
    return true;
}

bool ListDependencies(const QString& file, QList<LoadedLibrary>& libraries, QString& error)
{
    QList<QList<LoadedLibrary>> perFile;
    if (!ListDependencies(QStringList{ file }, perFile, error))
        return false;
    libraries = perFile.front();
    return true;
}

bool IsSystemLibrary(const QString& soname)
{
    const qsizetype so = soname.indexOf(QLatin1String(".so"));
    const QString stem = so < 0 ? soname : soname.left(so);
    for (const char* system : kSystemStems) {
        if (stem == QLatin1String(system))
            return true;
    }
    for (const char* prefix : kSystemPrefixes) {
        if (soname.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

namespace {

// The formats an image-format plugin declares in its metadata, read without loading it. A plugin of another Qt
// than the one this program runs on may not give its metadata: its file name then tells (libqjpeg.so: "jpeg").
QStringList PluginKeys(const QString& plugin)
{
    QStringList keys;
    const QJsonObject metaData = QPluginLoader(plugin).metaData().value(QLatin1String("MetaData")).toObject();
    for (const QJsonValue& key : metaData.value(QLatin1String("Keys")).toArray())
        keys.append(key.toString().toLower());
    const QString name = QFileInfo(plugin).fileName();
    if (keys.isEmpty() && name.startsWith(QLatin1String("libq")) && name.endsWith(QLatin1String(".so")))
        keys.append(name.mid(4, name.size() - 7));
    return keys;
}

bool IsOrigin(const QString& element)
{
    for (const char* origin : { "$ORIGIN", "${ORIGIN}" }) {
        const QLatin1String name(origin);
        if (element == name || element.startsWith(name + QLatin1Char('/')))
            return true;
    }
    return false;
}

// The needs of the files publishing looks at, each file read once.
class NeedsReader
{
public:
    // The file's DT_NEEDED and symbol versions; false with error set when it cannot be read. The answer stays valid
    // as long as the reader.
    bool Read(const QString& path, const ElfDynamic*& dynamic, QString& error)
    {
        auto it = m_read.find(path);
        if (it == m_read.end()) {
            ElfDynamic read;
            if (!ReadElfDynamic(path, read, error))
                return false;
            it = m_read.emplace(path, std::move(read)).first;
        }
        dynamic = &it->second;
        return true;
    }

private:
    std::map<QString, ElfDynamic> m_read; // a node map: answers handed out stay where they are
};

// One part of the runtime: the libraries reached from roots without passing through a system one and not carried
// already, less those the target provides: provided, which gains the system libraries met and all they need in
// turn. where tells where each library resolves on this machine (empty when it does not). Appends them to part;
// false with failure set when one of them is not on this machine or a file cannot be read.
bool WalkPart(NeedsReader& needs, const QHash<QString, QString>& where, const QSet<QString>& carried,
              const QStringList& roots, QSet<QString>& provided, QList<RuntimeFile>& part, QString& failure)
{
    QStringList walked;
    QHash<QString, QString> neededBy;
    QStringList systemMet;
    QStringList queue = roots;
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const ElfDynamic* dynamic = nullptr;
        if (!needs.Read(queue[i], dynamic, failure))
            return false;
        for (const QString& soname : dynamic->needed) {
            if (IsSystemLibrary(soname)) {
                systemMet.append(soname);
            } else if (!carried.contains(soname) && !neededBy.contains(soname)) {
                neededBy.insert(soname, queue[i]);
                walked.append(soname);
                if (!where.value(soname).isEmpty())
                    queue.append(where.value(soname));
            }
        }
    }
    for (qsizetype i = 0; i < systemMet.size(); ++i) {
        if (provided.contains(systemMet[i]))
            continue;
        provided.insert(systemMet[i]);
        const ElfDynamic* dynamic = nullptr;
        QString unread;
        // A system library this machine lacks or cannot read is the target's business, not the disc's.
        if (!where.value(systemMet[i]).isEmpty() && needs.Read(where.value(systemMet[i]), dynamic, unread))
            systemMet += dynamic->needed;
    }
    for (const QString& soname : walked) {
        if (provided.contains(soname))
            continue;
        const QString path = where.value(soname);
        if (path.isEmpty()) {
            failure = Tr("\"%1\" needs %2, which is not installed on this machine.")
                          .arg(QFileInfo(neededBy.value(soname)).fileName(), soname);
            return false;
        }
        part.append({ path, soname });
    }
    return true;
}

} // namespace

DiscContent ContentOf(const QByteArray& configuration, const QString& discRoot)
{
    const disc_check::Report report = disc_check::CheckText(configuration, discRoot, QStringLiteral("lumirra.ini"));
    const QString bank = platform::media::AuthorBankOf(QDir(discRoot).filePath(QStringLiteral("lumirra")));
    return { report.pictures, report.tracks, QFileInfo(bank).isFile() ? bank : QString() };
}

QSet<QString> PictureFormats(const QStringList& pictures)
{
    QSet<QString> formats;
    for (const QString& picture : pictures) {
        QFile file(picture);
        if (!QFileInfo(picture).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        // The shell hands the picture's bytes to the reader without a name, so only the content decides.
        QBuffer buffer;
        buffer.setData(file.readAll());
        buffer.open(QIODevice::ReadOnly);
        const QByteArray format = QImageReader(&buffer).format().toLower();
        if (!format.isEmpty())
            formats.insert(QString::fromLatin1(format));
    }
    return formats;
}

bool IsNeededPlugin(const QString& category, const QString& fileName, const QStringList& keys,
                    const QSet<QString>& pictureFormats, bool frameworkMusic)
{
    if (!fileName.endsWith(QLatin1String(".so")))
        return false;
    // X11 only: the shell places its start picture, menu and screenshots itself, which Wayland does not let a
    // program do; on a Wayland desktop the autostart script asks Qt for X11 (Xwayland).
    if (category == QLatin1String("platforms"))
        return fileName == QLatin1String("libqxcb.so");
    // The shell plays through GStreamer only (platform/media/QtMediaControl.cpp chooses that backend), and MIDI
    // through its own synthesiser.
    if (category == QLatin1String("multimedia"))
        return frameworkMusic && fileName == QLatin1String("libgstreamermediaplugin.so");
    if (category == QLatin1String("imageformats")) {
        for (const QString& key : keys) {
            if (pictureFormats.contains(key.toLower()))
                return true;
        }
    }
    // The rest is never loaded: the shell draws without OpenGL (xcbglintegrations), takes no typed text
    // (platforminputcontexts), and its own icons are PNG, which Qt reads without a plugin.
    return false;
}

QString RunPathProblem(const QString& shell, bool hasRpath, const QString& rpath, bool hasRunpath)
{
    const QString wanted = QStringLiteral("$ORIGIN/") + QLatin1String(kLibraryFolder);
    if (hasRunpath) {
        return Tr("The shell \"%1\" has a DT_RUNPATH, which keeps the loader from finding the libraries of its Qt "
                  "plugins beside it. Build it with the run path %2 as DT_RPATH (linker option "
                  "--disable-new-dtags).")
            .arg(shell, wanted);
    }
    const QStringList elements = rpath.split(QLatin1Char(':'));
    for (const QString& element : elements) {
        if (hasRpath && (element.isEmpty() || (!element.startsWith(QLatin1Char('/')) && !IsOrigin(element)))) {
            return Tr("The shell \"%1\" has the run path \"%2\": an empty or relative part of it makes the loader "
                      "look for libraries in whatever folder the shell is started from. Build it with the run path "
                      "%3.")
                .arg(shell, rpath, wanted);
        }
    }
    if (!hasRpath || (!elements.contains(wanted) && !elements.contains(QStringLiteral("${ORIGIN}/lumirra-lib")))) {
        return Tr("The shell \"%1\" has no run path %2, so it would not find the libraries published beside it.")
            .arg(shell, wanted);
    }
    return {};
}

bool CollectRuntime(const QString& shell, const DiscContent& content, Runtime& runtime, QString& error)
{
    runtime = Runtime();
#if !defined(Q_OS_LINUX)
    // The libraries are found through the ELF loader's answer (ldd) and reached through the shell's ELF run path.
    Q_UNUSED(shell);
    Q_UNUSED(content);
    error = Tr("Publishing the shell with its libraries works on Linux only.");
    return false;
#endif
    NeedsReader needs;
    const ElfDynamic* shellDynamic = nullptr;
    if (!needs.Read(shell, shellDynamic, error))
        return false;
    error = RunPathProblem(shell, shellDynamic->hasRpath, shellDynamic->rpath, shellDynamic->hasRunpath);
    if (!error.isEmpty())
        return false;

    // Where each library resolves on this machine; the first answer wins, so the shell's own (through its run path
    // when it is a published one) comes before the plugins'.
    QHash<QString, QString> where;
    const auto learn = [&where](const QList<LoadedLibrary>& libraries) {
        for (const LoadedLibrary& library : libraries) {
            if (!where.contains(library.soname) || where.value(library.soname).isEmpty())
                where.insert(library.soname, library.path.isEmpty() ? QString() : CanonicalFile(library.path));
        }
    };
    QList<LoadedLibrary> shellLibraries;
    if (!ListDependencies(shell, shellLibraries, error))
        return false;
    learn(shellLibraries);
    QString qtCore;
    for (const LoadedLibrary& library : shellLibraries) {
        if (library.soname.startsWith(QLatin1String("libQt6Core.so")))
            qtCore = library.path;
    }
    if (qtCore.isEmpty()) {
        error = Tr("\"%1\" does not use Qt 6: it is not a shell that can be published.").arg(shell);
        return false;
    }
    const QString pluginFolder = PluginFolderFor(qtCore);
    if (pluginFolder.isEmpty()) {
        error = Tr("The Qt plugins of \"%1\" were not found.").arg(qtCore);
        return false;
    }

    const QSet<QString> formats = PictureFormats(content.pictures);
    bool midi = false;
    bool frameworkMusic = false;
    for (const QString& track : content.tracks)
        (IsMidiTrack(track) ? midi : frameworkMusic) = true;
    const QDir plugins(pluginFolder);
    QStringList required = { shell }; // what the menu needs to open
    QStringList media; // what only music needs: the shell's media backend, and the framework's for non-MIDI tracks
    // The shell loads its media backend (Qt Multimedia, the audio output) when the first track starts, from its
    // library folder; a disc without music carries neither it nor what it needs.
    QList<RuntimeFile> backendFiles;
    if (midi || frameworkMusic) {
        const QString backend = platform::media::FindMediaBackend(QFileInfo(shell).absolutePath());
        if (backend.isEmpty()) {
            runtime.notes << Tr("The disc has music, but the shell's media backend (%1) was not found beside it: the "
                                "disc is published without it, and its music stays silent.")
                                 .arg(QLatin1String(platform::media::kMediaBackendFile));
        } else {
            backendFiles.append({ CanonicalFile(backend), QLatin1String(platform::media::kMediaBackendFile) });
            media.append(backend);
        }
    }
    QList<RuntimeFile> pluginFiles;
    for (const QString& category : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(plugins.filePath(category));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            const QString source = folder.filePath(name);
            const QStringList keys = category == QLatin1String("imageformats") ? PluginKeys(source) : QStringList();
            if (!IsNeededPlugin(category, name, keys, formats, frameworkMusic))
                continue;
            pluginFiles.append({ CanonicalFile(source), QStringLiteral("plugins/%1/%2").arg(category, name) });
            (category == QLatin1String("multimedia") ? media : required).append(source);
        }
    }
    if (required.size() < 2) {
        error = Tr("The Qt plugins in \"%1\" hold no X11 platform plugin (platforms/libqxcb.so), without which the "
                   "published menu cannot open.")
                    .arg(pluginFolder);
        return false;
    }
    // One ldd for all the plugins: each run of it costs as much as a small answer.
    const QStringList pluginSources = required.mid(1) + media;
    QList<QList<LoadedLibrary>> pluginLibraries;
    if (!ListDependencies(pluginSources, pluginLibraries, error)) {
        // Ask again one by one, so the message names the plugin that failed.
        for (const QString& source : pluginSources) {
            QList<LoadedLibrary> libraries;
            if (!ListDependencies(source, libraries, error))
                return false;
        }
        return false;
    }
    for (const QList<LoadedLibrary>& libraries : pluginLibraries)
        learn(libraries);

    // What only MIDI music needs: libfluidsynth (which the shell loads by its soname, so through its run path) and
    // the bank. Without them here the disc is still published, and its MIDI music plays where the target has them.
    MidiPart synthesis;
    if (midi) {
        synthesis = MidiPartOf(content.soundBank);
        QList<LoadedLibrary> libraries;
        QString unlisted;
        if (synthesis.lack == MidiPart::Lack::Synthesiser) {
            runtime.notes << Tr("The disc has MIDI music, but libfluidsynth, which plays it, is not installed on this "
                                "machine: the disc does not carry it, and its MIDI music plays only where it is "
                                "installed.");
        } else if (synthesis.lack == MidiPart::Lack::Bank) {
            runtime.notes << Tr("The disc has MIDI music, but the compact General MIDI bank that publishing carries "
                                "(timgm6mb-soundfont) is not installed on this machine: put a bank of your own beside "
                                "the configuration as lumirra.sf2, or install it and publish again.");
        } else if (!ListDependencies(synthesis.synthesiser, libraries, unlisted)) {
            runtime.notes << unlisted;
            synthesis.synthesiser.clear();
        } else {
            learn(libraries);
        }
    }

    QSet<QString> carried;
    QList<RuntimeFile> libraries;
    QStringList versions;
    const auto collectVersions = [&versions](const ElfDynamic& dynamic) {
        for (const QStringList& asked : dynamic.versionsNeeded)
            versions += asked;
    };
    collectVersions(*shellDynamic);
    const auto take = [&](const QList<RuntimeFile>& part) {
        for (const RuntimeFile& library : part) {
            carried.insert(library.target);
            libraries.append(library);
            const ElfDynamic* dynamic = nullptr;
            QString unread;
            if (needs.Read(library.source, dynamic, unread))
                collectVersions(*dynamic);
        }
    };

    // The menu's part first; then each music part, which counts as provided only what the menu's system libraries
    // and its own need: a library that only GStreamer's libraries need is there wherever GStreamer is, but the menu
    // and its MIDI music must start where GStreamer is not.
    QSet<QString> menuProvided;
    QList<RuntimeFile> part;
    if (!WalkPart(needs, where, carried, required, menuProvided, part, error))
        return false;
    take(part);
    QSet<QString> mediaProvided = menuProvided;
    part.clear();
    if (!WalkPart(needs, where, carried, media, mediaProvided, part, error))
        return false;
    take(part);
    QList<RuntimeFile> bank;
    if (!synthesis.synthesiser.isEmpty()) {
        QSet<QString> midiProvided = menuProvided;
        part = { { CanonicalFile(synthesis.synthesiser), QFileInfo(synthesis.synthesiser).fileName() } };
        QString failure;
        if (WalkPart(needs, where, carried, { synthesis.synthesiser }, midiProvided, part, failure)) {
            take(part);
            // Read by the synthesiser; the shell finds it in its library folder.
            if (!synthesis.bank.isEmpty())
                bank.append({ CanonicalFile(synthesis.bank), PublishedBankName(), true });
        } else {
            runtime.notes << failure;
        }
    }
    for (const RuntimeFile& plugin : backendFiles + pluginFiles) {
        const ElfDynamic* dynamic = nullptr;
        if (!needs.Read(plugin.source, dynamic, error))
            return false;
        collectVersions(*dynamic);
    }
    runtime.files = libraries + backendFiles + pluginFiles + bank;
    runtime.glibc = NewestVersion(versions, QStringLiteral("GLIBC_"));
    runtime.libstdcxx = NewestVersion(versions, QStringLiteral("GLIBCXX_"));
    return true;
}

} // namespace disckit
