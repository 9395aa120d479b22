// The start-up probe of the shipped programs: with LUMIRRA_EXIT_AFTER_FIRST_FRAME set, each ends by itself right
// after the first frame of whatever window comes first, says which, and ends with code 0.

#include "common/widgets/first_frame_exit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class FirstFrameProbeTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A disc folder with the shell beside config (no file when config is null).
    QString MakeDisc(const QString& name, const char* config)
    {
        const QString disc = m_dir.filePath(name);
        if (!QDir().mkpath(disc) || !QFile::copy(QStringLiteral(LUMIRRA_SHELL_PATH), disc + QStringLiteral("/lumirra")))
            return {};
        if (config) {
            QFile ini(disc + QStringLiteral("/lumirra.ini"));
            if (!ini.open(QIODevice::WriteOnly) || ini.write(config) < 0)
                return {};
        }
        return disc + QStringLiteral("/lumirra");
    }

    // A disc folder with a link "menu" to a shell kept in a folder of its own, and config as menu.ini beside the
    // link; the link's path.
    QString MakeLinkedDisc(const char* config)
    {
        const QString disc = m_dir.filePath(QStringLiteral("linked"));
        if (!QDir().mkpath(disc + QStringLiteral("/bin"))
            || !QFile::copy(QStringLiteral(LUMIRRA_SHELL_PATH), disc + QStringLiteral("/bin/lumirra"))
            || !QFile::link(disc + QStringLiteral("/bin/lumirra"), disc + QStringLiteral("/menu")))
            return {};
        QFile ini(disc + QStringLiteral("/menu.ini"));
        if (!ini.open(QIODevice::WriteOnly) || ini.write(config) < 0)
            return {};
        return disc + QStringLiteral("/menu");
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void programEndsAfterItsFirstFrame_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        const char* menu = "[Settings]\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=One\r\nAmountOfProgs=1\r\n"
                           "Name_1=First\r\n[Messages]\r\nWelcomeWindow=N\r\n[Music]\r\nStartMus=N\r\n"
                           "[Pictures]\r\nStartPic=N\r\nLogotip=N\r\n";
        QTest::newRow("shell menu") << MakeDisc(QStringLiteral("menu"), menu) << QStringLiteral("CShellDlg");
        // The first window need not be the menu: a missing configuration's message ends the start-up just the same.
        QTest::newRow("shell without configuration")
            << MakeDisc(QStringLiteral("none"), nullptr) << QStringLiteral("QMessageBox");
        // A shell started through a link is named by the link: it reads menu.ini beside the link, not lumirra.ini
        // beside its file (there is none: that would show the missing file's message first).
        QTest::newRow("shell through a link") << MakeLinkedDisc(menu) << QStringLiteral("CShellDlg");
        QTest::newRow("configurator") << QStringLiteral(LUMIRRA_CONFIGURATOR_PATH) << QStringLiteral("CConfigDlg");
    }
    void programEndsAfterItsFirstFrame()
    {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QVERIFY(!program.isEmpty());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kExitAfterFirstFrameVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(program, {});
        const bool ended = process.waitForFinished(60000);
        if (!ended) {
            process.kill();
            process.waitForFinished(10000);
        }
        QVERIFY(ended);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("first frame: ") + window + '\n');
    }
};

QTEST_GUILESS_MAIN(FirstFrameProbeTest)
#include "first_frame_probe_test.moc"
