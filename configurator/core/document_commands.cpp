#include "configurator/core/document_commands.h"

#include "configurator/core/config_reader.h"
#include "configurator/core/legacy_import.h"

SaveResult SaveDocument(ProjectModel& model, IniReader& reader, std::vector<Message>& messages)
{
    if (WriteConfigFile(model, reader, WriteOrder::Save))
        return SaveResult::Written;
    messages.push_back({ MessageCode::WriteFailed, { reader.Path() } });
    return SaveResult::Failed;
}

SaveResult SaveDocumentAs(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                          std::vector<Message>& messages)
{
    if (!chosen)
        return SaveResult::Cancelled;
    const std::string previousTarget = reader.Path();
    reader.SetPath(*chosen);
    if (!WriteConfigFile(model, reader, WriteOrder::SaveAs)) {
        reader.SetPath(previousTarget);
        messages.push_back({ MessageCode::WriteFailed, { *chosen } });
        return SaveResult::Failed;
    }
    // A document that was opened from a file keeps saving there; a never-opened one follows its Save As.
    if (model.CurrentFile != model.ProgramFolder + kUnnamedFile)
        reader.SetPath(model.CurrentFile);
    return SaveResult::Written;
}

AfterPrompt AskSaveChanges(ProjectModel& model, PromptPurpose purpose, const SavePromptSteps& steps)
{
    if (model.SaveState != DocState::NoSave)
        return AfterPrompt::GoOn;
    switch (steps.ask()) {
    case SaveAnswer::Yes: {
        if (model.ProgramSaveState == DocState::NoSave && steps.applyProgramSettings)
            steps.applyProgramSettings();
        const SaveResult saved = steps.saveAs();
        if (saved == SaveResult::Written || purpose == PromptPurpose::KeepsDocument)
            return AfterPrompt::GoOn;
        return AfterPrompt::Stop;
    }
    case SaveAnswer::No:
        model.SaveState = DocState::Saved;
        model.ProgramSaveState = DocState::Saved;
        return AfterPrompt::GoOn;
    case SaveAnswer::Cancel:
        break;
    }
    return AfterPrompt::Stop;
}

namespace {

void NameDocument(ProjectModel& model, IniReader& reader, const std::string& path)
{
    model.CurrentFile = path;
    reader.Clear();
    reader.SetPath(path);
}

} // namespace

bool OpenDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                  std::vector<Message>& messages)
{
    if (!chosen)
        return false;
    NameDocument(model, reader, *chosen);
    model.ProjectPath = FolderOf(*chosen);
    if (reader.Load()) {
        std::vector<Message> read = ReadConfigFile(model, reader);
        messages.insert(messages.end(), read.begin(), read.end());
    }
    model.SaveState = DocState::Saved;
    model.ProgramSaveState = DocState::Saved;
    model.currentSection = -1;
    model.currentProgram = -1;
    return true;
}

bool OpenLegacyDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                        std::vector<Message>& messages)
{
    if (!chosen)
        return false;
    NameDocument(model, reader, *chosen);
    if (reader.Load()) {
        std::vector<Message> read = ImportLegacyConfig(model, reader);
        messages.insert(messages.end(), read.begin(), read.end());
    }
    model.currentSection = -1;
    model.currentProgram = -1;
    return true;
}
