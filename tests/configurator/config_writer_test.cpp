/*
 * Pins the text the configuration writer makes from a project model: section and key order, the
 * form of each kind of value, and the numbering of sections and programs. Most tests fill an
 * IniReader in memory and query it by section and key, so no file is needed; one test aims at a
 * path that cannot be written. Filling also changes the model, as it brings font sizes and the
 * picture time into their written form, so tests that need the original values use a fresh model
 * or a copy.
 */
#include "config_test_support.h"

#include <functional>
#include <gtest/gtest.h>

using config_test::WrittenKeys;
using config_test::WrittenText;
using config_test::WrittenValue;

// A new project has the eight fixed sections and no numbered one, since its section count is 0.
TEST(ConfigWriter, StartupProjectWritesEveryFixedSectionInOrder)
{
    ProjectModel model = MakeStartupModel("/opt/menuforge/");
    IniReader reader;
    FillConfigFile(model, reader, WriteOrder::Save);
    const std::vector<std::string> expected
        = { "Settings", "Window", "Buttons", "Fonts", "Colors", "Messages", "Music", "Pictures" };
    ASSERT_EQ(reader.SectionCount(), 8);
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(reader.SectionName(s), expected[static_cast<std::size_t>(s)]);
    EXPECT_EQ(reader.GetValue("Settings", "AmountOfSections"), "0");

    const std::string text = WrittenText(model);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. It pins the text up to the third button, including the CR LF endings, the blank line
    // between sections and the padding of coordinates to four digits.
    EXPECT_EQ(text.rfind("[Settings]\r\nWindowHeader=\r\nNameBig=\r\nNameSmall=\r\nSeparator=----------------\r\n"
                         "DoubleCommentWindow=Y\r\nFastExit=N\r\nSelSectionNum=1\r\nAmountOfSections=0\r\n\r\n"
                         "[Window]\r\nWindowXY=0640,0425\r\nWelcomeXY=0500,0400\r\nCommentWindowY=65\r\n"
                         "StartFullScreen=N\r\n\r\n[Buttons]\r\nBtn1=,000,S\r\nBtn2=,000,O\r\nBtn3=,000,T\r\n",
                         0),
              0u)
        << text;
}

// The two write orders must yield the same keys everywhere, except that two neighbours in Buttons
// change places.
TEST(ConfigWriter, KeyOrderDiffersOnlyInFlatButtonsAndStyle)
{
    ProjectModel model;
    const std::vector<std::string> save = WrittenKeys(model, "Buttons", WriteOrder::Save);
    const std::vector<std::string> saveAs = WrittenKeys(model, "Buttons", WriteOrder::SaveAs);
    const std::vector<std::string> expectedSave
        = { "Btn1",      "Btn2",          "Btn3",   "Btn4",          "Btn5",           "Btn6",        "Btn7",
            "Btn8",      "MaxBtn",        "MinBtn", "ExitBtn",       "Style",          "FlatButtons", "VisibleFSButton",
            "WelcomeOK", "WelcomeCancel", "BtnsXY", "BtnsYInterval", "ExitBtnInterval" };
    EXPECT_EQ(save, expectedSave);
    std::vector<std::string> expectedSaveAs = expectedSave;
    // Indexes 11 and 12 are Style and FlatButtons; Save puts Style first, SaveAs puts FlatButtons
    // first.
    std::swap(expectedSaveAs[11], expectedSaveAs[12]);
    EXPECT_EQ(saveAs, expectedSaveAs);

    // Buttons is left out because its order does differ. Spell the names exactly as written:
    // WrittenKeys returns an empty list for a section it cannot find, and two empty lists compare
    // equal.
    for (const char* section : { "Settings", "Window", "Fonts", "Colors", "Messages", "Music", "Pictures" })
        EXPECT_EQ(WrittenKeys(model, section, WriteOrder::Save), WrittenKeys(model, section, WriteOrder::SaveAs))
            << section;
    EXPECT_EQ(WrittenKeys(model, "Fonts", WriteOrder::Save),
              (std::vector<std::string>{ "BigNameFont", "SmallNameFont", "ProgsWindowsFont", "CommentsFont",
                                         "ClockDateFont", "ClockTimeFont" }));
    EXPECT_EQ(WrittenKeys(model, "Colors", WriteOrder::Save),
              (std::vector<std::string>{ "NameText", "WindowBkg", "ProgsWindowsText", "ProgsWindowsBkg", "Comment1Text",
                                         "Comment1Bkg", "Comment2Text", "Comment2Bkg", "ClockDate", "ClockTime",
                                         "ButtonsText" }));
    // Four other keys come before the ten messages, so Msg0 stands at index 4 and Msg9 at 13.
    const std::vector<std::string> messages = WrittenKeys(model, "Messages", WriteOrder::Save);
    ASSERT_EQ(messages.size(), 14u);
    EXPECT_EQ(messages[4], "Msg0");
    EXPECT_EQ(messages[13], "Msg9");
    // One key comes before the fifteen music slots. The slots are numbered from 1 in the file, so
    // BkgMus15 stands at index 15.
    const std::vector<std::string> music = WrittenKeys(model, "Music", WriteOrder::Save);
    ASSERT_EQ(music.size(), 16u);
    EXPECT_EQ(music[15], "BkgMus15");
}

// Each case changes a default model through its set function, then checks one key, so a new rule
// needs only a new row.
TEST(ConfigWriter, ValueRules)
{
    struct Case
    {
        const char* name;
        std::function<void(ProjectModel&)> set;
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        { "unused button is N whatever else",
          [](ProjectModel& m) {
              // The icon number and action are set on purpose, to show that both are dropped once
              // the caption is N.
              m.Btn[2] = { "N", "011", "T" };
          },
          "Buttons", "Btn3", "N" },
        { "button with caption",
          [](ProjectModel& m) {
              m.Btn[2] = { "Setup", "011", "S" };
          },
          "Buttons", "Btn3", "Setup,011,S" },
        { "window button caption N keeps both parts",
          [](ProjectModel& m) {
              // The window buttons have no unused state in the file: here N is an ordinary caption
              // and the icon number stays.
              m.ExitBtn = { "N", "000" };
          },
          "Buttons", "ExitBtn", "N,000" },
        { "music slot N",
          [](ProjectModel& m) {
              // Array index 3 is the key BkgMus4. With N as the file the length 0130 is dropped,
              // while an empty file name keeps its length, as the later case shows.
              m.BkgMus[3] = { "N", "0130" };
          },
          "Music", "BkgMus4", "N" },
        { "music slot with file",
          [](ProjectModel& m) {
              m.BkgMus[3] = { "a.mid", "0130" };
          },
          "Music", "BkgMus4", "a.mid,0130" },
        { "music slot empty file", [](ProjectModel&) {}, "Music", "BkgMus4", ",0000" },
        { "no start picture", [](ProjectModel&) {}, "Pictures", "StartPic", "N" },
        { "start picture time 0", [](ProjectModel& m) { m.StartPicFile = "logo.jpg"; }, "Pictures", "StartPic",
          "logo.jpg,00" },
        { "start picture time 7", [](ProjectModel& m) { m.StartPicFile = "logo.jpg", m.StartPicTime = 7; }, "Pictures",
          "StartPic", "logo.jpg,07" },
        { "start picture time 150 clipped", [](ProjectModel& m) { m.StartPicFile = "logo.jpg", m.StartPicTime = 150; },
          "Pictures", "StartPic", "logo.jpg,99" },
        { "colour padded",
          [](ProjectModel& m) {
              // Every part is padded to three digits, so 0 becomes 000. The theme loader reads
              // parts by position and depends on such fixed widths.
              m.WindowBkg = { 255, 255, 0 };
          },
          "Colors", "WindowBkg", "255,255,000" },
        { "colour black",
          [](ProjectModel& m) {
              m.WindowBkg = { 0, 0, 0 };
          },
          "Colors", "WindowBkg", "000,000,000" },
        { "font size padded",
          [](ProjectModel& m) {
              m.CommentsFont = { "Arial", "14" };
          },
          "Fonts", "CommentsFont", "Arial,014" },
        { "font size without digits",
          [](ProjectModel& m) {
              // Text without digits counts as 0 and is then padded like any other size.
              m.CommentsFont = { "Arial", "abc" };
          },
          "Fonts", "CommentsFont", "Arial,000" },
        { "font size wide",
          [](ProjectModel& m) {
              m.CommentsFont = { "Arial", "120" };
          },
          "Fonts", "CommentsFont", "Arial,120" },
        { "values are not validated", [](ProjectModel& m) { m.WindowHeader = "a=b,[c]"; }, "Settings", "WindowHeader",
          "a=b,[c]" },
        { "empty messages are written", [](ProjectModel&) {}, "Messages", "Msg9", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case is needed because filling changes the model, and one case's
        // settings would otherwise leak into the next.
        ProjectModel model;
        c.set(model);
        IniReader reader;
        FillConfigFile(model, reader, WriteOrder::Save);
        // Proves that the key exists. For Msg9, whose expected value is empty, comparing the value
        // alone would say little.
        EXPECT_GE(reader.FindName(reader.FindSection(c.section), c.key), 0);
        EXPECT_EQ(reader.GetValue(c.section, c.key), c.expected);
    }
}

TEST(ConfigWriter, NormalisesFontSizesAndPictureTimeInTheModel)
{
    ProjectModel model;
    model.ClockTimeFont.size = "5";
    model.BigNameFont.size = "abc";
    model.StartPicTime = 150;
    // The text is thrown away; the call is made for what it does to the model.
    WrittenText(model);
    EXPECT_EQ(model.ClockTimeFont.size, "005");
    EXPECT_EQ(model.BigNameFont.size, "000");
    EXPECT_EQ(model.SmallNameFont.size, "022");
    // The time is cut even though no picture file is set and StartPic itself is written as N.
    EXPECT_EQ(model.StartPicTime, 99);
}

TEST(ConfigWriter, SectionsAndPrograms)
{
    ProjectModel model;
    ASSERT_EQ(model.tree.AddSection("Empty"), TreeEdit::Done);
    ASSERT_EQ(model.tree.AddSection("<SEP>"), TreeEdit::Done);
    // Twelve sections take the numbering into two digits. With the two added above, these get
    // indexes 2 to 11, so index 11 becomes Section_12 in the file.
    for (int s = 3; s <= 12; ++s)
        ASSERT_EQ(model.tree.AddSection("S" + std::to_string(s)), TreeEdit::Done);
    ASSERT_EQ(model.tree.AddProgram(11, "First"), TreeEdit::Done);
    for (int p = 2; p <= 7; ++p)
        ASSERT_EQ(model.tree.AddProgram(11, "P" + std::to_string(p)), TreeEdit::Done);
    // Indexes start at 0 and file numbers at 1, so this entry is written with the suffix _7.
    ProgramEntry& entry = model.tree.Program(11, 6);
    entry.dir = "soft\\tools\\";
    entry.targets = { "setup.exe", "N", "doc\\readme.txt", "N", "N", "N", "N", "pic.jpg" };
    entry.comment1 = "One<BR>two";
    entry.comment2 = "<MSG3>";

    IniReader reader;
    FillConfigFile(model, reader, WriteOrder::Save);
    EXPECT_EQ(reader.GetValue("Settings", "AmountOfSections"), "12");
    // The eight fixed sections take places 0 to 7, so section number n stands at 7 + n: Section_1
    // at 8 and Section_12 at 19.
    EXPECT_EQ(reader.SectionName(8), "Section_1");
    EXPECT_EQ(reader.SectionName(19), "Section_12");
    const int empty = reader.FindSection("Section_1");
    // An empty section still has its name and its program count, and nothing else.
    ASSERT_EQ(reader.KeyCount(empty), 2);
    EXPECT_EQ(reader.GetValue("Section_1", "AmountOfProgs"), "0");
    EXPECT_EQ(reader.GetValue("Section_2", "SecName"), "<SEP>");

    const int twelve = reader.FindSection("Section_12");
    // Two section keys plus twelve keys for each of seven programs make 86.
    ASSERT_EQ(reader.KeyCount(twelve), 2 + 7 * 12);
    const std::vector<std::string> program7 = { "Name_7", "Dir_7",  "Btn1_7", "Btn2_7", "Btn3_7",     "Btn4_7",
                                                "Btn5_7", "Btn6_7", "Btn7_7", "Btn8_7", "Comment1_7", "Comment2_7" };
    // Six programs come before this one, so its keys start at 2 + 72 = 74 and end at 85.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(reader.KeyName(twelve, 2 + 6 * 12 + k), program7[static_cast<std::size_t>(k)]);
    EXPECT_EQ(reader.GetValue("Section_12", "Dir_7"), "soft\\tools\\");
    EXPECT_EQ(reader.GetValue("Section_12", "Btn3_7"), "doc\\readme.txt");
    EXPECT_EQ(reader.GetValue("Section_12", "Btn8_7"), "pic.jpg");
    EXPECT_EQ(reader.GetValue("Section_12", "Comment2_7"), "<MSG3>");
    // Places beyond the counts are never written.
    EXPECT_EQ(reader.FindSection("Section_13"), -1);
    EXPECT_EQ(reader.FindName(twelve, "Name_8"), -1);
}

TEST(ConfigWriter, FailedWriteKeepsOldFileAndState)
{
    ProjectModel model;
    // NoSave is the state the settings dialogs leave after an accepted change. A failed write must
    // not clear it, or the project would pass for saved.
    model.SaveState = DocState::NoSave;
    IniReader reader;
    // The folder does not exist, so the file cannot be created.
    reader.SetPath("/nonexistent-folder-for-config-test/menu.ini");
    EXPECT_FALSE(WriteConfigFile(model, reader, WriteOrder::Save));
    EXPECT_EQ(model.SaveState, DocState::NoSave);
}

TEST(ConfigWriter, WrittenFileIsTheTextTheReaderWouldSave)
{
    ProjectModel model;
    model.tree.AddSection("One");
    model.tree.AddProgram(0, "P");
    model.tree.AddSection("Two");
    model.StartPicTime = 150;
    // Copied before the first fill, because filling cuts the picture time in the model. The copy
    // goes only through ConfigFileText, so the last check shows that this function brings the
    // model into written form as well.
    ProjectModel copy = model;
    for (const WriteOrder order : { WriteOrder::Save, WriteOrder::SaveAs }) {
        IniReader reader;
        FillConfigFile(model, reader, order);
        EXPECT_EQ(ConfigFileText(copy, order), reader.ToText());
    }
    EXPECT_EQ(copy.StartPicTime, 99);
}
