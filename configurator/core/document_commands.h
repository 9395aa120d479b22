#pragma once

// The file commands of the editor, decided without windows. The window shows the dialogs and message boxes and
// hands the outcome in; these functions keep CurrentFile, the save target (the reader's path), SaveState and
// ProgramSaveState consistent.
//
// Save target: Save writes to reader.Path(). Save As writes to the chosen file and then points the save target
// back at CurrentFile, unless the document is still the never-opened "unnamed.ini" (then the chosen file stays
// the target). Open and Open old config make the chosen file both CurrentFile and the save target.

#include "common/core/ini_reader.h"
#include "configurator/core/config_writer.h"
#include "configurator/core/messages.h"
#include "configurator/core/project_model.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class SaveResult {
    Written,
    Cancelled, // the file dialog was cancelled: nothing written, nothing changed
    Failed, // the file could not be written: the old file is untouched, SaveState unchanged
};

// Save: writes to reader.Path() in Save order. Written: SaveState = Saved. Failed: a WriteFailed message.
SaveResult SaveDocument(ProjectModel& model, IniReader& reader, std::vector<Message>& messages);

// Save As with the file the dialog returned (nullopt when it was cancelled), in Save As order. CurrentFile and
// the window title never change. Failed keeps the previous save target and adds a WriteFailed message.
SaveResult SaveDocumentAs(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                          std::vector<Message>& messages);

// The answer to the AskSaveChanges box.
enum class SaveAnswer { Yes, No, Cancel };

// What the caller of AskSaveChanges does next.
enum class AfterPrompt { GoOn, Stop };

// Exit, New, Open and Open old config drop the document; the test run keeps it.
enum class PromptPurpose { DropsDocument, KeepsDocument };

// The window's parts of the prompt.
struct SavePromptSteps
{
    std::function<SaveAnswer()> ask; // shows the AskSaveChanges box
    std::function<void()> applyProgramSettings; // copies the current-program fields into the model
    std::function<SaveResult()> saveAs; // runs Save As, dialog included
};

// The unsaved-changes prompt. SaveState Saved: GoOn without asking. Yes: applies the current program's fields
// when ProgramSaveState is NoSave, runs Save As; GoOn when it wrote the file, and also when it did not but the
// caller keeps the document; Stop when a cancelled or failed Save As would let the caller drop the changes.
// No: both states Saved, GoOn. Cancel: Stop.
AfterPrompt AskSaveChanges(ProjectModel& model, PromptPurpose purpose, const SavePromptSteps& steps);

// Open with the file the dialog returned; nullopt (Cancel) ends the command and changes nothing (false).
// Otherwise: CurrentFile, the save target and ProjectPath (the file's folder) name the file; the reader is
// emptied and loaded, so no key of an earlier file leaks in; ReadConfigFile runs when the file could be read
// (a missing file reads nothing and keeps the model, so Save then creates it); both states become Saved and no
// section or program is selected. Messages of the reading are appended. True when the command ran.
bool OpenDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                  std::vector<Message>& messages);

// Open old config: like OpenDocument, through ImportLegacyConfig, but ProjectPath, SaveState and
// ProgramSaveState stay as they were.
bool OpenLegacyDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                        std::vector<Message>& messages);
