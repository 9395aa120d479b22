/*
 * Feeds configuration texts to the shell's loader and checks the model that comes out. Build goes
 * through an IniReader held in memory and serves as the reference reading; LoadFile sends the same
 * text through a temporary file, and LoadShellConfigText takes it directly. The table of small
 * cases fixes what single keys mean, and the later tests cover the fatal outcomes, the agreement
 * of the three ways of loading, encodings, very large input and the slot of each colour and font
 * key. Sections and programs are counted from 1 in the model's methods but from 0 in its arrays,
 * which the expectations rely on throughout.
 */
#include "common/core/ini_reader.h"
#include "shell/core/shell_loader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

namespace {

using shell::LoadResult;
using shell::ShellModel;

// Parses the text in memory and builds the model from the parsed keys, touching no file. A fatal
// outcome is returned inside the result, so callers check it before trusting the model.
LoadResult Build(const std::string& text)
{
    IniReader reader;
    reader.LoadFromText(text);
    return shell::BuildShellModel(reader);
}

struct ReadingCase
{
    const char* name;
    const char* text;
    // Runs on the finished model. It returns void, as the ASSERT macros require, and a failed
    // ASSERT leaves only this function.
    std::function<void(const ShellModel&)> check;
};

// GoogleTest prints a parameter in the test's listing, which names the test for ctest: the case's name, not its
// bytes (which hold addresses and change from run to run).
void PrintTo(const ReadingCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each case is a small configuration and what the model must make of it.
const ReadingCase kReadingCases[] = {
    { "OnlySettingsGivesMissingKeyReadings", "[Settings]\nAmountOfSections=0\n",
      [](const ShellModel& m) {
          // No key but the section count is present, so every expectation below is the reading of
          // a missing key. Other tests lean on these values as their baseline.
          EXPECT_TRUE(m.sections.empty());
          EXPECT_TRUE(m.doubleComment);
          EXPECT_EQ(m.fastExit, "");
          EXPECT_EQ(m.selSectionNum, 0);
          EXPECT_FALSE(m.startFullScreen);
          EXPECT_TRUE(m.flat);
          EXPECT_FALSE(m.fsButtonVisible);
          EXPECT_EQ(m.style, "");
          EXPECT_EQ(m.screenShotTime, 10);
          // Only "N" switches the start picture and the logo off; an empty value names the shell's folder.
          ASSERT_TRUE(m.startPicture);
          EXPECT_EQ(m.startPicture->file, "");
          EXPECT_EQ(m.logo, "");
          // An empty WelcomeWindow is not "N": it names the shell's folder as the welcome file.
          ASSERT_TRUE(m.welcome);
          EXPECT_EQ(m.welcome->file, "");
          EXPECT_FALSE(m.welcome->licence);
          // A missing button key shows the button with no caption, icon or action; missing window buttons too.
          EXPECT_EQ(m.visibleSlotCount, 8);
          EXPECT_TRUE(m.buttonSlots[7].visible);
          EXPECT_EQ(m.buttonSlots[7].action, "");
          EXPECT_TRUE(m.exitBtn.visible);
          EXPECT_EQ(m.colors[shell::kButtonsText], (config::RgbTriple{ 0, 0, 0 }));
          EXPECT_EQ(m.fonts[shell::kClockTimeFont], (config::FontSpec{ "", 0 }));
          EXPECT_FALSE(m.backgroundOff);
          EXPECT_EQ(m.startMusic, "");
      } },
    { "FixedPositionFields",
      "[Window]\nWindowXY=640,425\nWelcomeXY=0480,0360\n[Colors]\nNameText=0,128,255\nWindowBkg=000,128,255\n"
      "ClockTime=300,256,999\n[Fonts]\nBigNameFont=Arial,120\nSmallNameFont=Arial,009\nCommentsFont=Arial,9\n"
      "ProgsWindowsFont=Arial Black\n",
      [](const ShellModel& m) {
          // Coordinates are read by position, not by comma: four characters, one skipped, then the
          // rest. "640,425" gives "640,", which reads as 640, skips the 4 and leaves 25. Padded to
          // four digits, as in 0480,0360, both numbers come out whole.
          EXPECT_EQ(m.windowXY, (config::XYPair{ 640, 25 }));
          EXPECT_EQ(m.welcomeXY, (config::XYPair{ 480, 360 }));
          // Colours take three characters, skip one, and so on. "0,128,255" splits into "0,1",
          // "8,2" and "5", and each part is read up to its first non-digit, giving 0, 8 and 5.
          EXPECT_EQ(m.colors[shell::kNameText], (config::RgbTriple{ 0, 8, 5 }));
          EXPECT_EQ(m.colors[shell::kWindowBkg], (config::RgbTriple{ 0, 128, 255 }));
          // Each component keeps its low eight bits: 300 becomes 44, 256 becomes 0 and 999 becomes
          // 231.
          EXPECT_EQ(m.colors[shell::kClockTime], (config::RgbTriple{ 44, 0, 231 }));
          EXPECT_EQ(m.fonts[shell::kBigNameFont], (config::FontSpec{ "Arial", 120 }));
          // The height is the last three characters, so "009" gives 9, while in "Arial,9" they are
          // "l,9", which does not begin with a digit and gives 0. A value with no comma, as in the
          // last check, loses its face name as well.
          EXPECT_EQ(m.fonts[shell::kSmallNameFont].height, 9);
          EXPECT_EQ(m.fonts[shell::kCommentsFont].height, 0);
          EXPECT_EQ(m.fonts[shell::kProgsWindowsFont], (config::FontSpec{ "", 0 }));
      } },
    { "FlagsAndWords",
      "[Settings]\nDoubleCommentWindow=N\nFastExit=Y\n[Window]\nStartFullScreen=Y\n[Buttons]\nStyle=hardbump\n"
      "FlatButtons=N\nVisibleFSButton=Y\n[Messages]\nExitMsg=You want to live ?,Exit, now\nWelcomeWindow=lic.txt\n"
      "WelcomeFunc=license\nWelcomeHeader=Terms\nMsg9=nine\n[Buttons]\nWelcomeOK=Agree\nWelcomeCancel=No\n"
      "[Pictures]\nScreenShotTime=3s\nLogotip=pics\\logo.png\nStartPic=pics\\start.jpg,-5\n",
      [](const ShellModel& m) {
          EXPECT_FALSE(m.doubleComment);
          // The model holds the word "yes" for the key's Y, and an empty string for a value it
          // does not accept.
          EXPECT_EQ(m.fastExit, "yes");
          EXPECT_TRUE(m.startFullScreen);
          // The style is stored in capitals whatever the file's case.
          EXPECT_EQ(m.style, "HARDBUMP");
          EXPECT_FALSE(m.flat);
          EXPECT_TRUE(m.fsButtonVisible);
          // The value splits at the first comma: the message stands before it, and all the rest,
          // further commas included, is the title.
          EXPECT_EQ(m.exitMessage, "You want to live ?");
          EXPECT_EQ(m.exitTitle, "Exit, now");
          EXPECT_EQ(m.messages[9], "nine");
          ASSERT_TRUE(m.welcome);
          EXPECT_EQ(m.welcome->file, "lic.txt");
          EXPECT_EQ(m.welcome->header, "Terms");
          // The button captions come from a second [Buttons] header in the text, so this also
          // shows that a repeated section adds to the first.
          EXPECT_EQ(m.welcome->ok, "Agree");
          EXPECT_EQ(m.welcome->cancel, "No");
          EXPECT_TRUE(m.welcome->licence);
          // Reading stops at the first character that is not a digit, so "3s" gives 3.
          EXPECT_EQ(m.screenShotTime, 3);
          EXPECT_EQ(m.logo, "pics\\logo.png");
          ASSERT_TRUE(m.startPicture);
          EXPECT_EQ(m.startPicture->file, "pics\\start.jpg");
          // A negative number of seconds reads as 0.
          EXPECT_EQ(m.startPicture->seconds, 0);
      } },
    { "OtherFlagValuesFallToDefaults",
      "[Settings]\nFastExit=y\nDoubleCommentWindow=n\n[Window]\nStartFullScreen=yes\n[Messages]\nExitMsg=NoComma\n"
      "WelcomeWindow=N\n",
      [](const ShellModel& m) {
          // Flags are compared exactly: the small y and n and the word "yes" do not count, and
          // each key keeps the reading it has when missing.
          EXPECT_EQ(m.fastExit, "");
          EXPECT_TRUE(m.doubleComment);
          EXPECT_FALSE(m.startFullScreen);
          // With no comma the whole value becomes the title and the message stays empty.
          EXPECT_EQ(m.exitMessage, "");
          EXPECT_EQ(m.exitTitle, "NoComma");
          EXPECT_FALSE(m.welcome);
      } },
    { "Buttons",
      "[Buttons]\nBtn1=Setup,011,S\nBtn2=Run,130,O\nBtn3=N\nBtn4=Odd,999,X\nBtn5=Plain,000,T\nBtn6=N\nBtn7=N\n"
      "Btn8=N\nMaxBtn=Full, screen,021\nMinBtn=N\nExitBtn=N\nBtnsXY=0150,0032\nBtnsYInterval=6\n"
      "ExitBtnInterval=-2\n",
      [](const ShellModel& m) {
          EXPECT_TRUE(m.buttonSlots[0].visible);
          EXPECT_EQ(m.buttonSlots[0].caption, "Setup");
          EXPECT_EQ(m.buttonSlots[0].iconNumber, 11);
          // The number in the file is turned into a resource number: 011 gives 133, 130 gives 198
          // and 021 gives 137. 999 and 000 come through as themselves.
          EXPECT_EQ(m.buttonSlots[0].iconResource, 133);
          EXPECT_EQ(m.buttonSlots[0].action, "S");
          EXPECT_EQ(m.buttonSlots[1].iconResource, 198);
          EXPECT_FALSE(m.buttonSlots[2].visible);
          EXPECT_EQ(m.buttonSlots[2].action, "N");
          EXPECT_EQ(m.buttonSlots[3].iconResource, 999);
          EXPECT_EQ(m.buttonSlots[3].action, "X");
          EXPECT_EQ(m.buttonSlots[4].iconResource, 0);
          // Slots 1, 2, 4 and 5 are shown. Slots 3, 6, 7 and 8 are set to N and are not counted.
          EXPECT_EQ(m.visibleSlotCount, 4);
          // The icon number is taken from the end of the value, so a comma inside the caption
          // stays part of it.
          EXPECT_EQ(m.maxBtn.caption, "Full, screen");
          EXPECT_EQ(m.maxBtn.iconResource, 137);
          EXPECT_EQ(m.minBtn.caption, "");
          EXPECT_EQ(m.minBtn.iconResource, 0);
          EXPECT_FALSE(m.exitBtn.visible);
          EXPECT_EQ(m.btnsXY, (config::XYPair{ 150, 32 }));
          EXPECT_EQ(m.btnsYInterval, 6);
          EXPECT_EQ(m.exitBtnInterval, -2);
      } },
    { "Music",
      "[Music]\nStartMus=music\\start.mid\nBkgMus1=music\\a.ogg,0042\nBkgMus2=,0000\nBkgMus3=N\nBkgMus14=y.wav,"
      "7\nBkgMus15=z.wav,0007\n",
      [](const ShellModel& m) {
          EXPECT_EQ(m.startMusic, "music\\start.mid");
          // Track n is stored at index n - 1, so BkgMus1 is entry 0 and BkgMus15 is entry 14.
          EXPECT_EQ(m.tracks[0].file, "music\\a.ogg");
          EXPECT_EQ(m.tracks[0].length, 42);
          EXPECT_EQ(m.tracks[1].file, "");
          EXPECT_EQ(m.tracks[1].length, 0);
          EXPECT_EQ(m.tracks[2].length, 0);
          EXPECT_EQ(m.tracks[13].length, 0); // the length is the last four characters: "av,7"
          EXPECT_EQ(m.tracks[14].file, "z.wav");
          EXPECT_EQ(m.tracks[14].length, 7);
          // BkgMus3 is N here, yet the playlist stays on: N has that effect in the first track
          // alone.
          EXPECT_FALSE(m.backgroundOff);
      } },
    { "FirstTrackNSwitchesThePlaylistOff", "[Music]\nBkgMus1=N\nBkgMus2=b.ogg,0010\n",
      [](const ShellModel& m) {
          EXPECT_TRUE(m.backgroundOff);
          // Switching the playlist off does not stop the later tracks from being read.
          EXPECT_EQ(m.tracks[1].length, 10);
      } },
    { "SectionsProgramsAndSeparators",
      "[Settings]\nAmountOfSections=3\nSeparator=-----\n[Section_1]\nSecName=Office\nAmountOfProgs=2\n"
      "Name_1=Editor\nDir_1=soft\\editor\\\nBtn1_1=setup.exe\nBtn2_1=N\nComment1_1=A<BR>B\nComment2_1=<MSG1>\n"
      "Name_2=<SEP>\nDir_2=x\\\nBtn1_2=run.exe\nComment1_2=hidden\n[Section_2]\nSecName=<SEP>\n"
      "AmountOfProgs=-4\n[Section_3]\nAmountOfProgs=1\n",
      [](const ShellModel& m) {
          // ASSERT rather than EXPECT, because the lines below index the sections and would read
          // past the end if the count were wrong.
          ASSERT_EQ(m.SectionCount(), 3);
          EXPECT_EQ(m.sections[0].title, "Office");
          // <SEP> is replaced by the text of the Separator key, in section titles here and in
          // program names below.
          EXPECT_EQ(m.sections[1].title, "-----");
          EXPECT_EQ(m.sections[2].title, "");
          // A declared count of -4 is read as no programs.
          EXPECT_EQ(m.ProgramCount(2), 0);
          ASSERT_EQ(m.ProgramCount(1), 2);
          const shell::ProgramEntry& editor = *m.Program(1, 1);
          EXPECT_EQ(editor.name, "Editor");
          EXPECT_EQ(editor.folder, "soft\\editor\\");
          EXPECT_EQ(editor.targets[0], "setup.exe");
          EXPECT_EQ(editor.targets[1], "N");
          // A missing target is empty and stays distinct from a written N.
          EXPECT_EQ(editor.targets[2], "");
          EXPECT_EQ(editor.comment1, "A<BR>B"); // kept as written: expanded on each selection
          const shell::ProgramEntry& separator = *m.Program(1, 2);
          EXPECT_EQ(separator.name, "-----");
          // A separator keeps nothing but its name: the folder, the button target and the comment
          // written for it in the text are dropped, and all its targets read N.
          EXPECT_EQ(separator.folder, "");
          for (const std::string& target : separator.targets)
              EXPECT_EQ(target, "N");
          EXPECT_EQ(separator.comment1, "");
          // A section without keys still holds its declared, empty programs.
          ASSERT_EQ(m.ProgramCount(3), 1);
          EXPECT_EQ(m.Program(3, 1)->name, "");
          // A program number past the declared count, or a section past the last, gives a null
          // pointer and not an empty entry.
          EXPECT_EQ(m.Program(3, 2), nullptr);
          EXPECT_EQ(m.Program(4, 1), nullptr);
      } },
    { "SectionCountClampedToTheTables", "[Settings]\nAmountOfSections=9999\n[Section_101]\nSecName=beyond\n",
      [](const ShellModel& m) {
          // 9999 is cut to the 100 sections the tables hold, and a flag records it; the section
          // numbered 101 in the text adds nothing.
          EXPECT_EQ(m.SectionCount(), 100);
          EXPECT_TRUE(m.sectionsClamped);
      } },
    { "NegativeSectionCountIsEmpty", "[Settings]\nAmountOfSections=-3\nSelSectionNum=-1\n",
      [](const ShellModel& m) {
          EXPECT_EQ(m.SectionCount(), 0);
          // A negative count becomes 0 without setting the flag, which marks counts that were too
          // large. The selected section's number is kept as written, even at -1.
          EXPECT_FALSE(m.sectionsClamped);
          EXPECT_EQ(m.selSectionNum, -1);
      } },
};

// Holds no state: it only lets the table above run as separate tests, one for each case.
class ShellReading : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(ShellReading, BuildsTheModel)
{
    const LoadResult result = Build(GetParam().text);
    // None of the table's texts is meant to be fatal; a case that is one belongs in a test of its
    // own.
    EXPECT_FALSE(result.fatal);
    GetParam().check(result.model);
}

// GoogleTest builds the test's name from this, so case names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ShellReading, testing::ValuesIn(kReadingCases),
                         [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

TEST(ShellLoading, HundredProgramsLoadAndHundredAndOneIsFatal)
{
    // The largest allowed count, with no program keys at all: the declared number alone makes the
    // 100 entries.
    const LoadResult hundred = Build("[Settings]\nAmountOfSections=1\n[Section_1]\nAmountOfProgs=100\n");
    EXPECT_FALSE(hundred.fatal);
    EXPECT_EQ(hundred.model.ProgramCount(1), 100);

    // The second section breaks the limit. The text puts [Buttons] ahead of [Pictures], yet the
    // picture is read and the button is not, so the order of reading is the loader's and not the
    // file's.
    const LoadResult tooMany = Build("[Settings]\nAmountOfSections=3\n[Section_1]\nAmountOfProgs=1\n"
                                     "[Section_2]\nAmountOfProgs=101\n[Section_3]\nSecName=never\n"
                                     "[Buttons]\nBtn1=A,000,S\n[Pictures]\nStartPic=p.png,05\n");
    ASSERT_TRUE(tooMany.fatal);
    EXPECT_EQ(tooMany.fatal->kind, shell::FatalOutcome::Kind::TooManyPrograms);
    // The message is compared byte for byte. It says that the settings file gives too many
    // programs for a section and that no more than 100 are allowed.
    EXPECT_EQ(tooMany.fatal->text,
              "В файле настройки указано слишком много программ к разделу.\n\nМожно не больше 100.");
    EXPECT_EQ(tooMany.fatal->title, "Ошибка");
    // Nothing after the offending section is read, but the start picture comes before it.
    EXPECT_EQ(tooMany.model.SectionCount(), 2);
    // The offending section is in the list but gets none of its 101 programs.
    EXPECT_EQ(tooMany.model.ProgramCount(2), 0);
    EXPECT_FALSE(tooMany.model.buttonSlots[0].visible);
    ASSERT_TRUE(tooMany.model.startPicture);
    EXPECT_EQ(tooMany.model.startPicture->seconds, 5);
}

// A key added to the table and forgotten by the shell would be silently ignored by it.
TEST(ShellLoading, ReadsEveryGlobalKeyOnce)
{
    // A multiset, so that a key bound twice counts as 2 and fails below; a set would hide it. Keys
    // are compared by address, so the bindings must point at the table's own objects.
    std::multiset<const config_keys::Key*> read;
    for (const shell::ShellKey& bound : shell::ShellKeys()) {
        read.insert(bound.key);
        EXPECT_EQ(bound.key->scope, config_keys::Scope::Global) << bound.key->name;
        // Both sides must agree, so AmountOfSections is the one key allowed, and required, to have
        // no reading function.
        EXPECT_EQ(bound.read == nullptr, bound.key == &config_keys::kAmountOfSections) << bound.key->name;
    }
    for (const config_keys::Key* key : config_keys::kAllKeys) {
        if (key->scope == config_keys::Scope::Global) {
            EXPECT_EQ(read.count(key), 1u) << key->name;
        }
    }
}

TEST(ShellLoading, MissingFileNamesTheFileAndTheProgram)
{
    // The path is what gets opened, the second argument is the name put in the message and the
    // third is the title. The user sees "menu.ini" without its folder.
    const LoadResult result = shell::LoadShellConfig("/nonexistent-folder/menu.ini", "menu.ini", "menu");
    ASSERT_TRUE(result.fatal);
    EXPECT_EQ(result.fatal->kind, shell::FatalOutcome::Kind::MissingFile);
    EXPECT_EQ(result.fatal->text, "File \"menu.ini\" not found.");
    EXPECT_EQ(result.fatal->title, "menu");
}

// Takes the text through a real file, where Build stays in memory. Each call writes the same path
// and removes it afterwards, so calls in one process must follow one another.
LoadResult LoadFile(const std::string& text)
{
    const std::string path
        = (std::filesystem::temp_directory_path()
           / ("shell_loader_test_" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + ".ini"))
              .string();
    // Binary mode keeps \r\n and lone \r as given on every platform. The stream is a temporary
    // that is closed at the end of this statement, so the whole text is on disk before the loader
    // opens it.
    std::ofstream(path, std::ios::binary) << text;
    LoadResult loaded = shell::LoadShellConfig(path, "menu.ini", "menu");
    std::filesystem::remove(path);
    return loaded;
}

// Makes text from the characters that matter to the parser, so that headers, equals signs and line
// ends turn up by chance. The seed is fixed, so a failure comes back on every run.
std::string Junk(int size)
{
    std::string junk;
    unsigned state = 12345;
    const char alphabet[] = "[]=_\r\n0123456789SectionNameDirBtnCommentAmountOfProgsSecName<SEP>";
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // The upper bits are used because the low bits of this kind of generator repeat after
        // short cycles. The 1 is taken off to leave out the literal's closing zero byte.
        junk.push_back(alphabet[(state >> 16) % (sizeof alphabet - 1)]);
    }
    return junk;
}

// The shell reads its file on its own, line by line into the model; what it makes of any text, from the file or
// from a text in memory (the editor's preview), must be exactly what BuildShellModel makes of an IniReader holding
// the same text.
TEST(ShellLoading, FileLoadHoldsWhatTheReaderHolds)
{
    const std::string comment(300, 'c');
    // The largest menu within the limits: 100 sections of 100 programs with six lines each, which
    // makes 60,000 program lines.
    std::string full = "[Settings]\r\nAmountOfSections=100\r\n";
    for (int s = 1; s <= 100; ++s) {
        full += "[Section_" + std::to_string(s) + "]\r\nSecName=S" + std::to_string(s) + "\r\nAmountOfProgs=100\r\n";
        for (int p = 1; p <= 100; ++p) {
            const std::string n = std::to_string(p);
            full += "Name_" + n + "=P" + n + "\r\nDir_" + n + "=d\\\r\nBtn1_" + n + "=a.exe\r\nBtn8_" + n
                + "=N\r\nComment1_" + n + "=" + comment + "\r\nComment2_" + n + "=x\r\n";
        }
    }
    // Each pair is a name for the failure message and a text. In the over-long case "Comment1_1="
    // is 11 characters, and 2047 - 11 letters bring the line to exactly 2047, so "Name_1=tail"
    // begins right after that point with no line end before it.
    const std::pair<const char*, std::string> cases[] = {
        { "comments, separators and missing keys",
          "[Settings]\r\nAmountOfSections=2\r\nSeparator=----\r\n[Section_1]\r\nSecName=One\r\nAmountOfProgs=3\r\n"
          "Name_1=First\r\nDir_1=soft\\a\\\r\nBtn1_1=setup.exe\r\nBtn8_1=N\r\nComment1_1="
              + comment + "\r\nComment2_1=" + comment + "2\r\nName_2=<SEP>\r\nComment1_2=hidden\r\nName_3=Third\r\n"
              + "[Section_2]\r\nSecName=<SEP>\r\nAmountOfProgs=1\r\nName_1=Only\r\nComment2_1=" + comment + "\r\n" },
        { "repeated sections merge, the last of equal keys wins",
          "[Section_1]\nName_1=a\nAmountOfProgs=1\n[Settings]\nAmountOfSections=1\nNameBig=first\n[Section_1]\n"
          "Name_1=b\n[Settings]\nNameBig=second\n" },
        { "numbers only as the shell writes them",
          "[Settings]\nAmountOfSections=2\n[Section_01]\nSecName=zero\n[Section_1]\nAmountOfProgs=3\nName_01=a\n"
          "Name_+2=b\nName_2 =c\nName_3=d\nName_101=e\nName_=f\nBtn1_3x=g\nbtn1_3=h\nComment1_3=i\n"
          "[Section_2]\nAmountOfProgs= 2\nName_2=j\n[Section_101]\nName_1=k\n" },
        { "headers, keys before them and lines without =",
          "AmountOfSections=4\n[[Settings]]\nAmountOfSections=1\n[]\nAmountOfSections=5\n[Settings\nx\n"
          "[Section_1]]\nSecName\n=value\nSecName=title=with=equals\n[ Section_1]\nSecName=spaced\n" },
        { "line ends",
          "[Settings]\r\nAmountOfSections=1\r\r\n[Section_1]\rSecName=cr\r\n[Section_1]\r\n"
          "AmountOfProgs=1\r\nName_1=last\r" },
        { "an over-long line goes on as the next line",
          "[Settings]\nAmountOfSections=1\n[Section_1]\nAmountOfProgs=1\nComment1_1=" + std::string(2047 - 11, 'a')
              + "Name_1=tail\n" },
        { "global keys in other sections",
          "[Window]\nAmountOfSections=3\n[Settings]\nWindowXY=0100,0100\nAmountOfSections=1\n[Section_1]\n"
          "Style=METAL\n" },
        { "too many programs",
          "[Settings]\nAmountOfSections=3\n[Section_1]\nAmountOfProgs=1\nName_1=a\n"
          "[Section_2]\nAmountOfProgs=101\nSecName=two\n[Buttons]\nBtn1=A,000,S\n"
          "[Pictures]\nStartPic=p.png,05\n" },
        { "more sections than the shell holds",
          "[Settings]\nAmountOfSections=150\n[Section_100]\nSecName=last\nAmountOfProgs=100\nName_100=p\n" },
        { "the largest menu", full },
        { "random bytes", "[Settings]\nAmountOfSections=100\n" + Junk(50000) },
        { "empty", "" },
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const LoadResult loaded = LoadFile(text);
        const LoadResult built = Build(text);
        // The whole models are compared with ==, so a field added to the model is covered only if
        // its comparison takes it in. A failure names the case but does not print the models.
        EXPECT_TRUE(loaded.model == built.model);
        const LoadResult fromText = shell::LoadShellConfigText(text);
        EXPECT_TRUE(fromText.model == built.model);
        EXPECT_EQ(fromText.fatal.has_value(), built.fatal.has_value());
        // ASSERT, because the block below reads both fatal values and needs them to be present
        // together.
        ASSERT_EQ(loaded.fatal.has_value(), built.fatal.has_value());
        if (loaded.fatal) {
            // The three fields are tied and compared as one value, so a difference in any of them
            // fails.
            EXPECT_EQ(std::tie(loaded.fatal->kind, loaded.fatal->text, loaded.fatal->title),
                      std::tie(built.fatal->kind, built.fatal->text, built.fatal->title));
        }
    }
    // The reading itself, on the first case.
    const LoadResult first = LoadFile(cases[0].second);
    ASSERT_EQ(first.model.SectionCount(), 2);
    EXPECT_EQ(first.model.sections[1].title, "----");
    EXPECT_EQ(first.model.Program(1, 1)->comment1, comment);
    // The text gives this program the comment "hidden", but the program is a separator and so
    // loses it.
    EXPECT_EQ(first.model.Program(1, 2)->comment1, "");
    EXPECT_EQ(first.model.Program(1, 2)->name, "----");
}

// A file that begins with a UTF-8 byte order mark is read whole, its first header included; a UTF-16 file (either
// byte order, with or without its mark) is said once, whichever way the shell reads it.
TEST(ShellLoading, ByteOrderMarkAndUtf16)
{
    const std::string menu = "[Settings]\r\nAmountOfSections=1\r\nNameBig=Disc\r\n[Section_1]\r\nSecName=One\r\n";
    for (const std::string& text : { std::string(kUtf8Mark) + menu, menu }) {
        SCOPED_TRACE(text.size());
        // All three ways of loading must accept the text with the mark and without it.
        for (const LoadResult& loaded : { LoadFile(text), Build(text), shell::LoadShellConfigText(text) }) {
            EXPECT_FALSE(loaded.fatal);
            EXPECT_EQ(loaded.model.nameBig, "Disc");
            ASSERT_EQ(loaded.model.SectionCount(), 1);
            EXPECT_EQ(loaded.model.sections[0].title, "One");
            // The longer of the two texts is the one with the mark, so the sizes tell which answer
            // to expect.
            EXPECT_EQ(loaded.form.utf8Mark, text.size() > menu.size());
        }
    }
    // Widens the menu to two bytes a character by adding a zero byte, which is enough because the
    // menu is plain ASCII. "[" becomes 5B 00 in little endian and 00 5B in big endian.
    const auto utf16 = [&](bool bigEndian, bool mark) {
        std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char c : menu) {
            bytes += bigEndian ? '\0' : c;
            bytes += bigEndian ? c : '\0';
        }
        return bytes;
    };
    for (const bool bigEndian : { false, true }) {
        // The two loops give four files. Those without a mark can be recognised only by their
        // bytes.
        for (const bool mark : { false, true }) {
            SCOPED_TRACE(std::string(bigEndian ? "big" : "little") + (mark ? " endian with mark" : " endian"));
            const std::string text = utf16(bigEndian, mark);
            for (const LoadResult& loaded : { LoadFile(text), Build(text), shell::LoadShellConfigText(text) }) {
                // Checked before the lines below read the fatal value, which would be invalid if
                // the load had succeeded.
                ASSERT_TRUE(loaded.fatal);
                EXPECT_EQ(loaded.fatal->kind, shell::FatalOutcome::Kind::Utf16File);
                // Only the key words are looked for, so the rest of the message can be reworded
                // without breaking the test.
                EXPECT_NE(loaded.fatal->text.find("UTF-16"), std::string::npos);
                EXPECT_NE(loaded.fatal->text.find("ANSI or UTF-8"), std::string::npos);
                EXPECT_TRUE(loaded.form.IsUtf16());
            }
        }
    }
}

TEST(ShellLoading, BytesStayAsWritten)
{
    // Windows-1251 "Офис" and a title with percent signs pass through untouched.
    const LoadResult result = Build("[Settings]\nAmountOfSections=1\nNameBig=100% %s %d\n[Section_1]\n"
                                    "SecName=\xCE\xF4\xE8\xF1\n");
    // The percent signs would be damaged if the title were ever used as a format string.
    EXPECT_EQ(result.model.nameBig, "100% %s %d");
    EXPECT_EQ(result.model.sections[0].title, "\xCE\xF4\xE8\xF1");
}

TEST(ShellLoading, HostileInputStaysBounded)
{
    // Huge names, junk counts and random bytes never crash and never allocate beyond the declared tables.
    std::string text = "[Settings]\nAmountOfSections=100\n";
    // Two names of 65,536 bytes in each of 100 sections make a text of more than 13 million bytes.
    const std::string longName(65536, 'x');
    for (int s = 1; s <= 100; ++s) {
        text += "[Section_" + std::to_string(s) + "]\nAmountOfProgs=100\nSecName=" + longName + "\n";
        text += "Name_1=" + longName + "\n";
    }
    const LoadResult big = Build(text);
    EXPECT_FALSE(big.fatal);
    EXPECT_EQ(big.model.SectionCount(), 100);
    // The last section sets a single name but declares 100 programs, and the declared number
    // decides.
    EXPECT_EQ(big.model.ProgramCount(100), 100);

    std::string junk;
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        // Unlike Junk, this takes any byte value, zero bytes included, so the text must stay in a
        // std::string with its length.
        junk.push_back(static_cast<char>(state >> 16));
    }
    // The largest 32-bit signed number is asked for, and the count must still end at 100. Whether
    // the load is fatal is left open, because the random bytes are not written to mean anything.
    const LoadResult random = Build("[Settings]\nAmountOfSections=2147483647\n" + junk);
    EXPECT_EQ(random.model.SectionCount(), 100);
}

} // namespace

namespace {

// Each colour key and each font key set alone: it lands in its own slot of the model and every other slot keeps
// the reading of a missing key. A key read into a neighbour's slot, or two keys into one, fails here.
TEST(ShellLoading, EachColourAndFontKeyLandsInItsOwnSlot)
{
    for (std::size_t k = 0; k < config_keys::kColorKeys.size(); ++k) {
        const config_keys::Key& key = *config_keys::kColorKeys[k];
        SCOPED_TRACE(std::string(key.name));
        const std::string text = "[Settings]\nAmountOfSections=0\n[" + std::string(key.section) + "]\n"
            + std::string(key.name) + "=001,002,003\n";
        const ShellModel m = Build(text).model;
        // The same text without the key, which gives the value every untouched slot must still
        // have.
        const ShellModel none = Build("[Settings]\nAmountOfSections=0\n").model;
        for (std::size_t other = 0; other < m.colors.size(); ++other) {
            EXPECT_EQ(m.colors[other], (other == k ? config::RgbTriple{ 1, 2, 3 } : none.colors[other]))
                << "slot " << other;
        }
        // A colour key must leave the fonts alone; the loop below makes the same check the other
        // way round.
        EXPECT_EQ(m.fonts, none.fonts);
    }
    for (std::size_t k = 0; k < config_keys::kFontKeys.size(); ++k) {
        const config_keys::Key& key = *config_keys::kFontKeys[k];
        SCOPED_TRACE(std::string(key.name));
        // The face and height differ for each key: the first gives "Face 0,021" and the second
        // "Face 1,022". The leading 0 makes up the three digits of the height, which holds while
        // 21 + k stays below 100.
        const std::string text = "[Settings]\nAmountOfSections=0\n[" + std::string(key.section) + "]\n"
            + std::string(key.name) + "=Face " + std::to_string(k) + ",0" + std::to_string(21 + k) + "\n";
        const ShellModel m = Build(text).model;
        const ShellModel none = Build("[Settings]\nAmountOfSections=0\n").model;
        for (std::size_t other = 0; other < m.fonts.size(); ++other) {
            EXPECT_EQ(m.fonts[other],
                      (other == k ? config::FontSpec{ "Face " + std::to_string(k), int(21 + k) } : none.fonts[other]))
                << "slot " << other;
        }
        EXPECT_EQ(m.colors, none.colors);
    }
    // The slots are the model's named ones: the table's order is the enumeration's.
    EXPECT_EQ(config_keys::kColorKeys[shell::kClockTime]->name, "ClockTime");
    // The loops above show that entry k of the table fills slot k. These names tie the entries to
    // the enumerators, so reordering one list without the other fails here.
    EXPECT_EQ(config_keys::kColorKeys[shell::kComment2Bkg]->name, "Comment2Bkg");
    EXPECT_EQ(config_keys::kFontKeys[shell::kCommentsFont]->name, "CommentsFont");
    EXPECT_EQ(config_keys::kFontKeys[shell::kProgsWindowsFont]->name, "ProgsWindowsFont");
}

} // namespace
