/*
 * Builds undo steps by comparing copies taken before and after a change. A menu edit goes through
 * RecordMenuEdit, which copies a range of sections, runs the command and copies the same range
 * again; a settings change compares two ProjectSettings. Either way a step comes out only when the
 * copies differ. EditStep later puts one of its copies back into the model, together with the
 * selection that belonged to it. Since just the copied range is restored, each caller has to name
 * a range covering everything its command can alter.
 */
#include "configurator/core/edit_steps.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

// Calls visit(to-member, from-member) for the member (or members) of model that hold the key's value.
template <typename To, typename From, typename Visit>
void VisitKeyValue(To& to, From& from, const KeyMember& member, Visit&& visit)
{
    // Copying and comparing share this one walk, so a new kind of key location handled here is
    // picked up by both.
    std::visit(
        [&](const auto& where) {
            using Where = std::decay_t<decltype(where)>;
            if constexpr (std::is_same_v<Where, ButtonAt>) {
                visit(to.Btn[static_cast<std::size_t>(where.slot)], from.Btn[static_cast<std::size_t>(where.slot)]);
            } else if constexpr (std::is_same_v<Where, TrackAt>) {
                visit(to.BkgMus[static_cast<std::size_t>(where.slot)],
                      from.BkgMus[static_cast<std::size_t>(where.slot)]);
            } else if constexpr (std::is_same_v<Where, MessageAt>) {
                visit(to.Msg[static_cast<std::size_t>(where.number)], from.Msg[static_cast<std::size_t>(where.number)]);
            } else if constexpr (std::is_same_v<Where, StartPictureIn>) {
                // One key covers two members here, so visit runs twice; a visitor must not count
                // on one call per key.
                visit(to.StartPicFile, from.StartPicFile);
                visit(to.StartPicTime, from.StartPicTime);
            } else if constexpr (std::is_same_v<Where, SectionCountIn>) {
                // The menu's: not a setting.
            } else {
                // The remaining alternatives are pointers to members, applied to both models.
                visit(to.*where, from.*where);
            }
        },
        member);
}

void CopySettings(ProjectModel& to, const ProjectModel& from)
{
    for (const ModelKey& bound : ModelKeys())
        VisitKeyValue(to, from, bound.member, [](auto& target, const auto& source) { target = source; });
}

StepSelection SelectionOf(const ProjectModel& model)
{
    return StepSelection{ model.currentSection, model.currentProgram };
}

void Select(ProjectModel& model, const StepSelection& selection)
{
    model.currentSection = selection.section;
    model.currentProgram = selection.program;
}

} // namespace

// Copies sections first up to but not including last, clamped to the tree. With no section
// selected, callers pass -1 and 0, which gives a span without sections. The section count is that
// of the whole tree, so PutSpan can also undo an addition or a deletion.
MenuSpan TakeSpan(const MenuTree& tree, int first, int last)
{
    MenuSpan span;
    span.sectionCount = tree.SectionCount();
    span.first = std::max(first, 0);
    for (int s = span.first; s < std::min(last, span.sectionCount); ++s) {
        MenuSpan::Section& section = span.sections.emplace_back();
        section.name = tree.SectionName(s);
        for (int p = 0; p < tree.ProgramCount(s); ++p)
            section.programs.push_back(tree.Program(s, p));
    }
    return span;
}

void PutSpan(MenuTree& tree, const MenuSpan& span)
{
    // The count is set first, so that the sections written below exist. Taking back the addition
    // of a fourth section needs nothing more: the earlier span holds count 3 and no sections.
    tree.SetSectionCount(span.sectionCount);
    for (std::size_t i = 0; i < span.sections.size(); ++i) {
        const int s = span.first + static_cast<int>(i);
        const MenuSpan::Section& section = span.sections[i];
        tree.SetSectionName(s, section.name);
        // Sizing the section before the loop gives every program index used there a place, and
        // drops programs beyond the copied ones.
        tree.SetProgramCount(s, static_cast<int>(section.programs.size()));
        for (std::size_t p = 0; p < section.programs.size(); ++p)
            tree.Program(s, static_cast<int>(p)) = section.programs[p];
    }
}

ProjectSettings::ProjectSettings(const ProjectModel& model)
{
    // Members that no key is bound to are not copied, so PutInto leaves them in the target model
    // as they are.
    CopySettings(m_values, model);
}

void ProjectSettings::PutInto(ProjectModel& model) const
{
    CopySettings(model, m_values);
}

bool ProjectSettings::operator==(const ProjectSettings& other) const
{
    bool same = true;
    // The walk goes on after a difference, but same stays false from then on.
    for (const ModelKey& bound : ModelKeys())
        VisitKeyValue(m_values, other.m_values, bound.member,
                      [&same](const auto& mine, const auto& theirs) { same = same && mine == theirs; });
    return same;
}

// The settings copies stay empty in a menu step, so Undo and Redo leave the settings alone; the
// other constructor does the reverse.
EditStep::EditStep(StepKind kind, MenuSpan before, MenuSpan after, StepSelection selectedBefore,
                   StepSelection selectedAfter)
    : m_kind(kind)
    , m_menuBefore(std::move(before))
    , m_menuAfter(std::move(after))
    , m_selectedBefore(selectedBefore)
    , m_selectedAfter(selectedAfter)
{
}

EditStep::EditStep(StepKind kind, ProjectSettings before, ProjectSettings after, StepSelection selected)
    : m_kind(kind)
    , m_settingsBefore(std::move(before))
    , m_settingsAfter(std::move(after))
    , m_selectedBefore(selected)
    , m_selectedAfter(selected)
{
}

void EditStep::Undo(ProjectModel& model) const
{
    if (m_menuBefore)
        PutSpan(model.tree, *m_menuBefore);
    if (m_settingsBefore)
        m_settingsBefore->PutInto(model);
    // The selection comes after the tree, because its indexes refer to the menu as just restored.
    Select(model, m_selectedBefore);
    // EditHistory turns this back into Saved when the step lands on the saved place.
    model.SaveState = DocState::NoSave;
}

void EditStep::Redo(ProjectModel& model) const
{
    if (m_menuAfter)
        PutSpan(model.tree, *m_menuAfter);
    if (m_settingsAfter)
        m_settingsAfter->PutInto(model);
    Select(model, m_selectedAfter);
    model.SaveState = DocState::NoSave;
}

// Runs command at once and returns its result, with a step if the menu changed. The range is fixed
// before the command runs and used for both copies, so it must hold the touched sections as they
// lie before and after.
RecordedEdit RecordMenuEdit(ProjectModel& model, StepKind kind, int first, int last,
                            const std::function<EditResult(ProjectModel&)>& command)
{
    const StepSelection selectedBefore = SelectionOf(model);
    MenuSpan before = TakeSpan(model.tree, first, last);
    RecordedEdit recorded{ command(model), std::nullopt };
    if (recorded.result.edit != TreeEdit::Done)
        return recorded;
    MenuSpan after = TakeSpan(model.tree, first, last);
    // A command can succeed and change nothing, such as a rename to the same name; that leaves no
    // step. A changed selection alone makes none either.
    if (after != before)
        recorded.step.emplace(kind, std::move(before), std::move(after), selectedBefore, SelectionOf(model));
    return recorded;
}

RecordedEdit RecordAddSection(ProjectModel& model, const std::string& name)
{
    // The new section's place lies past the end, so the first copy has no sections and the second
    // has just the new one.
    const int end = model.tree.SectionCount();
    return RecordMenuEdit(model, StepKind::AddSection, end, end + 1,
                          [&name](ProjectModel& m) { return AddSection(m, name); });
}

RecordedEdit RecordAddProgram(ProjectModel& model, const std::string& name)
{
    const int s = model.currentSection;
    return RecordMenuEdit(model, StepKind::AddProgram, s, s + 1,
                          [&name](ProjectModel& m) { return AddProgram(m, name); });
}

RecordedEdit RecordRenameSection(ProjectModel& model, const std::string& name)
{
    const int s = model.currentSection;
    return RecordMenuEdit(model, StepKind::RenameSection, s, s + 1,
                          [&name](ProjectModel& m) { return RenameSection(m, name); });
}

RecordedEdit RecordRenameProgram(ProjectModel& model, const std::string& name)
{
    const int s = model.currentSection;
    return RecordMenuEdit(model, StepKind::RenameProgram, s, s + 1,
                          [&name](ProjectModel& m) { return RenameProgram(m, name); });
}

RecordedEdit RecordDeleteSection(ProjectModel& model)
{
    // Every later section moves up one place.
    return RecordMenuEdit(model, StepKind::DeleteSection, model.currentSection, MenuTree::kMaxSections,
                          [](ProjectModel& m) { return DeleteSection(m); });
}

RecordedEdit RecordDeleteProgram(ProjectModel& model)
{
    const int s = model.currentSection;
    return RecordMenuEdit(model, StepKind::DeleteProgram, s, s + 1, [](ProjectModel& m) { return DeleteProgram(m); });
}

RecordedEdit RecordMoveSection(ProjectModel& model, int delta)
{
    const int s = model.currentSection;
    // The range holds both neighbours that swap: section 2 moved up gives 1 to 3, end excluded. A
    // neighbour outside the tree is clamped away by TakeSpan.
    const int other = s + (delta < 0 ? -1 : 1);
    return RecordMenuEdit(model, StepKind::MoveSection, std::min(s, other), std::max(s, other) + 1,
                          [delta](ProjectModel& m) { return MoveSection(m, delta); });
}

RecordedEdit RecordMoveProgram(ProjectModel& model, int delta)
{
    const int s = model.currentSection;
    return RecordMenuEdit(model, StepKind::MoveProgram, s, s + 1,
                          [delta](ProjectModel& m) { return MoveProgram(m, delta); });
}

namespace {

// Repeats a one-place move until the distance is covered or a move is refused. The first result
// stands on its own, so an immediate refusal is reported; a later one only ends the run. Moving
// row 1 up by 3 makes one move, is refused at the top and still returns Done.
EditResult MoveRowByRow(ProjectModel& model, int places, EditResult (*move)(ProjectModel&, int))
{
    const int delta = places < 0 ? -1 : 1;
    EditResult last = move(model, delta);
    for (int moved = 1; moved < std::abs(places) && last.edit == TreeEdit::Done; ++moved) {
        EditResult next = move(model, delta);
        if (next.edit != TreeEdit::Done)
            break;
        last = std::move(next);
    }
    return last;
}

} // namespace

RecordedEdit RecordMoveSectionBy(ProjectModel& model, int places)
{
    const int s = model.currentSection;
    const int target = s + places;
    // Each section passed on the way shifts by one, so the range spans start to target: section 1
    // moved by 3 copies sections 1 to 4.
    return RecordMenuEdit(model, StepKind::MoveSection, std::max(0, std::min(s, target)), std::max(s, target) + 1,
                          [places](ProjectModel& m) { return MoveRowByRow(m, places, MoveSection); });
}

RecordedEdit RecordMoveProgramBy(ProjectModel& model, int places)
{
    const int s = model.currentSection;
    return RecordMenuEdit(model, StepKind::MoveProgram, s, s + 1,
                          [places](ProjectModel& m) { return MoveRowByRow(m, places, MoveProgram); });
}

// Adds the whole list as a single step, so one Undo removes all the programs together.
RecordedEdit RecordAddPrograms(ProjectModel& model, const std::vector<NewProgram>& programs)
{
    const int s = model.currentSection;
    const StepSelection selectedBefore = SelectionOf(model);
    MenuSpan before = TakeSpan(model.tree, s, s + 1);
    // This result stands when the list is empty; no step is made then.
    RecordedEdit recorded{ EditResult{ TreeEdit::NoSelection, std::nullopt }, std::nullopt };
    for (const NewProgram& program : programs) {
        recorded.result = AddProgram(model, program.name);
        // The refusal stays in recorded.result, so a caller can receive a refusal and a step
        // together.
        if (recorded.result.edit != TreeEdit::Done)
            break;
        // ApplyProgramSettings works on the selected program, so the one just added at the end is
        // selected first.
        SelectProgram(model, model.tree.ProgramCount(s) - 1);
        ApplyProgramSettings(model, program.fields);
    }
    MenuSpan after = TakeSpan(model.tree, s, s + 1);
    // What was added before a refusal stays, so it is a step all the same.
    if (after != before)
        recorded.step.emplace(StepKind::AddProgram, std::move(before), std::move(after), selectedBefore,
                              SelectionOf(model));
    return recorded;
}

std::optional<EditStep> RecordApplyProgramSettings(ProjectModel& model, const ProgramFields& fields)
{
    const int s = model.currentSection;
    RecordedEdit recorded = RecordMenuEdit(model, StepKind::ProgramSettings, s, s + 1, [&fields](ProjectModel& m) {
        // A false return becomes NoSelection, which keeps RecordMenuEdit from making a step.
        return EditResult{ ApplyProgramSettings(m, fields) ? TreeEdit::Done : TreeEdit::NoSelection, std::nullopt };
    });
    // A member of a local is not moved implicitly on return, so without std::move the step's
    // copies would be duplicated.
    return std::move(recorded.step);
}

std::optional<EditStep> RecordSettingsChange(StepKind kind, const ProjectSettings& before, const ProjectModel& model)
{
    // The model already holds the change here, so before must have been taken by the caller ahead
    // of it.
    ProjectSettings after(model);
    if (after == before)
        return std::nullopt;
    return EditStep(kind, before, std::move(after), SelectionOf(model));
}
