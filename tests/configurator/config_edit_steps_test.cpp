/*
 * Checks undo and redo by comparing the project's written text: it is taken before a command and
 * after it, and the step the command returned must lead back to the first and forward to the
 * second. A table of commands runs on freshly built projects, each with the selection it needs set
 * beforehand, since the commands act on the model's current section and program. Further tests
 * chain several steps on one model, look at commands that yield no step, and pin what a settings
 * step and a group of added programs cover.
 */
#include "configurator/core/edit_steps.h"
#include "tests/configurator/config_test_support.h"

#include <gtest/gtest.h>

namespace {

// Three sections of 2, 3 and 1 programs, every value naming its place, and a few settings away from their defaults.
ProjectModel Project()
{
    ProjectModel model;
    // Number of programs per section. With s = 1 the section is "S2" and its programs are "S2.1"
    // to "S2.3"; the tests below rely on these counts for their indices, such as program 2 being
    // the last one of section 1.
    const int programs[] = { 2, 3, 1 };
    for (int s = 0; s < 3; ++s) {
        const std::string section = "S" + std::to_string(s + 1);
        model.tree.AddSection(section);
        for (int p = 0; p < programs[s]; ++p) {
            const std::string name = section + "." + std::to_string(p + 1);
            model.tree.AddProgram(s, name);
            // Reading the entry back at index p relies on AddProgram putting new programs at the
            // end of the section.
            ProgramEntry& entry = model.tree.Program(s, p);
            entry.dir = name + "\\";
            // The fill has to come first, as it would overwrite the one real target in slot 0.
            entry.targets.fill("N");
            entry.targets[0] = name + ".exe";
            entry.comment1 = name + " one";
            entry.comment2 = name + " two";
        }
    }
    model.WindowHeader = "Header";
    // The values set from here on give a settings step something other than a default to put back,
    // for instance the caption "Three" that one of the changes replaces.
    model.Btn[2].caption = "Three";
    model.BigNameFont = { "Arial", "018" };
    model.WindowBkg = { 1, 2, 3 };
    model.BkgMus[4] = { "tune.mid", "0042" };
    model.StartPicFile = "start.bmp";
    model.StartPicTime = 7;
    return model;
}

// One command of the table, with the kind its step must report. The command works on whatever
// model it is given, so the caller sets the selection before calling run.
struct Change
{
    const char* name;
    StepKind kind;
    StepSelection selected; // the selection the command runs with
    std::function<std::optional<EditStep>(ProjectModel&)> run;
};

// Keeps the step and drops the command's result, so that the tree commands fit the same signature
// as the settings commands, which return an optional step directly.
std::optional<EditStep> StepOf(RecordedEdit recorded)
{
    return std::move(recorded.step);
}

// Copies what the program settings command edits. The program's name is not among these fields; it
// changes through the rename command.
ProgramFields FieldsOf(const ProgramEntry& entry)
{
    return ProgramFields{ entry.dir, entry.targets, entry.comment1, entry.comment2 };
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The lambdas capture nothing and carry no state from one model to another.
const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes = {
        { "add section",
          StepKind::AddSection,
          { 1, -1 },
          [](ProjectModel& m) { return StepOf(RecordAddSection(m, "S4")); } },
        { "add program",
          StepKind::AddProgram,
          { 1, 0 },
          [](ProjectModel& m) { return StepOf(RecordAddProgram(m, "S2.4")); } },
        { "add programs with their fields",
          StepKind::AddProgram,
          { 1, 1 },
          [](ProjectModel& m) {
              ProgramFields tools{ "Tools\\", {}, "", "" };
              tools.targets.fill("N");
              // Copied before a target is named, so "Tools" goes in with "N" in all its targets
              // and "setup" differs from it in slot 0 alone.
              ProgramFields setup = tools;
              setup.targets[0] = "setup.exe";
              return StepOf(RecordAddPrograms(m, { { "Tools", tools }, { "setup", setup } }));
          } },
        { "rename section",
          StepKind::RenameSection,
          { 1, -1 },
          [](ProjectModel& m) { return StepOf(RecordRenameSection(m, "Second")); } },
        { "rename program",
          StepKind::RenameProgram,
          { 1, 2 },
          [](ProjectModel& m) { return StepOf(RecordRenameProgram(m, "Third")); } },
        { "delete first section",
          StepKind::DeleteSection,
          { 0, -1 },
          [](ProjectModel& m) { return StepOf(RecordDeleteSection(m)); } },
        { "delete last section",
          StepKind::DeleteSection,
          { 2, -1 },
          [](ProjectModel& m) { return StepOf(RecordDeleteSection(m)); } },
        { "delete program",
          StepKind::DeleteProgram,
          { 1, 1 },
          [](ProjectModel& m) { return StepOf(RecordDeleteProgram(m)); } },
        { "move section up",
          StepKind::MoveSection,
          { 2, -1 },
          [](ProjectModel& m) { return StepOf(RecordMoveSection(m, -1)); } },
        { "move section down",
          StepKind::MoveSection,
          { 0, -1 },
          [](ProjectModel& m) { return StepOf(RecordMoveSection(m, +1)); } },
        { "move program down",
          StepKind::MoveProgram,
          { 1, 0 },
          [](ProjectModel& m) { return StepOf(RecordMoveProgram(m, +1)); } },
        { "program settings",
          StepKind::ProgramSettings,
          { 1, 1 },
          [](ProjectModel& m) {
              // Starts from the program's present values, so comment1 and the target in slot 0
              // stay equal and the step has to deal with a partial change: a new folder, a target
              // in a slot that held "N", and a comment made empty.
              ProgramFields fields = FieldsOf(m.tree.Program(1, 1));
              fields.dir = "elsewhere\\";
              fields.targets[7] = "setup.exe";
              fields.comment2.clear();
              return RecordApplyProgramSettings(m, fields);
          } },
        { "settings dialog",
          StepKind::Colors,
          { 0, 1 },
          [](ProjectModel& m) {
              // The snapshot must be taken before the writes below it. The step is made from the
              // difference between this and the model as it stands afterwards.
              const ProjectSettings before(m);
              m.WindowBkg = { 200, 100, 50 };
              m.Comment2Text = { 9, 9, 9 };
              return RecordSettingsChange(StepKind::Colors, before, m);
          } },
        { "every kind of setting",
          StepKind::PrimarySettings,
          { -1, -1 },
          [](ProjectModel& m) {
              // Touches a plain text, whole buttons, single members of a font and a track, a
              // message and a number in one step. The track keeps its file "tune.mid" while its
              // length goes from "0042" to "0100".
              const ProjectSettings before(m);
              m.WindowHeader = "Other";
              m.Btn[2] = { "Four", "151", "O" };
              m.ExitBtn.caption = "Bye";
              m.BigNameFont.size = "020";
              m.Msg[3] = "Message";
              m.BkgMus[4].length = "0100";
              m.StartPicTime = 12;
              return RecordSettingsChange(StepKind::PrimarySettings, before, m);
          } },
    };
    return changes;
}

// Undo gives back the file as it was written before the change, and the selection the change was made with; redo
// gives back the file and the selection the change made.
TEST(EditSteps, UndoWritesTheFileAsBeforeAndRedoAsAfter)
{
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        // A new project per case, so no case sees the changes of the one before it.
        ProjectModel model = Project();
        const std::string saved = config_test::WrittenText(model);
        model.currentSection = change.selected.section;
        model.currentProgram = change.selected.program;
        const std::optional<EditStep> step = change.run(model);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->Kind(), change.kind);
        const std::string changed = config_test::WrittenText(model);
        // Without this a command that changed nothing in the file would pass the undo comparison
        // for no reason.
        ASSERT_NE(changed, saved);
        // The selection as the command left it, which may differ from the one it was given; redo
        // has to return to this one.
        const StepSelection left{ model.currentSection, model.currentProgram };

        // Set to Saved by hand so that the NoSave expected after the undo can only come from the
        // step itself. The same is done before the redo.
        model.SaveState = DocState::Saved;
        step->Undo(model);
        EXPECT_EQ(config_test::WrittenText(model), saved);
        EXPECT_EQ((StepSelection{ model.currentSection, model.currentProgram }), change.selected);
        EXPECT_EQ(model.SaveState, DocState::NoSave);

        model.SaveState = DocState::Saved;
        step->Redo(model);
        EXPECT_EQ(config_test::WrittenText(model), changed);
        EXPECT_EQ((StepSelection{ model.currentSection, model.currentProgram }), left);
        EXPECT_EQ(model.SaveState, DocState::NoSave);

        // A second undo shows that the redo left the step fit to be used again.
        step->Undo(model);
        EXPECT_EQ(config_test::WrittenText(model), saved);
    }
}

// Steps taken back in reverse order, then done again in order, walk the file through every state it had.
TEST(EditSteps, AHistoryOfStepsWalksBackAndForth)
{
    ProjectModel model = Project();
    // Holds one text more than there are steps: texts[i] is the file before step i and texts[i +
    // 1] the file after it.
    std::vector<std::string> texts{ config_test::WrittenText(model) };
    std::vector<EditStep> steps;
    // The lambda applies nothing itself, as the command has already run when its argument is
    // evaluated. A failed ASSERT leaves the lambda only, not the test.
    auto record = [&](std::optional<EditStep> step) {
        ASSERT_TRUE(step.has_value());
        steps.push_back(std::move(*step));
        texts.push_back(config_test::WrittenText(model));
    };
    model.currentSection = 0;
    record(StepOf(RecordAddProgram(model, "S1.3")));
    // Index 2 is the program just added, "S1.3"; the move puts it between "S1.1" and "S1.2".
    model.currentProgram = 2;
    record(StepOf(RecordMoveProgram(model, -1)));
    model.currentSection = 1;
    record(StepOf(RecordDeleteSection(model)));
    model.currentSection = 1; // the former third section
    model.currentProgram = 0;
    record(StepOf(RecordRenameProgram(model, "Renamed")));
    record(StepOf(RecordAddSection(model, "Last")));
    // The sections are now "S1", "S3" and "Last"; the move takes "Last" from index 2 to index 1.
    model.currentSection = 2;
    record(StepOf(RecordMoveSection(model, -1)));

    // The index is unsigned, so it is compared with zero before it is lowered: the body runs for 5
    // down to 0 and the loop ends without wrapping round. The selection is not set here, because
    // the steps have to find their places by themselves.
    for (std::size_t i = steps.size(); i-- > 0;) {
        steps[i].Undo(model);
        EXPECT_EQ(config_test::WrittenText(model), texts[i]) << "after undoing step " << i;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].Redo(model);
        EXPECT_EQ(config_test::WrittenText(model), texts[i + 1]) << "after redoing step " << i;
    }
}

// A command that was refused, or that left the project as it was, is no step; its result still comes back.
TEST(EditSteps, NoStepForACommandThatChangedNothing)
{
    // Returns the whole RecordedEdit, unlike the table of changes, because the result is checked
    // beside the missing step. Renaming "S2" to "S2" shows why both matter: the result is Done,
    // yet there is nothing to undo.
    struct Case
    {
        const char* name;
        StepSelection selected;
        std::function<RecordedEdit(ProjectModel&)> run;
        TreeEdit result;
    };
    const Case cases[] = {
        { "add without a name",
          { 0, -1 },
          [](ProjectModel& m) { return RecordAddSection(m, ""); },
          TreeEdit::EmptyName },
        { "rename to the same name",
          { 1, -1 },
          [](ProjectModel& m) { return RecordRenameSection(m, "S2"); },
          TreeEdit::Done },
        { "delete with nothing selected",
          { -1, -1 },
          [](ProjectModel& m) { return RecordDeleteSection(m); },
          TreeEdit::NoSelection },
        { "move the first up", { 0, -1 }, [](ProjectModel& m) { return RecordMoveSection(m, -1); }, TreeEdit::AtEdge },
        { "move the last program down",
          { 1, 2 },
          [](ProjectModel& m) { return RecordMoveProgram(m, +1); },
          TreeEdit::AtEdge },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModel model = Project();
        const std::string saved = config_test::WrittenText(model);
        model.currentSection = c.selected.section;
        model.currentProgram = c.selected.program;
        const RecordedEdit recorded = c.run(model);
        EXPECT_EQ(recorded.result.edit, c.result);
        EXPECT_FALSE(recorded.step.has_value());
        EXPECT_EQ(config_test::WrittenText(model), saved);
    }

    // These commands return just the optional step, so they stand outside the table: a program
    // given its own fields, no current program, and a snapshot equal to the model.
    ProjectModel model = Project();
    model.currentSection = 0;
    model.currentProgram = 1;
    EXPECT_FALSE(RecordApplyProgramSettings(model, FieldsOf(model.tree.Program(0, 1))).has_value());
    model.currentProgram = -1;
    EXPECT_FALSE(RecordApplyProgramSettings(model, ProgramFields{}).has_value());
    EXPECT_FALSE(RecordSettingsChange(StepKind::Fonts, ProjectSettings(model), model).has_value());
}

// A settings step puts back the settings only: a menu changed since, the paths and the document's state stay.
TEST(EditSteps, ASettingsStepLeavesTheMenuAndTheDocumentAlone)
{
    ProjectModel model = Project();
    model.CurrentFile = "/disc/menu.ini";
    model.ProjectPath = "/disc/";
    const ProjectSettings before(model);
    model.NameBig = "Big";
    const std::optional<EditStep> step = RecordSettingsChange(StepKind::PrimarySettings, before, model);
    ASSERT_TRUE(step.has_value());

    // Changed directly on the tree, without a step, so the undo below could lose it if the step
    // restored more than the settings.
    model.tree.RenameSection(0, "Kept");
    model.CurrentFile = "/disc/other.ini";
    step->Undo(model);
    // The snapshot held the default, as Project() leaves NameBig alone.
    EXPECT_EQ(model.NameBig, ProjectModel().NameBig);
    EXPECT_EQ(model.tree.SectionName(0), "Kept");
    EXPECT_EQ(model.CurrentFile, "/disc/other.ini");
    EXPECT_EQ(model.ProjectPath, "/disc/");
    step->Redo(model);
    EXPECT_EQ(model.NameBig, "Big");
}

// Programs added together are one step with their fields; the current program is the last one, its fields applied.
// A refusal part way keeps what was added before it as that one step.
TEST(EditSteps, ProgramsAddedTogetherAreOneStep)
{
    ProjectModel model = Project();
    model.currentSection = 2;
    model.currentProgram = 0;
    const std::string saved = config_test::WrittenText(model);
    ProgramFields fields{ "Docs\\", {}, "", "" };
    fields.targets.fill("N");
    fields.targets[2] = "read me.txt";
    // Section 2 starts with one program. "one" goes in as index 1, the empty name is refused, and
    // "three" is not tried, which leaves two programs and the result EmptyName together with a
    // step.
    RecordedEdit recorded = RecordAddPrograms(model, { { "one", fields }, { "", fields }, { "three", fields } });
    EXPECT_EQ(recorded.result.edit, TreeEdit::EmptyName);
    ASSERT_TRUE(recorded.step.has_value());
    ASSERT_EQ(model.tree.ProgramCount(2), 2);
    EXPECT_EQ(FieldsOf(model.tree.Program(2, 1)), fields);
    EXPECT_EQ((StepSelection{ model.currentSection, model.currentProgram }), (StepSelection{ 2, 1 }));
    EXPECT_EQ(model.ProgramSaveState, DocState::Saved);
    recorded.step->Undo(model);
    EXPECT_EQ(config_test::WrittenText(model), saved);

    // With no section selected the refusal comes before anything is added, so unlike the partial
    // case above there is no step.
    model.currentSection = -1;
    recorded = RecordAddPrograms(model, { { "one", fields } });
    EXPECT_EQ(recorded.result.edit, TreeEdit::NoSelection);
    EXPECT_FALSE(recorded.step.has_value());
    EXPECT_EQ(config_test::WrittenText(model), saved);
}

} // namespace
