#include "platform/QtSystemShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ShellPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAProgramInItsFolderWithoutAShell();
    void missingTargetsStartNothing();
    void editorCommandFromDesktopEntry_data();
    void editorCommandFromDesktopEntry();
};

void ShellPlatformTest::startsAProgramInItsFolderWithoutAShell()
{
    QTemporaryDir disc;
    QVERIFY(disc.isValid());
    // Blanks, quotes, a semicolon and a command substitution: all must stay part of the name.
    const QString hostile = QStringLiteral("my soft;'q\"$(touch pwned)");
    QVERIFY(QDir(disc.path()).mkpath(hostile + QStringLiteral("/Tool")));
    const QString folder = disc.path() + QLatin1Char('/') + hostile + QStringLiteral("/Tool");
    QFile script(folder + QStringLiteral("/Run.SH"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\npwd > .started && mv .started started.txt\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The folder as the shell builds it: native shell folder + stored value with backslashes, other case.
    platform::QtSystemShell shell;
    QVERIFY(shell.OpenWithDefaultAction(QStringLiteral("run.sh"),
                                        disc.path() + QLatin1Char('/') + hostile + QStringLiteral("\\tool\\")));
    QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/started.txt")));
    QFile started(folder + QStringLiteral("/started.txt"));
    QVERIFY(started.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(), QDir(folder).canonicalPath());
    QVERIFY(!QFile::exists(disc.filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned")));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

void ShellPlatformTest::missingTargetsStartNothing()
{
    QTemporaryDir disc;
    platform::QtSystemShell shell;
    QVERIFY(!shell.OpenWithDefaultAction(QStringLiteral("missing.exe"), disc.path() + QStringLiteral("/")));
    QVERIFY(!shell.BrowseFolder(disc.path() + QStringLiteral("/soft\\none\\")));
}

void ShellPlatformTest::editorCommandFromDesktopEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("command");
    QTest::newRow("field code dropped") << "[Desktop Entry]\nName=Edit\nExec=gedit %U\n" << QStringList{ "gedit" };
    QTest::newRow("quoted program and options") << "[Desktop Entry]\nExec=\"/opt/my editor/ed\" --new-window %F\n"
                                                << QStringList{ "/opt/my editor/ed", "--new-window" };
    QTest::newRow("other groups ignored") << "[Desktop Action new]\nExec=other\n[Desktop Entry]\nExec=kate -b %f\n"
                                          << QStringList{ "kate", "-b" };
    QTest::newRow("escaped percent") << "[Desktop Entry]\nExec=ed --title=100%% %f\n"
                                     << QStringList{ "ed", "--title=100%" };
    QTest::newRow("no exec line") << "[Desktop Entry]\nName=Nothing\n" << QStringList{};
}

void ShellPlatformTest::editorCommandFromDesktopEntry()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, command);
    QCOMPARE(platform::QtSystemShell::CommandFromDesktopEntry(entry), command);
}

} // namespace

QTEST_MAIN(ShellPlatformTest)
#include "shell_platform_test.moc"
