#include "disckit/PublishJob.h"
#include "disckit/disc_publish.h"
#include "disckit/publish_autorun.h"
#include "disckit/publish_iso.h"
#include "disckit/publish_manifest.h"
#include "disckit/publish_runtime.h"
#include "disckit/publish_runtime_elf.h"
#include "disckit/publish_windows.h"
#include "resources/resources.h"
#include "tests/cli/cli_runner.h"
#include "tests/disckit/publish_fixture.h"
#include "tests/support/private_sound_server.h"

#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <gnu/libc-version.h>
#include <sys/time.h>

using namespace publish_fixture;

class TestPublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void publishedFolderStartsFromItself();
    void nothingLoadsFromTheStartingFolder();
    void menuOpensWithoutItsMusic();
    void imageNamesEveryFileExactly();
    void cancellingTheImageRemovesIt();
    void sameProjectGivesTheSameImage();
    void killedImageBuildLeavesNothingBehind();
    void imageInsideTheProjectIsRefused();
    void refusesWhatItDidNotWrite_data();
    void refusesWhatItDidNotWrite();
    void secondPublishReplacesItsOwnFiles();
    void manifestKeepsToTheFolder();
    void anAuthorsDotAutorunIsNamed();
    void autostartScriptStartsTheShellOrSaysWhy_data();
    void autostartScriptStartsTheShellOrSaysWhy();
    void autostartScriptEndsTheShellWithItself();
    void interruptedPublishLeavesFolderUsable_data();
    void interruptedPublishLeavesFolderUsable();
    void cancelWhileCopyingLeavesProjectAsItWas();
    void jobPublishesOnAThreadOfItsOwnAndReportsToItsOwner();
    void killedPublishLeavesPublishedFolderWorking();
    void projectResolution_data();
    void projectResolution();
    void systemLibrariesStayOut_data();
    void systemLibrariesStayOut();
    void volumeIdAndProgress();
    void commandLineErrors_data();
    void commandLineErrors();
    void checkErrorsStopPublishingUnlessForced();

private:
    disckit::PublishRequest Request(const QString& project = {}) const;
    // What must hold of any folder a publish has touched, finished or not: a shell present starts (its libraries
    // and qt.conf are there and resolve), autostart files come only with the shell, and nothing temporary is left.
    void VerifyUsable(const QString& folder, const QStringList& authorsOwn = {});
    // Every library ldd lists for the published shell that is a Qt one or one publishing copied resolves inside
    // folder.
    void VerifyLibrariesResolveInside(const QString& folder);
    // No copied library or plugin carries a run path of its own.
    void VerifyNoRunPaths(const QString& folder);
    void VerifyPluginNeedsCopied(const QString& folder);
    // The plugins in folder's library folder, "<category>/<file>", sorted.
    static QStringList PluginsOf(const QString& folder);

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_project;
    QByteArray m_configuration;
};

void TestPublish::initTestCase()
{
    for (const char* tool : { "ldd", "xorriso", "isoinfo", "readelf" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps").arg(QLatin1String(tool))));
    }
    QVERIFY(QFileInfo(QStringLiteral(LUMIRRA_SHELL_PATH)).isExecutable());
}

void TestPublish::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_project = m_temp->filePath(HostileName());
    QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), m_project));
    m_configuration = ReadBytes(m_project + QStringLiteral("/lumirra.ini"));
}

void TestPublish::cleanup()
{
    // Nothing outside the project may have run the name's command substitution.
    QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/pwned")));
    m_temp.reset();
}

disckit::PublishRequest TestPublish::Request(const QString& project) const
{
    disckit::PublishRequest request;
    request.project = project.isEmpty() ? m_project : project;
    request.shell = QStringLiteral(LUMIRRA_SHELL_PATH);
    request.iconPngs = disckit::DiscIconPngs();
    return request;
}

void TestPublish::VerifyLibrariesResolveInside(const QString& folder)
{
    const QString inside = QFileInfo(folder).canonicalFilePath() + QStringLiteral("/lumirra-lib/");
    const QStringList names = QDir(inside).entryList(QDir::Files);
    const QSet<QString> copied(names.begin(), names.end());
    QVERIFY(copied.contains(QStringLiteral("libQt6Core.so.6")));
    QList<disckit::LoadedLibrary> libraries;
    QString error;
    QVERIFY2(disckit::ListDependencies(folder + QStringLiteral("/lumirra"), libraries, error), qPrintable(error));
    int qtLibraries = 0;
    for (const disckit::LoadedLibrary& library : libraries) {
        if (!library.soname.startsWith(QLatin1String("libQt6")) && !copied.contains(library.soname))
            continue;
        qtLibraries += library.soname.startsWith(QLatin1String("libQt6")) ? 1 : 0;
        const QString resolved = QFileInfo(library.path).canonicalFilePath();
        QVERIFY2(resolved.startsWith(inside), qPrintable(library.soname + QStringLiteral(" => ") + library.path));
    }
    QVERIFY(qtLibraries >= 4); // Core, Gui, Widgets, Multimedia at least
}

void TestPublish::VerifyPluginNeedsCopied(const QString& folder)
{
    // Every library that a copied plugin or library names, other than those the target provides, lies in the
    // folder too: the loader finds it there through the shell's run path before it looks at the system. The target
    // provides the system libraries and all that they need in turn, as this machine resolves them.
    const QDir inside(folder + QStringLiteral("/lumirra-lib"));
    QStringList files;
    // The libraries and plugins; the folder also holds plain files (a MIDI disc's sound bank).
    QDirIterator it(inside.path(), { QStringLiteral("*.so*") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    QSet<QString> provided;
    QSet<QString> systemFiles;
    QString error;
    for (const QString& file : files) {
        QList<disckit::LoadedLibrary> libraries;
        QVERIFY2(disckit::ListDependencies(file, libraries, error), qPrintable(error));
        for (const disckit::LoadedLibrary& library : libraries) {
            if (!disckit::IsSystemLibrary(library.soname))
                continue;
            provided.insert(library.soname);
            // The loader and the vDSO have no answer of their own.
            if (!library.path.isEmpty() && !library.soname.startsWith(QLatin1String("ld-linux"))
                && !library.soname.startsWith(QLatin1String("linux-")))
                systemFiles.insert(library.path);
        }
    }
    QList<QList<disckit::LoadedLibrary>> closures;
    QVERIFY2(disckit::ListDependencies(systemFiles.values(), closures, error), qPrintable(error));
    for (const QList<disckit::LoadedLibrary>& closure : closures) {
        for (const disckit::LoadedLibrary& library : closure)
            provided.insert(library.soname);
    }
    int plugins = 0;
    for (const QString& file : files) {
        plugins += file.contains(QLatin1String("/plugins/")) ? 1 : 0;
        disckit::ElfDynamic dynamic;
        QVERIFY2(disckit::ReadElfDynamic(file, dynamic, error), qPrintable(error));
        for (const QString& soname : dynamic.needed) {
            if (disckit::IsSystemLibrary(soname) || provided.contains(soname))
                continue;
            QVERIFY2(QFileInfo(inside.filePath(soname)).isFile(),
                     qPrintable(QFileInfo(file).fileName() + QStringLiteral(" needs ") + soname));
        }
    }
    QVERIFY(plugins >= 2); // a platform and the media plugin at least
}

QStringList TestPublish::PluginsOf(const QString& folder)
{
    const QDir plugins(folder + QStringLiteral("/lumirra-lib/plugins"));
    QStringList found;
    QDirIterator it(plugins.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << plugins.relativeFilePath(it.next());
    found.sort();
    return found;
}

void TestPublish::VerifyNoRunPaths(const QString& folder)
{
    const QString inside = folder + QStringLiteral("/lumirra-lib/");
    // A copied library with a run path of its own would keep the loader from looking beside it for its needs.
    QDirIterator it(inside, { QStringLiteral("*.so*") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const Run readelf = RunProgram(QStringLiteral("readelf"), { QStringLiteral("-d"), file });
        QCOMPARE(readelf.code, 0);
        QVERIFY2(!readelf.out.contains(QLatin1String("RUNPATH")) && !readelf.out.contains(QLatin1String("RPATH")),
                 qPrintable(file));
    }
}

void TestPublish::VerifyUsable(const QString& folder, const QStringList& authorsOwn)
{
    QCOMPARE(Leftovers(folder, authorsOwn), QStringList());
    const QDir root(folder);
    if (root.exists(QStringLiteral("lumirra"))) {
        QVERIFY(root.exists(QStringLiteral("qt.conf")));
        QVERIFY(root.exists(QStringLiteral("lumirra.ini")));
        VerifyLibrariesResolveInside(folder);
    }
    if (root.exists(QStringLiteral("autorun")))
        QVERIFY(root.exists(QStringLiteral("lumirra")));
}

void TestPublish::publishedFolderStartsFromItself()
{
    // The shell's music commands quote their paths with double quotes, so this folder's name holds every other
    // hostile character but that one: the start tune must play for libfluidsynth to load.
    const QString project = m_temp->filePath(QStringLiteral("Run; $(touch pwned) it's here"));
    QVERIFY(QDir(m_project).rename(m_project, project));
    m_project = project;
    const CliResult cli = RunCli(
        { QStringLiteral("publish"), m_project, QStringLiteral("--shell"), QStringLiteral(LUMIRRA_SHELL_PATH) });
    QVERIFY2(cli.code == cli::kExitOk, qPrintable(cli.err));
    QVERIFY(cli.err.contains(QLatin1String("% ")));
    QVERIFY(cli.err.contains(QLatin1String("100% ")));
    QVERIFY2(cli.err.contains(QLatin1String("needs glibc 2.")), qPrintable(cli.err));

    const QDir root(m_project);
    QCOMPARE(ReadBytes(root.filePath(QStringLiteral("lumirra"))), ReadBytes(QStringLiteral(LUMIRRA_SHELL_PATH)));
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("lumirra"))).isExecutable());
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("autorun"))).isExecutable());
    QCOMPARE(ReadBytes(root.filePath(QStringLiteral("lumirra.ini"))), m_configuration);
    QCOMPARE(ReadBytes(root.filePath(QStringLiteral("autorun.inf"))),
             QByteArray("[autorun]\r\nopen=lumirra.exe\r\nicon=lumirra.ico\r\nlabel=Lumirra Demo\r\n"
                        "action=Open the menu of this disc\r\n"));
    QVERIFY(ReadBytes(root.filePath(QStringLiteral("lumirra.ico"))).startsWith(QByteArray("\0\0\1\0\4\0", 6)));
    // The demo's pictures are PNG, which Qt reads itself, and a WAVE track is among its music: X11 and the media
    // backend, nothing else.
    QCOMPARE(PluginsOf(m_project),
             (QStringList{ QStringLiteral("multimedia/libgstreamermediaplugin.so"),
                           QStringLiteral("platforms/libqxcb.so") }));
    VerifyUsable(m_project);
    VerifyNoRunPaths(m_project);
    VerifyPluginNeedsCopied(m_project);

    // The demo's music is MIDI and WAVE: the synthesiser and its bank are carried.
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("lumirra-lib/libfluidsynth.so.3"))).isFile());
    const QFileInfo bank(root.filePath(QStringLiteral("lumirra-lib/TimGM6mb.sf2")));
    QVERIFY(bank.isFile());
    QCOMPARE(bank.permissions() & (QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther),
             QFile::ReadOther);

    // Started as a desktop starts the autostart file, with no help from the environment (no library or plugin
    // path, from a working folder elsewhere) and on a desktop that asks Qt for Wayland, which the disc does not
    // carry: the script asks for X11. A sound server of its own gives it an audio output, so that the music is
    // played.
    XServer display;
    QVERIFY(display.Start());
    const PrivateSoundServer sound;
    QVERIFY(sound.IsRunning());
    QProcess script;
    QProcessEnvironment environment = sound.Environment(QProcessEnvironment::systemEnvironment());
    for (const char* name : { "LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "LD_PRELOAD" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("DISPLAY"), display.Display());
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    script.setProcessEnvironment(environment);
    script.setWorkingDirectory(QDir::rootPath());
    script.start(QStringLiteral("/bin/sh"), { root.filePath(QStringLiteral("autorun")) });
    QVERIFY(script.waitForStarted());
    // The script's child that runs the shell (others come and go: its command substitutions).
    qint64 pid = 0;
    const auto shellOfScript = [&script] {
        for (const qint64 child : ChildrenOf(script.processId())) {
            if (ReadBytes(QStringLiteral("/proc/%1/cmdline").arg(child)).startsWith(QByteArray("./lumirra\0")))
                return child;
        }
        return qint64(0);
    };
    QTRY_VERIFY_WITH_TIMEOUT((pid = shellOfScript()) > 0, 30000);
    // The window system is up and the start tune, a MIDI file, plays through the synthesiser: the platform plugin
    // and libfluidsynth are in.
    QTRY_VERIFY_WITH_TIMEOUT(Maps(pid, QStringLiteral("plugins/platforms/libqxcb.so"))
                                 && Maps(pid, QStringLiteral("lumirra-lib/libfluidsynth.so.3")),
                             60000);
    QCOMPARE(script.state(), QProcess::Running);
    const QString inside = QFileInfo(m_project).canonicalFilePath() + QLatin1Char('/');
    const QString systemPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    int qtMapped = 0;
    for (const QString& file : MappedFiles(pid)) {
        const bool qt = QFileInfo(file).fileName().startsWith(QLatin1String("libQt6"))
            || file.contains(QLatin1String("/plugins/"));
        qtMapped += qt ? 1 : 0;
        QVERIFY2(!qt || file.startsWith(inside), qPrintable(file));
        QVERIFY2(!file.startsWith(systemPlugins), qPrintable(file));
    }
    QVERIFY(qtMapped >= 6);
    // No library the folder carries is taken from the system instead (the loader would do so for a library first
    // reached through a system one with a run path of its own).
    const QStringList copied = QDir(inside + QStringLiteral("lumirra-lib")).entryList(QDir::Files);
    for (const QString& file : MappedFiles(pid)) {
        if (file.startsWith(inside))
            continue;
        const QString name = QFileInfo(file).fileName();
        for (const QString& soname : copied)
            QVERIFY2(name != soname && !name.startsWith(soname + QLatin1Char('.')), qPrintable(file));
    }
    // The session ends the script, and the shell with it.
    script.terminate();
    QVERIFY(script.waitForFinished(20000));
    QCOMPARE(script.exitCode(), 143);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)), 10000);
}

void TestPublish::nothingLoadsFromTheStartingFolder()
{
    QCOMPARE(disckit::Publish(Request()).status, disckit::PublishResult::Status::Published);
    const QString shell = m_project + QStringLiteral("/lumirra");
    const Run readelf = RunProgram(QStringLiteral("readelf"), { QStringLiteral("-d"), shell });
    QVERIFY2(readelf.out.contains(QLatin1String("Library rpath: [$ORIGIN/lumirra-lib]\n")), qPrintable(readelf.out));
    // A working copy of a library the system provides (X11's, which the loader looks for on every start), planted
    // in the folder the user starts the shell from: an empty element in the run path would load it.
    QList<disckit::LoadedLibrary> libraries;
    QString error;
    QVERIFY2(disckit::ListDependencies(m_project + QStringLiteral("/lumirra-lib/libQt6XcbQpa.so.6"), libraries, error),
             qPrintable(error));
    QString system;
    for (const disckit::LoadedLibrary& library : libraries)
        system = library.soname == QLatin1String("libXdmcp.so.6") ? library.path : system;
    QVERIFY(!system.isEmpty());
    const QString here = m_temp->filePath(QStringLiteral("downloads"));
    QVERIFY(QDir().mkpath(here));
    QVERIFY(QFile::copy(system, here + QStringLiteral("/libXdmcp.so.6")));

    XServer display;
    QVERIFY(display.Start());
    QProcess started;
    display.Launch(started, shell, here);
    QVERIFY(started.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Maps(started.processId(), QStringLiteral("libXdmcp.so.6"))
                                 && Maps(started.processId(), QStringLiteral("plugins/platforms/libqxcb.so")),
                             60000);
    const QString planted = QFileInfo(here).canonicalFilePath() + QLatin1Char('/');
    for (const QString& file : MappedFiles(started.processId()))
        QVERIFY2(!file.startsWith(planted), qPrintable(file));
    started.kill();
    QVERIFY(started.waitForFinished(10000));
}

void TestPublish::menuOpensWithoutItsMusic()
{
    // A target that cannot load the media backend (the GStreamer libraries it needs are missing): here the backend
    // itself is gone. Qt Multimedia ended the process over it while the start picture set up its tune, here the
    // demo's WAVE track, which goes through the media framework (MIDI does not). The folder's name has no double
    // quote, which the shell's music commands cannot hold, and a sound server gives the shell an audio output:
    // without either, no music would be started at all.
    const QString project = m_temp->filePath(QStringLiteral("Silent; $(touch pwned) it's here"));
    QVERIFY(QDir(m_project).rename(m_project, project));
    m_project = project;
    m_configuration.replace("StartMus=music\\start.mid", "StartMus=music\\track2.wav");
    QVERIFY(m_configuration.contains("StartMus=music\\track2.wav"));
    QVERIFY(WriteBytes(m_project + QStringLiteral("/lumirra.ini"), m_configuration));
    QCOMPARE(disckit::Publish(Request()).status, disckit::PublishResult::Status::Published);
    QVERIFY(QDir(m_project + QStringLiteral("/lumirra-lib/plugins/multimedia")).removeRecursively());
    XServer display;
    QVERIFY(display.Start());
    const PrivateSoundServer sound;
    QVERIFY(sound.IsRunning());
    QProcess started;
    display.Launch(started, m_project + QStringLiteral("/lumirra"), {},
                   sound.Environment(QProcessEnvironment::systemEnvironment()));
    QVERIFY(started.waitForStarted());
    // The welcome window comes after the start picture and its tune, and nothing else is shown beside it.
    const qint64 pid = started.processId();
    QTRY_VERIFY_WITH_TIMEOUT(
        started.state() != QProcess::Running || display.Windows(pid, QStringLiteral("^Licence$")).size() == 1, 60000);
    QVERIFY2(started.state() == QProcess::Running, started.readAllStandardError().right(400).constData());
    QCOMPARE(display.Windows(pid, QStringLiteral(".")).size(), 1);
    started.kill();
    QVERIFY(started.waitForFinished(10000));
}

void TestPublish::imageNamesEveryFileExactly()
{
    QVERIFY(WriteBytes(m_project + QStringLiteral("/soft/Mixed Case, it's 'quoted' & more.txt"), "mixed\n"));
    // Joliet cannot hold a semicolon: the author is told, and Windows sees "_" in its place.
    QVERIFY(WriteBytes(m_project + QStringLiteral("/docs/semi;colon.txt"), "semi\n"));
    // Named like publishing's working folders, but none of them: on the disc like any other file.
    QVERIFY(WriteBytes(m_project + QStringLiteral("/docs/.lumirra-lib-backup"), "notes\n"));
    // What killed saves left beside a file is no part of a disc, in any folder; a look-alike of the author's is.
    const QStringList killedSaves
        = { QStringLiteral("/.lumirra.ini.saving-Ab12Cd"), QStringLiteral("/docs/.semi;colon.txt.saving-x1Y2z3") };
    for (const QString& name : killedSaves)
        QVERIFY(WriteBytes(m_project + name, "half-way"));
    QVERIFY(WriteBytes(m_project + QStringLiteral("/docs/.notes.saving-kept"), "notes\n"));
    // Private on the author's disk, but on a disc read by everyone.
    QVERIFY(QDir(m_project).mkdir(QStringLiteral("private")));
    QVERIFY(WriteBytes(m_project + QStringLiteral("/private/notes.txt"), "notes\n"));
    QVERIFY(QFile::setPermissions(m_project + QStringLiteral("/private/notes.txt"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(m_project + QStringLiteral("/private"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString image = m_temp->filePath(QStringLiteral("out; disc.iso"));
    // A file of the author's that happens to bear the name of a half-made image is none of publishing's business.
    QVERIFY(WriteBytes(image + QStringLiteral(".partial"), "the author's own"));
    const CliResult cli
        = RunCli({ QStringLiteral("publish"), m_project, QStringLiteral("--shell"), QStringLiteral(LUMIRRA_SHELL_PATH),
                   QStringLiteral("--iso"), image, QStringLiteral("--label"), QStringLiteral("My disc: 2026!") });
    QVERIFY2(cli.code == cli::kExitOk, qPrintable(cli.err));
    QVERIFY2(cli.err.contains(QLatin1String("note: A disc's Windows names"))
                 && cli.err.contains(QLatin1String("docs/semi;colon.txt"))
                 && !cli.err.contains(QLatin1String(".saving-")),
             qPrintable(cli.err));
    QVERIFY(QFileInfo(image).isFile());
    QVERIFY(QFileInfo(image).permissions().testFlag(QFileDevice::ReadOther));
    QCOMPARE(ReadBytes(image + QStringLiteral(".partial")), QByteArray("the author's own"));
    QCOMPARE(QDir(m_temp->path()).entryList({ QStringLiteral("*.partial") }, QDir::Files),
             QStringList{ QStringLiteral("out; disc.iso.partial") });

    const Run info = RunProgram(QStringLiteral("isoinfo"), { QStringLiteral("-d"), QStringLiteral("-i"), image });
    QVERIFY(info.out.contains(QLatin1String("Volume id: MY_DISC_2026\n")));
    const QSet<QString> published = TreeOf(m_project);
    QVERIFY(published.contains(QStringLiteral("/lumirra-lib/plugins/platforms/libqxcb.so")));
    // Joliet is what Windows reads, Rock Ridge what Linux reads: each names every file exactly.
    for (const char* tree : { "-J", "-R" }) {
        const Run listing
            = RunProgram(QStringLiteral("isoinfo"),
                         { QString::fromLatin1(tree), QStringLiteral("-f"), QStringLiteral("-i"), image });
        QCOMPARE(listing.code, 0);
        const QStringList lines = listing.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QSet<QString> expected = published;
        for (const QString& name : killedSaves)
            expected.remove(name);
        if (QLatin1String(tree) == QLatin1String("-J")) {
            expected.remove(QStringLiteral("/docs/semi;colon.txt"));
            expected.insert(QStringLiteral("/docs/semi_colon.txt"));
            // Windows is not shown what only Linux runs: the shell, its runtime, the autostart file and the
            // manifest. Rock Ridge names them all.
            for (const char* linuxOnly : { "/lumirra", "/autorun", "/.lumirra-published" })
                QVERIFY2(expected.remove(QLatin1String(linuxOnly)), linuxOnly);
            QVERIFY(expected.removeIf([](const QString& path) {
                return path == QLatin1String("/lumirra-lib") || path.startsWith(QLatin1String("/lumirra-lib/"));
            }) > 1);
        }
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()), expected);
    }
    // Rock Ridge modes: everything readable by everyone, the shell and the autostart file executable by everyone.
    const Run modes = RunProgram(QStringLiteral("isoinfo"),
                                 { QStringLiteral("-R"), QStringLiteral("-l"), QStringLiteral("-i"), image });
    QCOMPARE(modes.code, 0);
    const QRegularExpression entry(QStringLiteral(R"(^([-dr][-rwx]{9})\s.*\]\s+(\S.*?)\s*$)"));
    QHash<QString, QString> modeOf;
    for (const QString& line : modes.out.split(QLatin1Char('\n'))) {
        if (const auto match = entry.match(line); match.hasMatch())
            modeOf.insert(match.captured(2), match.captured(1));
    }
    QCOMPARE(modeOf.value(QStringLiteral("private")), QStringLiteral("dr-xr-xr-x"));
    QCOMPARE(modeOf.value(QStringLiteral("notes.txt")), QStringLiteral("-r--r--r--"));
    QCOMPARE(modeOf.value(QStringLiteral("lumirra")), QStringLiteral("-r-xr-xr-x"));
    QCOMPARE(modeOf.value(QStringLiteral("autorun")), QStringLiteral("-r-xr-xr-x"));
    // Extracted through Rock Ridge, the configuration is the same bytes and the shell keeps its execute bit.
    const QString extracted = m_temp->filePath(QStringLiteral("extracted"));
    QVERIFY(QDir().mkpath(extracted));
    const Run extract = RunProgram(
        QStringLiteral("xorriso"),
        { QStringLiteral("-osirrox"), QStringLiteral("on"), QStringLiteral("-indev"), image, QStringLiteral("-extract"),
          QStringLiteral("/lumirra.ini"), extracted + QStringLiteral("/lumirra.ini"), QStringLiteral("-extract"),
          QStringLiteral("/autorun"), extracted + QStringLiteral("/autorun"), QStringLiteral("-extract"),
          QStringLiteral("/lumirra-lib/libQt6Core.so.6"), extracted + QStringLiteral("/libQt6Core.so.6") });
    QVERIFY2(extract.code == 0, qPrintable(extract.err));
    QCOMPARE(ReadBytes(extracted + QStringLiteral("/lumirra.ini")), m_configuration);
    QVERIFY(QFileInfo(extracted + QStringLiteral("/autorun")).isExecutable());
    // The shell and its runtime, which only Linux reads, are stored zisofs-compressed, and nothing else is: Windows
    // reads the configuration, autorun.inf and the author's files as they are. Read back as Linux reads the image,
    // a compressed file is its own bytes again.
    QCOMPARE(ReadBytes(extracted + QStringLiteral("/libQt6Core.so.6")),
             ReadBytes(m_project + QStringLiteral("/lumirra-lib/libQt6Core.so.6")));
    const Run filtered = RunProgram(QStringLiteral("xorriso"),
                                    { QStringLiteral("-indev"), image, QStringLiteral("-find"), QStringLiteral("/"),
                                      QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-has_filter") });
    QCOMPARE(filtered.code, 0);
    QSet<QString> compressed;
    for (const QString& line : filtered.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        compressed.insert(line.mid(1, line.size() - 2)); // each path in single quotes
    QSet<QString> runtime = { QStringLiteral("/lumirra") };
    for (const QString& name : published) {
        if (name.startsWith(QLatin1String("/lumirra-lib/")) && QFileInfo(m_project + name).isFile())
            runtime.insert(name);
    }
    QCOMPARE(compressed, runtime);
    const Run joliet = RunProgram(
        QStringLiteral("isoinfo"),
        { QStringLiteral("-J"), QStringLiteral("-x"), QStringLiteral("/lumirra.ini"), QStringLiteral("-i"), image });
    QCOMPARE(joliet.out, QString::fromLocal8Bit(m_configuration));
}

void TestPublish::cancellingTheImageRemovesIt()
{
    disckit::PublishRequest request = Request();
    request.image = m_temp->filePath(QStringLiteral("cancelled.iso"));
    bool imaging = false;
    disckit::PublishMonitor monitor;
    monitor.progress = [&](int, const QString& stage) {
        imaging = imaging || stage.startsWith(QLatin1String("Building the image"));
    };
    monitor.cancelled = [&] { return imaging; };
    const disckit::PublishResult result = disckit::Publish(request, monitor);
    QCOMPARE(result.status, disckit::PublishResult::Status::Cancelled);
    QVERIFY(imaging);
    QVERIFY(!QFileInfo::exists(request.image));
    QCOMPARE(QDir(m_temp->path()).entryList({ QStringLiteral("*.partial") }, QDir::Files), QStringList());
    // The folder was finished before the image began.
    QVERIFY(QFileInfo(m_project + QStringLiteral("/autorun")).isFile());
    VerifyUsable(m_project);
}

namespace {

// Sets the modification time of every file and folder under root back by a day: a project checked out or copied
// anew, whose files carry other dates.
bool AgeTree(const QString& root)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addDays(-1);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        const timeval times[2] = { { time_t(before.toSecsSinceEpoch()), 0 }, { time_t(before.toSecsSinceEpoch()), 0 } };
        if (::lutimes(path.constData(), times) != 0)
            return false;
    }
    return true;
}

// True while the process pid runs (a zombie no longer does).
bool Runs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end > 0 && text.size() > end + 2 && text[end + 2] != 'Z' && text[end + 2] != 'X';
}

} // namespace

void TestPublish::sameProjectGivesTheSameImage()
{
    // With SOURCE_DATE_EPOCH the image does not depend on when its files were written: the second publish rewrites
    // the files publishing owns, and the author's files carry other dates too.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const auto unset = qScopeGuard([] { qunsetenv("SOURCE_DATE_EPOCH"); });
    QStringList images;
    QStringList checksums;
    for (const char* name : { "first.iso", "second.iso" }) {
        disckit::PublishRequest request = Request();
        request.overwrite = true; // the demo's own autorun.inf
        request.image = m_temp->filePath(QLatin1String(name));
        const disckit::PublishResult result = disckit::Publish(request);
        QVERIFY2(result.status == disckit::PublishResult::Status::Published, qPrintable(result.message));
        // The report names the image's checksum, that of the file built.
        QCOMPARE(result.imageSha256.toLatin1(), disckit::HashOfFile(request.image));
        QVERIFY2(result.notes.join(QLatin1Char('\n')).contains(result.imageSha256),
                 qPrintable(result.notes.join(QLatin1Char('\n'))));
        images << request.image;
        checksums << result.imageSha256;
        QVERIFY(AgeTree(m_project));
    }
    QCOMPARE(checksums[0], checksums[1]);
    const Run compared = RunProgram(QStringLiteral("cmp"), images);
    QVERIFY2(compared.code == 0, qPrintable(compared.out));
}

void TestPublish::killedImageBuildLeavesNothingBehind()
{
    // menuforge-cli publishing with an image maker that reports some progress and then goes on for minutes; the
    // publish is killed while it runs.
    const QString tools = m_temp->filePath(QStringLiteral("tools"));
    const QString pidFile = m_temp->filePath(QStringLiteral("xorriso.pid"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(WriteBytes(tools + QStringLiteral("/xorriso"),
                       "#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile)
                           + "'\necho 'xorriso : UPDATE :  5.00% done'\nexec sleep 300\n"));
    QVERIFY(QFile::setPermissions(tools + QStringLiteral("/xorriso"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString image = m_temp->filePath(QStringLiteral("out.iso"));
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    environment.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(LUMIRRA_CLI_PATH),
              { QStringLiteral("publish"), m_project, QStringLiteral("--overwrite"), QStringLiteral("--shell"),
                QStringLiteral(LUMIRRA_SHELL_PATH), QStringLiteral("--iso"), image });
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(pidFile).endsWith('\n'), 120000);
    const qint64 maker = ReadBytes(pidFile).trimmed().toLongLong();
    QVERIFY(maker > 0);
    const auto endMaker = qScopeGuard([maker] {
        if (Runs(maker))
            ::kill(pid_t(maker), SIGKILL);
    });
    QVERIFY(Runs(maker));
    cli.kill();
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);

    // The image maker went with the publish; its partial image is all that is left.
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(maker), 20000);
    const QStringList partial = { QStringLiteral("out.iso.*.partial") };
    QCOMPARE(QDir(m_temp->path()).entryList(partial, QDir::Files).size(), 1);
    QVERIFY(!QFileInfo::exists(image));

    // The next build of that image removes it; a look-alike of the author's stays.
    const QString authors = m_temp->filePath(QStringLiteral("out.iso.notes.partial"));
    QVERIFY(WriteBytes(authors, "mine"));
    disckit::PublishRequest request = Request();
    request.overwrite = true;
    request.image = image;
    const disckit::PublishResult result = disckit::Publish(request);
    QVERIFY2(result.status == disckit::PublishResult::Status::Published, qPrintable(result.message));
    QVERIFY(QFileInfo(image).isFile());
    QCOMPARE(QDir(m_temp->path()).entryList(partial, QDir::Files),
             QStringList{ QStringLiteral("out.iso.notes.partial") });
    QCOMPARE(ReadBytes(authors), QByteArray("mine"));
}

void TestPublish::imageInsideTheProjectIsRefused()
{
    disckit::PublishRequest request = Request();
    request.image = m_project + QStringLiteral("/docs/disc.iso");
    const disckit::PublishResult result = disckit::Publish(request);
    QCOMPARE(result.status, disckit::PublishResult::Status::Failed);
    QVERIFY(result.message.contains(QLatin1String("inside the folder")));
    QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/lumirra")));
}

void TestPublish::refusesWhatItDidNotWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("publishFirst");
    QTest::addColumn<QString>("configuration"); // the project's configuration file, when not lumirra.ini
    QTest::newRow("the author's autorun.inf") << "autorun.inf" << false << QString();
    QTest::newRow("another program named lumirra") << "lumirra" << false << QString();
    QTest::newRow("the author's autostart file") << "autorun" << false << QString();
    QTest::newRow("an autorun.inf edited since publishing") << "autorun.inf" << true << QString();
    QTest::newRow("lumirra.ini beside another configuration") << "lumirra.ini" << false << "menu.ini";
    QTest::newRow("a lumirra-lib folder of the author") << "lumirra-lib" << false << QString();
}

void TestPublish::refusesWhatItDidNotWrite()
{
    QFETCH(QString, name);
    QFETCH(bool, publishFirst);
    QFETCH(QString, configuration);
    const QDir root(m_project);
    if (!configuration.isEmpty())
        QVERIFY(QFile::rename(root.filePath(QStringLiteral("lumirra.ini")), root.filePath(configuration)));
    if (publishFirst)
        QCOMPARE(disckit::Publish(Request()).status, disckit::PublishResult::Status::Published);
    const QString path = root.filePath(name);
    const QByteArray own("the author's own\r\n");
    if (name == QLatin1String("lumirra-lib")) {
        QVERIFY(root.mkdir(name));
        QVERIFY(WriteBytes(path + QStringLiteral("/notes.txt"), own));
    } else {
        QVERIFY(WriteBytes(path, own));
    }

    // A folder holding lumirra.ini publishes that one; the other configuration is named.
    const QString project = configuration.isEmpty() ? m_project : root.filePath(configuration);
    const disckit::PublishResult refused = disckit::Publish(Request(project));
    QCOMPARE(refused.status, disckit::PublishResult::Status::Failed);
    QVERIFY2(refused.message.contains(name), qPrintable(refused.message));
    QCOMPARE(refused.foreign, QStringList{ name });
    const QString ownFile = name == QLatin1String("lumirra-lib") ? path + QStringLiteral("/notes.txt") : path;
    QCOMPARE(ReadBytes(ownFile), own);
    if (!publishFirst)
        QVERIFY(!root.exists(QStringLiteral("qt.conf")));
    QCOMPARE(Leftovers(m_project), QStringList());

    // Asked to, it replaces them.
    disckit::PublishRequest request = Request(project);
    request.overwrite = true;
    const disckit::PublishResult replaced = disckit::Publish(request);
    QVERIFY2(replaced.status == disckit::PublishResult::Status::Published, qPrintable(replaced.message));
    QVERIFY(ReadBytes(ownFile) != own);
    if (!configuration.isEmpty())
        QCOMPARE(ReadBytes(root.filePath(QStringLiteral("lumirra.ini"))), m_configuration);
    VerifyUsable(m_project);
}

void TestPublish::secondPublishReplacesItsOwnFiles()
{
    QCOMPARE(disckit::Publish(Request()).status, disckit::PublishResult::Status::Published);
    const QString core = m_project + QStringLiteral("/lumirra-lib/libQt6Core.so.6");
    const QByteArray coreBytes = ReadBytes(core);
    QVERIFY(QFile::remove(core));
    QVERIFY(WriteBytes(m_project + QStringLiteral("/lumirra-lib/stray.so"), "stray"));
    // What a killed publish leaves (a staging folder, a temporary file) goes; the author's look-alikes stay.
    const QStringList killed
        = { QStringLiteral(".lumirra-lib.publishing-Ab12Cd"), QStringLiteral(".lumirra.publishing-Zz99Yy") };
    const QStringList authors = { QStringLiteral(".lumirra-lib-notes"), QStringLiteral(".lumirra.ini.bak"),
                                  QStringLiteral(".lumirra-lib-backup"), QStringLiteral(".autorun.inf.backup") };
    QVERIFY(QDir(m_project).mkdir(killed[0]));
    QVERIFY(WriteBytes(m_project + QLatin1Char('/') + killed[0] + QStringLiteral("/libQt6Core.so.6"), "half"));
    for (const QString& name : { killed[1], authors[0], authors[1], authors[3] })
        QVERIFY(WriteBytes(m_project + QLatin1Char('/') + name, "x"));
    QVERIFY(QDir(m_project).mkdir(authors[2]));
    QVERIFY(WriteBytes(m_project + QLatin1Char('/') + authors[2] + QStringLiteral("/libQt6Core.so.6"), "kept"));

    // Published again from the published shell itself: its libraries and plugins are the folder's own.
    disckit::PublishRequest fromItself = Request();
    fromItself.shell = m_project + QStringLiteral("/lumirra");
    const disckit::PublishResult again = disckit::Publish(fromItself);
    QVERIFY2(again.status == disckit::PublishResult::Status::Published, qPrintable(again.message));
    // The library folder is made again whole, not patched.
    QCOMPARE(ReadBytes(core), coreBytes);
    QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/lumirra-lib/stray.so")));
    // Once finished, the manifest holds one hash per file: the bytes now there.
    const disckit::PublishManifest manifest = disckit::ReadManifest(m_project + QStringLiteral("/.lumirra-published"));
    for (const QString& name : manifest.files.uniqueKeys()) {
        QCOMPARE(manifest.files.values(name).size(), 1);
        QCOMPARE(manifest.files.value(name), disckit::HashOfFile(m_project + QLatin1Char('/') + name));
    }
    QCOMPARE(m_configuration, ReadBytes(m_project + QStringLiteral("/lumirra.ini")));
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/lumirra")), ReadBytes(QStringLiteral(LUMIRRA_SHELL_PATH)));
    QVERIFY(QFileInfo(m_project + QStringLiteral("/lumirra-lib/plugins/platforms/libqxcb.so")).isFile());
    for (const QString& name : authors)
        QVERIFY2(QFileInfo::exists(m_project + QLatin1Char('/') + name), qPrintable(name));
    QCOMPARE(Leftovers(m_project, authors), QStringList());
    VerifyUsable(m_project, authors);
}

void TestPublish::manifestKeepsToTheFolder()
{
    // Publishing writes at the root and in its library folder only; a manifest naming anything else was not
    // written by it, vouches for nothing and is not carried on.
    const QString victim = m_temp->filePath(QStringLiteral("victim.txt"));
    QVERIFY(WriteBytes(victim, "outside"));
    const QByteArray hash = disckit::HashOfFile(victim);
    const QString manifestPath = m_project + QStringLiteral("/.lumirra-published");
    QVERIFY(WriteBytes(manifestPath,
                       hash + " ../victim.txt\n" + hash + ' ' + QFile::encodeName(victim) + '\n' + hash
                           + " lumirra-lib/../../victim.txt\n" + hash + " ./autorun\n" + hash + " C:\\victim.txt\n"
                           + hash + " docs//x\ndir ..\ndir /tmp\n" + hash + " autorun.inf\ndir lumirra-lib\n"));
    const disckit::PublishManifest read = disckit::ReadManifest(manifestPath);
    QCOMPARE(read.files.keys(), QStringList{ QStringLiteral("autorun.inf") });
    QCOMPARE(read.folders, QSet<QString>{ QStringLiteral("lumirra-lib") });

    disckit::PublishRequest request = Request();
    request.overwrite = true; // the demo's own autorun.inf
    const disckit::PublishResult result = disckit::Publish(request);
    QVERIFY2(result.status == disckit::PublishResult::Status::Published, qPrintable(result.message));
    QCOMPARE(ReadBytes(victim), QByteArray("outside"));
    const QByteArray written = ReadBytes(manifestPath);
    QVERIFY2(!written.contains("victim") && !written.contains("dir /") && !written.contains("dir .."),
             written.constData());
}

void TestPublish::anAuthorsDotAutorunIsNamed()
{
    // A desktop starts .autorun before autorun: the author learns that the menu will not start, and the file stays.
    QVERIFY(WriteBytes(m_project + QStringLiteral("/.autorun"), "#!/bin/sh\nexec ./setup\n"));
    const disckit::PublishResult result = disckit::Publish(Request());
    QVERIFY2(result.status == disckit::PublishResult::Status::Published, qPrintable(result.message));
    QVERIFY2(result.notes.join(QLatin1Char('\n')).contains(QLatin1String("file .autorun")),
             qPrintable(result.notes.join(QLatin1Char('\n'))));
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/.autorun")), QByteArray("#!/bin/sh\nexec ./setup\n"));
}

void TestPublish::autostartScriptStartsTheShellOrSaysWhy_data()
{
    QTest::addColumn<bool>("executable"); // whether the medium lets the shell run
    QTest::addColumn<QString>("environment"); // "NAME=value ...": DISPLAY, LANG
    QTest::addColumn<QString>("glibc"); // the version the disc asks for
    QTest::addColumn<QString>("shell"); // what the stand-in shell does
    QTest::addColumn<QString>("dialogTool"); // the only dialog program on the desktop
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("told"); // what the user is told, in the dialog and on standard error; "" nothing
    const QString ran = QStringLiteral("echo \"ran in $PWD with $# [$1] on $QT_QPA_PLATFORM\"");
    const QString lacks = QStringLiteral("echo './lumirra: error while loading shared libraries: libfoo.so.3: cannot "
                                         "open shared object file: No such file or directory' >&2; exit 127");
    const QString cxx = QStringLiteral("echo \"./lumirra: /lib/libstdc++.so.6: version \\`GLIBCXX_3.4.99' not found "
                                       "(required by ./lumirra)\" >&2; exit 127");
    const QString aborts = QStringLiteral("echo 'it went wrong' >&2; kill -ABRT $$");
    const QString itself = QStringLiteral("echo 'Can not open file' >&2; exit 1");
    const QString x = QStringLiteral("DISPLAY=:9");
    const QString russian = QStringLiteral("DISPLAY=:9 LANG=ru_RU.UTF-8");
    const QString noexec = QStringLiteral("without permission to run programs");
    const QString older = QStringLiteral("needs the GNU C library 999.1 or newer, and this system has %1,")
                              .arg(QLatin1String(gnu_get_libc_version()));
    const QString missing = QStringLiteral("this system lacks the library libfoo.so.3.");
    const QString oldCxx = QStringLiteral("this system's C++ library (libstdc++) is older");
    const QString crashed = QStringLiteral("could not start (exit status 134).\n\nit went wrong");
    // clang-format off
    QTest::newRow("a medium that runs programs")    << true  << x       << "2.0"   << ran    << "zenity"   << 0   << "";
    QTest::newRow("noexec, or a FAT medium")        << false << x       << "2.0"   << ran    << "zenity"   << 126 << noexec;
    QTest::newRow("noexec, in Russian")             << false << russian << "2.0"   << ran    << "zenity"   << 126
                                                    << "подключён без права запуска программ";
    QTest::newRow("noexec, told through xmessage")  << false << x       << "2.0"   << ran    << "xmessage" << 126 << noexec;
    QTest::newRow("no display")                     << true  << ""      << "2.0"   << ran    << "zenity"   << 1   << "needs an X11 display";
    QTest::newRow("an older glibc")                 << true  << x       << "999.1" << ran    << "zenity"   << 1   << older;
    QTest::newRow("the shell lacks a library")      << true  << x       << "2.0"   << lacks  << "zenity"   << 127 << missing;
    QTest::newRow("an older libstdc++")             << true  << x       << "2.0"   << cxx    << "zenity"   << 127 << oldCxx;
    QTest::newRow("the shell aborts")               << true  << x       << "2.0"   << aborts << "zenity"   << 134 << crashed;
    QTest::newRow("the shell told the user itself") << true  << x       << "2.0"   << itself << "zenity"   << 1   << "";
    // clang-format on
}

void TestPublish::autostartScriptStartsTheShellOrSaysWhy()
{
    QFETCH(bool, executable);
    QFETCH(QString, environment);
    QFETCH(QString, glibc);
    QFETCH(QString, shell);
    QFETCH(QString, dialogTool);
    QFETCH(int, status);
    QFETCH(QString, told);
    // A stand-in shell; the script is run through sh from another folder, as a desktop may run it when the medium
    // gives it no execute bit either. The desktop's dialog program is a stand-in that records what it shows.
    const QString medium = m_temp->filePath(QStringLiteral("medium $(touch pwned)"));
    QVERIFY(QDir().mkpath(medium));
    QVERIFY(WriteBytes(medium + QStringLiteral("/autorun"), disckit::AutostartScript(glibc)));
    QVERIFY(WriteBytes(medium + QStringLiteral("/lumirra"), "#!/bin/sh\n" + shell.toUtf8() + '\n'));
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    if (executable)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(medium + QStringLiteral("/lumirra"), permissions));
    const QString tools = m_temp->filePath(QStringLiteral("desktop"));
    const QString shown = m_temp->filePath(QStringLiteral("shown"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(WriteBytes(tools + QLatin1Char('/') + dialogTool,
                       "#!/bin/sh\nprintf '%s\\n' \"$@\" >'" + shown.toUtf8() + "'\n[ -t 0 ] || cat >>'"
                           + shown.toUtf8() + "'\n"));
    QVERIFY(QFile::setPermissions(tools + QLatin1Char('/') + dialogTool,
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner));

    QProcess script;
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("PATH"), tools + QStringLiteral(":/usr/bin:/bin"));
    variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    for (const QString& setting : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        variables.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    const bool display = variables.contains(QStringLiteral("DISPLAY"));
    script.setProcessEnvironment(variables);
    script.setWorkingDirectory(m_temp->path());
    script.setStandardInputFile(QProcess::nullDevice());
    script.start(QStringLiteral("/bin/sh"), { medium + QStringLiteral("/autorun"), QStringLiteral("one arg") });
    QVERIFY(script.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(script.readAllStandardOutput());
    const QString err = QString::fromUtf8(script.readAllStandardError());
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), status);
    if (status == 0)
        QCOMPARE(out, QStringLiteral("ran in %1 with 1 [one arg] on xcb\n").arg(medium));
    const QString dialog = QString::fromUtf8(ReadBytes(shown));
    if (told.isEmpty()) {
        QVERIFY2(!QFileInfo::exists(shown), qPrintable(dialog));
        return;
    }
    QVERIFY2(err.contains(told), qPrintable(err));
    if (!display) {
        QVERIFY(!QFileInfo::exists(shown)); // no display, no dialog
    } else if (dialogTool == QLatin1String("xmessage")) {
        // xmessage shows lines as they come: the text arrives wrapped.
        QVERIFY2(dialog.contains(QLatin1String("without permission")), qPrintable(dialog));
        for (const QString& line : dialog.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 72, qPrintable(line));
    } else {
        QVERIFY2(dialog.contains(QLatin1String("--error\n")) && dialog.contains(told), qPrintable(dialog));
    }
}

void TestPublish::autostartScriptEndsTheShellWithItself()
{
    // The stand-in shell runs until it is ended; ending the script (a session that closes) must end it too.
    const QString medium = m_temp->filePath(QStringLiteral("medium"));
    const QString pidFile = m_temp->filePath(QStringLiteral("shell.pid"));
    QVERIFY(QDir().mkpath(medium));
    QVERIFY(WriteBytes(medium + QStringLiteral("/autorun"), disckit::AutostartScript(QString())));
    QVERIFY(WriteBytes(medium + QStringLiteral("/lumirra"),
                       "#!/bin/sh\necho $$ >'" + pidFile.toUtf8() + "'\nexec sleep 60\n"));
    QVERIFY(QFile::setPermissions(medium + QStringLiteral("/lumirra"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcess script;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9"));
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral("/bin/sh"), { medium + QStringLiteral("/autorun") });
    QVERIFY(script.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(pidFile).endsWith('\n'), 20000);
    const qint64 shell = ReadBytes(pidFile).trimmed().toLongLong();
    QVERIFY(shell > 0);
    script.terminate();
    const bool ended = script.waitForFinished(20000);
    const bool shellLeft = QFileInfo::exists(QStringLiteral("/proc/%1").arg(shell));
    if (shellLeft)
        ::kill(pid_t(shell), SIGKILL);
    QVERIFY(ended);
    QCOMPARE(script.exitCode(), 143);
    QVERIFY(!shellLeft);
}

void TestPublish::interruptedPublishLeavesFolderUsable_data()
{
    QTest::addColumn<bool>("publishedBefore");
    QTest::addColumn<QString>("failingStep");
    QTest::addColumn<int>("occurrence"); // which write of that name fails
    QTest::newRow("first publish, putting the libraries in place") << false << "lumirra-lib" << 1;
    QTest::newRow("first publish, writing the shell") << false << "lumirra" << 1;
    QTest::newRow("first publish, writing the autostart file") << false << "autorun" << 1;
    QTest::newRow("first publish, finishing the manifest") << false << ".lumirra-published" << 2;
    QTest::newRow("publishing again, putting the libraries in place") << true << "lumirra-lib" << 1;
    QTest::newRow("publishing again, writing the shell") << true << "lumirra" << 1;
}

void TestPublish::interruptedPublishLeavesFolderUsable()
{
    QFETCH(bool, publishedBefore);
    QFETCH(QString, failingStep);
    QFETCH(int, occurrence);
    if (publishedBefore)
        QCOMPARE(disckit::Publish(Request()).status, disckit::PublishResult::Status::Published);
    int seen = 0;
    disckit::PublishRequest faulty = Request();
    faulty.faultForTesting = [&](const QString& step) { return step != failingStep || ++seen != occurrence; };
    const disckit::PublishResult interrupted = disckit::Publish(faulty);
    QCOMPARE(interrupted.status, disckit::PublishResult::Status::Failed);
    QCOMPARE(seen, occurrence);
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/lumirra.ini")), m_configuration);
    VerifyUsable(m_project);
    if (publishedBefore) {
        // Every file of the earlier publish is still there, old or new.
        for (const char* name : { "lumirra", "qt.conf", "autorun", "autorun.inf", "lumirra.ico" })
            QVERIFY2(QFileInfo::exists(m_project + QLatin1Char('/') + QLatin1String(name)), name);
    }
    // What the interrupted run left is recognised as publishing's own.
    const disckit::PublishResult resumed = disckit::Publish(Request());
    QVERIFY2(resumed.status == disckit::PublishResult::Status::Published, qPrintable(resumed.message));
    VerifyUsable(m_project);
}

void TestPublish::cancelWhileCopyingLeavesProjectAsItWas()
{
    const QSet<QString> before = TreeOf(m_project);
    int reports = 0;
    disckit::PublishMonitor monitor;
    monitor.progress = [&](int, const QString&) { ++reports; };
    monitor.cancelled = [&] { return reports >= 5; };
    const disckit::PublishResult result = disckit::Publish(Request(), monitor);
    QCOMPARE(result.status, disckit::PublishResult::Status::Cancelled);
    // Only the manifest, which names nothing yet present, may have appeared.
    QSet<QString> after = TreeOf(m_project);
    after.remove(QStringLiteral("/.lumirra-published"));
    QCOMPARE(after, before);
}

void TestPublish::jobPublishesOnAThreadOfItsOwnAndReportsToItsOwner()
{
    disckit::PublishJob job;
    QThread* const owner = QThread::currentThread();
    QList<int> percents;
    bool reportedElsewhere = false;
    connect(&job, &disckit::PublishJob::progressed, this, [&](int percent, const QString&) {
        percents << percent;
        reportedElsewhere = reportedElsewhere || QThread::currentThread() != owner;
    });
    QSignalSpy finished(&job, &disckit::PublishJob::finished);
    QVERIFY(job.Start(Request()));
    // One publish at a time; the owner's thread goes on meanwhile.
    QVERIFY(job.IsRunning());
    QVERIFY(!job.Start(Request()));
    QVERIFY(finished.wait(120000));
    QVERIFY(!job.IsRunning());
    QCOMPARE(job.Result().status, disckit::PublishResult::Status::Published);
    QVERIFY(!reportedElsewhere);
    QVERIFY(percents.size() > 2);
    QCOMPARE(percents.back(), 100);
    VerifyUsable(m_project);

    // Cancelled at once, the next publish ends all the same, as cancelled.
    QVERIFY(job.Start(Request()));
    job.Cancel();
    QVERIFY(finished.wait(120000));
    QCOMPARE(job.Result().status, disckit::PublishResult::Status::Cancelled);
}

void TestPublish::killedPublishLeavesPublishedFolderWorking()
{
    QCOMPARE(disckit::Publish(Request()).status, disckit::PublishResult::Status::Published);
    // menuforge-cli publishing again, killed as soon as it reports copying the libraries.
    QProcess cli;
    QByteArray reported;
    connect(&cli, &QProcess::readyReadStandardError, this, [&] { reported += cli.readAllStandardError(); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(LUMIRRA_CLI_PATH),
              { QStringLiteral("publish"), m_project, QStringLiteral("--shell"), QStringLiteral(LUMIRRA_SHELL_PATH) });
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(reported.contains("Copying"), 60000);
    cli.kill();
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);

    // The earlier publish still stands whole; the killed run's staging folder is all it left.
    for (const char* name : { "lumirra", "qt.conf", "autorun", "autorun.inf", "lumirra.ico" })
        QVERIFY2(QFileInfo::exists(m_project + QLatin1Char('/') + QLatin1String(name)), name);
    VerifyLibrariesResolveInside(m_project);
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/lumirra.ini")), m_configuration);
    const disckit::PublishResult resumed = disckit::Publish(Request());
    QVERIFY2(resumed.status == disckit::PublishResult::Status::Published, qPrintable(resumed.message));
    VerifyUsable(m_project);
}

void TestPublish::projectResolution_data()
{
    QTest::addColumn<QStringList>("configurations"); // .ini files in the folder; the demo's lumirra.ini removed
    QTest::addColumn<QString>("given"); // "" the folder, else that file in it
    QTest::addColumn<QString>("expected"); // the configuration chosen, or "error: <fragment>"
    QTest::newRow("lumirra.ini among others") << QStringList{ "lumirra.ini", "old.ini" } << ""
                                              << "lumirra.ini";
    QTest::newRow("the only configuration") << QStringList{ "Menu.INI" } << ""
                                            << "Menu.INI";
    QTest::newRow("a file named") << QStringList{ "a.ini", "b.ini" } << "b.ini"
                                  << "b.ini";
    QTest::newRow("several, none lumirra.ini") << QStringList{ "a.ini", "b.ini" } << ""
                                               << "error: several";
    QTest::newRow("none") << QStringList{} << ""
                          << "error: no configuration";
    QTest::newRow("missing project") << QStringList{} << "absent.ini"
                                     << "error: does not exist";
}

void TestPublish::projectResolution()
{
    QFETCH(QStringList, configurations);
    QFETCH(QString, given);
    QFETCH(QString, expected);
    const QString folder = m_temp->filePath(QStringLiteral("resolve"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : configurations)
        QVERIFY(WriteBytes(folder + QLatin1Char('/') + name, "[Settings]\r\n"));
    QString error;
    const QString chosen
        = disckit::ProjectConfiguration(given.isEmpty() ? folder : folder + QLatin1Char('/') + given, error);
    if (expected.startsWith(QLatin1String("error: "))) {
        QVERIFY(chosen.isEmpty());
        QVERIFY2(error.contains(expected.mid(7)), qPrintable(error));
    } else {
        QCOMPARE(chosen, folder + QLatin1Char('/') + expected);
    }
}

void TestPublish::systemLibrariesStayOut_data()
{
    QTest::addColumn<QString>("soname");
    QTest::addColumn<bool>("system");
    QTest::newRow("glibc") << "libc.so.6" << true;
    QTest::newRow("loader") << "ld-linux-x86-64.so.2" << true;
    QTest::newRow("GL dispatch") << "libGLX.so.0" << true;
    QTest::newRow("xcb core") << "libxcb.so.1" << true;
    QTest::newRow("an xcb extension") << "libxcb-icccm.so.4" << false;
    QTest::newRow("GStreamer") << "libgstreamer-1.0.so.0" << true;
    QTest::newRow("GLib") << "libglib-2.0.so.0" << true;
    QTest::newRow("Qt") << "libQt6Core.so.6" << false;
    QTest::newRow("ICU") << "libicuuc.so.72" << false;
    QTest::newRow("libm, not libmd4c") << "libmd4c.so.0" << false;
    QTest::newRow("OpenGL without GLX, which only Qt links") << "libOpenGL.so.0" << false;
}

void TestPublish::systemLibrariesStayOut()
{
    QFETCH(QString, soname);
    QFETCH(bool, system);
    QCOMPARE(disckit::IsSystemLibrary(soname), system);
}

void TestPublish::volumeIdAndProgress()
{
    const struct
    {
        const char* text;
        const char* id;
    } ids[] = {
        { "Lumirra Demo", "LUMIRRA_DEMO" },
        { "  --My disc: 2026!  ", "MY_DISC_2026" },
        { "Демо-диск", "" },
        { "a_very_long_title_that_goes_on_and_on_and_on", "A_VERY_LONG_TITLE_THAT_GOES_ON_A" },
    };
    for (const auto& row : ids)
        QCOMPARE(disckit::VolumeIdFrom(QString::fromUtf8(row.text)), QString::fromLatin1(row.id));
    QCOMPARE(disckit::XorrisoPercent(QStringLiteral("xorriso : UPDATE :  27.08% done, estimate finish Sat")), 27);
    QCOMPARE(disckit::XorrisoPercent(QStringLiteral("xorriso : UPDATE :  100.00% done")), 100);
    QCOMPARE(disckit::XorrisoPercent(QStringLiteral("xorriso : UPDATE :       3 files added in 1 seconds")), -1);
}

void TestPublish::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no project") << QStringList{ "publish" } << int(cli::kExitUsage) << "PROJECT_DIR is missing";
    QTest::newRow("label without image") << QStringList{ "publish", "x", "--label", "L" } << int(cli::kExitUsage)
                                         << "--iso";
    QTest::newRow("missing project") << QStringList{ "publish", "/nonexistent/disc" } << int(cli::kExitBadInput)
                                     << "does not exist";
    // PROJECT stands for the test's copy of the demo disc, which holds an autorun.inf of the author's.
    QTest::newRow("a file publishing did not write")
        << QStringList{ "publish", "PROJECT", "--shell", LUMIRRA_SHELL_PATH } << int(cli::kExitBadInput)
        << "autorun.inf. Allow overwriting";
    QTest::newRow("a shell that is not one")
        << QStringList{ "publish", LUMIRRA_DEMO_DISC, "--shell", LUMIRRA_DEMO_DISC "/lumirra.ini" }
        << int(cli::kExitBadInput) << "not an executable";
}

void TestPublish::commandLineErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QVERIFY(WriteBytes(m_project + QStringLiteral("/autorun.inf"), "[autorun]\r\nopen=setup.exe\r\n"));
    args.replaceInStrings(QRegularExpression(QStringLiteral("^PROJECT$")), m_project);
    const CliResult result = RunCli(args);
    QCOMPARE(result.code, code);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    // A refusal tells how to go on; other errors have nothing to replace.
    QCOMPARE(result.err.contains(QLatin1String("give --overwrite")),
             message.contains(QLatin1String("Allow overwriting")));
}

void TestPublish::checkErrorsStopPublishingUnlessForced()
{
    QByteArray broken = m_configuration;
    QVERIFY(broken.contains("FastExit=N"));
    broken.replace("FastExit=N", "FastExit=X");
    QVERIFY(WriteBytes(m_project + QStringLiteral("/lumirra.ini"), broken));
    const QString manifest = m_project + QLatin1Char('/') + QLatin1String(disckit::kManifestName);

    // The library call: nothing is looked for or written, the errors come back.
    const disckit::PublishResult refused = disckit::Publish(Request());
    QVERIFY(refused.status == disckit::PublishResult::Status::CheckFailed);
    QCOMPARE(int(refused.problems.size()), 1);
    QCOMPARE(refused.problems.front().key, QStringLiteral("FastExit"));
    QVERIFY(refused.written.isEmpty());
    QVERIFY(!QFileInfo::exists(manifest));
    QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/lumirra")));

    // The command line shows the check's lines and how to go on.
    const QStringList args{ QStringLiteral("publish"), m_project, QStringLiteral("--shell"),
                            QStringLiteral(LUMIRRA_SHELL_PATH) };
    const CliResult cli = RunCli(args);
    QCOMPARE(cli.code, int(cli::kExitBadInput));
    QVERIFY2(cli.err.contains(QLatin1String("lumirra.ini: [Settings] FastExit: error: ")), qPrintable(cli.err));
    QVERIFY2(cli.err.contains(QLatin1String("give --force")), qPrintable(cli.err));
    QVERIFY(!QFileInfo::exists(manifest));

    const CliResult forced = RunCli(args + QStringList{ QStringLiteral("--force") });
    QVERIFY2(forced.code == cli::kExitOk, qPrintable(forced.err));
    QVERIFY(QFileInfo::exists(manifest));
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/lumirra.ini")), broken);
    VerifyUsable(m_project);
}

QTEST_MAIN(TestPublish)
#include "publish_test.moc"
