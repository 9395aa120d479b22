/*
 * Starts programs and documents through QtSystemShell in temporary folders and judges each launch
 * by the files that small sh scripts leave behind: where they ran and what they were given. A
 * started process runs apart from the test, so the launch tests poll for a marker file before they
 * look at its content. The two table-driven editor tests instead feed desktop entry text to static
 * functions and compare the argument lists that come back.
 */
#include "platform/QtSystemShell.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ShellPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAProgramInItsFolderWithoutAShell();
    void documentsGoToTheOpenerInTheirFolder_data();
    void documentsGoToTheOpenerInTheirFolder();
    void missingTargetsStartNothing();
    void editorCommandFromDesktopEntry_data();
    void editorCommandFromDesktopEntry();
    void terminalEntriesRunInATerminal_data();
    void terminalEntriesRunInATerminal();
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
    // The output gets its final name only once it is complete: the rename keeps the polling test
    // from reading a started.txt that exists but is still empty.
    script.write("#!/bin/sh\npwd > .started && mv .started started.txt\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The folder as the shell builds it: native shell folder + stored value with backslashes, other case.
    platform::QtSystemShell shell;
    // "run.sh" has to find Run.SH and "\tool\" has to find /Tool, so on a case-sensitive file
    // system both need a lookup that ignores case.
    QVERIFY(shell.OpenWithDefaultAction(QStringLiteral("run.sh"),
                                        disc.path() + QLatin1Char('/') + hostile + QStringLiteral("\\tool\\")));
    QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/started.txt")));
    QFile started(folder + QStringLiteral("/started.txt"));
    QVERIFY(started.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(), QDir(folder).canonicalPath());
    // By now the program has run, so a shell that expanded the name would have left pwned in the
    // disc's root, the program's folder or the test's own current folder.
    QVERIFY(!QFile::exists(disc.filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned")));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

// Only a file with both the execute bit and a #! line counts as a program. The first row holds
// valid shell text because execvp falls back to /bin/sh for an executable file without a #! line,
// and that would leave ran.txt.
void ShellPlatformTest::documentsGoToTheOpenerInTheirFolder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executeBit");
    QTest::addColumn<bool>("program");
    // Discs burnt with Joliet names only, and copies from FAT or NTFS, give every file the execute bit.
    QTest::newRow("text with the execute bit") << QByteArray("echo ran > ran.txt\n") << true << false;
    QTest::newRow("text without it") << QByteArray("Read me.\n") << false << false;
    QTest::newRow("script without the execute bit") << QByteArray("#!/bin/sh\necho ran > ran.txt\n") << false << false;
    QTest::newRow("script") << QByteArray("#!/bin/sh\necho ran > ran.txt\n") << true << true;
}

void ShellPlatformTest::documentsGoToTheOpenerInTheirFolder()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executeBit);
    QFETCH(bool, program);
    QTemporaryDir disc;
    QVERIFY(disc.isValid());
    // The desktop's opener, first on the search path: it notes its folder and what it was given.
    QVERIFY(QDir(disc.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(disc.path()).mkpath(QStringLiteral("docs")));
    const QString opened = disc.filePath(QStringLiteral("opened.txt"));
    QFile opener(disc.filePath(QStringLiteral("bin/xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // arg() puts the path in for each %1, while $1 is left for sh, where it is the first argument.
    opener.write(
        QStringLiteral("#!/bin/sh\n{ pwd; echo \"$1\"; } > '%1.part' && mv '%1.part' '%1'\n").arg(opened).toUtf8());
    opener.close();
    QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // Only the front of the search path changes: the scripts still need the old entries to find
    // mv.
    qputenv("PATH", QFile::encodeName(disc.filePath(QStringLiteral("bin"))) + ':' + path);
    // A failing QVERIFY or QCOMPARE returns from the function at once, so a guard puts PATH back;
    // otherwise later rows and tests would inherit the changed one.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    const QString folder = disc.filePath(QStringLiteral("docs"));
    QFile document(folder + QStringLiteral("/readme.txt"));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write(content);
    document.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executeBit)
        permissions |= QFileDevice::ExeOwner;
    QVERIFY(document.setPermissions(permissions));

    platform::QtSystemShell shell;
    QVERIFY(shell.OpenWithDefaultAction(QStringLiteral("readme.txt"), disc.path() + QStringLiteral("/DOCS\\")));
    // ran.txt is a relative name in the script, so finding it in docs proves both that the script
    // ran and that it ran there.
    if (program) {
        QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/ran.txt")));
        QVERIFY(!QFile::exists(opened));
        return;
    }
    QTRY_VERIFY(QFile::exists(opened));
    QFile record(opened);
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(record.readAll()).trimmed().split(QLatin1Char('\n'));
    // The argument must carry the spelling on disk, docs and not DOCS, but keeps the temporary
    // folder's path as given; only the line from pwd is compared with links resolved.
    QCOMPARE(lines, (QStringList{ QDir(folder).canonicalPath(), folder + QStringLiteral("/readme.txt") }));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/ran.txt")));
}

// A missing target is reported by a false return, for a file in an existing folder as well as for
// a folder missing at two levels.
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
    // The first Exec line belongs to an action, so the parser has to track the current group: the
    // result starts with kate, not other.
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

// terminal is the prefix that runs a command in a terminal; an empty list means none is available.
// For vim with xterm the two prefix items come first, then vim.
void ShellPlatformTest::terminalEntriesRunInATerminal_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("terminal");
    QTest::addColumn<QStringList>("command");
    const QStringList xterm{ "/usr/bin/xterm", "-e" };
    QTest::newRow("terminal program in a terminal") << "[Desktop Entry]\nExec=vim %F\nTerminal=true\n"
                                                    << xterm << QStringList{ "/usr/bin/xterm", "-e", "vim" };
    QTest::newRow("no terminal: passed over") << "[Desktop Entry]\nTerminal=true\nExec=vim %F\n"
                                              << QStringList{} << QStringList{};
    QTest::newRow("graphical program") << "[Desktop Entry]\nExec=gedit %U\nTerminal=false\n"
                                       << xterm << QStringList{ "gedit" };
    QTest::newRow("no Terminal key") << "[Desktop Entry]\nExec=gedit %U\n" << QStringList{} << QStringList{ "gedit" };
    // Terminal=true in a later group must not leak into the main entry; with no terminal at hand
    // that would turn gedit into an empty list.
    QTest::newRow("Terminal of another group") << "[Desktop Entry]\nExec=gedit\n[Desktop Action x]\nTerminal=true\n"
                                               << QStringList{} << QStringList{ "gedit" };
    // A missing Exec must not leave the terminal prefix standing alone as a command.
    QTest::newRow("no command") << "[Desktop Entry]\nTerminal=true\n" << xterm << QStringList{};
}

void ShellPlatformTest::terminalEntriesRunInATerminal()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, terminal);
    QFETCH(QStringList, command);
    QCOMPARE(platform::QtSystemShell::EditorFromDesktopEntry(entry, terminal), command);
}

} // namespace

QTEST_MAIN(ShellPlatformTest)
#include "shell_platform_test.moc"
