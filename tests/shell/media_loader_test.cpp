// The programs' media control loads the media backend plugin on the first command: until a track is opened, the
// process maps none of Qt Multimedia, and the programs themselves do not need it to start.

#include "common/core/wave_file.h"
#include "platform/media/LoadedMediaControl.h"
#include "platform/media/media_plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Asks the kernel which files are mapped into this process at the moment of the call,
// independently of what the media control says about itself. It relies on Linux's /proc.
bool MapsMultimedia()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true; // read as the worst case, so that the test fails rather than pass unread
    return maps.readAll().contains("libQt6Multimedia");
}

// ldd's answer for a file; empty when ldd did not answer in time.
QString Ldd(const QString& file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), { file });
    // waitForFinished also returns false when ldd could not be started, so that case ends in the
    // empty answer as well.
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

} // namespace

// Qt Test runs the functions in declaration order, and that matters here:
// backendLoadsWithTheFirstTrack needs a process that has not mapped Qt Multimedia yet. The test
// before it only starts ldd as a separate process, and the tests after it make no claim about the
// mappings.
class MediaLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void programsStartWithoutQtMultimedia_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("the shell") << QStringLiteral(LUMIRRA_SHELL_PATH);
        QTest::newRow("the editor") << QStringLiteral(LUMIRRA_EDITOR_PATH);
    }
    void programsStartWithoutQtMultimedia()
    {
        QFETCH(QString, program);
        const QString libraries = Ldd(program);
        // An empty answer from Ldd would pass the negative check below, so a library that must be
        // there is looked for first. ldd lists indirect dependencies too, so one pulled in through
        // another library is also noticed.
        QVERIFY2(libraries.contains(QLatin1String("libQt6Core")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QLatin1String("libQt6Multimedia")), qPrintable(libraries));
        // The plugin is what brings it, so the answer above is not the name having changed.
        QVERIFY(Ldd(QStringLiteral(LUMIRRA_MEDIA_BACKEND_PATH)).contains(QLatin1String("libQt6Multimedia")));
    }

    void backendLoadsWithTheFirstTrack()
    {
        QVERIFY(!MapsMultimedia());
        // Construction alone must load nothing; the next two lines check this by the control's own
        // word and by the process's mappings.
        platform::LoadedMediaControl media({}, QStringLiteral(LUMIRRA_MEDIA_BACKEND_PATH));
        QVERIFY(!media.Loaded());
        QVERIFY(!MapsMultimedia());

        const QString wave = QStringLiteral(LUMIRRA_DEMO_DISC "/music/track2.wav");
        QFile file(wave);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The length is passed explicitly because wave data contains zero bytes, at which a plain
        // C string would end.
        const auto expected = wave::WaveLengthMs(std::string(bytes.constData(), std::size_t(bytes.size())),
                                                 std::uint64_t(bytes.size()));
        // A length of zero would let a backend that always answers "0" pass the comparison below.
        QVERIFY(expected && *expected > 0);

        // The quotes keep a path with spaces in one piece; the later commands address the track by
        // its alias.
        const platform::MediaReply opened = media.SendString(QStringLiteral("open \"%1\" alias tune").arg(wave));
        QCOMPARE(opened.code, int(platform::kMediaOk));
        QVERIFY(media.Loaded());
        QVERIFY(MapsMultimedia());
        const platform::MediaReply length = media.SendString(QStringLiteral("status tune length"));
        QCOMPARE(length.code, int(platform::kMediaOk));
        QCOMPARE(length.reply, QString::number(*expected));
        // Commands the control refuses are the control's answers, passed through.
        QCOMPARE(media.SendString(QStringLiteral("status nobody length")).code, int(platform::kMediaNoSuchDevice));
        QCOMPARE(media.SendString(QStringLiteral("close tune")).code, int(platform::kMediaOk));
    }

    void withoutTheBackendTheProgramGoesOnSilent_data()
    {
        QTest::addColumn<QString>("backend"); // "missing": no such file; "junk": a file that is no library
        QTest::newRow("no plugin file") << "missing";
        QTest::newRow("a plugin file that does not load") << "junk";
    }
    void withoutTheBackendTheProgramGoesOnSilent()
    {
        QFETCH(QString, backend);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString path = temp.filePath(QLatin1String(platform::media::kMediaBackendFile));
        if (backend == QLatin1String("junk")) {
            // The inner scope closes the file, and so flushes it, before the control tries to load
            // it.
            QFile junk(path);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // The literal is split because a hex escape takes every hex digit that follows and
            // would swallow the E of ELF. 15 is 1 + 14 bytes.
            junk.write(QByteArray("\x7f"
                                  "ELF not really",
                                  15));
        }
        platform::LoadedMediaControl media({}, path);
        const QString wave = QStringLiteral(LUMIRRA_DEMO_DISC "/music/track2.wav");
        QCOMPARE(media.SendString(QStringLiteral("open \"%1\" alias tune").arg(wave)).code,
                 int(platform::kMediaCannotPlay));
        // Without a backend a later command gets the same answer as the open, not
        // kMediaNoSuchDevice, although no track has the alias tune.
        QCOMPARE(media.SendString(QStringLiteral("play tune")).code, int(platform::kMediaCannotPlay));
        QVERIFY(!media.Loaded());
    }

    void backendIsFoundInTheLibraryFolderFirst()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QDir program(temp.path());
        QVERIFY(program.mkpath(QStringLiteral("lumirra-lib")));
        // Empty files are enough, since the lookup is expected to find them without loading them.
        // With both present the one in lumirra-lib wins; once that is removed, the one beside the
        // program is found.
        for (const QString& name : { QStringLiteral("lumirra-lib/") + QLatin1String(platform::media::kMediaBackendFile),
                                     QString::fromLatin1(platform::media::kMediaBackendFile) }) {
            QFile file(program.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(platform::media::FindMediaBackend(temp.path()),
                 program.filePath(QStringLiteral("lumirra-lib/") + QLatin1String(platform::media::kMediaBackendFile)));
        QVERIFY(QFile::remove(
            program.filePath(QStringLiteral("lumirra-lib/") + QLatin1String(platform::media::kMediaBackendFile))));
        QCOMPARE(platform::media::FindMediaBackend(temp.path()),
                 program.filePath(QLatin1String(platform::media::kMediaBackendFile)));
    }
};

QTEST_MAIN(MediaLoaderTest)
#include "media_loader_test.moc"
