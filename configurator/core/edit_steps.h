#pragma once

// Changes of the project as steps that can be taken back and done again: the editor's undo history is a list of
// these. A step holds the part of the project it changed, as it stood before and after: the sections a tree
// command touched, or every value of the global sections for a settings dialog's OK. Taking a step back puts the
// before state in and selects what was selected when the change was made; doing it again puts the after state in
// and selects what the change left selected. Both mark the project modified; the caller decides when the project
// is back at what it last saved.
//
// The recording commands run the project_edit.h command of the same name and return its result with the step,
// which is missing when the command was refused or left the menu as it was.

#include "configurator/core/project_edit.h"
#include "configurator/core/project_model.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a step did; the editor names its undo and redo items after it.
enum class StepKind {
    AddSection,
    AddProgram,
    RenameSection,
    RenameProgram,
    DeleteSection,
    DeleteProgram,
    MoveSection,
    MoveProgram,
    ProgramSettings,
    PrimarySettings,
    Fonts,
    Colors,
    Pictures,
    Music,
};

// The selection a step restores (ProjectModel::currentSection and currentProgram).
struct StepSelection
{
    int section = -1;
    int program = -1;
    bool operator==(const StepSelection&) const = default;
};

// Sections first, first + 1, ... of a menu with their programs, and the menu's section count.
struct MenuSpan
{
    struct Section
    {
        std::string name;
        std::vector<ProgramEntry> programs;
        bool operator==(const Section&) const = default;
    };
    int sectionCount = 0;
    int first = 0;
    std::vector<Section> sections;
    bool operator==(const MenuSpan&) const = default;
};

// The sections from first up to (not including) last that the menu shows; first is clamped to 0.
MenuSpan TakeSpan(const MenuTree& tree, int first, int last);
// Sets the section count and the sections of span.
void PutSpan(MenuTree& tree, const MenuSpan& span);

// Every value of the global sections (all but the menu), as the file's keys hold them. Paths, selection and the
// document's state are not part of it.
class ProjectSettings
{
public:
    explicit ProjectSettings(const ProjectModel& model);
    void PutInto(ProjectModel& model) const;
    bool operator==(const ProjectSettings& other) const;

private:
    ProjectModel m_values; // its menu stays empty
};

class EditStep
{
public:
    // A step that changed the sections a span names.
    EditStep(StepKind kind, MenuSpan before, MenuSpan after, StepSelection selectedBefore, StepSelection selectedAfter);
    // A step that changed the global settings.
    EditStep(StepKind kind, ProjectSettings before, ProjectSettings after, StepSelection selected);

    StepKind Kind() const { return m_kind; }
    void Undo(ProjectModel& model) const;
    void Redo(ProjectModel& model) const;

private:
    StepKind m_kind;
    std::optional<MenuSpan> m_menuBefore;
    std::optional<MenuSpan> m_menuAfter;
    std::optional<ProjectSettings> m_settingsBefore;
    std::optional<ProjectSettings> m_settingsAfter;
    StepSelection m_selectedBefore;
    StepSelection m_selectedAfter;
};

struct RecordedEdit
{
    EditResult result;
    std::optional<EditStep> step;
};

// Runs command, which may change sections first up to (not including) last of the menu and nothing else of it,
// and records it as a step of kind when it changed them. last may lie beyond the menu's end (a command that
// moves every later section).
RecordedEdit RecordMenuEdit(ProjectModel& model, StepKind kind, int first, int last,
                            const std::function<EditResult(ProjectModel&)>& command);

RecordedEdit RecordAddSection(ProjectModel& model, const std::string& name);
RecordedEdit RecordAddProgram(ProjectModel& model, const std::string& name);
RecordedEdit RecordRenameSection(ProjectModel& model, const std::string& name);
RecordedEdit RecordRenameProgram(ProjectModel& model, const std::string& name);
RecordedEdit RecordDeleteSection(ProjectModel& model);
RecordedEdit RecordDeleteProgram(ProjectModel& model);
RecordedEdit RecordMoveSection(ProjectModel& model, int delta);
RecordedEdit RecordMoveProgram(ProjectModel& model, int delta);
// Moves the selected section (program) by places rows, up when negative, one row at a time as the arrow buttons
// move it, and records the whole move as one step (a drag to another row). It stops at the menu's edge; the
// result is that of the last row moved, or of the first refused move when none was.
RecordedEdit RecordMoveSectionBy(ProjectModel& model, int places);
RecordedEdit RecordMoveProgramBy(ProjectModel& model, int places);

// A program to add with its fields, as one dropped file or folder makes.
struct NewProgram
{
    std::string name;
    ProgramFields fields;
};

// Adds each program at the end of the current section with its fields, as one step of kind AddProgram (one drop
// of several files is taken back by one undo). Afterwards the last program added is the current one and its
// fields are applied (ProgramSaveState Saved). It stops at the first program refused (a section full, a name
// empty): the result is that refusal, and the programs added before it are still the one step. With none refused
// the result is Done.
RecordedEdit RecordAddPrograms(ProjectModel& model, const std::vector<NewProgram>& programs);

// ApplyProgramSettings as a step; nullopt when there was no current program or its values were already these.
std::optional<EditStep> RecordApplyProgramSettings(ProjectModel& model, const ProgramFields& fields);

// The step from settings taken before a dialog ran to the model after it; nullopt when nothing changed.
std::optional<EditStep> RecordSettingsChange(StepKind kind, const ProjectSettings& before, const ProjectModel& model);
