/*
 * Feeds short configuration texts through ReadText into a ProjectModel and checks the fields,
 * messages and section tree that come out. The value tests go through RunCases, where a case may
 * preset the model; the preset shows whether a bad or empty value keeps the old content or
 * replaces it. The later tests call ReadText directly to look at the tree, its counts and the
 * returned messages. Keys such as Btn1 and BkgMus1 count from one and land at index 0, so Btn3 is
 * checked in Btn[2].
 */
#include "config_test_support.h"

#include <functional>
#include <gtest/gtest.h>

using config_test::ReadText;

namespace {

struct ReadCase
{
    const char* name;
    const char* text; // file content
    std::function<void(ProjectModel&)> before; // model state before the Open (may be empty)
    // Must be set in every case: RunCases calls it unconditionally, and an empty std::function
    // throws when called.
    std::function<void(const ProjectModel&)> check;
};

void RunCases(const std::vector<ReadCase>& cases)
{
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that nothing one case presets or reads reaches the next.
        ProjectModel model;
        // Cases written with {} hold an empty function here, and calling it would throw
        // std::bad_function_call.
        if (c.before)
            c.before(model);
        ReadText(model, c.text);
        c.check(model);
    }
}

} // namespace

TEST(ConfigReader, SettingsWindowAndSwitches)
{
    RunCases({
        { "texts unchanged",
          "[Settings]\nWindowHeader= Disc \nSelSectionNum=x7\n",
          {},
          [](const ProjectModel& m) {
              // Both spaces around the word survive, and x7 is stored as it stands: these texts
              // are neither trimmed nor checked for digits.
              EXPECT_EQ(m.WindowHeader, " Disc ");
              EXPECT_EQ(m.SelSectionNum, "x7");
              EXPECT_EQ(m.Separator, ""); // a key that is not held leaves an empty value
          } },
        { "FastExit=yes keeps the switch", "[Settings]\nFastExit=yes\nDoubleCommentWindow=\n",
          [](ProjectModel& m) { m.FastExit = "Y", m.DoubleCommentWindow = "N"; },
          [](const ProjectModel& m) {
              // This pair of switches changes only on an exact Y or N. Other text, such as yes or
              // an empty value, leaves what the model held before the read.
              EXPECT_EQ(m.FastExit, "Y");
              EXPECT_EQ(m.DoubleCommentWindow, "N");
          } },
        { "FastExit=N switches off", "[Settings]\nFastExit=N\nDoubleCommentWindow=Y\n",
          [](ProjectModel& m) { m.FastExit = "Y", m.DoubleCommentWindow = "N"; },
          [](const ProjectModel& m) {
              EXPECT_EQ(m.FastExit, "N");
              EXPECT_EQ(m.DoubleCommentWindow, "Y");
          } },
        { "Y-or-N switches reset", "[Window]\nStartFullScreen=y\n[Buttons]\nFlatButtons=Y\nVisibleFSButton=\n",
          [](ProjectModel& m) { m.StartFullScreen = "Y", m.VisibleFSButton = "Y"; },
          [](const ProjectModel& m) {
              // These switches do not keep their old state: anything but a capital Y means N, so
              // both y and an empty value overwrite the preset Y.
              EXPECT_EQ(m.StartFullScreen, "N");
              EXPECT_EQ(m.FlatButtons, "Y");
              EXPECT_EQ(m.VisibleFSButton, "N");
          } },
        { "window sizes unchanged",
          "[Window]\nWindowXY=640,425\nCommentWindowY=80\n",
          {},
          [](const ProjectModel& m) {
              EXPECT_EQ(m.WindowXY, "640,425");
              EXPECT_EQ(m.CommentWindowY, "80");
              EXPECT_EQ(m.WelcomeXY, "");
          } },
    });
}

TEST(ConfigReader, Buttons)
{
    // Style is compared with regard to case. METAL stays, while metal and an empty value replace
    // the preset NOISE with N instead of keeping it.
    RunCases({
        { "button value split at the first comma",
          "[Buttons]\nBtn3=Setup,011,S\nBtn4=Read me, now,003,T\n",
          {},
          [](const ProjectModel& m) {
              // The caption ends at the first comma, but the rest is counted from the end: the
              // last character is the letter, and the three characters before the last comma are
              // the icon. "Read me, now,003,T" therefore gives "Read me", 003 and T, and " now" is
              // dropped.
              EXPECT_EQ(m.Btn[2], (ButtonSlot{ "Setup", "011", "S" }));
              EXPECT_EQ(m.Btn[3], (ButtonSlot{ "Read me", "003", "T" }));
          } },
        { "N and empty give unused S",
          "[Buttons]\nBtn2=N\nBtn5=\n",
          {},
          [](const ProjectModel& m) {
              EXPECT_EQ(m.Btn[1], (ButtonSlot{ "N", "000", "S" }));
              EXPECT_EQ(m.Btn[4], (ButtonSlot{ "N", "000", "S" }));
              EXPECT_EQ(m.Btn[7], (ButtonSlot{ "N", "000", "S" })); // missing key
          } },
        { "short button value: the icon as the shell reads it, in three digits",
          "[Buttons]\nBtn1=ab\nBtn2=n\nBtn3=Setup,11,S\n",
          {},
          [](const ProjectModel& m) {
              // Without a comma there is no caption, yet the last character still becomes the
              // letter, so ab gives b. A lower-case n is not the mark for an unused button and is
              // read the same way.
              EXPECT_EQ(m.Btn[0], (ButtonSlot{ "", "000", "b" }));
              EXPECT_EQ(m.Btn[1], (ButtonSlot{ "", "000", "n" }));
              // The three characters before ",S" are ",11" here, and a number that begins with a
              // comma has no digits to read.
              EXPECT_EQ(m.Btn[2], (ButtonSlot{ "Setup", "000", "S" })); // ",11" reads as 0
          } },
        { "window buttons at the last comma",
          "[Buttons]\nMaxBtn=Full, screen,021\nExitBtn=N\nMinBtn=Min,\n",
          {},
          [](const ProjectModel& m) {
              // Only the icon follows the caption, so splitting at the last comma lets the caption
              // hold commas of its own.
              EXPECT_EQ(m.MaxBtn, (WindowButton{ "Full, screen", "021" }));
              EXPECT_EQ(m.ExitBtn, (WindowButton{ "N", "" })); // no exit button, written back as N
              EXPECT_EQ(m.MinBtn, (WindowButton{ "Min", "000" }));
          } },
        { "missing window buttons read as no caption and no icon",
          "[Buttons]\nMinBtn=\n",
          {},
          [](const ProjectModel& m) {
              // An absent window button does not become N, unlike an absent Btn key. N has to be
              // written in the file to mean that there is no button.
              EXPECT_EQ(m.MaxBtn, (WindowButton{ "", "000" }));
              EXPECT_EQ(m.MinBtn, (WindowButton{ "", "000" }));
              EXPECT_EQ(m.ExitBtn, (WindowButton{ "", "000" }));
          } },
        { "fallbacks of empty values",
          "[Buttons]\nWelcomeOK=\n",
          {},
          [](const ProjectModel& m) {
              EXPECT_EQ(m.WelcomeOK, "OK");
              // Only WelcomeOK is in the text, so the other values show that a missing key falls
              // back just as an empty one does.
              EXPECT_EQ(m.WelcomeCancel, "Cancel");
              EXPECT_EQ(m.BtnsXY, "0140,0025");
              EXPECT_EQ(m.BtnsYInterval, "5");
              EXPECT_EQ(m.ExitBtnInterval, "1");
          } },
        { "given values kept",
          "[Buttons]\nWelcomeOK=Da\nBtnsXY=0100,0030\nBtnsYInterval=0\n",
          {},
          [](const ProjectModel& m) {
              EXPECT_EQ(m.WelcomeOK, "Da");
              EXPECT_EQ(m.BtnsXY, "0100,0030");
              // The fallback 5 replaces an empty text, not a zero: a given 0 stays.
              EXPECT_EQ(m.BtnsYInterval, "0");
          } },
        { "Style METAL kept",
          "[Buttons]\nStyle=METAL\n",
          {},
          [](const ProjectModel& m) { EXPECT_EQ(m.Style, "METAL"); } },
        { "Style metal rejected", "[Buttons]\nStyle=metal\n", [](ProjectModel& m) { m.Style = "NOISE"; },
          [](const ProjectModel& m) { EXPECT_EQ(m.Style, "N"); } },
        { "Style empty", "[Buttons]\nStyle=\n", [](ProjectModel& m) { m.Style = "NOISE"; },
          [](const ProjectModel& m) { EXPECT_EQ(m.Style, "N"); } },
    });
}

TEST(ConfigReader, FontsColoursMessagesMusicPictures)
{
    RunCases({
        { "font sizes lose leading zeros",
          "[Fonts]\nBigNameFont=Times New Roman Cyr,056\nSmallNameFont=A,b,120\n",
          {},
          [](const ProjectModel& m) {
              // The size goes through a number, so 056 becomes 56. The split is at the last comma,
              // which keeps "A,b" whole as a name.
              EXPECT_EQ(m.BigNameFont, (FontSetting{ "Times New Roman Cyr", "56" }));
              EXPECT_EQ(m.SmallNameFont, (FontSetting{ "A,b", "120" }));
          } },
        { "font without comma",
          "[Fonts]\nBigNameFont=Arial\n",
          {},
          [](const ProjectModel& m) {
              // A value without a comma is not taken as a bare name: Arial is dropped, and the
              // result equals that of a missing key.
              EXPECT_EQ(m.BigNameFont, (FontSetting{ "", "0" }));
              EXPECT_EQ(m.ClockTimeFont, (FontSetting{ "", "0" }));
          } },
        { "colours by position",
          "[Colors]\nNameText=000,128,255\nWindowBkg=0,128,255\nClockDate=\n",
          {},
          [](const ProjectModel& m) {
              EXPECT_EQ(m.NameText, (config::RgbTriple{ 0, 128, 255 }));
              // Each part is read from a fixed place, at characters 0, 4 and 8, three characters
              // wide, up to the first that is no digit. In "0,128,255" these pieces are "0,1",
              // "8,2" and "5", which give 0, 8 and 5. Only parts padded to three digits, as in
              // NameText, come out as written.
              EXPECT_EQ(m.WindowBkg, (config::RgbTriple{ 0, 8, 5 }));
              EXPECT_EQ(m.ClockDate, (config::RgbTriple{ 0, 0, 0 }));
          } },
        { "messages unchanged",
          "[Messages]\nExitMsg=Quit?\nMsg0=zero\nMsg9=<BR>nine\n",
          {},
          [](const ProjectModel& m) {
              EXPECT_EQ(m.ExitMsg, "Quit?");
              // Message keys count from zero, so key number and index agree here.
              EXPECT_EQ(m.Msg[0], "zero");
              EXPECT_EQ(m.Msg[9], "<BR>nine");
              EXPECT_EQ(m.Msg[5], "");
          } },
        { "music",
          "[Music]\nStartMus=\nBkgMus1=a,b.mid,0130\nBkgMus2=,0000\nBkgMus3=N\nBkgMus4=b.mid,\n",
          {},
          [](const ProjectModel& m) {
              EXPECT_EQ(m.StartMus, "N");
              // The part after the last comma stays text and keeps its leading zero, unlike a font
              // size.
              EXPECT_EQ(m.BkgMus[0], (MusicTrack{ "a,b.mid", "0130" }));
              // An empty file name turns into N even when a comma and a time follow it.
              EXPECT_EQ(m.BkgMus[1], (MusicTrack{ "N", "0000" }));
              EXPECT_EQ(m.BkgMus[2], (MusicTrack{ "N", "0000" }));
              EXPECT_EQ(m.BkgMus[3], (MusicTrack{ "b.mid", "0000" }));
              EXPECT_EQ(m.BkgMus[14], (MusicTrack{ "N", "0000" }));
          } },
        { "start picture N keeps the time", "[Pictures]\nStartPic=N\nScreenShotTime=\n",
          [](ProjectModel& m) { m.StartPicFile = "old.jpg", m.StartPicTime = 4; },
          [](const ProjectModel& m) {
              EXPECT_EQ(m.StartPicFile, "N");
              // N replaces the old file name but brings no time, so the preset 4 stays.
              EXPECT_EQ(m.StartPicTime, 4);
              EXPECT_EQ(m.ScreenShotTime, "0");
              EXPECT_EQ(m.Logotip, "");
          } },
        { "start picture with time", "[Pictures]\nStartPic=a.jpg,05\nLogotip=logo.bmp\n",
          [](ProjectModel& m) { m.StartPicTime = 4; },
          [](const ProjectModel& m) {
              EXPECT_EQ(m.StartPicFile, "a.jpg");
              // The time is held as a number, so 05 becomes 5.
              EXPECT_EQ(m.StartPicTime, 5);
              EXPECT_EQ(m.Logotip, "logo.bmp");
          } },
        { "start picture time 00 keeps the time", "[Pictures]\nStartPic=a.jpg,00\n",
          [](ProjectModel& m) { m.StartPicTime = 4; },
          [](const ProjectModel& m) {
              EXPECT_EQ(m.StartPicFile, "a.jpg");
              // A time of zero counts as not given, so the earlier value survives although the
              // file name is taken.
              EXPECT_EQ(m.StartPicTime, 4);
          } },
    });
}

TEST(ConfigReader, ProgramTargetsFollowTheButtonLetter)
{
    ProjectModel model;
    // The number after the underscore is the program, so Btn1_4 is the first button's target in
    // program 4, found at index 3. Programs 1 to 3 are counted but not described.
    ReadText(model,
             "[Settings]\nAmountOfSections=1\n[Buttons]\nBtn1=Run,001,S\nBtn2=Open,002,O\nBtn3=Text,003,T\n"
             "Btn4=Pic,004,P\n[Section_1]\nSecName=Tools\nAmountOfProgs=4\nName_4=Editor\nDir_4=soft\\ed\\\n"
             "Btn1_4=ed.exe\nBtn2_4=\nBtn3_4=\nBtn4_4=\nComment1_4=A<BR>B\n");
    ASSERT_EQ(model.tree.SectionCount(), 1);
    EXPECT_EQ(model.tree.SectionName(0), "Tools");
    // A fatal check, because the reference taken next needs a fourth program to exist.
    ASSERT_EQ(model.tree.ProgramCount(0), 4);
    const ProgramEntry& p = model.tree.Program(0, 3);
    EXPECT_EQ(p.name, "Editor");
    EXPECT_EQ(p.dir, "soft\\ed\\");
    // The button's letter decides what an empty target becomes: it stays empty for O (button 2)
    // but turns into N for T and P (buttons 3 and 4). Buttons 5 to 8 have no keys, so they are
    // unused S buttons and get N as well.
    EXPECT_EQ(p.targets, (std::array<std::string, 8>{ "ed.exe", "", "N", "N", "N", "N", "N", "N" }));
    EXPECT_EQ(p.comment1, "A<BR>B");
    // A program the file does not describe reads as empty with "N" targets.
    EXPECT_EQ(model.tree.Program(0, 0).targets[0], "N");
}

TEST(ConfigReader, CountsAreCutAt100WithOneMessageEach)
{
    // The limit is tried from well above (150), just above (101) and with a negative count.
    std::string text = "[Settings]\nAmountOfSections=3\n[Section_1]\nAmountOfProgs=150\n"
                       "[Section_2]\nAmountOfProgs=-4\n[Section_3]\nAmountOfProgs=101\n";
    // The section header is repeated before each name, so keys must be found across all blocks of
    // the same section. The names run on to P150, past the cut, which leaves P100 as the last one
    // in reach.
    for (int p = 1; p <= 150; ++p)
        text += "[Section_1]\nName_" + std::to_string(p) + "=P" + std::to_string(p) + "\n";
    ProjectModel model;
    const std::vector<Message> messages = ReadText(model, text);
    // The argument is the number of the section, not its count. Sections 1 and 3 report in file
    // order, and section 2 adds no message.
    EXPECT_EQ(
        messages,
        (std::vector<Message>{ { MessageCode::TooManyPrograms, { "1" } }, { MessageCode::TooManyPrograms, { "3" } } }));
    EXPECT_EQ(model.tree.ProgramCount(0), 100);
    EXPECT_EQ(model.tree.Program(0, 99).name, "P100");
    EXPECT_EQ(model.tree.ProgramCount(1), 0); // a sign is no digit
    EXPECT_EQ(model.tree.ProgramCount(2), 100);

    ProjectModel many;
    const std::vector<Message> sections = ReadText(many, "[Settings]\nAmountOfSections=250\n");
    // Here the argument is the count from the file, 250, and not the 100 it is cut to.
    EXPECT_EQ(sections, (std::vector<Message>{ { MessageCode::TooManySections, { "250" } } }));
    EXPECT_EQ(many.tree.SectionCount(), 100);
    // The message quotes the count as the file has it, however long, up to its first other character.
    ProjectModel huge;
    // This is the largest signed 32-bit value, so adding to it in an int would overflow. Reading
    // stops at the space before the word.
    EXPECT_EQ(ReadText(huge, "[Settings]\nAmountOfSections=2147483647 sections\n"),
              (std::vector<Message>{ { MessageCode::TooManySections, { "2147483647" } } }));
    EXPECT_EQ(huge.tree.SectionCount(), 100);
}

TEST(ConfigReader, FillsTheTreeWithoutEmptyingIt)
{
    ProjectModel model;
    model.tree.AddSection("A");
    model.tree.AddSection("B");
    // Goes under B, the section that the count of 1 in the text will hide.
    model.tree.AddProgram(1, "Old");
    model.tree.Program(1, 0).comment1 = "kept";
    // The first section is renamed in place from A to New, while the text says nothing about the
    // second.
    ReadText(model, "[Settings]\nAmountOfSections=1\n[Section_1]\nSecName=New\nAmountOfProgs=0\n");
    EXPECT_EQ(model.tree.SectionCount(), 1);
    EXPECT_EQ(model.tree.SectionName(0), "New");
    // Section 2 is beyond the count: invisible, and still there should a later count reach it again.
    EXPECT_EQ(model.tree.ProgramCount(1), 0);
    // Names and programs can be read past the counts, which is how the hidden content is checked
    // here. Code that walks the tree has to go by the counts to see only what is visible.
    EXPECT_EQ(model.tree.SectionName(1), "B");
    EXPECT_EQ(model.tree.Program(1, 0).comment1, "kept");
}
