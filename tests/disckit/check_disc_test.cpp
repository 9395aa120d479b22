// The disc checker: a fixture disc holding one of each kind of problem, the demo disc that holds none, and input
// that is no configuration at all.

#include "disckit/disc_check.h"
#include "platform/media/QtMediaControl.h"
#include "tests/shell/media_sound_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <set>
#include <tuple>

using disc_check::Kind;
using disc_check::Severity;

namespace {

const QString kFixture = QStringLiteral(LUMIRRA_FIXTURES_DIR "/check-disc");

// Measures tracks by their file name, as if the media system had played them: good.wav and short.wav last ten
// seconds, anything else cannot be opened.
class TracksByName : public platform::MediaControl
{
public:
    // Records each command and tells files apart only when asked for a status. Other commands get
    // the same default reply for every file, so a track that cannot be played shows itself at the
    // status command.
    platform::MediaReply SendString(const QString& command) override
    {
        m_commands << command;
        if (!command.startsWith(QLatin1String("status")))
            return {};
        // Both names report 10400, which counts as ten whole seconds: the message for short.wav
        // proposes "Store 0010". What sets the two tracks apart is the length written in the
        // fixture's configuration.
        if (command.contains(QLatin1String("good.wav")) || command.contains(QLatin1String("short.wav")))
            return { 0, QStringLiteral("10400") };
        return { 5, QString() };
    }
    // The list is not cleared between checks. Qt Test uses one test object for all slots, so it
    // grows with each call of CheckFixture.
    QStringList m_commands;
};

// What the fixture disc holds wrong, one row per finding.
struct Expected
{
    // Serves as the name of the test row, so it should differ from the other names in the table.
    const char* name;
    const char* section;
    // Empty when the finding concerns a whole section, as with Section_4, which the file does not
    // have.
    const char* key;
    Kind kind;
    Severity severity;
    // Positions count from zero and -1 means none. Section_4 is 3 in the menu, while Section_7
    // lies beyond the count and keeps -1. Name_4 has a section but no program, because it is
    // beyond that section's count.
    int menuSection = -1;
    int menuProgram = -1;
};
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;
// The table must be complete: fixtureFindsNothingElse fails on a finding that has no row here.
// Section, key and kind together must be unique, since they become entries of a set. Btn6 and
// Dir_2 appear twice, told apart by kind and by section.
const Expected kFixtureFindings[] = {
    { "FastExit neither Y nor N", "Settings", "FastExit", Kind::DeadButton, E },
    { "XYPair without zeros", "Window", "WindowXY", Kind::MisreadValue, E },
    { "button after a gap", "Buttons", "Btn6", Kind::ButtonGap, E },
    { "unknown action letter", "Buttons", "Btn6", Kind::DeadButton, E },
    { "ninth button", "Buttons", "Btn9", Kind::NotRead, W },
    { "icon of two digits", "Buttons", "MaxBtn", Kind::MisreadValue, E },
    { "font size of one digit", "Fonts", "BigNameFont", Kind::MisreadValue, E },
    { "RgbTriple without zeros", "Colors", "NameText", Kind::MisreadValue, E },
    { "missing start tune", "Music", "StartMus", Kind::MissingFile, E },
    { "stored length too long", "Music", "BkgMus2", Kind::TrackLength, E },
    { "track that does not play", "Music", "BkgMus3", Kind::TrackUnplayable, E },
    { "track without length", "Music", "BkgMus4", Kind::MisreadValue, E },
    { "logo in another case", "Pictures", "Logotip", Kind::CaseMismatch, W },
    { "folder in another case", "Section_1", "Dir_1", Kind::CaseMismatch, W, 0, 0 },
    { "picture that does not decode", "Section_1", "Btn4_1", Kind::BadPicture, E, 0, 0 },
    { "folder without backslash", "Section_1", "Dir_2", Kind::FolderWithoutSeparator, E, 0, 1 },
    { "picture glued to that folder", "Section_1", "Btn4_2", Kind::MissingFile, E, 0, 1 },
    { "program beyond the count", "Section_1", "Name_4", Kind::NotRead, W, 0 },
    { "address in place of a file", "Section_2", "Btn1_1", Kind::MissingFile, E, 1, 0 },
    { "target on a drive", "Section_2", "Btn3_1", Kind::OutsideDisc, W, 1, 0 },
    { "empty target", "Section_2", "Btn4_1", Kind::EmptyName, E, 1, 0 },
    { "missing folder", "Section_2", "Dir_2", Kind::MissingFile, E, 1, 1 },
    { "101 programs", "Section_3", "AmountOfProgs", Kind::OverLimit, E, 2 },
    { "section not in the file", "Section_4", "", Kind::MissingSection, E, 3 },
    { "section beyond the count", "Section_7", "", Kind::NotRead, W },
};

// A configuration that passes the check on an empty disc (a window, no pictures, no music, no buttons, no menu),
// with the given keys set in place or added: "Section/Key=value".
QByteArray Ini(const QStringList& settings)
{
    // A list keeps the sections in the order written here, and sections added later follow at the
    // end. The defaults switch features off with N where they can, so a test sees findings only
    // from what it sets.
    QList<QPair<QString, QStringList>> sections = {
        { "Settings", { "FastExit=Y", "AmountOfSections=0" } },
        { "Window", { "WindowXY=0640,0425", "WelcomeXY=0500,0400" } },
        { "Buttons",
          { "Btn1=N", "Btn2=N", "Btn3=N", "Btn4=N", "Btn5=N", "Btn6=N", "Btn7=N", "Btn8=N", "BtnsXY=0140,0025",
            "BtnsYInterval=5" } },
        { "Messages", { "WelcomeWindow=N" } },
        { "Music", { "BkgMus1=N" } },
        { "Pictures", { "StartPic=N", "Logotip=N" } },
    };
    for (const QString& setting : settings) {
        const QString section = setting.section(QLatin1Char('/'), 0, 0);
        const QString line = setting.section(QLatin1Char('/'), 1);
        // The equals sign belongs to the search text. Without it, setting Btn1 could overwrite a
        // line that merely begins the same way, such as Btn1_1 or Btn10.
        const QString key = line.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        auto it = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == section; });
        if (it == sections.end()) {
            sections.append({ section, {} });
            // Appending may move the list's storage, so the iterator is taken anew instead of
            // being used from before.
            it = sections.end() - 1;
        }
        auto old
            = std::find_if(it->second.begin(), it->second.end(), [&](const QString& l) { return l.startsWith(key); });
        // A key that is already there is replaced in its place, so no section holds a key twice
        // and the last setting given wins. Several tests rely on this when they append to a list
        // of settings to change an earlier one.
        if (old != it->second.end())
            *old = line;
        else
            it->second.append(line);
    }
    QByteArray text;
    for (const auto& [name, lines] : sections)
        text += "[" + name.toUtf8() + "]\r\n" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    return text;
}

using Key = std::tuple<QString, QString, Kind>; // section, key, kind

// A set forgets order and repetition, and severity, message and menu position are left out. A test
// that cares about duplicates has to compare the number of findings as well.
std::set<Key> Keys(const disc_check::Report& report)
{
    std::set<Key> keys;
    for (const disc_check::Finding& f : report.findings)
        keys.insert({ f.section, f.key, f.kind });
    return keys;
}

// Mostly the text shown when a test fails, one line per finding. Some tests also search it for
// wording, which then may stand in any of the findings.
QString Describe(const disc_check::Report& report)
{
    QStringList lines;
    for (const disc_check::Finding& f : report.findings)
        lines << disc_check::FormatLine(f);
    return lines.join(QLatin1Char('\n'));
}

// Folders are not created here, so callers make them first. A failed step ends only this helper
// and not the test that called it.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class CheckDiscTest : public QObject
{
    Q_OBJECT

private slots:
    void fixtureFindsEachKindOfProblem_data();
    void fixtureFindsEachKindOfProblem();
    void fixtureFindsNothingElse();
    void demoDiscIsClean();
    void misreadValues_data();
    void misreadValues();
    void pathsAsTheShellBuildsThem_data();
    void pathsAsTheShellBuildsThem();
    void windowButtonsOverActionButtons_data();
    void windowButtonsOverActionButtons();
    void startPictureWithMisreadTimeIsLookedFor();
    void whatTheWindowShows_data();
    void whatTheWindowShows();
    void hostileInput_data();
    void hostileInput();
    void numberedNamesWithLeadingZeros();
    void longWelcomeAndTextInMemory();
    void pipeIsNeverOpened();
    void quotedTrackNamesAreMeasuredAndWarnedAbout();
    void quotesThatEndTheShellsQuotingAreErrors_data();
    void quotesThatEndTheShellsQuotingAreErrors();

private:
    // Each call checks the whole fixture again, with m_media standing in for the media system, so
    // the result does not depend on the codecs of the machine. The options hold only a pointer,
    // and the member outlives the call.
    disc_check::Report CheckFixture()
    {
        disc_check::Options options;
        options.media = &m_media;
        return disc_check::CheckFile(kFixture + QStringLiteral("/lumirra.ini"), options);
    }
    // A disc in a temporary folder with the given configuration text and the named empty files.
    disc_check::Report CheckTemp(const QByteArray& ini, const QStringList& files = {})
    {
        // The folder is deleted when this function returns. The check has finished by then, and
        // tests can look only at the report, not at the files.
        QTemporaryDir dir;
        for (const QString& file : files) {
            // A file at the top has "." as its path, for which mkpath has nothing to create. For
            // the others it creates all folders on the way.
            QDir(dir.path()).mkpath(QFileInfo(file).path());
            // Files named .png are left empty and so do not decode as pictures. That suits tests
            // that need only the name to exist, but a test expecting no findings at all cannot
            // point a picture key at one.
            Write(dir.filePath(file), file.endsWith(QLatin1String(".png")) ? QByteArray() : QByteArray("x"));
        }
        // No media control is passed, so the options keep their defaults here, and m_media takes
        // no part in these checks.
        return disc_check::CheckText(ini, dir.path(), QStringLiteral("menu.ini"));
    }

    TracksByName m_media;
};

void CheckDiscTest::fixtureFindsEachKindOfProblem_data()
{
    QTest::addColumn<int>("row");
    // The row carries an index, not the struct, because a plain int needs no registration with
    // Qt's type system to travel through QFETCH.
    for (int i = 0; i < int(std::size(kFixtureFindings)); ++i)
        QTest::newRow(kFixtureFindings[i].name) << i;
}

void CheckDiscTest::fixtureFindsEachKindOfProblem()
{
    QFETCH(int, row);
    const Expected& expected = kFixtureFindings[row];
    const disc_check::Report report = CheckFixture();
    // All three fields are needed to find the right entry: Btn6 has both a ButtonGap and a
    // DeadButton, and Dir_2 is reported in Section_1 and in Section_2.
    const auto found = std::find_if(report.findings.begin(), report.findings.end(), [&](const auto& f) {
        return f.section == QLatin1String(expected.section) && f.key == QLatin1String(expected.key)
            && f.kind == expected.kind;
    });
    QVERIFY2(found != report.findings.end(), qPrintable(Describe(report)));
    QCOMPARE(found->severity, expected.severity);
    // Severity is a property of the kind, so the finding must agree with SeverityOf as well as
    // with the table.
    QCOMPARE(found->severity, disc_check::SeverityOf(expected.kind));
    QCOMPARE(found->file, QStringLiteral("lumirra.ini"));
    QCOMPARE(found->menuSection, expected.menuSection);
    QCOMPARE(found->menuProgram, expected.menuProgram);
    QVERIFY(!found->message.isEmpty());
}

void CheckDiscTest::fixtureFindsNothingElse()
{
    const disc_check::Report report = CheckFixture();
    // Exactly the findings of the table: every value the fixture writes correctly passes, none is told twice.
    std::set<Key> expected;
    int errors = 0;
    for (const Expected& e : kFixtureFindings) {
        expected.insert({ QString::fromLatin1(e.section), QString::fromLatin1(e.key), e.kind });
        errors += e.severity == Severity::Error ? 1 : 0;
    }
    QCOMPARE(Keys(report), expected);
    // Comparing sets hides repetition, so the plain number of findings is compared too. A finding
    // told twice would pass the line above and fail here.
    QCOMPARE(report.findings.size(), expected.size());
    QCOMPARE(report.ErrorCount(), errors);
    // Each finding is either an error or a warning, so what the errors leave over must be the
    // warnings.
    QCOMPARE(report.WarningCount(), int(expected.size()) - errors);
    QVERIFY(report.HasErrors());
    // The good track was measured and passed; the separator's folder was never looked at.
    QVERIFY(m_media.m_commands.filter(QStringLiteral("good.wav")).size() >= 3);
    const QString all = Describe(report);
    QVERIFY2(!all.contains(QLatin1String("nowhere")), qPrintable(all));
    QVERIFY2(!all.contains(QLatin1String("whatever.exe")), qPrintable(all));
    // The messages say what to write instead.
    QVERIFY2(all.contains(QLatin1String("0640,0425")), qPrintable(all));
    QVERIFY2(all.contains(QLatin1String("000,128,255")), qPrintable(all));
    QVERIFY2(all.contains(QLatin1String("Liberation Serif,009")), qPrintable(all));
    QVERIFY2(all.contains(QLatin1String("\"pics\\Logo.png\"")), qPrintable(all));
    QVERIFY2(all.contains(QLatin1String("exists only as \"soft\\Tool\\\"")), qPrintable(all));
    QVERIFY2(all.contains(QLatin1String("Store 0010")), qPrintable(all));
}

void CheckDiscTest::demoDiscIsClean()
{
    const disc_check::Report report
        = disc_check::CheckFile(QStringLiteral(LUMIRRA_EXAMPLES_DIR "/demo-disc/lumirra.ini"));
    // An empty list is stricter than the absence of errors, as it allows no warnings either.
    QVERIFY2(report.findings.empty(), qPrintable(Describe(report)));
}

void CheckDiscTest::misreadValues_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("misread");
    QTest::newRow("XYPair padded") << QByteArray("Window") << QByteArray("WindowXY") << QByteArray("0640,0425")
                                   << false;
    // Both halves take exactly four digits: 0640,0425 is read, while a fifth digit in 12000 shifts
    // the comma away from its place.
    QTest::newRow("XYPair of five digits")
        << QByteArray("Window") << QByteArray("WindowXY") << QByteArray("12000,0425") << true;
    QTest::newRow("XYPair without comma") << QByteArray("Buttons") << QByteArray("BtnsXY") << QByteArray("150") << true;
    QTest::newRow("RgbTriple above 255") << QByteArray("Colors") << QByteArray("WindowBkg") << QByteArray("300,000,000")
                                         << true;
    // The value has the right width, three characters in each part, so a check of the length alone
    // would let it pass. The number itself is below the range of 0 to 255.
    QTest::newRow("RgbTriple below 0") << QByteArray("Colors") << QByteArray("NameText") << QByteArray("-05,000,000")
                                       << true;
    QTest::newRow("RgbTriple padded") << QByteArray("Colors") << QByteArray("WindowBkg") << QByteArray("255,000,009")
                                      << false;
    QTest::newRow("font size of two digits")
        << QByteArray("Fonts") << QByteArray("CommentsFont") << QByteArray("Arial,12") << true;
    // Three digits are asked for. "Arial,12" is reported although the size looks sensible, and
    // "Arial,120" further down passes; a size of 12 is written 012.
    QTest::newRow("font size of two digits, big title")
        << QByteArray("Fonts") << QByteArray("BigNameFont") << QByteArray("Arial,56") << true;
    QTest::newRow("font size 120") << QByteArray("Fonts") << QByteArray("CommentsFont") << QByteArray("Arial,120")
                                   << false;
    QTest::newRow("font without size") << QByteArray("Fonts") << QByteArray("CommentsFont") << QByteArray("Arial Black")
                                       << true;
    QTest::newRow("button icon of two digits")
        << QByteArray("Buttons") << QByteArray("Btn1") << QByteArray("Setup,11,S") << true;
    // A comma within the caption moves the fields that follow, so this is an error for an action
    // button. The exit button, which has no action letter, may have one: "Exit, now,011" passes
    // below.
    QTest::newRow("button caption with comma")
        << QByteArray("Buttons") << QByteArray("Btn1") << QByteArray("Setup, fast,011,S") << true;
    QTest::newRow("button action of two letters")
        << QByteArray("Buttons") << QByteArray("Btn1") << QByteArray("Setup,011,ST") << true;
    QTest::newRow("button as written") << QByteArray("Buttons") << QByteArray("Btn1") << QByteArray("Setup,011,S")
                                       << false;
    QTest::newRow("exit icon of three digits")
        << QByteArray("Buttons") << QByteArray("ExitBtn") << QByteArray("Exit, now,011") << false;
    QTest::newRow("track length of one digit")
        << QByteArray("Music") << QByteArray("BkgMus1") << QByteArray("a.wav,8") << true;
    QTest::newRow("picture time of one digit")
        << QByteArray("Pictures") << QByteArray("StartPic") << QByteArray("a.png,3") << true;
    // The time of the picture takes two digits, so one too many is as wrong as one too few.
    QTest::newRow("picture time of three digits")
        << QByteArray("Pictures") << QByteArray("StartPic") << QByteArray("a.png,100") << true;
    // The comma separates the question from the title of its window. Without one there is no title
    // to read.
    QTest::newRow("exit question without title")
        << QByteArray("Messages") << QByteArray("ExitMsg") << QByteArray("Really leave?") << true;
    QTest::newRow("exit question with title")
        << QByteArray("Messages") << QByteArray("ExitMsg") << QByteArray("Really leave?,Exit") << false;
    QTest::newRow("count in words") << QByteArray("Settings") << QByteArray("AmountOfSections") << QByteArray("two")
                                    << true;
    // Plain numbers are not bound to a width, and a leading blank does no harm.
    QTest::newRow("count with blanks") << QByteArray("Window") << QByteArray("CommentWindowY") << QByteArray(" 65")
                                       << false;
}

void CheckDiscTest::misreadValues()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, misread);
    // The exit question is asked only with FastExit N.
    const QByteArray ini = Ini({ "Settings/FastExit=N", QString::fromLatin1(section + "/" + key + "=" + value) });
    // Both files are put on the disc in each row, so the rows naming a.wav or a.png are not about
    // a missing file.
    const disc_check::Report report = CheckTemp(ini, { QStringLiteral("a.wav"), QStringLiteral("a.png") });
    const bool found = std::any_of(report.findings.begin(), report.findings.end(), [&](const auto& f) {
        return f.kind == Kind::MisreadValue && f.key == QString::fromLatin1(key) && f.severity == Severity::Error;
    });
    // Comparing the two flags catches both directions, a wrong value that passes and a right one
    // that is reported.
    QVERIFY2(found == misread, qPrintable(Describe(report)));
    // Only a correct value can demand an empty report. A misread one may bring further findings,
    // for instance about the empty a.png, and these are left open.
    if (!misread)
        QVERIFY2(report.findings.empty(), qPrintable(Describe(report)));
}

void CheckDiscTest::pathsAsTheShellBuildsThem_data()
{
    QTest::addColumn<QByteArray>("dir");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("onDisc"); // files separated by ';'
    QTest::addColumn<int>("kind"); // -1: no finding
    // Folder and target are simply joined: "soft\a\" and "run.exe" give soft\a\run.exe, found on
    // the disc as soft/a/run.exe.
    QTest::newRow("found") << QByteArray("soft\\a\\") << QByteArray("run.exe") << "soft/a/run.exe" << -1;
    QTest::newRow("forward slashes") << QByteArray("soft/a/") << QByteArray("run.exe") << "soft/a/run.exe" << -1;
    QTest::newRow("in a subfolder of the folder")
        << QByteArray("soft\\") << QByteArray("a\\run.exe") << "soft/a/run.exe" << -1;
    // setup.exe is there only so that the folder soft/a exists. The joined path
    // soft\a\..\b\run.exe then leads to soft/b/run.exe.
    QTest::newRow("dot-dot inside the disc")
        << QByteArray("soft\\a\\") << QByteArray("..\\b\\run.exe") << "soft/a/setup.exe;soft/b/run.exe" << -1;
    // A run.exe lies at the top of the disc, yet it does not count, because the path leads one
    // level above it.
    QTest::newRow("dot-dot above the disc")
        << QByteArray("") << QByteArray("..\\run.exe") << "run.exe" << int(Kind::OutsideDisc);
    QTest::newRow("target in another case")
        << QByteArray("soft\\a\\") << QByteArray("RUN.EXE") << "soft/a/run.exe" << int(Kind::CaseMismatch);
    // The name exists, but as a folder, and a button that starts something needs a file.
    QTest::newRow("folder named as a file")
        << QByteArray("soft\\") << QByteArray("a") << "soft/a/run.exe" << int(Kind::MissingFile);
    QTest::newRow("target missing") << QByteArray("soft\\a\\") << QByteArray("gone.exe") << "soft/a/run.exe"
                                    << int(Kind::MissingFile);
    QTest::newRow("address") << QByteArray("") << QByteArray("https://example.org/x") << "soft/a/run.exe"
                             << int(Kind::MissingFile);
    // The bytes are the UTF-8 form of the file name created on the disc. The dot is no hex digit
    // and so ends the last escape.
    QTest::newRow("non-ASCII name") << QByteArray("soft\\") << QByteArray("\xd0\xbf\xd1\x80\xd0\xbe.exe")
                                    << QString::fromUtf8("soft/про.exe") << -1;
}

void CheckDiscTest::pathsAsTheShellBuildsThem()
{
    QFETCH(QByteArray, dir);
    QFETCH(QByteArray, target);
    QFETCH(QString, onDisc);
    QFETCH(int, kind);
    // One section with one program and one used button is the least that makes the target matter.
    // Btn1 has to be defined, since Btn1_1 belongs to it. Decoding here and encoding in Ini give
    // back the bytes of the row.
    const QByteArray ini
        = Ini({ "Settings/AmountOfSections=1", "Buttons/Btn1=Run,021,S", "Section_1/SecName=S",
                "Section_1/AmountOfProgs=1", "Section_1/Name_1=P", "Section_1/Dir_1=" + QString::fromUtf8(dir),
                "Section_1/Btn1_1=" + QString::fromUtf8(target) });
    const disc_check::Report report = CheckTemp(ini, onDisc.split(QLatin1Char(';')));
    if (kind < 0) {
        QVERIFY2(report.findings.empty(), qPrintable(Describe(report)));
        return;
    }
    // Exactly one finding is allowed, so a wrong path is not reported under two kinds or at both
    // the folder and the target.
    QVERIFY2(report.findings.size() == 1, qPrintable(Describe(report)));
    QCOMPARE(int(report.findings.front().kind), kind);
    QCOMPARE(report.findings.front().key, QStringLiteral("Btn1_1"));
}

void CheckDiscTest::windowButtonsOverActionButtons_data()
{
    // Buttons 1..3 as "used" letters (U) or "N"; the window buttons; the key of the covered button, if any.
    QTest::addColumn<QString>("used");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("covered");
    const QString exitShown = QStringLiteral("Buttons/ExitBtn=Exit,011");
    const QString fsShown = QStringLiteral("Buttons/VisibleFSButton=Y");
    QTest::newRow("gap without window buttons") << "UNU" << QStringList{} << QString();
    // Window buttons follow the number of used buttons, not the last used slot. With UNU two are
    // used, so interval 0 puts the exit button in the third place, where Btn3 stands; interval 1
    // puts it in the fourth, which is free.
    QTest::newRow("exit lands on the button after the gap")
        << "UNU" << QStringList{ exitShown, "Buttons/ExitBtnInterval=0" } << "Btn3";
    QTest::newRow("exit one place further down")
        << "UNU" << QStringList{ exitShown, "Buttons/ExitBtnInterval=1" } << QString();
    // An interval that keeps the buttons apart in the window does not help once full-screen mode
    // ignores it: the place after two used buttons is again that of Btn3.
    QTest::newRow("full-screen mode drops the interval")
        << "UNU" << QStringList{ exitShown, fsShown, "Buttons/ExitBtnInterval=1" } << "Btn3";
    QTest::newRow("started full screen without a way back")
        << "UNU" << QStringList{ exitShown, "Buttons/ExitBtnInterval=1", "Window/StartFullScreen=Y" } << "Btn3";
    // No slot is skipped here, yet an interval of -1 moves the exit button from the fourth place
    // back to the third.
    QTest::newRow("negative interval without gap")
        << "UUU" << QStringList{ exitShown, "Buttons/ExitBtnInterval=-1" } << "Btn3";
    QTest::newRow("no gap") << "UUU" << QStringList{ exitShown, fsShown, "Buttons/ExitBtnInterval=0" } << QString();
}

void CheckDiscTest::windowButtonsOverActionButtons()
{
    QFETCH(QString, used);
    QFETCH(QStringList, settings);
    QFETCH(QString, covered);
    settings.prepend(QStringLiteral("Buttons/ExitBtn=N")); // a row's own ExitBtn replaces it
    // Slots are numbered from one: UNU becomes Btn1=Run,021,S, Btn2=N and Btn3=Run,021,S. Slots
    // beyond the length of the text keep the N that Ini gives them.
    for (int k = 0; k < used.size(); ++k)
        settings << QStringLiteral("Buttons/Btn%1=%2").arg(k + 1).arg(used[k] == 'U' ? "Run,021,S" : "N");
    const disc_check::Report report = CheckTemp(Ini(settings));
    // With no covered button the set stays empty, and then the report must hold no finding of any
    // kind.
    std::set<Key> expected;
    if (!covered.isEmpty())
        expected.insert({ QStringLiteral("Buttons"), covered, Kind::ButtonGap });
    QVERIFY2(Keys(report) == expected, qPrintable(Describe(report)));
}

void CheckDiscTest::startPictureWithMisreadTimeIsLookedFor()
{
    // The file before the last comma is shown whatever the time reads as, so a missing one is told as well.
    const disc_check::Report report = CheckTemp(Ini({ "Pictures/StartPic=pics\\gone.png,3", "Music/StartMus=N" }));
    // Two findings at the same key are expected, told apart by their kind. The bad time must not
    // end the examination of the value before the file is looked up.
    const std::set<Key> expected{ { "Pictures", "StartPic", Kind::MisreadValue },
                                  { "Pictures", "StartPic", Kind::MissingFile } };
    QVERIFY2(Keys(report) == expected, qPrintable(Describe(report)));
}

void CheckDiscTest::whatTheWindowShows_data()
{
    // The layout the shell gives the file: buttons outside the window, slots no program uses, the welcome
    // window's size and name. Only findings of those kinds are compared.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("expected"); // "Section/Key/Kind"
    // The starting point of the layout rows: a window of 640 by 425, eight slots in use and the
    // window buttons shown. Empty captions still take up room, so only a slot set to N leaves the
    // column.
    const QStringList newProject{ "Settings/FastExit=N",      "Window/WindowXY=0640,0425", "Window/WelcomeXY=0500,0400",
                                  "Buttons/Btn1=,000,S",      "Buttons/Btn2=,000,O",       "Buttons/Btn3=,000,T",
                                  "Buttons/Btn4=,000,S",      "Buttons/Btn5=,000,S",       "Buttons/Btn6=,000,S",
                                  "Buttons/Btn7=,000,S",      "Buttons/Btn8=,000,S",       "Buttons/MaxBtn=,000",
                                  "Buttons/MinBtn=,000",      "Buttons/ExitBtn=,000",      "Buttons/VisibleFSButton=Y",
                                  "Buttons/BtnsXY=0140,0025", "Buttons/BtnsYInterval=5",   "Buttons/ExitBtnInterval=1",
                                  "Messages/WelcomeWindow=N" };
    QTest::newRow("new project: eight slots push the window buttons out")
        << newProject << QStringList{ "Buttons/VisibleFSButton/OutsideWindow", "Buttons/ExitBtn/OutsideWindow" };
    QStringList three = newProject;
    // These lines come after those of newProject, and Ini lets the later one win, so the slots
    // from four to eight are switched off and three remain.
    for (int k = 4; k <= 8; ++k)
        three << QStringLiteral("Buttons/Btn%1=N").arg(k);
    QTest::newRow("three slots leave room") << three << QStringList{};
    // The height of a button rises from 25 to 100 and nothing else changes. The first two slots
    // still fit in the window, so they must not appear among the expected findings.
    QTest::newRow("full screen has room, the window has not")
        << (three + QStringList{ "Buttons/BtnsXY=0140,0100" })
        << QStringList{ "Buttons/Btn3/OutsideWindow", "Buttons/VisibleFSButton/OutsideWindow",
                        "Buttons/ExitBtn/OutsideWindow" };
    // The same tall buttons as in the row above cause no finding here, since the window in which
    // they would not fit is not shown.
    QTest::newRow("started full screen without a way back: only full screen counts")
        << (three + QStringList{ "Buttons/BtnsXY=0140,0100", "Buttons/VisibleFSButton=N", "Window/StartFullScreen=Y" })
        << QStringList{};
    // The width rises from 140 to 175. That affects each button of the column alike, so all three
    // slots and both window buttons are expected.
    QTest::newRow("buttons wider than their column")
        << (three + QStringList{ "Buttons/BtnsXY=0175,0025" })
        << QStringList{ "Buttons/Btn1/OutsideWindow", "Buttons/Btn2/OutsideWindow", "Buttons/Btn3/OutsideWindow",
                        "Buttons/VisibleFSButton/OutsideWindow", "Buttons/ExitBtn/OutsideWindow" };
    const QStringList menu{ "Settings/AmountOfSections=1", "Section_1/SecName=Soft", "Section_1/AmountOfProgs=2",
                            "Section_1/Name_1=Viewer",     "Section_1/Btn1_1=N",     "Section_1/Btn2_1=",
                            "Section_1/Btn3_1=N",          "Section_1/Name_2=<SEP>", "Section_1/Btn3_2=readme.txt" };
    // N means that a program does not use the slot. Btn2 is not expected, although its value is
    // empty, so an empty value is not the same as N. Btn3_2 names a file but belongs to the
    // separator <SEP>, and therefore does not count as a use of slot 3.
    QTest::newRow("a slot no program uses")
        << (three + menu) << QStringList{ "Buttons/Btn1/UnusedButton", "Buttons/Btn3/UnusedButton" };
    QTest::newRow("no program yet: nothing to tell") << three << QStringList{};
    QTest::newRow("welcome window without a size")
        << QStringList{ "Messages/WelcomeWindow=hello.txt", "Window/WelcomeXY=" }
        << QStringList{ "Window/WelcomeXY/SmallWelcome" };
    // The limits are met exactly by 0260,0120 in the last of these rows. One less in width, 259,
    // or one less in height, 119, is already reported.
    QTest::newRow("welcome window too narrow for its buttons")
        << QStringList{ "Messages/WelcomeWindow=hello.txt", "Window/WelcomeXY=0259,0400" }
        << QStringList{ "Window/WelcomeXY/SmallWelcome" };
    QTest::newRow("welcome window too low")
        << QStringList{ "Messages/WelcomeWindow=hello.txt", "Window/WelcomeXY=0500,0119" }
        << QStringList{ "Window/WelcomeXY/SmallWelcome" };
    QTest::newRow("welcome window large enough")
        << QStringList{ "Messages/WelcomeWindow=hello.txt", "Window/WelcomeXY=0260,0120" } << QStringList{};
    QTest::newRow("no welcome window, no size needed") << QStringList{ "Window/WelcomeXY=" } << QStringList{};
    // An empty name is not the same as N: N switches the welcome window off, while nothing after
    // the equals sign is a finding.
    QTest::newRow("empty welcome name") << QStringList{ "Messages/WelcomeWindow=", "Window/WelcomeXY=0500,0400" }
                                        << QStringList{ "Messages/WelcomeWindow/EmptyName" };
}

void CheckDiscTest::whatTheWindowShows()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, expected);
    // hello.txt is on the disc in each row, so that the welcome name itself can be found.
    const disc_check::Report report = CheckTemp(Ini(settings), { QStringLiteral("hello.txt") });
    QStringList found;
    for (const disc_check::Finding& f : report.findings) {
        // EmptyName is taken only for the welcome window. An empty target of a program, like
        // Btn2_1 in the menu row, is not a matter for this test whatever the check says of it.
        const bool welcomeName = f.kind == Kind::EmptyName && f.key == QLatin1String("WelcomeWindow");
        if (f.kind == Kind::OutsideWindow || f.kind == Kind::UnusedButton || f.kind == Kind::SmallWelcome
            || welcomeName)
            found << f.section + QLatin1Char('/') + f.key + QLatin1Char('/')
                    + QString::fromLatin1(disc_check::KindName(f.kind));
        if (f.kind == Kind::OutsideWindow)
            QCOMPARE(f.severity, Severity::Error);
        if (f.kind == Kind::UnusedButton || f.kind == Kind::SmallWelcome)
            QCOMPARE(f.severity, Severity::Warning);
    }
    // The table need not follow the order of the report, so both sides are sorted. They stay lists
    // and not sets, so a finding told twice still fails.
    found.sort();
    expected.sort();
    QVERIFY2(found == expected, qPrintable(Describe(report)));
}

void CheckDiscTest::hostileInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty file") << QByteArray() << int(Kind::NotAConfig);
    // The length is given because the bytes contain zeros. Without it the array would end at the
    // first zero, after eight bytes.
    QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[\0]=\0", 22)
                                 << int(Kind::NotAConfig);
    // This number does not fit in 32 bits. It must be told as too large, and not wrap round to
    // some small count or be taken for no number.
    QTest::newRow("huge section count") << QByteArray("[Settings]\nFastExit=Y\nAmountOfSections=99999999999\n")
                                        << int(Kind::OverLimit);
    // The largest signed 32-bit number still converts, but adding one to it would overflow, and a
    // loop up to it would take very long.
    QTest::newRow("huge program count") << QByteArray(
        "[Settings]\nFastExit=Y\nAmountOfSections=1\n[Section_1]\nAmountOfProgs=2147483647\n")
                                        << int(Kind::OverLimit);
    // A negative count includes no section, so the Section_1 that is in the file counts as not
    // read.
    QTest::newRow("negative counts") << QByteArray(
        "[Settings]\nFastExit=Y\nAmountOfSections=-5\n[Section_1]\nAmountOfProgs=-1\n")
                                     << int(Kind::NotRead);
}

void CheckDiscTest::hostileInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lumirra.ini"));
    Write(path, bytes);
    const disc_check::Report report = disc_check::CheckFile(path);
    // Only the presence of the kind is asked for, since such input may well cause other findings
    // too.
    const bool found = std::any_of(report.findings.begin(), report.findings.end(),
                                   [&](const auto& f) { return int(f.kind) == kind; });
    QVERIFY2(found, qPrintable(Describe(report)));
    // A folder or a missing file in place of the configuration is reported, not thrown.
    for (const QString& odd : { dir.path(), dir.filePath(QStringLiteral("none.ini")) }) {
        const disc_check::Report unreadable = disc_check::CheckFile(odd);
        // One finding and no more: a configuration that cannot be read must not also be reported
        // as lacking its sections and keys.
        QCOMPARE(unreadable.findings.size(), std::size_t(1));
        QCOMPARE(unreadable.findings.front().kind, Kind::NotAConfig);
    }
}

void CheckDiscTest::numberedNamesWithLeadingZeros()
{
    // The shell asks for Btn1 and Section_1: what is written as Btn01 and Section_01 is never seen.
    const disc_check::Report report = CheckTemp(Ini({ "Settings/AmountOfSections=1", "Buttons/Btn01=Run,021,S",
                                                      "Section_01/AmountOfProgs=0", "Music/BkgMus01=a.wav,0010" }));
    // Each unread name is told once, and its contents are not followed: a.wav is not on the disc,
    // yet no missing file is expected, and neither is a finding for AmountOfProgs within
    // Section_01.
    const std::set<Key> expected{ { "Buttons", "Btn01", Kind::NotRead },
                                  { "Music", "BkgMus01", Kind::NotRead },
                                  { "Section_1", "", Kind::MissingSection },
                                  { "Section_01", "", Kind::NotRead } };
    QVERIFY2(Keys(report) == expected, qPrintable(Describe(report)));
    // The comma is part of the search, so that a longer name such as Section_10 would not match.
    QVERIFY2(Describe(report).contains(QLatin1String("looks for Section_1,")), qPrintable(Describe(report)));
}

void CheckDiscTest::longWelcomeAndTextInMemory()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("docs"));
    // On the disc the name has a capital L and in the configuration it has none. The check must
    // report the case and still open the file it found, or the 70000 characters would go
    // unnoticed.
    Write(dir.filePath(QStringLiteral("docs/Long.txt")), QByteArray(70000, 'a'));
    const QByteArray ini = Ini({ "Messages/WelcomeWindow=docs\\long.txt" });
    // No x.ini exists in the folder: the text comes from memory and the name serves only to label
    // the findings. The slash after the folder must do no harm to the paths built from it.
    const disc_check::Report report
        = disc_check::CheckText(ini, dir.path() + QLatin1Char('/'), QStringLiteral("x.ini"));
    QCOMPARE(Keys(report),
             (std::set<Key>{ { "Messages", "WelcomeWindow", Kind::CaseMismatch },
                             { "Messages", "WelcomeWindow", Kind::LongWelcome } }));
    // Both findings are warnings, so neither counts as an error.
    QCOMPARE(report.ErrorCount(), 0);
    QCOMPARE(report.findings.front().file, QStringLiteral("x.ini"));
    QVERIFY(disc_check::FormatLine(report.findings.front())
                .startsWith(QLatin1String("x.ini: [Messages] WelcomeWindow: warning: ")));
}

void CheckDiscTest::pipeIsNeverOpened()
{
#ifdef Q_OS_UNIX
    // Reading a pipe as a picture or a welcome text would wait for a writer that never comes.
    QTemporaryDir dir;
    // The pipe has a name on the disc like any file, so a test for existence alone would accept
    // it. Opening it to read would block the test.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
    const disc_check::Report report = disc_check::CheckText(
        Ini({ "Pictures/Logotip=pipe", "Messages/WelcomeWindow=pipe" }), dir.path(), QStringLiteral("lumirra.ini"));
    // Both readers are covered, the one for pictures and the one for the welcome text. The pipe is
    // reported as a missing file in either case.
    QCOMPARE(Keys(report),
             (std::set<Key>{ { "Messages", "WelcomeWindow", Kind::MissingFile },
                             { "Pictures", "Logotip", Kind::MissingFile } }));
    QVERIFY(report.findings.front().message.contains(QLatin1String("not a regular file")));
#else
    // The test is reported as skipped and not as passed where the system has no such pipes.
    QSKIP("no named pipes here");
#endif
}

void CheckDiscTest::quotedTrackNamesAreMeasuredAndWarnedAbout()
{
    // The media control is the real one: the quoted path of the measuring commands reaches it whole, so the
    // lengths match and only the names are warned about.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("music")));
    QVERIFY(media_test::WriteMidiWithTempos(dir.filePath(QStringLiteral("music/say \"hi\".mid")), { { 4, 120 } }));
    QVERIFY(media_test::WriteWav(dir.filePath(QStringLiteral("music/a\"b.wav")), 3000));
    // The stored lengths have to agree with the files written above, 0002 for the MIDI track and
    // 0003 for the WAV of 3000. Otherwise a length finding would join the four expected below.
    const QByteArray ini = Ini({ "Music/BkgMus1=music\\say \"hi\".mid,0002", "Music/BkgMus2=music\\a\"b.wav,0003" });
    platform::QtMediaControl media;
    disc_check::Options options;
    options.media = &media;
    const disc_check::Report report = disc_check::CheckText(ini, dir.path(), QStringLiteral("menu.ini"), options);
    // Both names are told twice: at the keys that name them, and as files of the disc that Windows cannot hold.
    QCOMPARE(report.findings.size(), std::size_t(4));
    for (std::size_t i = 0; i < 2; ++i) {
        const disc_check::Finding& finding = report.findings[i];
        QCOMPARE(finding.kind, Kind::QuoteInName);
        QCOMPARE(finding.severity, Severity::Warning);
        QVERIFY2(finding.message.contains(QLatin1String("double quote")), qPrintable(finding.message));
    }
    QCOMPARE(report.findings[0].key, QStringLiteral("BkgMus1"));
    QCOMPARE(report.findings[1].key, QStringLiteral("BkgMus2"));
    // Findings about file names follow those about keys, and among themselves they go by path:
    // music/a"b.wav comes before music/say "hi".mid, the reverse of the order of the tracks. The
    // paths are written with forward slashes here, unlike in the configuration.
    QCOMPARE(report.findings[2].kind, Kind::WindowsName);
    QVERIFY(report.findings[2].message.contains(QLatin1String("\"music/a\"b.wav\"")));
    QCOMPARE(report.findings[3].kind, Kind::WindowsName);
    QVERIFY(report.findings[3].message.contains(QLatin1String("\"music/say \"hi\".mid\"")));
}

void CheckDiscTest::quotesThatEndTheShellsQuotingAreErrors_data()
{
    // Buttons: 1 starts (S), 2 opens the folder (O), 3 opens a text (T). The files exist here, as a Linux file
    // system allows, but no Windows one can hold them, and the shell refuses the folder and text buttons.
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QStringList>("targets"); // Btn1_1..Btn3_1
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("reported"); // keys with an error
    // The quote in the value would close the quoted name and start a second one,
    // C:\windows\win.ini. The same path is created below soft, folder by folder, so the error
    // comes from the quote and not from a missing file.
    QTest::newRow("text target") << "soft\\" << QStringList{ "N", "N", "x.txt\" \"C:\\windows\\win.ini" }
                                 << QStringList{ "soft/x.txt\" \"C:/windows/win.ini" } << QStringList{ "Btn3_1" };
    // The quote stands in the folder, so the error belongs to Dir_1 and not to the button. The
    // file a is there only to make the folder exist.
    QTest::newRow("folder of a folder button")
        << "so\"ft\\" << QStringList{ "N", "Y", "N" } << QStringList{ "so\"ft/a" } << QStringList{ "Dir_1" };
    QTest::newRow("folder of a text button")
        << "so\"ft\\" << QStringList{ "N", "N", "a.txt" } << QStringList{ "so\"ft/a.txt" } << QStringList{ "Dir_1" };
    // Quotes in both the folder and the target of a started program are no error. Apart from the
    // two kinds the test skips, this row accepts no finding at all, not even a warning.
    QTest::newRow("started program and its folder")
        << "so\"ft\\" << QStringList{ "a\".exe", "N", "N" } << QStringList{ "so\"ft/a\".exe" } << QStringList{};
    QTest::newRow("no quote") << "soft\\" << QStringList{ "a.exe", "Y", "a.txt" }
                              << QStringList{ "soft/a.exe", "soft/a.txt" } << QStringList{};
}

void CheckDiscTest::quotesThatEndTheShellsQuotingAreErrors()
{
    QFETCH(QString, dir);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, files);
    QFETCH(QStringList, reported);
    // Each action letter has its own button, S, O and T in this order, and all three are defined
    // in each row. A row leaves one out by giving N as its target.
    QStringList settings = { "Settings/AmountOfSections=1", "Buttons/Btn1=Run,021,S", "Buttons/Btn2=Folder,031,O",
                             "Buttons/Btn3=Read,041,T",     "Section_1/SecName=S",    "Section_1/AmountOfProgs=1",
                             "Section_1/Name_1=P",          "Section_1/Dir_1=" + dir };
    // The first argument fills the number of the button and the second its target, so each row
    // must supply exactly three targets.
    for (int k = 0; k < 3; ++k)
        settings << QStringLiteral("Section_1/Btn%1_1=%2").arg(k + 1).arg(targets[k]);
    const disc_check::Report report = CheckTemp(Ini(settings), files);
    QStringList keys;
    for (const disc_check::Finding& finding : report.findings) {
        // The slots these rows leave unused are reported too, and so are the files whose names Windows cannot
        // hold; neither is what this case is about.
        if (finding.kind == disc_check::Kind::UnusedButton || finding.kind == disc_check::Kind::WindowsName)
            continue;
        // What is left after the two skipped kinds must be an error about a quote, so an
        // unexpected finding of another kind fails here with the whole report shown.
        QVERIFY2(finding.severity == Severity::Error, qPrintable(Describe(report)));
        QVERIFY2(finding.message.contains(QLatin1String("double quote")), qPrintable(Describe(report)));
        keys << finding.key;
    }
    // The keys are compared as a list, so a folder with a quote may be told only once, although
    // both the folder and the target of a button are built from it.
    QCOMPARE(keys, reported);
}

// No GUI application is created, so the tests need no display. The .moc include that follows
// brings in the code Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(CheckDiscTest)
#include "check_disc_test.moc"
