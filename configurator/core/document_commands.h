#pragma once

// The file commands of the editor, decided without windows. The window shows the dialogs and message boxes and
// hands the outcome in; these functions keep CurrentFile, the save target (the reader's path), the document's
// file kind, its disk stamp, SaveState and ProgramSaveState consistent.
//
// The document's file is CurrentFile, and it is always the save target: Open, Open old config and Save As make
// the chosen file the document's file (the window title follows), except a colour theme, which Open takes as the
// colours of a new document. A document that was never given a name (the
// start-up "unnamed.ini" beside the tool) is saved through Save As, never into the tool's folder.
//
// Changes by other programs: the document remembers its file as it last read or wrote it (FileStamp). Save into
// a file that another program changed or created since asks first: reload it, keep it (nothing is written), or
// save anyway.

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
    Cancelled, // the file dialog was cancelled, or the author kept a file changed on disk: nothing written
    Failed, // the file could not be written: the old file is untouched, SaveState unchanged
    Reloaded, // the author took the file as another program left it: the document was read from it anew
};

// The answer to "the file was changed by another program".
enum class DiskChangeAnswer { Reload, SaveAnyway, Keep };

// The window's parts of Save.
struct SaveSteps
{
    // The Save As dialog, for a document that was never named; nullopt when it was cancelled.
    std::function<std::optional<std::string>()> chooseFile;
    // Asks what to do with a file another program changed; an empty step keeps the file.
    std::function<DiskChangeAnswer()> askChangedOnDisk;
    // Copies the current program's edit fields into the model (ApplyProgramSettings); run before writing while
    // ProgramSaveState is NoSave, so the file holds what the preview shows.
    std::function<void()> applyProgramSettings;
};

// The start-up document of a tool running from programFolder (with its trailing separator): the start-up model
// (MakeStartupModel), its never-named file as the save target too.
void StartDocument(ProjectModel& model, IniReader& reader, const std::string& programFolder);

// What the file at path holds now (exists false when there is no regular file there).
FileStamp StampOf(const std::string& path);

// True when CurrentFile differs from what this document last read from it or wrote to it: changed, or created
// since by another program. A file that is gone counts as unchanged, since writing it loses nothing.
bool ChangedOnDisk(const ProjectModel& model);

// True while something of the document is in no file: SaveState NoSave, or the current program's edit fields
// hold text not applied to the model (ProgramSaveState NoSave), which Save would write.
bool HasUnsavedChanges(const ProjectModel& model);

// Save: a never-named document goes through Save As (steps.chooseFile). Otherwise, when the file changed on
// disk, steps.askChangedOnDisk decides: Keep writes nothing (Cancelled), Reload reads the file anew as the
// document was read (Reloaded; ProjectPath stays), SaveAnyway goes on. Then applies unapplied program fields
// (steps.applyProgramSettings) and writes CurrentFile in Save order. Written: SaveState = Saved. Failed: a
// WriteFailed message.
SaveResult SaveDocument(ProjectModel& model, IniReader& reader, const SaveSteps& steps, std::vector<Message>& messages);

// Save As with the file the dialog returned (nullopt when it was cancelled), in Save As order; unapplied program
// fields are applied first (applyProgramSettings) unless it was cancelled. Written: the chosen file becomes the
// document's file (CurrentFile, save target), SaveState = Saved. Failed keeps the previous file and adds a
// WriteFailed message.
SaveResult SaveDocumentAs(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                          std::vector<Message>& messages, const std::function<void()>& applyProgramSettings = {});

// Where the Save As dialog opens: the project folder for a document never named (its start-up name lies in the
// tool's folder, where no disc belongs), else the folder of the document's file. Empty: the dialog's own choice.
std::string SaveAsFolder(const ProjectModel& model);

// The answer to the AskSaveChanges box.
enum class SaveAnswer { Yes, No, Cancel };

// What the caller of AskSaveChanges does next.
enum class AfterPrompt { GoOn, Stop };

// Exit, New, Open and Open old config drop the document; the test run and Publish keep it.
enum class PromptPurpose { DropsDocument, KeepsDocument };

// The window's parts of the prompt.
struct SavePromptSteps
{
    std::function<SaveAnswer()> ask; // shows the AskSaveChanges box
    std::function<void()> applyProgramSettings; // copies the current-program fields into the model
    std::function<SaveResult()> save; // runs Save (Save As, dialog included, for a never-named document)
};

// The unsaved-changes prompt. Nothing unsaved (HasUnsavedChanges false): GoOn without asking. Yes: applies the current
// program's fields when ProgramSaveState is NoSave, runs Save; GoOn when it wrote or reloaded the file, and also when
// it did not but the caller keeps the document; Stop when a cancelled or failed Save would let the caller drop the
// changes. No: GoOn, with both states left as they are: the changes are dropped only when the caller really drops the
// document (a cancelled Open keeps them, and so does the test run). Cancel: Stop.
AfterPrompt AskSaveChanges(ProjectModel& model, PromptPurpose purpose, const SavePromptSteps& steps);

// What Open made of the file it was given.
enum class OpenResult {
    Cancelled, // no file: nothing changed
    Opened, // the file is the document's file now
    ThemeApplied, // a theme file: a new document with its colours, bound to no file
    ThemeUnreadable, // a theme file that could not be read: nothing changed, a ThemeUnreadable message
    Refused, // a file the editor does not open (UTF-16): nothing changed, a message says why
};

// True when Open left the document as it was.
inline bool LeftAsItWas(OpenResult result)
{
    return result == OpenResult::Cancelled || result == OpenResult::ThemeUnreadable || result == OpenResult::Refused;
}

// Open with the file the dialog (or the command line) gave; nullopt (Cancel) ends the command and changes nothing.
// A configuration: CurrentFile, the save target and ProjectPath (the file's folder) name the file; the reader is
// emptied and loaded, so no key of an earlier file leaks in; ReadConfigFile runs when the file could be read
// (a missing file reads nothing and keeps the model, so Save then creates it); both states become Saved and no
// section or program is selected. Messages of the reading are appended. A UTF-16 file is not opened (Refused, with
// a Utf16File message): it reads as no keys, and Save would write an empty menu over it.
// A theme file (IsThemeFileName) is never the document's file, since saving a whole configuration into it would
// bury the theme: the document becomes a new one, as at start-up (ProgramFolder and UiLanguage stay, the reader is
// emptied), with the theme's colours (LoadThemeFile) and SaveState NoSave, so that leaving it asks to save it
// under a name of its own. The theme file is only read.
OpenResult OpenDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                        std::vector<Message>& messages);

// Open old config: like OpenDocument, through ImportLegacyConfig, but ProjectPath stays as it was. A theme file is
// taken as OpenDocument takes it.
OpenResult OpenLegacyDocument(ProjectModel& model, IniReader& reader, const std::optional<std::string>& chosen,
                              std::vector<Message>& messages);
