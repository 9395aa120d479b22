// A published shell takes its Qt plugins from the disc, and GStreamer its plugins from the system, whatever the
// environment it is started in names: a folder of working plugins planted where the variables point is not loaded.

#include "disckit/disc_publish.h"
#include "disckit/publish_windows.h"
#include "tests/disckit/publish_fixture.h"
#include "tests/support/private_sound_server.h"

#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace publish_fixture;

class TestPublishPlugins : public QObject
{
    Q_OBJECT

private slots:
    void environmentNamesNoPluginsOfTheDisc();
};

namespace {

// Copies of working plugins of this machine under folder/name, so that a plugin loaded from there would work.
bool PlantCopies(const QString& from, const QStringList& names, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QString& name : names) {
        if (!QFile::copy(from + QLatin1Char('/') + name, folder + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

} // namespace

void TestPublishPlugins::environmentNamesNoPluginsOfTheDisc()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString project = temp.filePath(QStringLiteral("disc"));
    QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), project));
    // Straight to the menu, with a WAVE track first: GStreamer plays it (wavparse) from the start.
    QByteArray configuration = ReadBytes(project + QStringLiteral("/lumirra.ini"));
    configuration.replace("WelcomeWindow=docs\\licence.txt", "WelcomeWindow=N");
    configuration.replace("StartPic=pics\\start.png,03", "StartPic=N");
    configuration.replace("BkgMus1=music\\track1.mid,0008", "BkgMus1=music\\track2.wav,0006");
    QVERIFY(configuration.contains("WelcomeWindow=N\r\n") && configuration.contains("StartPic=N\r\n")
            && configuration.contains("BkgMus1=music\\track2.wav"));
    QVERIFY(WriteBytes(project + QStringLiteral("/lumirra.ini"), configuration));
    disckit::PublishRequest request;
    request.project = project;
    request.shell = QStringLiteral(LUMIRRA_SHELL_PATH);
    request.iconPngs = disckit::DiscIconPngs();
    const disckit::PublishResult published = disckit::Publish(request);
    QVERIFY2(published.status == disckit::PublishResult::Status::Published, qPrintable(published.message));

    // Working plugins where each variable points: Qt's platform and media plugins, and GStreamer's own for WAVE.
    const QString outside = QFileInfo(temp.filePath(QStringLiteral("outside"))).absoluteFilePath();
    const QString qtPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QString gstPlugins = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/gstreamer-1.0");
    const QStringList gstNames = { QStringLiteral("libgstcoreelements.so"), QStringLiteral("libgstwavparse.so"),
                                   QStringLiteral("libgstplayback.so") };
    QVERIFY(PlantCopies(qtPlugins + QStringLiteral("/platforms"), { QStringLiteral("libqxcb.so") },
                        outside + QStringLiteral("/qt/platforms")));
    QVERIFY(PlantCopies(qtPlugins + QStringLiteral("/multimedia"), { QStringLiteral("libgstreamermediaplugin.so") },
                        outside + QStringLiteral("/qt/multimedia")));
    QVERIFY(PlantCopies(qtPlugins + QStringLiteral("/platforms"), { QStringLiteral("libqxcb.so") },
                        outside + QStringLiteral("/platform-only")));
    QVERIFY(PlantCopies(gstPlugins, gstNames, outside + QStringLiteral("/gst")));
    QVERIFY(PlantCopies(gstPlugins, gstNames, outside + QStringLiteral("/gst-system")));

    XServer display;
    QVERIFY(display.Start());
    const PrivateSoundServer sound;
    QVERIFY(sound.IsRunning());
    QProcessEnvironment environment = sound.Environment(QProcessEnvironment::systemEnvironment());
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("HOME"), temp.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), outside + QStringLiteral("/qt"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), outside + QStringLiteral("/platform-only"));
    environment.insert(QStringLiteral("GST_PLUGIN_PATH"), outside + QStringLiteral("/gst"));
    environment.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH"), outside + QStringLiteral("/gst-system"));
    environment.insert(QStringLiteral("GST_REGISTRY"), outside + QStringLiteral("/registry.bin"));
    QProcess shell;
    display.Launch(shell, project + QStringLiteral("/lumirra"), project, environment);
    QVERIFY(shell.waitForStarted());
    const qint64 pid = shell.processId();
    // The window system is up, and the track plays through GStreamer.
    QTRY_VERIFY_WITH_TIMEOUT(
        Maps(pid, QStringLiteral("/libqxcb.so")) && Maps(pid, QStringLiteral("/libgstwavparse.so")), 60000);
    QCOMPARE(shell.state(), QProcess::Running);
    int plugins = 0;
    for (const QString& file : MappedFiles(pid)) {
        QVERIFY2(!file.startsWith(outside), qPrintable(file));
        plugins += file.contains(QLatin1String("/plugins/")) || file.contains(QLatin1String("/gstreamer-1.0/"));
    }
    QVERIFY(plugins >= 3);
    QVERIFY(Maps(pid, QStringLiteral("/lumirra-lib/plugins/platforms/libqxcb.so")));
    QVERIFY(Maps(pid, QStringLiteral("/lumirra-lib/plugins/multimedia/libgstreamermediaplugin.so")));
    QVERIFY(Maps(pid, gstPlugins + QStringLiteral("/libgstwavparse.so")));
    // GStreamer kept its registry where it keeps it for this user, not where the environment said.
    QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/registry.bin")));
    shell.kill();
    QVERIFY(shell.waitForFinished(20000));
}

QTEST_GUILESS_MAIN(TestPublishPlugins)
#include "publish_plugins_test.moc"
