/*
 * Carries out each editor command as one call on the menu tree, then corrects the current indexes
 * and wraps the tree's answer in an EditResult. The tree judges names, limits and positions; the
 * move and delete commands touch the selection only when the answer is Done. The selection
 * functions set currentSection and currentProgram in the model, and later commands act on whatever
 * those indexes name.
 */
#include "configurator/core/project_edit.h"

namespace {

EditResult Finish(TreeEdit edit, MessageCode noName, MessageCode limit)
{
    EditResult result{ edit, std::nullopt };
    if (edit == TreeEdit::EmptyName)
        result.message = Message{ noName, {} };
    else if (edit == TreeEdit::LimitReached)
        result.message = Message{ limit, {} };
    return result;
}

EditResult Finish(TreeEdit edit)
{
    return EditResult{ edit, std::nullopt };
}

} // namespace

EditResult AddSection(ProjectModel& model, const std::string& name)
{
    model.SaveState = DocState::NoSave;
    return Finish(model.tree.AddSection(name), MessageCode::AddSectionNoName, MessageCode::SectionLimit);
}

EditResult AddProgram(ProjectModel& model, const std::string& name)
{
    model.SaveState = DocState::NoSave;
    return Finish(model.tree.AddProgram(model.currentSection, name), MessageCode::AddProgramNoName,
                  MessageCode::ProgramLimit);
}

EditResult RenameSection(ProjectModel& model, const std::string& name)
{
    model.SaveState = DocState::NoSave;
    return Finish(model.tree.RenameSection(model.currentSection, name), MessageCode::RenameSectionNoName,
                  MessageCode::SectionLimit);
}

EditResult RenameProgram(ProjectModel& model, const std::string& name)
{
    model.SaveState = DocState::NoSave;
    return Finish(model.tree.RenameProgram(model.currentSection, model.currentProgram, name),
                  MessageCode::RenameProgramNoName, MessageCode::ProgramLimit);
}

EditResult DeleteSection(ProjectModel& model)
{
    model.SaveState = DocState::NoSave;
    const TreeEdit edit = model.tree.DeleteSection(model.currentSection);
    // After a refusal the section stays current. After Done the old index may name a different
    // section, so both indexes are cleared.
    if (edit == TreeEdit::Done) {
        model.currentSection = -1;
        model.currentProgram = -1;
    }
    return Finish(edit);
}

EditResult DeleteProgram(ProjectModel& model)
{
    model.SaveState = DocState::NoSave;
    const TreeEdit edit = model.tree.DeleteProgram(model.currentSection, model.currentProgram);
    if (edit == TreeEdit::Done)
        model.currentProgram = -1;
    return Finish(edit);
}

EditResult MoveSection(ProjectModel& model, int delta)
{
    model.SaveState = DocState::NoSave;
    const TreeEdit edit = model.tree.MoveSection(model.currentSection, delta);
    // The index follows the entry by one place, by the sign of delta alone: from 3, a delta of -1
    // gives 2 and a delta of 1 gives 4.
    if (edit == TreeEdit::Done)
        model.currentSection += delta < 0 ? -1 : 1;
    return Finish(edit);
}

EditResult MoveProgram(ProjectModel& model, int delta)
{
    model.SaveState = DocState::NoSave;
    const TreeEdit edit = model.tree.MoveProgram(model.currentSection, model.currentProgram, delta);
    if (edit == TreeEdit::Done)
        model.currentProgram += delta < 0 ? -1 : 1;
    return Finish(edit);
}

void SelectSection(ProjectModel& model, int section)
{
    model.currentSection = section;
    model.currentProgram = -1;
}

std::optional<ProgramFields> SelectProgram(ProjectModel& model, int program)
{
    // Tested before the assignment, so a refused pick keeps the former selection. With three
    // programs 0 to 2 pass and 3 gives nullopt.
    if (program < 0 || program >= model.tree.ProgramCount(model.currentSection))
        return std::nullopt;
    model.currentProgram = program;
    // A reference into the tree: clearing a separator changes the stored entry, and the copy
    // returned below already shows the cleared fields.
    ProgramEntry& entry = model.tree.Program(model.currentSection, program);
    if (entry.name == "<SEP>" || entry.name == "<sep>") {
        entry.dir.clear();
        entry.comment1.clear();
        entry.comment2.clear();
        entry.targets.fill("N");
    }
    return ProgramFields{ entry.dir, entry.targets, entry.comment1, entry.comment2 };
}

bool ApplyProgramSettings(ProjectModel& model, const ProgramFields& fields)
{
    // currentProgram is -1 after a delete or a change of section, so the index is tested before
    // Program is asked for the entry.
    if (model.currentProgram < 0 || model.currentProgram >= model.tree.ProgramCount(model.currentSection))
        return false;
    model.SaveState = DocState::NoSave;
    ProgramEntry& entry = model.tree.Program(model.currentSection, model.currentProgram);
    entry.dir = fields.dir;
    entry.targets = fields.targets;
    entry.comment1 = fields.comment1;
    entry.comment2 = fields.comment2;
    // The editor's fields and the model now agree, while SaveState above records that the file is
    // behind.
    model.ProgramSaveState = DocState::Saved;
    return true;
}
