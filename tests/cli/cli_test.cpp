/*
 * Runs the commands in-process through RunCli and compares exit code, output and error text with
 * what is expected. A wrong command line has to end in kExitUsage, and a file that cannot be used
 * in kExitBadInput with a reason. Tests that need files make them in their own QTemporaryDir,
 * which removes them when the test ends, so no test relies on another. The last two need POSIX
 * modes and FIFOs and are skipped on Windows.
 */
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef _WIN32
#include <sys/stat.h>
#endif

TEST(Cli, UsageErrors)
{
    EXPECT_EQ(RunCli({}).code, cli::kExitUsage);
    const CliResult unknown = RunCli({QStringLiteral("frobnicate")});
    EXPECT_EQ(unknown.code, cli::kExitUsage);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("unknown command 'frobnicate'")));
    // A known command without its file is still a usage error, not bad input.
    EXPECT_EQ(RunCli({QStringLiteral("ini-dump")}).code, cli::kExitUsage);
    EXPECT_EQ(RunCli({QStringLiteral("--no-such-option")}).code, cli::kExitUsage);

    const CliResult help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.code, cli::kExitOk);
    EXPECT_TRUE(help.out.contains(QStringLiteral("ini-dump FILE")));
}

TEST(Cli, IniDumpPrintsOrderedJson)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("menu.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Windows-1251 "Выход" with a quote and a tab in the value.
    file.write("[Settings]\r\nZeta=\"q\"\tz\r\nAlpha=\xC2\xFB\xF5\xEE\xE4\r\n[Colors]\r\nNameText=000,128,255\r\n");
    // Closing flushes QFile's buffer, so the command finds the whole file on disk.
    file.close();

    const CliResult r = RunCli({QStringLiteral("ini-dump"), path});
    EXPECT_EQ(r.code, cli::kExitOk);
    // Zeta comes before Alpha as in the file, so sorted keys would fail here. The quotes around q
    // are part of the value and come out escaped, the tab becomes \t, and the five bytes C2 FB F5
    // EE E4 become UTF-8 letters.
    EXPECT_EQ(r.out, QString::fromUtf8("{\"loaded\": true, \"lastError\": \"\", \"sections\": ["
                                       "{\"name\": \"Settings\", \"keys\": [[\"Zeta\", \"\\\"q\\\"\\tz\"], "
                                       "[\"Alpha\", \"Выход\"]]}, "
                                       "{\"name\": \"Colors\", \"keys\": [[\"NameText\", \"000,128,255\"]]}]}\n"));
}

TEST(Cli, IniDumpOfBadInputSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CliResult missing = RunCli({QStringLiteral("ini-dump"), dir.filePath(QStringLiteral("none.ini"))});
    EXPECT_EQ(missing.code, cli::kExitBadInput);
    // For a missing file lastError stays empty and the reason goes to the error stream; the folder
    // below fills lastError instead.
    EXPECT_TRUE(missing.out.startsWith(QStringLiteral("{\"loaded\": false, \"lastError\": \"\"")));
    EXPECT_TRUE(missing.err.contains(QStringLiteral("no such file")));

    const CliResult folder = RunCli({QStringLiteral("ini-dump"), dir.path()});
    EXPECT_EQ(folder.code, cli::kExitBadInput);
    EXPECT_TRUE(folder.out.contains(QStringLiteral("\"lastError\": \"Unable to open ini file.\"")));
}

// A target its owner made read-only is refused by every save, with the reason, and left as it was (a rename would
// go around its mode; Windows refuses to replace such a file).
TEST(Cli, ReadOnlyTargetsAreRefusedAndKept)
{
#ifdef _WIN32
    GTEST_SKIP() << "file modes are POSIX's; the Windows attribute is tested with the atomic write";
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray old = "[Colors]\r\nNameText=001,002,003\r\n";
    // The input stays writable, so a refused resave can only be due to the target.
    const QString input = dir.filePath(QStringLiteral("in.ini"));
    const QString target = dir.filePath(QStringLiteral("target.thm"));
    for (const QString& path : { input, target }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Set only after the content is written, since mode 0444 would keep an ordinary user from
    // opening the file for writing.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    for (const QStringList& command :
         { QStringList{ QStringLiteral("theme-save"), target, QStringLiteral("--color"),
                        QStringLiteral("NameText=9,9,9") },
           QStringList{ QStringLiteral("resave"), input, target },
           QStringList{ QStringLiteral("resave"), input, target, QStringLiteral("--save-as") } }) {
        SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(command);
        EXPECT_EQ(r.code, cli::kExitBadInput);
        EXPECT_TRUE(r.err.contains(target + QStringLiteral(": the file is read-only; it was left as it was")))
            << r.err.toStdString();
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Checked after each command, so the trace names the one that changed the file.
        EXPECT_EQ(file.readAll(), old);
        struct stat st
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        // The mask drops the file type bits: a regular file's 0100444 becomes 0444.
        EXPECT_EQ(st.st_mode & 07777, 0444u);
    }
    // The two are in.ini and target.thm. Hidden entries count too, so a leftover temporary whose
    // name starts with a dot would make three.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
#endif
}

// A folder, a pipe or a device named as the file to read is reported as what it is, never opened (a pipe would
// hold the command up for good) and never taken for a missing file.
TEST(Cli, NamesThatAreNoRegularFileSaySo)
{
#ifdef _WIN32
    GTEST_SKIP() << "no FIFOs or /dev/null here";
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.ini"));
    // Nothing opens the pipe's other end, so a command that opened it for reading in the usual
    // blocking way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString out = dir.filePath(QStringLiteral("out.ini"));
    for (const QString& input : { dir.path(), fifo, QStringLiteral("/dev/null") }) {
        for (const QStringList& command :
             { QStringList{ QStringLiteral("dump"), input }, QStringList{ QStringLiteral("ini-dump"), input },
               QStringList{ QStringLiteral("resave"), input, out }, QStringList{ QStringLiteral("measure"), input },
               QStringList{ QStringLiteral("theme-load"), input } }) {
            SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
            const CliResult r = RunCli(command);
            EXPECT_EQ(r.code, cli::kExitBadInput);
            EXPECT_TRUE(r.err.contains(input + QStringLiteral(": not a regular file"))) << r.err.toStdString();
            // Nothing here creates out.ini, so finding it would mean that a resave wrote output
            // despite the refused input.
            EXPECT_FALSE(QFile::exists(out));
        }
    }
#endif
}
