// What the programs print when they measure and play music, as a user would see it in a terminal: nothing from the
// sound system, whether the machine has no sound server at all or one with an output (a private server here).

#include "tests/shell/media_sound_files.h"
#include "tests/support/private_sound_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class MediaQuietTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_disc;

    // The environment of a machine whose sound server, if any, is serverAddress; a runtime folder of its own
    // keeps Qt's remark about a missing one out of the output.
    QProcessEnvironment Environment(const QString& serverAddress) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), serverAddress);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        return environment;
    }
    QString NoServer() const { return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("no-server")); }

    struct Output
    {
        int code = -1;
        QByteArray err;
    };
    // Runs program to its end, or for at most runMs before it is ended.
    static Output Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                      int runMs)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForStarted(10000))
            return {};
        if (!process.waitForFinished(runMs)) {
            process.terminate();
            if (!process.waitForFinished(10000)) {
                process.kill();
                process.waitForFinished(10000);
            }
        }
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                 process.readAllStandardError() };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_disc = m_dir.filePath(QStringLiteral("disc"));
        QVERIFY(QDir().mkpath(m_disc + QStringLiteral("/music")));
        QVERIFY(media_test::WriteMidi(m_disc + QStringLiteral("/music/tune.mid"), 2000));
        QVERIFY(media_test::WriteWav(m_disc + QStringLiteral("/music/tone.wav"), 2000));
        QVERIFY(media_test::WriteAu(m_disc + QStringLiteral("/music/tone.au"), 1000));
        // The first tick starts slot 2: the MIDI track, then the WAVE track two seconds later.
        QFile ini(m_disc + QStringLiteral("/lumirra.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // No shown button, so the check has no window size to ask for.
        ini.write("[Settings]\r\nFastExit=Y\r\nAmountOfSections=0\r\n[Buttons]\r\nExitBtn=N\r\nBtn1=N\r\nBtn2=N\r\n"
                  "Btn3=N\r\n"
                  "Btn4=N\r\nBtn5=N\r\nBtn6=N\r\nBtn7=N\r\nBtn8=N\r\n[Messages]\r\nWelcomeWindow=N\r\n"
                  "[Music]\r\nStartMus=N\r\nBkgMus1=music\\tone.au,0001\r\nBkgMus2=music\\tune.mid,0002\r\n"
                  "BkgMus3=music\\tone.wav,0002\r\n[Pictures]\r\nStartPic=N\r\nLogotip=N\r\n");
        ini.close();
        QVERIFY(QFile::copy(QStringLiteral(LUMIRRA_SHELL_PATH), m_disc + QStringLiteral("/lumirra")));
    }

    void measuringAndCheckingPrintNothingOfTheSoundSystem_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        const QString music = m_disc + QStringLiteral("/music/");
        QTest::newRow("measure MIDI") << QStringList{ QStringLiteral("measure"), music + QStringLiteral("tune.mid") }
                                      << QStringLiteral("0002\n");
        QTest::newRow("measure WAVE") << QStringList{ QStringLiteral("measure"), music + QStringLiteral("tone.wav") }
                                      << QStringLiteral("0002\n");
        QTest::newRow("measure by the framework")
            << QStringList{ QStringLiteral("measure"), music + QStringLiteral("tone.au") } << QStringLiteral("0001\n");
        // Every stored length is what the track lasts.
        QTest::newRow("check") << QStringList{ QStringLiteral("check"), m_disc }
                               << QStringLiteral("lumirra.ini: no problems found\n");
    }
    void measuringAndCheckingPrintNothingOfTheSoundSystem()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        PrivateSoundServer server;
        QVERIFY(server.IsRunning());
        for (const QString& address : { NoServer(), server.Address() }) {
            QProcess cli;
            cli.setProcessEnvironment(Environment(address));
            cli.start(QStringLiteral(LUMIRRA_CLI_PATH), arguments);
            QVERIFY(cli.waitForFinished(60000));
            QCOMPARE(cli.exitCode(), 0);
            QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
            QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), out);
        }
    }

    void shellPlayingMusicPrintsNothingOfTheSoundSystem()
    {
        PrivateSoundServer server;
        QVERIFY(server.IsRunning());
        for (const QString& address : { NoServer(), server.Address() }) {
            // Long enough for both tracks to start; then the shell is ended.
            const Output shell = Run(m_disc + QStringLiteral("/lumirra"), {}, Environment(address), 4500);
            QCOMPARE(QString::fromUtf8(shell.err), QString());
        }
    }
};

QTEST_GUILESS_MAIN(MediaQuietTest)
#include "media_quiet_test.moc"
