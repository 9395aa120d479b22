#pragma once

// What the core asks the editor to tell the user: a code plus arguments. The core has no windows and no
// translations; the window side words each code (configurator/message_wording.h).
//
// Arguments: TooManyPrograms the section number; TooManySections the count as the file writes it; WriteFailed,
// Utf16File and ThemeUnreadable the path of the file; MaxChars the most characters a field takes; IntegerRange the
// lowest and the highest number. The others take none.
//
// MaxChars, NotAnInteger and IntegerRange are the settings forms' field checks; WindowSizeFormat,
// WelcomeSizeFormat and ButtonsSizeFormat the primary settings' size fields that are not nine characters long.
// PicturesNoProjectFolder and MusicNoProjectFolder refuse a browse for a file before the project has a folder;
// FileOutsideProject (the file chosen, the project folder) refuses a file the shell could not find.

#include <string>
#include <vector>

enum class MessageCode {
    TooManyPrograms,
    TooManySections,
    AddSectionNoName,
    AddProgramNoName,
    RenameSectionNoName,
    RenameProgramNoName,
    SectionLimit,
    ProgramLimit,
    AskSaveChanges,
    WriteFailed,
    Utf16File, // a file chosen for Open is UTF-16, which reads as no keys: it is not opened
    ThemeUnreadable,
    MaxChars,
    NotAnInteger,
    IntegerRange,
    WindowSizeFormat,
    WelcomeSizeFormat,
    ButtonsSizeFormat,
    PicturesNoProjectFolder,
    MusicNoProjectFolder,
    FileOutsideProject,
};

struct Message
{
    MessageCode code;
    std::vector<std::string> args;
    bool operator==(const Message&) const = default;
};
