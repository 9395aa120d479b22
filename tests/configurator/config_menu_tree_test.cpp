/*
 * Runs the editing commands for menu sections and programs on small generated trees and compares
 * names, values, selection and save state afterwards. The commands take no index: SelectSection
 * and then SelectProgram set the current place in the model, and the add, rename, move and delete
 * commands act on it, so the order of these calls matters. Each command answers with an EditResult
 * holding the outcome and, for some refusals, a message. Selecting a program also returns a copy
 * of its fields, which ApplyProgramSettings writes back.
 */
#include "configurator/core/project_edit.h"

#include <gtest/gtest.h>

namespace {

// A project with sections "S1".."Sn", section i holding programs "Si.1".."Si.m", every value naming its place.
ProjectModel Tree(const std::vector<int>& programs)
{
    ProjectModel model;
    for (std::size_t s = 0; s < programs.size(); ++s) {
        const std::string section = "S" + std::to_string(s + 1);
        model.tree.AddSection(section);
        for (int p = 0; p < programs[s]; ++p) {
            const std::string name = section + "." + std::to_string(p + 1);
            model.tree.AddProgram(static_cast<int>(s), name);
            ProgramEntry& entry = model.tree.Program(static_cast<int>(s), p);
            entry.dir = name + "\\";
            entry.targets.fill(name + ".exe");
            entry.comment1 = name + " one";
            entry.comment2 = name + " two";
        }
    }
    return model;
}

// A negative section lists the section names, an index from 0 lists that section's programs. Both
// loops stop at the tree's own counts, so entries beyond a count do not appear.
std::vector<std::string> Names(const ProjectModel& model, int section = -1)
{
    std::vector<std::string> names;
    if (section < 0) {
        for (int s = 0; s < model.tree.SectionCount(); ++s)
            names.push_back(model.tree.SectionName(s));
    } else {
        for (int p = 0; p < model.tree.ProgramCount(section); ++p)
            names.push_back(model.tree.Program(section, p).name);
    }
    return names;
}

} // namespace

TEST(ConfigMenuTree, DeleteSectionMovesLaterSectionsUpWithTheirPrograms)
{
    ProjectModel model = Tree({ 1, 3, 2 });
    // Indexes count from 0, so this selects S2 with its three programs; S3 must then arrive at
    // index 1 with its own two, not with a third left from S2.
    SelectSection(model, 1);
    EXPECT_EQ(DeleteSection(model).edit, TreeEdit::Done);
    EXPECT_EQ(Names(model), (std::vector<std::string>{ "S1", "S3" }));
    EXPECT_EQ(Names(model, 1), (std::vector<std::string>{ "S3.1", "S3.2" }));
    EXPECT_EQ(model.tree.Program(1, 1).comment2, "S3.2 two");
    // Deleting drops the selection instead of passing it to the section that moved up.
    EXPECT_EQ(model.currentSection, -1);
    EXPECT_EQ(model.SaveState, DocState::NoSave);

    // A section added afterwards starts with no programs, and its first program with empty values.
    ASSERT_EQ(AddSection(model, "New").edit, TreeEdit::Done);
    EXPECT_EQ(model.tree.ProgramCount(2), 0);
    SelectSection(model, 2);
    ASSERT_EQ(AddProgram(model, "P").edit, TreeEdit::Done);
    // Comparing with a default entry that has only its name set covers the folder, targets and
    // comments at once, so a value left from a deleted program would show.
    ProgramEntry expected;
    expected.name = "P";
    EXPECT_EQ(model.tree.Program(2, 0), expected);
}

TEST(ConfigMenuTree, ProgramsDeleteAndMoveWithAllValues)
{
    ProjectModel model = Tree({ 4 });
    SelectSection(model, 0);
    // The result is an optional, so the assertion stops the test if there is no such program.
    ASSERT_TRUE(SelectProgram(model, 1));
    EXPECT_EQ(DeleteProgram(model).edit, TreeEdit::Done);
    EXPECT_EQ(Names(model, 0), (std::vector<std::string>{ "S1.1", "S1.3", "S1.4" }));
    EXPECT_EQ(model.tree.Program(0, 1).dir, "S1.3\\");
    EXPECT_EQ(model.currentProgram, -1);
    // Only the program selection was cleared by the delete; the section is still selected, so the
    // new program goes there without another SelectSection. It lands at index 3, the place S1.4
    // had before the delete.
    AddProgram(model, "Added");
    EXPECT_EQ(model.tree.Program(0, 3).targets[7], "");

    ASSERT_TRUE(SelectProgram(model, 0));
    EXPECT_EQ(MoveProgram(model, +1).edit, TreeEdit::Done);
    EXPECT_EQ(Names(model, 0), (std::vector<std::string>{ "S1.3", "S1.1", "S1.4", "Added" }));
    EXPECT_EQ(model.tree.Program(0, 1).comment1, "S1.1 one");
    // The selection follows the moved program from index 0 to 1, so a repeated move would carry
    // the same program on.
    EXPECT_EQ(model.currentProgram, 1);
}

TEST(ConfigMenuTree, SwappedSectionsKeepTheirProgramsAndAddClearsStalePlaces)
{
    ProjectModel model = Tree({ 5, 2 });
    SelectSection(model, 1);
    EXPECT_EQ(MoveSection(model, -1).edit, TreeEdit::Done);
    EXPECT_EQ(model.currentSection, 0);
    EXPECT_EQ(Names(model), (std::vector<std::string>{ "S2", "S1" }));
    EXPECT_EQ(Names(model, 1).size(), 5u);
    // The selection moved along with S2 to index 0, so this adds a third program to S2. Before the
    // swap index 0 held five programs, and the new entry at place 2 must show nothing of S1.3.
    ASSERT_EQ(AddProgram(model, "Third").edit, TreeEdit::Done);
    ProgramEntry expected;
    expected.name = "Third";
    EXPECT_EQ(model.tree.Program(0, 2), expected);
}

TEST(ConfigMenuTree, RefusalsAndEdges)
{
    struct Case
    {
        const char* name;
        // Does the selecting and the command itself; the result of the last command is the one
        // checked.
        std::function<EditResult(ProjectModel&)> run;
        TreeEdit edit;
        std::optional<MessageCode> message;
        // The programs expected in the second section afterwards. The default is the untouched
        // pair, so only a case that really deletes something has to give its own list.
        std::vector<std::string> secondSection = { "S2.1", "S2.2" };
    };
    // The lambdas chain their steps with the comma operator, which runs them from left to right
    // and returns the last value: select first, then the command.
    const Case cases[] = {
        { "add section without name", [](ProjectModel& m) { return AddSection(m, ""); }, TreeEdit::EmptyName,
          MessageCode::AddSectionNoName },
        { "add program without name", [](ProjectModel& m) { return SelectSection(m, 0), AddProgram(m, ""); },
          TreeEdit::EmptyName, MessageCode::AddProgramNoName },
        { "rename section without name", [](ProjectModel& m) { return SelectSection(m, 0), RenameSection(m, ""); },
          TreeEdit::EmptyName, MessageCode::RenameSectionNoName },
        { "rename program without name",
          [](ProjectModel& m) { return SelectSection(m, 0), SelectProgram(m, 0), RenameProgram(m, ""); },
          TreeEdit::EmptyName, MessageCode::RenameProgramNoName },
        { "first section up", [](ProjectModel& m) { return SelectSection(m, 0), MoveSection(m, -1); }, TreeEdit::AtEdge,
          std::nullopt },
        { "last program down",
          [](ProjectModel& m) { return SelectSection(m, 1), SelectProgram(m, 1), MoveProgram(m, +1); },
          TreeEdit::AtEdge, std::nullopt },
        { "add program with no section selected",
          [](ProjectModel& m) { return SelectSection(m, -1), AddProgram(m, "x"); }, TreeEdit::NoSelection,
          std::nullopt },
        { "program command after a section change",
          [](ProjectModel& m) {
              // Choosing another section drops the program selection, so the delete finds nothing
              // to act on even though S2 has a program at index 0.
              return SelectSection(m, 0), SelectProgram(m, 0), SelectSection(m, 1), DeleteProgram(m);
          },
          TreeEdit::NoSelection, std::nullopt },
        { "delete program after a delete",
          [](ProjectModel& m) { return SelectSection(m, 1), SelectProgram(m, 0), DeleteProgram(m), DeleteProgram(m); },
          TreeEdit::NoSelection,
          std::nullopt,
          { "S2.2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, S1 with one program and S2 with two, so no case sees the
        // selection or edits of an earlier one.
        ProjectModel model = Tree({ 1, 2 });
        const EditResult result = c.run(model);
        EXPECT_EQ(result.edit, c.edit);
        // Reduces the optional message to its code, so that a missing message and a wrong one are
        // both caught by one comparison.
        EXPECT_EQ(result.message ? std::optional(result.message->code) : std::nullopt, c.message);
        // Only a move past either end beeps; the other refusals here do not.
        EXPECT_EQ(result.Beep(), c.edit == TreeEdit::AtEdge);
        // Refused commands still mark the project modified; nothing else moved.
        EXPECT_EQ(model.SaveState, DocState::NoSave);
        EXPECT_EQ(Names(model, 1), c.secondSection);
    }
}

TEST(ConfigMenuTree, LimitsOf100)
{
    ProjectModel model;
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(AddSection(model, "S").edit, TreeEdit::Done);
    const EditResult section = AddSection(model, "One too many");
    EXPECT_EQ(section.edit, TreeEdit::LimitReached);
    // The message is dereferenced without a check, so a limit refusal has to carry one.
    EXPECT_EQ(section.message->code, MessageCode::SectionLimit);
    EXPECT_EQ(model.tree.SectionCount(), 100);

    // Index 99 is the last of the hundred sections, so both limits are tested together at the far
    // corner of the tree.
    SelectSection(model, 99);
    for (int p = 0; p < 100; ++p)
        ASSERT_EQ(AddProgram(model, "P").edit, TreeEdit::Done);
    const EditResult program = AddProgram(model, "One too many");
    EXPECT_EQ(program.edit, TreeEdit::LimitReached);
    EXPECT_EQ(program.message->code, MessageCode::ProgramLimit);
    EXPECT_EQ(model.tree.ProgramCount(99), 100);
    // A count set directly, past the commands, is held to the same limit: 250 becomes 100.
    model.tree.SetProgramCount(99, 250);
    EXPECT_EQ(model.tree.ProgramCount(99), 100);
}

TEST(ConfigMenuTree, SelectingASeparatorClearsItAndApplyCopiesTheFields)
{
    ProjectModel model = Tree({ 2 });
    // Renamed through the tree and not by a command, so the entry still has its old folder,
    // targets and comments when it is selected.
    model.tree.RenameProgram(0, 1, "<sep>");
    SelectSection(model, 0);
    // Selecting is what clears the separator: the returned fields and the stored entry both
    // change, with targets reading N and the texts empty.
    const std::optional<ProgramFields> fields = SelectProgram(model, 1);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->dir, "");
    EXPECT_EQ(fields->targets[3], "N");
    EXPECT_EQ(model.tree.Program(0, 1).comment1, "");
    EXPECT_EQ(model.tree.Program(0, 0).comment1, "S1.1 one"); // the neighbour is untouched

    // A copy: changing it leaves the tree as it was until ApplyProgramSettings writes it back.
    ProgramFields edited = *SelectProgram(model, 0);
    edited.targets[5] = "new.exe";
    model.ProgramSaveState = DocState::NoSave;
    EXPECT_TRUE(ApplyProgramSettings(model, edited));
    EXPECT_EQ(model.tree.Program(0, 0).targets[5], "new.exe");
    EXPECT_EQ(model.ProgramSaveState, DocState::Saved);
    // Applying settles only the program's own state; the project as a whole still counts as
    // unsaved.
    EXPECT_EQ(model.SaveState, DocState::NoSave);

    // Selecting the section again, even the same one, drops the program selection that the next
    // call needs.
    SelectSection(model, 0);
    EXPECT_FALSE(ApplyProgramSettings(model, edited)); // no program selected: nothing is written anywhere
}
