// menuforge-cli resave, import-legacy, theme-load and theme-save.

#include "tests/cli/cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened comes back as an empty array, just like an empty file, so a missing
// output makes the caller's comparison fail instead of ending the test here.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opened without the Text flag, so the \r\n and \n in the test data reach the disk as written. The
// ASSERT leaves only this helper, not the calling test. The file closes on return, so the command
// run next sees the full contents.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ConfigCli : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs with paths into a
    // folder that was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ConfigCli, ResaveWritesTheEditorsFileInEitherOrder)
{
    // The input holds one oddity for each rule checked below: a font size without padding and with
    // a trailing space, a program count above the limit, and a section the format does not know.
    WriteAll(Path("in.ini"),
             "[Settings]\r\nNameBig=Disc\r\nAmountOfSections=1\r\n[Fonts]\r\nBigNameFont=Arial,56 \r\n"
             "[Section_1]\r\nSecName=Tools\r\nAmountOfProgs=120\r\n[Unknown]\r\nKey=dropped\r\n");
    // Too many programs is a warning on stderr, not a failure: the exit code stays kExitOk and the
    // file is still written.
    const CliResult save = RunCli({ QStringLiteral("resave"), Path("in.ini"), Path("save.ini") });
    EXPECT_EQ(save.code, cli::kExitOk);
    EXPECT_TRUE(save.err.contains(QStringLiteral("Section_1 has more than 100 programs"))) << save.err.toStdString();
    const QByteArray saved = ReadAll(Path("save.ini"));
    EXPECT_TRUE(saved.startsWith("[Settings]\r\nWindowHeader=\r\nNameBig=Disc\r\n"));
    EXPECT_TRUE(saved.contains("BigNameFont=Arial,056\r\n")) << "read by position";
    EXPECT_TRUE(saved.contains("Style=N\r\nFlatButtons=N\r\n"));
    // The count 120 is cut to 100, and the entries are written out even though the input named
    // none, so Name_1 appears empty.
    EXPECT_TRUE(saved.contains("[Section_1]\r\nSecName=Tools\r\nAmountOfProgs=100\r\nName_1=\r\n"));
    EXPECT_FALSE(saved.contains("Unknown"));

    // The second run reads the output of the first, which is already normalized, so the order of
    // Style and FlatButtons is the only difference left to expect.
    const CliResult saveAs
        = RunCli({ QStringLiteral("resave"), QStringLiteral("--save-as"), Path("save.ini"), Path("as.ini") });
    EXPECT_EQ(saveAs.code, cli::kExitOk);
    QByteArray expected = saved;
    expected.replace("Style=N\r\nFlatButtons=N\r\n", "FlatButtons=N\r\nStyle=N\r\n");
    EXPECT_EQ(ReadAll(Path("as.ini")), expected);
}

TEST_F(ConfigCli, ImportLegacyConvertsAnOldFile)
{
    // Old key names must come out as new ones: DiskNameBig becomes NameBig and RunFile_1 becomes
    // Btn1_1. Btn6_1 has no source in the old file and is filled with N.
    WriteAll(Path("old.inf"),
             "[Settings]\r\nDiskNameBig=Old disc\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=S\r\n"
             "AmountOfProgs=1\r\nName_1=P\r\nRunFile_1=run.exe\r\n");
    const CliResult r = RunCli({ QStringLiteral("import-legacy"), Path("old.inf"), Path("new.ini") });
    EXPECT_EQ(r.code, cli::kExitOk) << r.err.toStdString();
    const QByteArray converted = ReadAll(Path("new.ini"));
    EXPECT_TRUE(converted.contains("NameBig=Old disc\r\n"));
    EXPECT_TRUE(converted.contains("Btn1_1=run.exe\r\n"));
    EXPECT_TRUE(converted.contains("Btn6_1=N\r\n"));
}

TEST_F(ConfigCli, BadInputOrOutputFailsAndLeavesTheOutput)
{
    // This content must survive all the cases, so it is read back after each one, including those
    // that name another output.
    WriteAll(Path("out.ini"), "precious");
    WriteAll(Path("in.ini"), "[Settings]\r\n");
    // Malformed arguments give kExitUsage, while an unreadable input and an unwritable output both
    // give kExitBadInput. The err text is only a part of the expected message.
    const struct
    {
        QStringList args;
        int code;
        const char* err;
    } cases[] = {
        { { QStringLiteral("resave"), Path("absent.ini"), Path("out.ini") }, cli::kExitBadInput, "no such file" },
        { { QStringLiteral("import-legacy"), m_dir.path(), Path("out.ini") },
          cli::kExitBadInput,
          "not a regular file" },
        { { QStringLiteral("resave"), Path("in.ini"), Path("missing-folder/out.ini") },
          cli::kExitBadInput,
          "cannot write" },
        { { QStringLiteral("resave"), Path("in.ini"), m_dir.path() }, cli::kExitBadInput, "cannot write" },
        { { QStringLiteral("resave"), Path("in.ini") }, cli::kExitUsage, "takes IN OUT" },
        { { QStringLiteral("theme-load"), Path("absent.thm") }, cli::kExitBadInput, "no such file" },
        { { QStringLiteral("theme-save"), Path("out.ini"), QStringLiteral("--color"), QStringLiteral("Bogus=1,2,3") },
          cli::kExitUsage,
          "is not KEY=R,G,B" },
        { { QStringLiteral("theme-save"), Path("out.ini"), QStringLiteral("--color"),
            QStringLiteral("NameText=1,2,300") },
          cli::kExitUsage,
          "0 to 255" },
        { { QStringLiteral("theme-save"), Path("out.ini") }, cli::kExitUsage, "no --color" },
        { { QStringLiteral("theme-save"), m_dir.path(), QStringLiteral("--color"), QStringLiteral("NameText=1,2,3") },
          cli::kExitBadInput,
          "cannot write" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.err))) << r.err.toStdString();
        EXPECT_EQ(ReadAll(Path("out.ini")), "precious");
    }
}

TEST_F(ConfigCli, ThemeSaveAndLoad)
{
    // Bare \n line ends and a lower-case key check that theme-save edits the file in place. The
    // existing clocktime keeps its spelling and position, while the absent nametext is added as
    // NameText. Numbers are padded to three digits, so 7 becomes 007.
    WriteAll(Path("menu.ini"), "[Settings]\nNameBig=Disc\n[colors]\nclocktime=001,001,001\n");
    const CliResult save = RunCli({ QStringLiteral("theme-save"), Path("menu.ini"), QStringLiteral("--color"),
                                 QStringLiteral("ClockTime=0,128,128"), QStringLiteral("--color"),
                                 QStringLiteral("nametext=255,0,7") });
    EXPECT_EQ(save.code, cli::kExitOk) << save.err.toStdString();
    EXPECT_EQ(ReadAll(Path("menu.ini")),
              "[Settings]\nNameBig=Disc\n[colors]\nclocktime=000,128,128\nNameText=255,000,007\n");

    const CliResult load = RunCli({ QStringLiteral("theme-load"), Path("menu.ini") });
    EXPECT_EQ(load.code, cli::kExitOk);
    // Colors absent from the file are printed as 0, 0, 0, and the numbers lose their padding:
    // 000,128,128 is printed as [0, 128, 128].
    EXPECT_EQ(load.out,
              QStringLiteral("{\"NameText\": [255, 0, 7], \"WindowBkg\": [0, 0, 0], \"Comment1Text\": [0, 0, 0], "
                             "\"Comment1Bkg\": [0, 0, 0], \"Comment2Text\": [0, 0, 0], \"Comment2Bkg\": [0, 0, 0], "
                             "\"ProgsWindowsText\": [0, 0, 0], \"ProgsWindowsBkg\": [0, 0, 0], "
                             "\"ClockDate\": [0, 0, 0], \"ClockTime\": [0, 128, 128], \"ButtonsText\": [0, 0, 0]}\n"));
}
