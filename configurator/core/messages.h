#pragma once

// What the core asks the editor to tell the user: a code plus arguments. The core has no windows and no
// translations; the window side words each code (configurator/message_wording.h).
//
// Arguments: TooManyPrograms the section number; TooManySections the count as the file writes it; WriteFailed,
// Utf16File and ThemeUnreadable the path of the file. The others take none.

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
};

struct Message
{
    MessageCode code;
    std::vector<std::string> args;
    bool operator==(const Message&) const = default;
};
