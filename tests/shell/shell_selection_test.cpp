/*
 * Loads shell models from INI text held in memory and checks how a Selection changes as sections
 * are listed, programs picked and button actions planned. Model parses the text and hands back the
 * built model, which the tests keep const, so what carries over from one call to the next sits in
 * the Selection. The usual order is ListSection, then SelectProgram, then PlanAction, and some
 * tests leave a step out to see that nothing is enabled or run. Rows and slots count from 0,
 * section and program numbers from 1.
 */
#include "common/core/ini_reader.h"
#include "shell/core/run_action.h"
#include "shell/core/selection.h"
#include "shell/core/shell_loader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using shell::ActionKind;
using shell::Selection;
using shell::ShellModel;

// A fatal load is reported as a test failure, but EXPECT does not stop the run, so the caller
// still gets whatever model came back.
ShellModel Model(const std::string& text)
{
    IniReader reader;
    reader.LoadFromText(text);
    shell::LoadResult result = shell::BuildShellModel(reader);
    EXPECT_FALSE(result.fatal);
    return result.model;
}

// The menu most tests share. Program 1 fills the slots with different targets, program 2 is a
// separator that still carries a comment and a target, and program 3 has an empty folder. Msg1 and
// Msg2 name each other, so their expansion has to stop by itself: <MSG1> gives "<MSG2>!", then
// "<MSG1>two!", and ends there. Section 3 has no AmountOfProgs key.
const char* const kMenu = "[Settings]\nAmountOfSections=3\nSeparator=---\n"
                          "[Buttons]\nBtn1=Install,011,S\nBtn2=Run,021,S\nBtn3=Folder,031,O\nBtn4=Text,041,T\n"
                          "Btn5=Shot,051,P\nBtn6=Odd,000,X\nBtn7=N\nBtn8=N\n"
                          "[Messages]\nMsg3=Shared<BR>text\nMsg1=<MSG2>!\nMsg2=<MSG1>two\n"
                          "[Section_1]\nSecName=Tools\nAmountOfProgs=3\n"
                          "Name_1=Tool\nDir_1=soft\\tool\\\nBtn1_1=N\nBtn2_1=tool.exe\nBtn3_1=Y\nBtn4_1=readme.txt\n"
                          "Btn5_1=shot1.jpg\nBtn6_1=x\nBtn7_1=N\nBtn8_1=N\n"
                          "Comment1_1=Line one<BR><MSG3>\nComment2_1=<MSG12> <MSG1>\n"
                          "Name_2=<SEP>\nComment1_2=never\nBtn1_2=a.exe\n"
                          "Name_3=Root\nDir_3=\nBtn1_3=setup.exe\nBtn2_3=N\nBtn3_3=N\nBtn4_3=N\nBtn5_3=N\n"
                          "Btn6_3=N\nBtn7_3=N\nBtn8_3=N\n"
                          "[Section_2]\nSecName=<SEP>\nAmountOfProgs=0\n"
                          "[Section_3]\nSecName=Empty\n";

TEST(ShellSelection, ListingAndPickingAProgram)
{
    const ShellModel model = Model(kMenu);
    Selection selection;
    // The separator takes a row of its own, shown as the Separator setting, so rows 0, 1 and 2
    // stand for programs 1, 2 and 3.
    EXPECT_EQ(shell::ListSection(model, selection, 0), (std::vector<std::string>{ "Tool", "---", "Root" }));
    EXPECT_EQ(selection.sectionNumber, 1);

    shell::SelectProgram(model, selection, 0);
    EXPECT_EQ(selection.programNumber, 1);
    // <BR> turns into a CR LF pair both in the comment's own text and in the message that <MSG3>
    // brings in.
    EXPECT_EQ(selection.comment1, "Line one\r\nShared\r\ntext");
    // "<MSG12>" is no macro; a message inserted for 1 is searched for 2, one inserted for 2 not again for 1.
    EXPECT_EQ(selection.comment2, "<MSG12> <MSG1>two!");
    // Slot 0 is off because Btn1_1 is "N", slots 6 and 7 because the menu leaves them unused. Slot
    // 5 is on although its letter X has no action: enabling looks at the target, not at the
    // letter.
    EXPECT_EQ(selection.enabledSlots, (std::array<bool, 8>{ false, true, true, true, true, true, false, false }));

    // Picking it again expands from the stored text once more, so the result is the same.
    shell::SelectProgram(model, selection, 0);
    EXPECT_EQ(selection.comment1, "Line one\r\nShared\r\ntext");

    // A separator entry: empty comments, every slot disabled, whatever its keys said.
    shell::SelectProgram(model, selection, 1);
    EXPECT_EQ(selection.comment1, "");
    EXPECT_EQ(selection.enabledSlots, (std::array<bool, 8>{}));
}

TEST(ShellSelection, ChangingTheSectionClearsEverything)
{
    const ShellModel model = Model(kMenu);
    Selection selection;
    shell::ListSection(model, selection, 0);
    shell::SelectProgram(model, selection, 0);

    // Row 2 is the section without programs; listing it must also wipe the comments and slots that
    // program 1 left behind.
    EXPECT_TRUE(shell::ListSection(model, selection, 2).empty());
    EXPECT_EQ(selection.sectionNumber, 3);
    EXPECT_EQ(selection.comment1, "");
    EXPECT_EQ(selection.comment2, "");
    EXPECT_EQ(selection.enabledSlots, (std::array<bool, 8>{}));
    // The old program number stays but acts on nothing.
    EXPECT_EQ(selection.programNumber, 1);
    // Slot 1 had tool.exe as its target under section 1; program number 1 finds no program in
    // section 3.
    EXPECT_EQ(shell::PlanAction(model, selection, 1).kind, ActionKind::None);

    // No row (-1) and rows beyond the tables list nothing and keep the listed section number.
    EXPECT_TRUE(shell::ListSection(model, selection, -1).empty());
    EXPECT_TRUE(shell::ListSection(model, selection, 100).empty());
    EXPECT_EQ(selection.sectionNumber, 3);
    // The index takes the requested row even when it is out of range, while the number stays with
    // the last section listed, so the two need not agree.
    EXPECT_EQ(selection.sectionIndex, 100);
}

TEST(ShellSelection, StartSelection)
{
    struct Case
    {
        int selSectionNum;
        int sections;
        int highlighted;
        bool listed;
        int sectionNumber;
    };
    // A number within the count highlights the row one below it and lists that section: 2 of 3
    // gives row 1. 0 highlights the first row, if there is one, without listing it. 5 of 3 has no
    // row to highlight but is listed all the same, while -1 and 150 do neither.
    const Case cases[] = {
        { 0, 3, 0, false, 0 }, { 0, 0, -1, false, 0 },  { 2, 3, 1, true, 2 },     { 1, 1, 0, true, 1 },
        { 5, 3, -1, true, 5 }, { -1, 3, -1, false, 0 }, { 150, 3, -1, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("SelSectionNum " + std::to_string(c.selSectionNum) + ", sections " + std::to_string(c.sections));
        // Only the two settings are given and no section tables, so the outcome rests on these
        // numbers alone.
        const ShellModel model = Model("[Settings]\nAmountOfSections=" + std::to_string(c.sections)
                                       + "\nSelSectionNum=" + std::to_string(c.selSectionNum) + "\n");
        // A fresh Selection for each case keeps a section number from leaking into the next one.
        Selection selection;
        const shell::StartSelection start = shell::ApplyStartSelection(model, selection);
        EXPECT_EQ(start.highlightedRow, c.highlighted);
        EXPECT_EQ(start.listPrograms, c.listed);
        EXPECT_EQ(selection.sectionNumber, c.sectionNumber);
    }
}

TEST(ShellActions, PlansByActionLetter)
{
    const ShellModel model = Model(kMenu);
    Selection selection;
    shell::ListSection(model, selection, 0);
    shell::SelectProgram(model, selection, 0);

    struct Case
    {
        int slot;
        ActionKind kind;
        const char* target;
    };
    // The kind comes from the letter in [Buttons], the target from the picked program's key: slot
    // 1 joins "Btn2=Run,021,S" with "Btn2_1=tool.exe". Slot 8 is the first one past the eight.
    const Case cases[] = {
        { 1, ActionKind::OpenDefault, "tool.exe" },
        { 2, ActionKind::BrowseFolder, "Y" },
        { 3, ActionKind::EditText, "readme.txt" },
        { 4, ActionKind::ShowPicture, "shot1.jpg" },
        { 5, ActionKind::None, "" }, // letter X does nothing
        { 0, ActionKind::None, "" }, // target "N"
        { 6, ActionKind::None, "" }, // unused slot
        { 8, ActionKind::None, "" }, // out of range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const shell::ActionPlan plan = shell::PlanAction(model, selection, c.slot);
        EXPECT_EQ(plan.kind, c.kind);
        EXPECT_EQ(plan.target, c.target);
        // The folder is passed on as written, with its closing backslash; a plan that does nothing
        // must carry no folder.
        EXPECT_EQ(plan.folder, c.kind == ActionKind::None ? "" : "soft\\tool\\");
    }

    // A program with an empty folder works from the shell's folder itself.
    shell::SelectProgram(model, selection, 2);
    const shell::ActionPlan root = shell::PlanAction(model, selection, 0);
    EXPECT_EQ(root.kind, ActionKind::OpenDefault);
    EXPECT_EQ(root.folder, "");
    EXPECT_EQ(root.target, "setup.exe");
}

TEST(ShellActions, NothingBeforeAProgramIsPicked)
{
    const ShellModel model = Model(kMenu);
    Selection selection;
    EXPECT_EQ(shell::PlanAction(model, selection, 1).kind, ActionKind::None);
    // Row 0 would be a valid program of section 1, but without a listed section it must not enable
    // a slot.
    shell::SelectProgram(model, selection, 0); // no section listed yet
    EXPECT_EQ(selection.enabledSlots, (std::array<bool, 8>{}));
}

} // namespace
