#pragma once

// What the core asks the editor to tell the user: a code plus arguments. The core has no windows and no
// translations; the window side words each code. Texts are given exactly, typos included; \n is a line break.
//
// | Code                 | Caption        | English text / Russian text                                       | Buttons
// |
// |----------------------|----------------|-------------------------------------------------------------------|---------|
// | TooManyPrograms      | "Oops!"        | "Amount of programs in section > 100\nAmount of programs set to    | OK |
// |                      |                | 100" (same text in both languages); args[0] = section number      | | |
// TooManySections      | "Oops!"        | "Amount of sections > 100\nAmount of sections set to 100" (same    | OK | |
// |                | text in both languages); args[0] = the number the file gave       |         | | AddSectionNoName
// | "Oops!"        | "Please enter name of new section first!" /                       | OK      | | |                |
// "Введите пожалуйста название нового раздела!"                     |         | | AddProgramNoName     | "Oops!" |
// "Please enter name of new programm first!" /                      | OK      | |                      | | "Введите
// пожалуйста название новой программы!"                    |         | | RenameSectionNoName  | "Oops!"        |
// "Please enter new section name!" /                                | OK      | |                      | | "Введите
// пожалуйста новое название раздела!"                      |         | | RenameProgramNoName  | "Oops!"        |
// "Please enter new program name!" /                                | OK      | |                      | | "Введите
// пожалуйста новое название программы!"                    |         | | SectionLimit         | "Oops!"        | "Can
// not add section: a menu holds at most 100 sections." /       | OK      | |                      |                |
// "Нельзя добавить раздел: в меню может быть не больше 100 разделов."|         | | ProgramLimit         | "Oops!" |
// "Can not add program: a section holds at most 100 programs." /    | OK      | |                      | | "Нельзя
// добавить программу: в разделе может быть не больше 100     |         | |                      |                |
// программ."                                                        |         | | AskSaveChanges       | "Ехit" (E, x
// | "Fail is modified. Save it?" / "Файл был изменен. Сохранить?";    | Yes, No,| |                      | are
// Cyrillic)  | Russian caption "Выход"; no icon                                  | Cancel  | |                      | /
// "Выход"      |                                                                   |         | | WriteFailed          |
// "Error" /      | "Can not write file \"%1\". The file was not changed." /          | OK      | | | "Ошибка"       |
// "Не удалось записать файл \"%1\". Файл не изменен."; args[0] =    |         | |                      | | the path | |
//
// The English caption of AskSaveChanges starts with the Cyrillic capital Е (U+0415) and small х (U+0445).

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
};

struct Message
{
    MessageCode code;
    std::vector<std::string> args;
    bool operator==(const Message&) const = default;
};
