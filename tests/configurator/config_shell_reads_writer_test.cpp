// The shell's loader reads what the editor's writer writes.

#include "configurator/core/config_writer.h"
#include "configurator/core/project_edit.h"
#include "shell/core/shell_loader.h"

#include <gtest/gtest.h>

// The model is filled, rendered to text, parsed again by a second reader and only then given to
// the shell, so a value passes only if it survives as text. A few fields are left alone on purpose
// to check what they hold after the same trip.
TEST(ConfigShellReadsWriter, SectionsProgramsButtonsColoursFontsMusicAndPictures)
{
    ProjectModel m = MakeStartupModel("/opt/menuforge/");
    // The two bytes outside ASCII must come back unchanged, so the round trip may neither drop nor
    // alter them.
    m.WindowHeader = "Disc \xC0\xE1";
    m.Separator = "----";
    m.FastExit = "Y";
    m.StartFullScreen = "Y";
    m.Btn[0] = { "Setup", "011", "S" };
    m.Btn[1] = { "Folder", "003", "O" };
    // A caption of N marks the slot as unused: the writer puts out just N, and the shell must then
    // report the slot as not visible.
    m.Btn[2] = { "N", "000", "S" };
    m.ExitBtn = { "Exit", "007" };
    m.Style = "HARDBUMP";
    m.FlatButtons = "Y";
    m.BtnsXY = "0140,0025";
    m.BigNameFont = { "Arial", "9" };
    m.ClockTimeFont = { "Courier New", "120" };
    m.NameText = { 0, 128, 255 };
    m.ButtonsText = { 255, 255, 0 };
    m.Msg[3] = "Shared";
    m.BkgMus[0] = { "music\\a.mid", "0130" };
    m.BkgMus[1] = { "N", "0000" };
    m.StartPicFile = "pics\\start.jpg";
    // This is more than the two digits the file has room for. The writer cuts it to 99, and that
    // is what the shell must read.
    m.StartPicTime = 150;
    m.Logotip = "pics\\logo.bmp";
    m.ScreenShotTime = "4";

    AddSection(m, "Tools");
    // The marker takes up a full section place, so Games gets index 2 here and number 3 in the
    // shell. On loading, its title becomes the Separator text set above.
    AddSection(m, "<SEP>");
    AddSection(m, "Games");
    SelectSection(m, 0);
    AddProgram(m, "Editor");
    AddProgram(m, "<SEP>");
    ProgramEntry& editor = m.tree.Program(0, 0);
    editor.dir = "soft\\ed\\";
    editor.targets = { "setup.exe", "", "N", "N", "N", "N", "N", "doc.jpg" };
    editor.comment1 = "One<BR><MSG3>";
    SelectSection(m, 2);
    AddProgram(m, "Chess");

    IniReader written;
    FillConfigFile(m, written, WriteOrder::Save);
    IniReader file; // what the shell finds on the disc
    file.LoadFromText(written.ToText());
    const shell::LoadResult loaded = shell::BuildShellModel(file);
    ASSERT_FALSE(loaded.fatal);
    const shell::ShellModel& s = loaded.model;

    EXPECT_EQ(s.windowHeader, m.WindowHeader);
    EXPECT_TRUE(s.doubleComment);
    // The letter Y is not kept as such; the loaded value is the word yes.
    EXPECT_EQ(s.fastExit, "yes");
    EXPECT_TRUE(s.startFullScreen);
    EXPECT_EQ(s.windowXY, (config::XYPair{ 640, 425 }));

    EXPECT_TRUE(s.buttonSlots[0].visible);
    EXPECT_EQ(s.buttonSlots[0].caption, "Setup");
    EXPECT_EQ(s.buttonSlots[0].iconNumber, 11);
    EXPECT_EQ(s.buttonSlots[0].action, "S");
    EXPECT_EQ(s.buttonSlots[1].action, "O");
    EXPECT_FALSE(s.buttonSlots[2].visible);
    EXPECT_EQ(s.exitBtn.caption, "Exit");
    EXPECT_EQ(s.exitBtn.iconNumber, 7);
    EXPECT_EQ(s.style, "HARDBUMP");
    EXPECT_TRUE(s.flat);
    EXPECT_EQ(s.btnsXY, (config::XYPair{ 140, 25 }));

    EXPECT_EQ(s.fonts[shell::kBigNameFont], (config::FontSpec{ "Arial", 9 }));
    EXPECT_EQ(s.fonts[shell::kClockTimeFont], (config::FontSpec{ "Courier New", 120 }));
    // Nothing above sets this font, so a default must come through intact.
    EXPECT_EQ(s.fonts[shell::kCommentsFont], (config::FontSpec{ "MS Sans Serif", 12 }));
    EXPECT_EQ(s.colors[shell::kNameText], (config::RgbTriple{ 0, 128, 255 }));
    EXPECT_EQ(s.colors[shell::kButtonsText], (config::RgbTriple{ 255, 255, 0 }));
    EXPECT_EQ(s.colors[shell::kWindowBkg], (config::RgbTriple{ 192, 192, 192 }));
    EXPECT_EQ(s.messages[3], "Shared");

    EXPECT_FALSE(s.backgroundOff);
    EXPECT_EQ(s.tracks[0].file, "music\\a.mid");
    EXPECT_EQ(s.tracks[0].length, 130);
    // The unused slot N arrives as an empty file name, not as the letter.
    EXPECT_EQ(s.tracks[1].file, "");
    ASSERT_TRUE(s.startPicture);
    EXPECT_EQ(s.startPicture->file, "pics\\start.jpg");
    EXPECT_EQ(s.startPicture->seconds, 99);
    EXPECT_EQ(s.startMusic, "start.mid");
    ASSERT_TRUE(s.logo);
    EXPECT_EQ(*s.logo, "pics\\logo.bmp");
    EXPECT_EQ(s.screenShotTime, 4);

    ASSERT_EQ(s.SectionCount(), 3);
    EXPECT_EQ(s.sections[0].title, "Tools");
    EXPECT_EQ(s.sections[1].title, "----");
    // These calls count from 1 while the sections array starts at 0: sections[1] and
    // ProgramCount(2) mean the same separator. The 2 for Tools includes its program separator.
    EXPECT_EQ(s.ProgramCount(1), 2);
    EXPECT_EQ(s.ProgramCount(2), 0);
    EXPECT_EQ(s.ProgramCount(3), 1);
    const shell::ProgramEntry* program = s.Program(1, 1);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->name, "Editor");
    EXPECT_EQ(program->folder, "soft\\ed\\");
    EXPECT_EQ(program->targets[0], "setup.exe");
    EXPECT_EQ(program->targets[7], "doc.jpg");
    EXPECT_EQ(program->comment1, "One<BR><MSG3>");
    EXPECT_EQ(s.Program(3, 1)->name, "Chess");
}
