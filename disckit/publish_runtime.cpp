#include "disckit/publish_runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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
//   the machine's driver and kernel module.
// - X11/xcb core and the Wayland client libraries: they speak to the display server of the machine.
// - fontconfig and freetype: they read the machine's font configuration, whose format follows its own release.
// - GLib and GStreamer: GStreamer's plugins are the system's and must load the libraries they were built against.
// - The PulseAudio client: it speaks the protocol of the machine's sound server, and Debian's copy carries a
//   DT_RUNPATH of its own, which keeps the loader from looking in lumirra-lib for its private library.
// - The D-Bus client: it speaks to the machine's bus daemon, and the PulseAudio client, which the loader reaches
//   first, would load the system's copy through its run path anyway.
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
    "libOpenGL",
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

QString FindShell(const QString& overridePath, const QString& applicationFolder, QString& error)
{
    if (!overridePath.isEmpty()) {
        const QFileInfo given(overridePath);
        if (given.isFile() && given.isExecutable())
            return given.absoluteFilePath();
        error = Tr("The shell \"%1\" is not an executable file.").arg(overridePath);
        return {};
    }
    const QDir here(applicationFolder);
    const QStringList candidates
        = { here.filePath(QStringLiteral("lumirra")), here.filePath(QStringLiteral("../shell/lumirra")) };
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
    QProcess ldd;
    // ldd prints in the C locale's words whatever the user's language, which is what the parser below expects.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // The loader's own search must be the plain system one, as on the machine the disc is made for.
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    ldd.setProcessEnvironment(environment);
    ldd.start(QStringLiteral("ldd"), arguments);
    const QString named = files.size() == 1 ? files.front() : files.join(QStringLiteral("\", \""));
    if (!ldd.waitForStarted() || !ldd.waitForFinished(60000)) {
        error = Tr("Could not run ldd on \"%1\".").arg(named);
        return false;
    }
    const QString output = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    if (ldd.exitStatus() != QProcess::NormalExit || ldd.exitCode() != 0) {
        error = Tr("\"%1\" is not a program or library that can be published (ldd: %2).")
                    .arg(named, QString::fromLocal8Bit(ldd.readAllStandardError()).trimmed());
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

bool IsNeededPlugin(const QString& category, const QString& fileName)
{
    if (!fileName.endsWith(QLatin1String(".so")))
        return false;
    if (category == QLatin1String("platforms")) {
        return fileName == QLatin1String("libqxcb.so") || fileName == QLatin1String("libqoffscreen.so")
            || fileName.startsWith(QLatin1String("libqwayland"));
    }
    // The shell plays through GStreamer only (platform/media/QtMediaControl.cpp chooses that backend).
    if (category == QLatin1String("multimedia"))
        return fileName == QLatin1String("libgstreamermediaplugin.so");
    return category == QLatin1String("xcbglintegrations") || category == QLatin1String("platforminputcontexts")
        || category == QLatin1String("imageformats") || category.startsWith(QLatin1String("wayland-"));
}

bool CollectRuntime(const QString& shell, QList<RuntimeFile>& files, QString& error)
{
    files.clear();
#if !defined(Q_OS_LINUX)
    // The libraries are found through the ELF loader's answer (ldd) and reached through the shell's ELF run path.
    Q_UNUSED(shell);
    error = Tr("Publishing the shell with its libraries works on Linux only.");
    return false;
#endif
    QSet<QString> taken;
    QString qtCore;
    // Adds the libraries of object's ldd answer; false when one of them is missing on this machine.
    const auto addLibraries = [&](const QString& object, const QList<LoadedLibrary>& libraries) {
        for (const LoadedLibrary& library : libraries) {
            if (IsSystemLibrary(library.soname))
                continue;
            if (library.path.isEmpty()) {
                error = Tr("\"%1\" needs %2, which is not installed on this machine.")
                            .arg(QFileInfo(object).fileName(), library.soname);
                return false;
            }
            if (library.soname.startsWith(QLatin1String("libQt6Core.so")))
                qtCore = library.path;
            if (!taken.contains(library.soname)) {
                taken.insert(library.soname);
                files.append({ CanonicalFile(library.path), library.soname });
            }
        }
        return true;
    };
    QList<LoadedLibrary> shellLibraries;
    if (!ListDependencies(shell, shellLibraries, error) || !addLibraries(shell, shellLibraries))
        return false;
    if (qtCore.isEmpty()) {
        error = Tr("\"%1\" does not use Qt 6: it is not a shell that can be published.").arg(shell);
        return false;
    }
    const QString pluginFolder = PluginFolderFor(qtCore);
    if (pluginFolder.isEmpty()) {
        error = Tr("The Qt plugins of \"%1\" were not found.").arg(qtCore);
        return false;
    }
    const QDir plugins(pluginFolder);
    QStringList pluginSources;
    for (const QString& category : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(plugins.filePath(category));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            if (!IsNeededPlugin(category, name))
                continue;
            const QString source = folder.filePath(name);
            files.append({ CanonicalFile(source), QStringLiteral("plugins/%1/%2").arg(category, name) });
            pluginSources.append(source);
        }
    }
    // One ldd for all the plugins: each run of it costs as much as a small answer.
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
    for (qsizetype i = 0; i < pluginSources.size(); ++i) {
        if (!addLibraries(pluginSources[i], pluginLibraries[i]))
            return false;
    }
    return true;
}

} // namespace disckit
