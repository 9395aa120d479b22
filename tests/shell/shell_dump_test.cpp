/*
 * Runs the dump command inside the test process and compares the JSON it prints with small menu
 * files written to a temporary folder. Each test writes menu.ini, passes its path to RunDump and
 * reads the exit code, the parsed object and the error text that come back. One test goes further:
 * it builds a file that sets every key of the key table, then changes one key at a time and
 * demands that both the shell's model and the dump change with it. The last test checks window and
 * control rectangles for a given screen size, full screen and windowed.
 */
#include "cli/cli_commands.h"
#include "common/core/config_keys.h"
#include "shell/core/shell_loader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>

namespace {

// What one run leaves behind; json is an empty object when the command printed nothing, as happens
// on a usage error.
struct DumpRun
{
    int code = 0;
    QJsonObject json;
    QString err;
};

// Calls cli::Run directly, with the program name put first in the list as on a real command line.
// Both streams write into local strings and are flushed before those strings are parsed or copied.
// A usage error may print no JSON, so the parse is judged only if there is output; broken JSON
// fails the test but the run is still returned.
DumpRun RunDump(const QStringList& args)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    DumpRun run;
    run.code = cli::Run(QStringList{ "menuforge-cli", "dump" } + args, outStream, errStream);
    outStream.flush();
    errStream.flush();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
    if (!out.isEmpty()) {
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    }
    run.json = document.object();
    run.err = err;
    return run;
}

class ShellDump : public testing::Test
{
protected:
    // Each call overwrites the same menu.ini, so a test holds one configuration at a time and a
    // dump must be run before the next Write. The fixed name also keeps the paths in two dumps
    // equal, so their JSON can be compared whole. The file is closed when the function returns,
    // before any dump opens it.
    QString Write(const QByteArray& text)
    {
        const QString path = m_dir.filePath("menu.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // The prefix the dump is expected to put before file values, with its closing separator, so
    // that a value can be appended to it directly.
    QString Folder() const { return QDir::toNativeSeparators(m_dir.path()) + QDir::separator(); }

    QTemporaryDir m_dir;
};

TEST_F(ShellDump, PrintsTheModelAsTheShellHoldsIt)
{
    const QString ini = Write("[Settings]\nAmountOfSections=2\nSeparator=~~\nFastExit=N\nNameBig=\xCE\xF4\xE8\xF1\n"
                              "[Buttons]\nBtn1=Run,130,S\nBtn2=N\nExitBtn=N\nMaxBtn=Full,021\n"
                              "[Music]\nStartMus=music\\start.mid\nBkgMus1=music\\a.ogg,0042\n"
                              "[Pictures]\nStartPic=pics\\s.png,04\nLogotip=N\n[Messages]\nWelcomeWindow=N\n"
                              "Msg3=Shared<BR>text\n[Section_1]\nSecName=<SEP>\nAmountOfProgs=2\nName_1=<SEP>\n"
                              "Btn1_1=x.exe\nName_2=Tool\nDir_2=soft\\t\\\nBtn1_2=t.exe\nBtn2_2=N\n"
                              "Comment1_2=One<BR><MSG3>\n[Section_2]\nSecName=Two\n");
    // Selects section 1, program 2, both counted from 1: the program named Tool.
    const DumpRun run = RunDump({ ini, "--select", "1,2" });
    ASSERT_EQ(run.code, cli::kExitOk);
    const QJsonObject& j = run.json;
    EXPECT_EQ(j["configName"].toString(), "menu.ini");
    EXPECT_TRUE(j["fatal"].isNull());
    EXPECT_EQ(j["nameBig"].toString(), QStringLiteral("Офис"));
    EXPECT_EQ(j["fastExit"].toString(), "no");
    // DoubleCommentWindow is not in the file, and a missing key leaves the double comment on.
    EXPECT_TRUE(j["doubleComment"].toBool());

    const QJsonArray sections = j["sections"].toArray();
    ASSERT_EQ(sections.size(), 2);
    // A section or program named <SEP> takes the Separator value, here ~~, and such a program gets
    // N for its targets.
    EXPECT_EQ(sections[0]["title"].toString(), "~~");
    const QJsonArray programs = sections[0]["programs"].toArray();
    ASSERT_EQ(programs.size(), 2);
    EXPECT_EQ(programs[0]["name"].toString(), "~~");
    EXPECT_EQ(programs[0]["targets"].toArray().at(0).toString(), "N");
    EXPECT_EQ(programs[1]["folder"].toString(), "soft\\t\\");
    EXPECT_EQ(programs[1]["targets"].toArray().size(), 8);

    const QJsonArray buttons = j["slots"].toArray();
    ASSERT_EQ(buttons.size(), 8);
    EXPECT_EQ(buttons[0]["iconResource"].toInt(), 198);
    EXPECT_EQ(buttons[0]["action"].toString(), "S");
    EXPECT_FALSE(buttons[1]["visible"].toBool());
    EXPECT_FALSE(j["exitBtn"]["visible"].toBool());
    EXPECT_EQ(j["maxBtn"]["iconResource"].toInt(), 137);

    // Paths are the INI's folder and the value glued together, backslashes kept.
    EXPECT_EQ(j["startMusic"].toString(), Folder() + "music\\start.mid");
    const QJsonArray tracks = j["tracks"].toArray();
    // The list keeps its 15 places however few tracks are set; a track without a key has an empty
    // file name, so its path is the folder alone.
    ASSERT_EQ(tracks.size(), 15);
    EXPECT_EQ(tracks[0]["path"].toString(), Folder() + "music\\a.ogg");
    EXPECT_EQ(tracks[0]["length"].toInt(), 42);
    EXPECT_EQ(tracks[14]["path"].toString(), Folder());
    EXPECT_EQ(j["startPic"]["path"].toString(), Folder() + "pics\\s.png");
    EXPECT_EQ(j["startPic"]["time"].toInt(), 4);
    EXPECT_TRUE(j["logo"].isNull());
    EXPECT_TRUE(j["welcome"].isNull());
    EXPECT_EQ(j["msgs"].toArray().size(), 10);
    EXPECT_EQ(j["fonts"].toObject().size(), 6);
    EXPECT_EQ(j["colors"]["NameText"].toArray().size(), 3);

    const QJsonObject selection = j["selection"].toObject();
    // Both steps of the expansion show here: <MSG3> is replaced by Msg3, and the <BR> inside that
    // message becomes a line break just like the one in the comment itself.
    EXPECT_EQ(selection["comment1"].toString(), "One\r\nShared\r\ntext");
    const QJsonArray enabled = selection["enabledSlots"].toArray();
    // Btn1_2 names a file and Btn2_2 is N. Slot 3 has no key at all, which is an empty target and
    // not N, so it counts as enabled.
    ASSERT_EQ(enabled.size(), 8);
    EXPECT_TRUE(enabled[0].toBool());
    EXPECT_FALSE(enabled[1].toBool());
    EXPECT_TRUE(enabled[2].toBool());
}

// A configuration the shell refuses is still a successful dump: 101 programs give exit code
// kExitOk with the fatal message in the JSON. A missing file also fills fatal, but ends with
// kExitBadInput.
TEST_F(ShellDump, FatalOutcomesAndUsage)
{
    const DumpRun tooMany = RunDump({ Write("[Settings]\nAmountOfSections=1\n[Section_1]\nAmountOfProgs=101\n") });
    EXPECT_EQ(tooMany.code, cli::kExitOk);
    EXPECT_EQ(tooMany.json["fatal"]["title"].toString(), QStringLiteral("Ошибка"));

    const DumpRun missing = RunDump({ m_dir.filePath("lumirra.ini") });
    EXPECT_EQ(missing.code, cli::kExitBadInput);
    EXPECT_EQ(missing.json["fatal"]["text"].toString(), "File \"lumirra.ini\" not found.");
    EXPECT_EQ(missing.json["fatal"]["title"].toString(), "lumirra");

    // 250 sections are cut to 100 and the cut is reported on the error stream, not as a fatal
    // outcome.
    const DumpRun clamped = RunDump({ Write("[Settings]\nAmountOfSections=250\n") });
    EXPECT_EQ(clamped.json["sections"].toArray().size(), 100);
    EXPECT_TRUE(clamped.err.contains("above 100"));

    // The menu file exists in the calls that name one, so the refusal comes from the arguments and
    // not from a missing file.
    EXPECT_EQ(RunDump({}).code, cli::kExitUsage);
    EXPECT_EQ(RunDump({ Write(""), "--select", "x" }).code, cli::kExitUsage);
    EXPECT_EQ(RunDump({ Write(""), "extra.ini" }).code, cli::kExitUsage);
    // No height, a zero width, an empty height, no digits, and a width of 10000.
    for (const char* screen : { "1024", "0x768", "1024x", "axb", "10000x768" })
        EXPECT_EQ(RunDump({ Write(""), "--screen", screen }).code, cli::kExitUsage) << screen;
    // Full screen has no meaning without a screen size to lay out.
    EXPECT_EQ(RunDump({ Write(""), "--full-screen" }).code, cli::kExitUsage);
}

// Two values of each notation that the shell reads differently from each other.
std::pair<std::string_view, std::string_view> TwoValues(config_keys::Notation notation)
{
    using N = config_keys::Notation;
    // There is no default branch, so a notation added later can draw a compiler warning and
    // otherwise reaches the failure below. Numbers are written at full width because the shell
    // takes fields by position: the length in a.ogg,0010 is its last four characters.
    switch (notation) {
    case N::Text:
        return { "first", "second" };
    case N::Flag:
        return { "Y", "N" };
    case N::Integer:
        return { "7", "9" };
    case N::XYPair:
        return { "0100,0200", "0300,0400" };
    case N::RgbTriple:
        return { "001,002,003", "004,005,006" };
    case N::FontSpec:
        return { "Arial,010", "Courier,020" };
    case N::ButtonSpec:
        return { "A,001,S", "B,002,O" };
    case N::CaptionIcon:
        return { "A,001", "B,002" };
    case N::TrackSpec:
        return { "a.ogg,0010", "b.ogg,0020" };
    case N::PictureSpec:
        return { "a.png,01", "b.png,02" };
    case N::MessagePair:
        return { "m,h", "n,i" };
    case N::Word:
        return { "Normal", "License" };
    case N::FileOrNone:
    case N::FileName:
        return { "a.txt", "b.txt" };
    case N::Folder:
        return { "a\\", "b\\" };
    }
    // Both values returned here are equal, so a caller that goes on cannot mistake them for a real
    // change.
    ADD_FAILURE() << "no test values for notation " << static_cast<int>(notation);
    return { "", "" };
}

// A file that sets every key of the table, menu keys in the first section's first program, each to the first of
// its two values, except changed, which takes its second.
QByteArray EveryKey(const config_keys::Key* changed)
{
    using config_keys::Scope;
    // The changed key is recognised by its address, so changed must point to an entry of kAllKeys;
    // with nullptr every key gets its usual value.
    const auto line = [changed](const config_keys::Key& key, const std::string& name) {
        const auto [usual, other] = TwoValues(key.notation);
        return name + '=' + std::string(&key == changed ? other : usual) + '\n';
    };
    std::string text;
    for (const std::string_view section : config_keys::kGlobalSections) {
        text += '[' + std::string(section) + "]\n";
        for (const config_keys::Key* key : config_keys::kAllKeys)
            if (key->scope == Scope::Global && key->section == section)
                text += line(*key, std::string(key->name));
    }
    // Program keys need their number in the name, which ProgramKey adds.
    text += '[' + config_keys::MenuSection(1) + "]\n";
    for (const config_keys::Key* key : config_keys::kAllKeys) {
        if (key->scope == Scope::MenuSection)
            text += line(*key, std::string(key->name));
        else if (key->scope == Scope::Program)
            text += line(*key, config_keys::ProgramKey(*key, 1));
    }
    return QByteArray::fromStdString(text);
}

// Whatever a key of the table changes in what the shell reads, dump shows: a key the shell reads and dump leaves
// out fails here, whoever adds it.
TEST_F(ShellDump, ShowsEveryKeyTheShellReads)
{
    const QByteArray usual = EveryKey(nullptr);
    const DumpRun base = RunDump({ Write(usual) });
    ASSERT_EQ(base.code, cli::kExitOk);
    ASSERT_TRUE(base.json["fatal"].isNull());
    const shell::ShellModel baseModel = shell::LoadShellConfigText(usual.toStdString()).model;

    for (const config_keys::Key* key : config_keys::kAllKeys) {
        const std::string name = std::string(key->section) + '/' + std::string(key->name);
        SCOPED_TRACE(name);
        // Only this key differs from the base text, and the path is the same, so any difference in
        // model or JSON comes from it.
        const QByteArray changed = EveryKey(key);
        // The two values must mean different things to the shell, or the check below proves nothing.
        ASSERT_FALSE(shell::LoadShellConfigText(changed.toStdString()).model == baseModel)
            << "the shell reads both test values of " << name << " alike";
        const DumpRun run = RunDump({ Write(changed) });
        ASSERT_EQ(run.code, cli::kExitOk);
        EXPECT_FALSE(run.json == base.json) << "dump does not show " << name;
    }
}

// Reads x, y, width and height. An array of another size fails the check, and its absent elements
// read as 0.
QRect Rect(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    EXPECT_EQ(a.size(), 4);
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

TEST_F(ShellDump, LayoutOfBothModes)
{
    const QString ini = Write("[Settings]\nAmountOfSections=2\n[Window]\nWindowXY=0640,0425\nCommentWindowY=65\n"
                              "[Buttons]\nBtnsXY=0140,0025\nBtnsYInterval=5\nExitBtnInterval=1\nVisibleFSButton=N\n"
                              "Btn1=A,000,S\nBtn2=B,000,S\nBtn3=C,000,S\nBtn4=D,000,S\nBtn5=E,000,S\nBtn6=N\nBtn7=N\n"
                              "Btn8=N\nExitBtn=Exit,000\n");
    // Without a screen size the dump has no layout at all.
    EXPECT_FALSE(RunDump({ ini }).json.contains("layout"));

    const DumpRun full = RunDump({ ini, "--screen", "1024x768", "--full-screen" });
    ASSERT_EQ(full.code, cli::kExitOk);
    const QJsonObject fullLayout = full.json["layout"].toObject();
    // WindowXY plays no part in full screen: the window takes the whole width and all but 30 rows
    // of the 768.
    EXPECT_EQ(Rect(fullLayout["window"]), QRect(0, 0, 1024, 738));
    const QJsonObject controls = fullLayout["controls"].toObject();
    EXPECT_EQ(Rect(controls["1000"]), QRect(10, 110, 409, 448));
    EXPECT_EQ(Rect(controls["1011"]), QRect(10, 633, 824, 65));
    EXPECT_EQ(Rect(controls["1005"]), QRect(854, 238, 140, 25));
    // A full-screen button that is not shown is not placed, and the exit button takes its place.
    EXPECT_FALSE(controls.contains("1023"));
    // 268 is 238 plus the button height of 25 and the interval of 5.
    EXPECT_EQ(Rect(controls["1006"]), QRect(854, 268, 140, 25));

    const DumpRun windowed = RunDump({ ini, "--screen=1024x768" });
    const QJsonObject windowedLayout = windowed.json["layout"].toObject();
    // The window is centred: (1024 - 640) / 2 = 192 across, and 157 rows above it against 156
    // below within the same 738 rows.
    EXPECT_EQ(Rect(windowedLayout["window"]), QRect(192, 157, 640, 425));
    EXPECT_EQ(Rect(windowedLayout["controls"]["1006"]), QRect(470, 298, 140, 25));
}

} // namespace
