#pragma once

// The words of the core's message codes (configurator/core/messages.h), in the interface language of the moment:
// text, caption, buttons and icon of the message box each one is shown in. Texts are exact, typos included.
//
//   TooManyPrograms      "Amount of programs in section > 100\nAmount of programs set to 100", "Oops!" (one text in
//                        both languages)
//   TooManySections      "Amount of sections > 100\nAmount of sections set to 100", "Oops!" (one text)
//   AddSectionNoName     "Please enter name of new section first!", "Oops!"
//   AddProgramNoName     "Please enter name of new programm first!", "Oops!"
//   RenameSectionNoName  "Please enter new section name!", "Oops!"
//   RenameProgramNoName  "Please enter new program name!", "Oops!"
//   SectionLimit         "Can not add section: a menu holds at most 100 sections.", "Oops!"
//   ProgramLimit         "Can not add program: a section holds at most 100 programs.", "Oops!"
//   AskSaveChanges       "Fail is modified. Save it?", "Ехit" (its E and x are the Cyrillic capital Е and small х),
//                        Russian "Выход"; Yes, No and Cancel
//   WriteFailed          "Can not write file \"<path>\". The file was not changed.", "Error"; a warning
//   MaxChars             "Please enter no more than <n> characters."; the application's name; a warning
//   NotAnInteger         "Please enter an integer."; the application's name; a warning
//   IntegerRange         "Please enter an integer between <lowest> and <highest>."; the application's name; a warning
//   WindowSizeFormat     "Window XY size format false !\nTrue is: xxxx,xxxx", "Error" (WelcomeSizeFormat and
//                        ButtonsSizeFormat the same with "Welcome" and "Buttons")
//   PicturesNoProjectFolder  "Please enter directory for current project first.", "Oops!" (one text in both
//                        languages); MusicNoProjectFolder the same with "proect"
//   FileOutsideProject   "The file \"<file>\" is not inside the project folder \"<folder>\".\nPlease choose a file
//                        inside it.", "Oops!"
// Every box but AskSaveChanges has one OK button; only WriteFailed and the field checks have an icon. The field
// checks are worded with the dialogs' catalogue (dialogs_ru.ts).

#include "configurator/core/messages.h"
#include "platform/services.h"

#include <QString>

namespace message_wording {

struct Wording
{
    QString text;
    QString caption;
    platform::Prompts::Buttons buttons = platform::Prompts::Buttons::Ok;
    platform::Prompts::Icon icon = platform::Prompts::Icon::None;
};

Wording Of(const Message& message);

// Shows the message through prompts, owned by parent; the answer of its box.
platform::Prompts::Answer Show(platform::Prompts& prompts, QWidget* parent, const Message& message);

} // namespace message_wording
