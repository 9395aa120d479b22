#include "configurator/core/document_commands.h"

#include "common/core/atomic_file.h"
#include "configurator/core/config_reader.h"
#include "configurator/core/legacy_import.h"
#include "configurator/core/theme_file.h"

#include <utility>

namespace {

// Names the document after path: CurrentFile, the save target, an empty reader, the file's stamp as it is now
// (taken before reading, so a change made while it is read is noticed at the next Save, never missed).
void NameDocument(ProjectModel& model, IniReader& reader, const std::string& path, DocumentFile kind)
{
    model.CurrentFile = path;
    model.documentFile = kind;
    // The mark belongs to the file before; what the texts are stays until the new file is read, since a file that
    // cannot be read leaves the model's texts as they are.
    model.fileForm.utf8Mark = false;
    model.diskStamp = StampOf(path);
    reader.Clear();
    reader.SetPath(path);
}

// Reads the configuration file path as the document's file.
void OpenConfig(ProjectModel& model, IniReader& reader, const std::string& path, std::vector<Message>& messages)
{
    NameDocument(model, reader, path, DocumentFile::Config);
    model.ProjectPath = FolderOf(path);
    if (reader.Load()) {
        std::vector<Message> read = ReadConfigFile(model, reader);
        messages.insert(messages.end(), read.begin(), read.end());
    }
    model.SaveState = DocState::Saved;
    model.ProgramSaveState = DocState::Saved;
    model.currentSection = -1;
    model.currentProgram = -1;
}

// A new document with the colours of the theme file at path, which stays as it is.
OpenResult StartFromTheme(ProjectModel& model, IniReader& reader, const std::string& path,
                          std::vector<Message>& messages)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        messages.push_back({ MessageCode::ThemeUnreadable, { path } });
        return OpenResult::ThemeUnreadable;
    }
    ProjectModel fresh = MakeStartupModel(model.ProgramFolder);
    fresh.UiLanguage = model.UiLanguage;
    ApplyTheme(fresh, LoadThemeFile(path));
    fresh.SaveState = DocState::NoSave;
    fresh.currentSection = -1;
    fresh.currentProgram = -1;
    model = std::move(fresh);
    reader.Clear();
    reader.SetPath(model.CurrentFile);
    return OpenResult::ThemeApplied;
}

// Reads the document's file anew the way it was first read.
void ReadAgain(ProjectModel& model, IniReader& reader, std::vector<Message>& messages)
{
    const std::string projectPath = model.ProjectPath;
    const std::string file = model.CurrentFile;
    if (model.documentFile == DocumentFile::LegacyConfig)
        OpenLegacyDocument(model, reader, file, messages);
    else
        OpenConfig(model, reader, file, messages);
    model.ProjectPath = projectPath;
}

// A UTF-16 file reads as no keys: opening it would show an empty menu that Save then writes over the file. It is
// refused with one message, and the document stays as it was.
bool RefusedAsUtf16(const std::string& path, std::vector<Message>& messages)
{
    std::string head;
    std::uint64_t size = 0;
    if (!ReadFileHead(path, 2, head, size) || Utf16Of(head) == TextForm::Utf16::No)
        return false;
    messages.push_back({ MessageCode::Utf16File, { path } });
    return true;
}

void ApplyUnappliedFields(const ProjectModel& model, const std::function<void()>& apply)
{
    if (model.ProgramSaveState == DocState::NoSave && apply)
        apply();
}

bool Write(ProjectModel& model, IniReader& reader, WriteOrder order)
{
    // On success this call has already set SaveState and diskStamp, so only the kind is left to
    // change. From then on a reload of a formerly old-format document goes through OpenDocument.
    if (!WriteConfigFile(model, reader, order))
        return false;
    // The file now holds the current format, whatever it was read from.
    model.documentFile = DocumentFile::Config;
    return true;
}

} // namespace

void StartDocument(ProjectModel& model, IniReader& reader, const std::string& programFolder)
{
    model = MakeStartupModel(programFolder);
    reader.SetPath(model.CurrentFile);
}

FileStamp StampOf(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return {};
    return StampOfText(bytes);
}

bool ChangedOnDisk(const ProjectModel& model)
{
    // Stamps are made from the file's bytes, so a file rewritten with identical content does not
    // count as changed.
    const FileStamp now = StampOf(model.CurrentFile);
    return now.exists && now != model.diskStamp;
}

SaveResult SaveDocument(ProjectModel& model, IniReader& reader, const SaveSteps& steps, std::vector<Message>& messages)
{
    if (model.documentFile == DocumentFile::Unnamed) {
        const std::optional<std::string> chosen = steps.chooseFile ? steps.chooseFile() : std::nullopt;
        return SaveDocumentAs(model, reader, chosen, messages, steps.applyProgramSettings);
    }
    if (ChangedOnDisk(model)) {
        switch (steps.askChangedOnDisk ? steps.askChangedOnDisk() : DiskChangeAnswer::Keep) {
        case DiskChangeAnswer::Keep:
            return SaveResult::Cancelled;
        case DiskChangeAnswer::Reload:
            ReadAgain(model, reader, messages);
            return SaveResult::Reloaded;
        case DiskChangeAnswer::SaveAnyway:
            break;
        }
    }
    ApplyUnappliedFields(model, steps.applyProgramSettings);
    reader.SetPath(model.CurrentFile);
    if (Write(model, reader, WriteOrder::Save))
        return SaveResult::Written;
    messages.push_back({ MessageCode::WriteFailed, { model.CurrentFile } });
    return SaveResult::Failed;
}

SaveResult SaveDocumentAs(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                          std::vector<Message>& messages, const std::function<void()>& applyProgramSettings)
{
    if (!chosen)
        return SaveResult::Cancelled;
    ApplyUnappliedFields(model, applyProgramSettings);
    const std::string previousTarget = reader.Path();
    reader.SetPath(*chosen);
    if (!Write(model, reader, WriteOrder::SaveAs)) {
        reader.SetPath(previousTarget);
        messages.push_back({ MessageCode::WriteFailed, { *chosen } });
        return SaveResult::Failed;
    }
    model.CurrentFile = *chosen;
    return SaveResult::Written;
}

std::string SaveAsFolder(const ProjectModel& model)
{
    if (model.documentFile == DocumentFile::Unnamed)
        return model.ProjectPath;
    return FolderOf(model.CurrentFile);
}

bool HasUnsavedChanges(const ProjectModel& model)
{
    return model.SaveState == DocState::NoSave || model.ProgramSaveState == DocState::NoSave;
}

AfterPrompt AskSaveChanges(ProjectModel& model, PromptPurpose purpose, const SavePromptSteps& steps)
{
    if (!HasUnsavedChanges(model))
        return AfterPrompt::GoOn;
    switch (steps.ask()) {
    case SaveAnswer::Yes: {
        if (model.ProgramSaveState == DocState::NoSave && steps.applyProgramSettings)
            steps.applyProgramSettings();
        const SaveResult saved = steps.save();
        if (saved == SaveResult::Written || saved == SaveResult::Reloaded || purpose == PromptPurpose::KeepsDocument)
            return AfterPrompt::GoOn;
        return AfterPrompt::Stop;
    }
    case SaveAnswer::No:
        return AfterPrompt::GoOn;
    case SaveAnswer::Cancel:
        break;
    }
    return AfterPrompt::Stop;
}

OpenResult OpenDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                        std::vector<Message>& messages)
{
    if (!chosen)
        return OpenResult::Cancelled;
    if (IsThemeFileName(*chosen))
        return StartFromTheme(model, reader, *chosen, messages);
    if (RefusedAsUtf16(*chosen, messages))
        return OpenResult::Refused;
    OpenConfig(model, reader, *chosen, messages);
    return OpenResult::Opened;
}

OpenResult OpenLegacyDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                              std::vector<Message>& messages)
{
    if (!chosen)
        return OpenResult::Cancelled;
    if (IsThemeFileName(*chosen))
        return StartFromTheme(model, reader, *chosen, messages);
    if (RefusedAsUtf16(*chosen, messages))
        return OpenResult::Refused;
    NameDocument(model, reader, *chosen, DocumentFile::LegacyConfig);
    if (reader.Load()) {
        model.fileForm = reader.Form();
        model.textsHeldAsUtf8 = false;
        std::vector<Message> read = ImportLegacyConfig(model, reader);
        messages.insert(messages.end(), read.begin(), read.end());
    }
    model.SaveState = DocState::Saved;
    model.ProgramSaveState = DocState::Saved;
    model.currentSection = -1;
    model.currentProgram = -1;
    return OpenResult::Opened;
}
