// menuforge-cli check: what it prints, its exit status, how it finds the configuration of a folder, and a
// track measured by the real media system.

#include "cli/cli_commands.h"
#include "tests/cli/cli_runner.h"
#include "tests/shell/media_sound_files.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFixture = QStringLiteral(LUMIRRA_FIXTURES_DIR "/check-disc");

// A QVERIFY or QCOMPARE that fails here records the failure but returns only from this helper, so
// the calling test runs on with a missing or short file. The bytes go out untranslated, which
// keeps line endings exact, and the file is closed on return, before a caller starts the check.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A disc whose only content is a start picture and two background tracks of two seconds, the second stored
// with a wrong length.
const QByteArray kTrackDisc
    = "[Settings]\nFastExit=Y\nAmountOfSections=0\n[Window]\nWindowXY=0640,0425\n[Buttons]\nBtn1=N\nBtn2=N\nBtn3=N\n"
      "Btn4=N\nBtn5=N\nBtn6=N\nBtn7=N\nBtn8=N\n[Messages]\nWelcomeWindow=N\n[Music]\n"
      "StartMus=N\nBkgMus1=music\\two.wav,0002\nBkgMus2=music\\two.wav,0009\n[Pictures]\n"
      "StartPic=start.png,02\nLogotip=N\n";

} // namespace

// Qt Test runs every private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. As the class sits in a .cpp file with Q_OBJECT, the .moc include at the
// end is needed to link it.
class CheckCliTest : public QObject
{
    Q_OBJECT

private slots:
    void fixturePrintsLinesAndFails();
    void jsonListsEveryFinding();
    void cleanDiscPasses();
    void folderArgument_data();
    void folderArgument();
    void usageErrors_data();
    void usageErrors();
    void measuresRealTracks();
    void fileAsAWhole_data();
    void fileAsAWhole();
    void oneEncodingForTheWholeFile();
    void linksLeavingTheProject_data();
    void linksLeavingTheProject();
};

void CheckCliTest::fixturePrintsLinesAndFails()
{
    const CliResult result = RunCli({ QStringLiteral("check"), kFixture });
    QCOMPARE(result.code, int(cli::kExitBadInput));
    // Output ends in a newline, so a plain split would leave an empty string at the end. Dropping
    // empty parts makes lines.last() the summary line, which the checks below rely on.
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // On a string list, contains compares whole elements, so this pins the full text of the line,
    // not a part of it.
    QVERIFY(lines.contains(QStringLiteral("lumirra.ini: [Settings] FastExit: error: FastExit is \"X\": the exit "
                                          "button neither asks nor exits. Write Y or N.")));
    // Exactly one match is asked for, so a finding told twice fails as well as one left out. The
    // four backslashes in the source become two in the pattern, which match the single backslash
    // of a configuration path.
    QVERIFY2(
        lines.filter(QRegularExpression(QStringLiteral("^lumirra\\.ini: \\[Section_2\\] Dir_2: error: .*soft\\\\gone")))
                .size()
            == 1,
        qPrintable(result.out));
    QVERIFY2(
        lines.filter(QRegularExpression(QStringLiteral("^lumirra\\.ini: \\[Pictures\\] Logotip: warning: "))).size()
            == 1,
        qPrintable(result.out));
    // The last line sums up; every other line is one finding.
    QVERIFY2(lines.last().contains(QRegularExpression(QStringLiteral("^lumirra\\.ini: \\d+ errors, \\d+ warnings$"))),
             qPrintable(lines.last()));
    // Section and key are both optional in the pattern, because a finding may concern a section
    // without a key, or the file as a whole. The summary is cut off first, as it carries neither
    // "error: " nor "warning: ".
    for (const QString& line : lines.mid(0, lines.size() - 1))
        QVERIFY2(line.contains(
                     QRegularExpression(QStringLiteral("^lumirra\\.ini: (\\[\\w+\\] )?(\\w+: )?(error|warning): "))),
                 qPrintable(line));
}

void CheckCliTest::jsonListsEveryFinding()
{
    // The text run serves as the reference for the JSON run. One gets the folder and the other the
    // file itself, so the comparison also shows that both ways of naming the configuration lead to
    // the same findings.
    const CliResult text = RunCli({ QStringLiteral("check"), kFixture });
    const CliResult json
        = RunCli({ QStringLiteral("check"), kFixture + QStringLiteral("/lumirra.ini"), QStringLiteral("--json") });
    QCOMPARE(json.code, int(cli::kExitBadInput));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = doc.object();
    const QJsonArray findings = root.value(QLatin1String("findings")).toArray();
    // Text output has one newline per finding and one for the summary: three findings would give
    // four newlines, hence the minus one. A message that held a newline of its own would upset
    // this count.
    QCOMPARE(findings.size(), text.out.count(QLatin1Char('\n')) - 1);
    QCOMPARE(root.value(QLatin1String("errors")).toInt() + root.value(QLatin1String("warnings")).toInt(),
             findings.size());
    // Without this flag the loop would pass when the gap is missing from the list altogether,
    // since the comparisons inside run only for a matching entry.
    bool sawGap = false;
    for (const QJsonValue& value : findings) {
        const QJsonObject f = value.toObject();
        if (f.value(QLatin1String("kind")).toString() == QLatin1String("ButtonGap")) {
            sawGap = true;
            QCOMPARE(f.value(QLatin1String("severity")).toString(), QStringLiteral("error"));
            QCOMPARE(f.value(QLatin1String("key")).toString(), QStringLiteral("Btn6"));
        }
        // The key alone is not enough, because programs are numbered anew in each section and
        // another section may report a Dir_2 too. Menu positions count from zero while the names
        // count from one: Section_2 gives menuSection 1 and Dir_2 gives menuProgram 1.
        if (f.value(QLatin1String("key")).toString() == QLatin1String("Dir_2")
            && f.value(QLatin1String("section")).toString() == QLatin1String("Section_2")) {
            QCOMPARE(f.value(QLatin1String("menuSection")).toInt(), 1);
            QCOMPARE(f.value(QLatin1String("menuProgram")).toInt(), 1);
        }
    }
    QVERIFY(sawGap);
}

void CheckCliTest::cleanDiscPasses()
{
    // Every file, value and track of the demo disc, its MIDI tracks measured through the synthesiser.
    const CliResult result = RunCli({ QStringLiteral("check"), QStringLiteral(LUMIRRA_EXAMPLES_DIR "/demo-disc") });
    QVERIFY2(result.code == int(cli::kExitOk), qPrintable(result.out + result.err));
    // The exit status alone would let warnings through, as a run with nothing but warnings also
    // ends with kExitOk. Comparing the whole output rules them out.
    QCOMPARE(result.out, QStringLiteral("lumirra.ini: no problems found\n"));
}

void CheckCliTest::folderArgument_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");
    // Two .ini files are present, yet the one named lumirra.ini in any of its spellings is taken
    // without asking. The output carries the name as it stands on the disc, in capitals.
    QTest::newRow("lumirra.ini in capitals")
        << QStringList{ "LUMIRRA.INI", "other.ini" } << int(cli::kExitOk) << "LUMIRRA.INI: no problems found";
    QTest::newRow("the only ini") << QStringList{ "menu.ini", "notes.txt" } << int(cli::kExitOk)
                                  << "menu.ini: no problems found";
    // Both files hold the same clean text, so the bad status can come only from the choice between
    // them.
    QTest::newRow("several inis") << QStringList{ "a.ini", "b.ini" } << int(cli::kExitBadInput)
                                  << "no lumirra.ini but 2 other .ini files: name one";
    QTest::newRow("no ini") << QStringList{ "notes.txt" } << int(cli::kExitBadInput)
                            << "no lumirra.ini and no other .ini file";
    // A folder (a name ending in "/") named lumirra.ini is what the shell would try to read: it is told so.
    QTest::newRow("lumirra.ini is a folder") << QStringList{ "lumirra.ini/", "menu.ini" } << int(cli::kExitBadInput)
                                             << "lumirra.ini: error: This is not a file.";
}

void CheckCliTest::folderArgument()
{
    QFETCH(QStringList, files);
    QFETCH(int, code);
    QFETCH(QString, says);
    QTemporaryDir dir;
    // Every file of a row gets this faultless text, notes.txt included. A failing row therefore
    // fails on the lookup alone, and notes.txt shows that the ending of the name counts, not what
    // the file holds.
    const QByteArray clean = "[Settings]\nFastExit=Y\nAmountOfSections=0\n[Window]\nWindowXY=0640,0425\n[Buttons]"
                             "\nBtn1=N\nBtn2=N\nBtn3=N\nBtn4=N\n"
                             "Btn5=N\nBtn6=N\nBtn7=N\nBtn8=N\n[Messages]\nWelcomeWindow=N\n[Music]\nBkgMus1=N\n"
                             "[Pictures]\nStartPic=N\nLogotip=N\n";
    for (const QString& file : files) {
        if (file.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(dir.path()).mkpath(file));
        else
            Write(dir.filePath(file), clean);
    }
    const CliResult result = RunCli({ QStringLiteral("check"), dir.path() });
    QCOMPARE(result.code, code);
    // Results of a check and complaints about the argument may arrive on different streams. The
    // table does not say which one to expect, so both are joined before the search.
    QVERIFY2((result.out + result.err).contains(says), qPrintable(result.out + result.err));
}

void CheckCliTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("nothing to check") << QStringList{ "check" } << int(cli::kExitUsage);
    QTest::newRow("two paths") << QStringList{ "check", "a", "b" } << int(cli::kExitUsage);
    // The path is a real one here, which leaves the option as the only reason to refuse the call.
    QTest::newRow("unknown option") << QStringList{ "check", kFixture, "--fix" } << int(cli::kExitUsage);
    // This command line is well formed and fails only once the path is looked up, so its status is
    // kExitBadInput and not kExitUsage like the rows above.
    QTest::newRow("missing path") << QStringList{ "check", "/nonexistent/disc" } << int(cli::kExitBadInput);
}

void CheckCliTest::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    const CliResult result = RunCli(args);
    QCOMPARE(result.code, code);
    // Nothing may reach standard output when no check has run, so that a script reading it does
    // not take a complaint for a finding.
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.startsWith(QLatin1String("menuforge-cli: ")));
}

void CheckCliTest::measuresRealTracks()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("music")));
    // The track is written 2300 long and stored as 0002 and 0009. The first must pass, so the part
    // of a second beyond 2 is no error, while the second must be told with the measured 2.
    QVERIFY(media_test::WriteWav(dir.filePath(QStringLiteral("music/two.wav")), 2300));
    // The start picture has to be a real image, because a file that does not decode would add a
    // finding and break the count of lines below. QImage leaves its pixels uninitialised until
    // fill is called.
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(dir.filePath(QStringLiteral("start.png"))));
    Write(dir.filePath(QStringLiteral("lumirra.ini")), kTrackDisc);
    const CliResult result = RunCli({ QStringLiteral("check"), dir.path() });
    QCOMPARE(result.code, int(cli::kExitBadInput));
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One finding and the summary: the correctly stored BkgMus1 stays silent although it names the
    // same file as BkgMus2.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().startsWith(QLatin1String("lumirra.ini: [Music] BkgMus2: error: The stored length is 9 "
                                                    "seconds, but the track lasts 2")),
             qPrintable(lines.first()));
    // A count of one is written in the singular, "1 error", while zero takes the plural, "0
    // warnings".
    QCOMPARE(lines.last(), QStringLiteral("lumirra.ini: 1 error, 0 warnings"));
    QVERIFY(result.err.isEmpty());
}

namespace {

// The clean disc above as UTF-16, with or without its byte order mark.
QByteArray Utf16(const QByteArray& text, bool bigEndian, bool mark)
{
    // QByteArray reads these literals up to the first zero byte. Neither mark contains one, so
    // both of its bytes are kept.
    QByteArray bytes = mark ? QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") : QByteArray();
    // Each character becomes two bytes, one of them zero: "[" is 5B 00 in little endian and 00 5B
    // in big endian. This is right only for ASCII text, which is all the callers pass.
    for (const char c : text) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

} // namespace

// What the file is as a whole: a byte order mark is no part of the first header, UTF-16 is named, and a line
// longer than the shell reads is named with its section and key.
void CheckCliTest::fileAsAWhole_data()
{
    const QByteArray clean = "[Settings]\r\nFastExit=Y\r\nAmountOfSections=0\r\n[Window]\r\nWindowXY=0640,0425\r\n"
                             "[Buttons]\r\nBtn1=N\r\nBtn2=N\r\n"
                             "Btn3=N\r\nBtn4=N\r\nBtn5=N\r\nBtn6=N\r\nBtn7=N\r\nBtn8=N\r\n[Messages]\r\n"
                             "WelcomeWindow=N\r\n[Music]\r\nBkgMus1=N\r\n[Pictures]\r\nStartPic=N\r\nLogotip=N\r\n";
    // No section or key stands in this message, since nothing in such a file can be attributed to
    // one.
    const QString utf16 = QStringLiteral("lumirra.ini: error: The file is saved as UTF-16 (\"Unicode\"): the shell "
                                         "and the editor read no key of it. Save it as ANSI or UTF-8.");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF" + clean) << int(cli::kExitOk) << QStringLiteral("lumirra.ini: no problems found");
    QTest::newRow("UTF-16 little endian, mark") << Utf16(clean, false, true) << int(cli::kExitBadInput) << utf16;
    // Without a mark the encoding has to be recognised from the bytes themselves, so each byte
    // order is tried both with and without it.
    QTest::newRow("UTF-16 little endian") << Utf16(clean, false, false) << int(cli::kExitBadInput) << utf16;
    QTest::newRow("UTF-16 big endian, mark") << Utf16(clean, true, true) << int(cli::kExitBadInput) << utf16;
    QTest::newRow("UTF-16 big endian") << Utf16(clean, true, false) << int(cli::kExitBadInput) << utf16;
    // "Msg3=" has 5 characters and the value 2100, which gives the 2105 of the message; the line
    // ending is not counted. The line is added at the end of the text, under the last header, and
    // so it is reported in [Pictures].
    QTest::newRow("over-long line")
        << QByteArray(clean + "Msg3=" + QByteArray(2100, 'm') + "\r\n") << int(cli::kExitBadInput)
        << QStringLiteral("lumirra.ini: [Pictures] Msg3: error: The line is 2105 characters long; the shell reads at "
                          "most 2047 characters of a line");
}

void CheckCliTest::fileAsAWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, says);
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("lumirra.ini")), bytes);
    const CliResult result = RunCli({ QStringLiteral("check"), dir.path() });
    QVERIFY2(result.code == code, qPrintable(result.out + result.err));
    QVERIFY2(result.out.contains(says), qPrintable(result.out));
}

// A Windows-1251 file whose logo name alone happens to be valid UTF-8 ("Д№ 1.png", by itself "Ĺ 1.png"): the
// check reads it as the shell does, as Windows-1251 like the rest of the file, and finds the picture.
void CheckCliTest::oneEncodingForTheWholeFile()
{
    QTemporaryDir dir;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(dir.filePath(QStringLiteral("Д№ 1.png"))));
    // The title bytes C4 E8 decide the encoding: C4 opens a two-byte UTF-8 sequence and E8 cannot
    // continue it, so the file as a whole is not UTF-8. C4 B9 in Logotip would pass as UTF-8 by
    // itself. The space after it also ends the hex escape, which would otherwise swallow the digit
    // 1.
    Write(dir.filePath(QStringLiteral("lumirra.ini")),
          "[Settings]\nNameBig=\xC4\xE8\xF1\xEA\nFastExit=Y\nAmountOfSections=0\n[Window]\nWindowXY=0640,0425\n"
          "[Buttons]\nBtn1=N\nBtn2=N\nBtn3=N\n"
          "Btn4=N\nBtn5=N\nBtn6=N\nBtn7=N\nBtn8=N\n[Messages]\nWelcomeWindow=N\n[Music]\nBkgMus1=N\n[Pictures]\n"
          "StartPic=N\nLogotip=\xC4\xB9 1.png\n");
    const CliResult result = RunCli({ QStringLiteral("check"), dir.path() });
    QVERIFY2(result.code == int(cli::kExitOk), qPrintable(result.out + result.err));
    QCOMPARE(result.out, QStringLiteral("lumirra.ini: no problems found\n"));
}

void CheckCliTest::linksLeavingTheProject_data()
{
    // Where the links of the project lead: "inside" to copies in the project, "outside" to the author's folder
    // beside it (absolute and relative links, a link to the file and links to a folder on the way).
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("warned"); // the keys told that their file leaves the project
    QTest::newRow("links inside the project") << "inside" << QStringList{};
    // The keys stand in the order in which the check reports them, and the test compares them in
    // that order. It differs from the configuration, where [Section_1] comes before [Messages].
    QTest::newRow("links out of the project")
        << "outside" << QStringList{ "[Messages] WelcomeWindow", "[Pictures] StartPic", "[Section_1] Btn1_1" };
}

void CheckCliTest::linksLeavingTheProject()
{
    QFETCH(QString, to);
    QFETCH(QStringList, warned);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir top(dir.path());
    // The same files in the author's own folder and in the project's.
    for (const QString& folder : { QStringLiteral("outside"), QStringLiteral("project/inside") }) {
        QVERIFY(top.mkpath(folder + QStringLiteral("/art")));
        QVERIFY(top.mkpath(folder + QStringLiteral("/tools")));
        Write(top.filePath(folder + QStringLiteral("/welcome.txt")), "Welcome\n");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(top.filePath(folder + QStringLiteral("/art/start.png"))));
        // Two bytes are enough for the program, since the test needs the file to exist and does
        // not run it.
        Write(top.filePath(folder + QStringLiteral("/tools/run.exe")), "MZ");
    }
    // The folder must be there before the link soft/bin can be created in it.
    QVERIFY(top.mkpath(QStringLiteral("project/soft")));
    const QString base
        = to == QLatin1String("inside") ? top.filePath(QStringLiteral("project/inside")) : top.filePath(to);
    // A relative link is resolved from the folder that holds it, here project. "inside" thus leads
    // to project/inside, and "../outside" to the folder beside the project.
    const QString relative = to == QLatin1String("inside") ? QStringLiteral("inside") : QStringLiteral("../") + to;
    // QFile::link takes the target first and the name of the link second. This link is the file
    // itself; the next two are folders on the way to pics\start.png and soft\bin\run.exe.
    QVERIFY(QFile::link(base + QStringLiteral("/welcome.txt"), top.filePath(QStringLiteral("project/welcome.txt"))));
    QVERIFY(QFile::link(relative + QStringLiteral("/art"), top.filePath(QStringLiteral("project/pics"))));
    QVERIFY(QFile::link(base + QStringLiteral("/tools"), top.filePath(QStringLiteral("project/soft/bin"))));
    Write(top.filePath(QStringLiteral("project/lumirra.ini")),
          "[Settings]\nFastExit=Y\nAmountOfSections=1\n[Window]\nWindowXY=0640,0425\nWelcomeXY=0500,0400\n[Buttons]\n"
          "Btn1=Run,021,S\n"
          "Btn2=N\nBtn3=N\nBtn4=N\nBtn5=N\nBtn6=N\nBtn7=N\nBtn8=N\n[Section_1]\nSecName=S\nAmountOfProgs=1\n"
          "Name_1=P\nDir_1=soft\\\nBtn1_1=bin\\run.exe\n[Messages]\nWelcomeWindow=welcome.txt\n[Music]\nStartMus=N\n"
          "BkgMus1=N\n"
          "[Pictures]\nStartPic=pics\\start.png,02\nLogotip=N\n");

    const CliResult result = RunCli({ QStringLiteral("check"), top.filePath(QStringLiteral("project")) });
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList told = lines.filter(QStringLiteral("leads through a symbolic link"));
    QStringList keys;
    for (const QString& line : told) {
        // Taking the second field between ": " separators turns "lumirra.ini: [Pictures] StartPic:
        // warning: ..." into "[Pictures] StartPic", the form used in the table.
        keys << line.section(QStringLiteral(": "), 1, 1);
        // Where the link leads is named, so that the author knows which file to copy in.
        QVERIFY2(line.contains(QDir(top.filePath(QStringLiteral("outside"))).canonicalPath()), qPrintable(line));
    }
    QCOMPARE(keys, warned);
    // Only these: a warning each, nothing else found.
    QVERIFY2(lines.size() == warned.size() + 1, qPrintable(result.out));
    QVERIFY2(result.code == int(cli::kExitOk), qPrintable(result.out + result.err));
}

// The guiless main creates no GUI application, so the tests run without a display. QImage works
// without one.
QTEST_GUILESS_MAIN(CheckCliTest)
#include "check_cli_test.moc"
