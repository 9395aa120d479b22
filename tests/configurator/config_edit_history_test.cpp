// The editor's undo history: steps taken back and done again in order, the saved place, the step limit and what
// the Edit menu's items take.

#include "configurator/core/edit_history.h"
#include "tests/configurator/config_test_support.h"

#include <gtest/gtest.h>

namespace {

// A menu of one section; each step renames it after the step's number.
struct Editing
{
    Editing()
    {
        model.tree.AddSection("S0");
        model.currentSection = 0;
        texts.push_back(config_test::WrittenText(model));
    }

    ProjectModel model;
    EditHistory history;
    std::vector<std::string> texts;

    void Rename(int number)
    {
        model.currentSection = 0;
        RecordedEdit recorded = RecordRenameSection(model, "S" + std::to_string(number));
        ASSERT_TRUE(recorded.step.has_value());
        history.Record(std::move(*recorded.step));
        texts.push_back(config_test::WrittenText(model));
    }
    std::string Text() { return config_test::WrittenText(model); }
};

TEST(EditHistory, UndoAndRedoWalkTheStepsInOrder)
{
    Editing editing;
    EXPECT_EQ(editing.history.Undo(editing.model), std::nullopt);
    EXPECT_EQ(editing.history.Redo(editing.model), std::nullopt);
    for (int n = 1; n <= 3; ++n)
        editing.Rename(n);
    for (int i = 2; i >= 0; --i) {
        EXPECT_EQ(editing.history.Undo(editing.model), StepKind::RenameSection);
        EXPECT_EQ(editing.Text(), editing.texts[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(editing.history.Undo(editing.model), std::nullopt);
    EXPECT_EQ(editing.Text(), editing.texts[0]);
    EXPECT_EQ(editing.history.Redo(editing.model), StepKind::RenameSection);
    EXPECT_EQ(editing.Text(), editing.texts[1]);

    // A new change drops the steps that were taken back.
    RecordedEdit added = RecordAddSection(editing.model, "Added");
    ASSERT_TRUE(added.step.has_value());
    editing.history.Record(std::move(*added.step));
    EXPECT_EQ(editing.history.RedoKind(), std::nullopt);
    EXPECT_EQ(editing.history.UndoKind(), StepKind::AddSection);
    editing.history.Undo(editing.model);
    EXPECT_EQ(editing.Text(), editing.texts[1]);
    EXPECT_EQ(editing.history.StepCount(), 2u);
}

// The project is unmodified exactly at the place it was saved: reached by undo or by redo, and never again once
// the steps after it were replaced.
TEST(EditHistory, TheSavedPlaceFollowsTheSteps)
{
    Editing editing;
    EXPECT_TRUE(editing.history.AtSaved());
    editing.Rename(1);
    editing.Rename(2);
    EXPECT_FALSE(editing.history.AtSaved());
    editing.history.MarkSaved();
    editing.model.SaveState = DocState::Saved;
    EXPECT_TRUE(editing.history.AtSaved());

    editing.history.Undo(editing.model);
    EXPECT_FALSE(editing.history.AtSaved());
    EXPECT_EQ(editing.model.SaveState, DocState::NoSave);
    editing.history.Redo(editing.model);
    EXPECT_TRUE(editing.history.AtSaved());
    EXPECT_EQ(editing.model.SaveState, DocState::Saved);

    // Saved after one step taken back: redo leaves the saved place, undo returns to it.
    editing.history.Undo(editing.model);
    editing.history.MarkSaved();
    editing.history.Redo(editing.model);
    EXPECT_EQ(editing.model.SaveState, DocState::NoSave);
    editing.history.Undo(editing.model);
    EXPECT_EQ(editing.model.SaveState, DocState::Saved);

    // A change made there, then taken back, and another in its place: the saved place is gone.
    editing.history.Undo(editing.model);
    editing.Rename(3);
    editing.history.Undo(editing.model);
    EXPECT_FALSE(editing.history.AtSaved());
    editing.history.Redo(editing.model);
    EXPECT_FALSE(editing.history.AtSaved());
    EXPECT_EQ(editing.model.SaveState, DocState::NoSave);

    editing.history.Clear();
    EXPECT_TRUE(editing.history.AtSaved());
    EXPECT_EQ(editing.history.StepCount(), 0u);
    EXPECT_EQ(editing.history.UndoKind(), std::nullopt);
}

// Beyond the limit the oldest steps go; the saved place goes with them when it was among them.
TEST(EditHistory, KeepsAtMostTheLimitOfSteps)
{
    Editing editing;
    for (int n = 1; n <= 30; ++n)
        editing.Rename(n);
    editing.history.MarkSaved(); // after 30 steps
    for (int n = 31; n <= static_cast<int>(EditHistory::kStepLimit) + 5; ++n)
        editing.Rename(n);
    EXPECT_EQ(editing.history.StepCount(), EditHistory::kStepLimit);
    int undone = 0;
    bool passedSaved = false;
    while (editing.history.Undo(editing.model)) {
        ++undone;
        passedSaved = passedSaved || editing.history.AtSaved();
    }
    EXPECT_EQ(undone, static_cast<int>(EditHistory::kStepLimit));
    EXPECT_TRUE(passedSaved);
    // Five steps are gone: the oldest place left is the one after the fifth.
    EXPECT_EQ(editing.Text(), editing.texts[5]);

    // Saved at the very start, the place goes once the first step is dropped.
    Editing fresh;
    for (int n = 1; n <= static_cast<int>(EditHistory::kStepLimit) + 1; ++n)
        fresh.Rename(n);
    while (fresh.history.Undo(fresh.model))
        EXPECT_FALSE(fresh.history.AtSaved());
}

TEST(EditHistory, EditMenuItemsNameTheStepsTheyTake)
{
    Editing editing;
    EXPECT_EQ(MenuItemsOf(editing.history, DocState::Saved), (EditMenuItems{ std::nullopt, std::nullopt }));
    editing.Rename(1);
    EXPECT_EQ(MenuItemsOf(editing.history, DocState::Saved), (EditMenuItems{ StepKind::RenameSection, std::nullopt }));
    editing.history.Undo(editing.model);
    EXPECT_EQ(MenuItemsOf(editing.history, DocState::Saved), (EditMenuItems{ std::nullopt, StepKind::RenameSection }));
    // Unapplied fields of the current program are the newest change.
    EXPECT_EQ(MenuItemsOf(editing.history, DocState::NoSave),
              (EditMenuItems{ StepKind::ProgramSettings, std::nullopt }));
}

} // namespace
