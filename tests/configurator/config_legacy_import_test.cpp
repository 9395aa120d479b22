/*
 * Feeds text in the older settings layout through IniReader and ImportLegacyConfig and checks the
 * ProjectModel that comes out. The first test fills the model beforehand, because the import
 * replaces only part of what it finds, and then writes the model back to see that old and new
 * values combine. The second covers the start picture and the cut of an oversized program count.
 */
#include "configurator/core/config_writer.h"
#include "configurator/core/legacy_import.h"

#include <gtest/gtest.h>

namespace {

// Changes model in place and returns the messages the import raised; an empty list means that
// nothing had to be reported.
std::vector<Message> Import(ProjectModel& model, const std::string& text)
{
    IniReader reader;
    reader.LoadFromText(text);
    return ImportLegacyConfig(model, reader);
}

} // namespace

TEST(ConfigLegacyImport, MapsOldKeysAndKeepsWhatTheOldFormatLacks)
{
    ProjectModel model;
    // These seeds either have no counterpart in the imported text or meet a value that cannot
    // fully replace them, so the expectations below can tell a kept value from a default one.
    model.Btn[0] = { "Run", "001", "S" };
    model.WindowXY = "0800,0600";
    model.ClockTimeFont = { "Courier", "30" };
    model.ButtonsText = { 1, 2, 3 };
    model.Msg[2] = "kept";
    model.ScreenShotTime = "7";
    model.ProjectPath = "/discs/";
    model.BigNameFont = { "Arial", "10" };
    model.DoubleCommentWindow = "N";
    model.tree.AddSection("Old");
    model.tree.AddProgram(0, "Keep");
    // The import fills this existing entry in place: its name gives way to Editor, while this
    // second target outlives it.
    model.tree.Program(0, 0).targets[1] = "button2.exe";

    const std::vector<Message> messages
        = Import(model,
                 "[Settings]\nDiskHeader=Header\nDiskNameBig=Big\nDiskNameSmall=Small\nFlatButtons=Y\n"
                 "DoubleCommentWindow=maybe\nStartFullScreen=y\nVisibleFSButton=Y\nSelSectionNum=2\n"
                 "AmountOfSections=1\n[Fonts]\nBigNameFont=48\n[Colors]\nNameText=010,020,030\n"
                 "ButtonsText=200,200,200\n[Section_1]\nSecName=Tools\nAmountOfProgs=1\nName_1=Editor\n"
                 "Dir_1=ed\\\nRunFile_1=setup.exe\nTxtFile_1=readme.txt\nRegFile_1=reg.reg\nOptButt_1=opt.exe\n"
                 "Comment1_1=One\nComment2_1=Two\n");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(model.WindowHeader, "Header");
    EXPECT_EQ(model.NameBig, "Big");
    EXPECT_EQ(model.NameSmall, "Small");
    EXPECT_EQ(model.FlatButtons, "Y");
    EXPECT_EQ(model.DoubleCommentWindow, "N"); // another value keeps the switch
    // Lower-case y does not count as Y here and gives N.
    EXPECT_EQ(model.StartFullScreen, "N");
    EXPECT_EQ(model.VisibleFSButton, "Y");
    EXPECT_EQ(model.SelSectionNum, "2");
    // The old value is a bare size, so 48 replaces 10 and the face stays Arial.
    EXPECT_EQ(model.BigNameFont, (FontSetting{ "Arial", "48" }));
    EXPECT_EQ(model.SmallNameFont.face, "Times New Roman Cyr");
    EXPECT_EQ(model.SmallNameFont.size, "");
    EXPECT_EQ(model.NameText, (config::RgbTriple{ 10, 20, 30 }));
    EXPECT_EQ(model.WindowBkg, (config::RgbTriple{ 0, 0, 0 }));
    EXPECT_EQ(model.ButtonsText, (config::RgbTriple{ 1, 2, 3 })); // not an old-format colour
    EXPECT_EQ(model.StartPicFile, ""); // no [Picture]
    EXPECT_EQ(model.StartPicTime, 0);

    const ProgramEntry& p = model.tree.Program(0, 0);
    EXPECT_EQ(model.tree.SectionName(0), "Tools");
    EXPECT_EQ(p.name, "Editor");
    EXPECT_EQ(p.dir, "ed\\");
    // RunFile_1, TxtFile_1, RegFile_1 and OptButt_1 land at indexes 0, 2, 3 and 4; index 1 keeps
    // its seed and the last three read N.
    EXPECT_EQ(
        p.targets,
        (std::array<std::string, 8>{ "setup.exe", "button2.exe", "readme.txt", "reg.reg", "opt.exe", "N", "N", "N" }));
    EXPECT_EQ(p.comment1, "One");
    EXPECT_EQ(p.comment2, "Two");

    EXPECT_EQ(model.Btn[0], (ButtonSlot{ "Run", "001", "S" }));
    EXPECT_EQ(model.WindowXY, "0800,0600");
    EXPECT_EQ(model.ClockTimeFont, (FontSetting{ "Courier", "30" }));
    EXPECT_EQ(model.Msg[2], "kept");
    EXPECT_EQ(model.ScreenShotTime, "7");
    EXPECT_EQ(model.ProjectPath, "/discs/");

    // Saved, the face stays with the imported size.
    IniReader reader;
    FillConfigFile(model, reader, WriteOrder::Save);
    EXPECT_EQ(reader.GetValue("Fonts", "BigNameFont"), "Arial,048");
}

TEST(ConfigLegacyImport, PictureSectionAndTheProgramLimit)
{
    std::string text = "[Settings]\nAmountOfSections=1\n[Picture]\nFile=start.bmp\nTime=12s\n[Section_1]\n"
                       "AmountOfProgs=130\n";
    ProjectModel model;
    const std::vector<Message> messages = Import(model, text);
    // The argument is the section's number counted from 1, and 130 programs are cut to 100 without
    // stopping the import of the picture.
    EXPECT_EQ(messages, (std::vector<Message>{ { MessageCode::TooManyPrograms, { "1" } } }));
    EXPECT_EQ(model.tree.ProgramCount(0), 100);
    EXPECT_EQ(model.StartPicFile, "start.bmp");
    // The digits at the start of 12s give the time; the letter after them is ignored.
    EXPECT_EQ(model.StartPicTime, 12);
}
