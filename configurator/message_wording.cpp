/*
 * Turns a message code and its arguments into the words, buttons and icon of a message box, and
 * shows that box. Of picks them by a switch over the code; Show hands them to the prompts service
 * and returns the user's answer. Translated texts are looked up anew on each call, so a change of
 * language takes effect with the next message. Context and source text together are the lookup
 * key: altering a letter of either, even a misspelt one, needs the same change in the catalogue,
 * or the English text is shown.
 */
#include "configurator/message_wording.h"

#include <QCoreApplication>

namespace message_wording {

// The braces fill Wording in member order: text, caption, buttons, icon. A case that gives only
// the first two keeps the defaults, one Ok button and no icon.
Wording Of(const Message& message)
{
    // Calling front() on an empty vector is undefined, so a message without arguments gets an
    // empty text here.
    const QString arg = message.args.empty() ? QString() : QString::fromStdString(message.args.front());
    switch (message.code) {
    case MessageCode::TooManyPrograms:
        return { QStringLiteral("Amount of programs in section > 100\nAmount of programs set to 100"),
                 QStringLiteral("Oops!") };
    case MessageCode::TooManySections:
        return { QStringLiteral("Amount of sections > 100\nAmount of sections set to 100"), QStringLiteral("Oops!") };
    // The context is a plain string, not tied to the namespace, so it has to stay as it is if the
    // namespace is renamed.
    case MessageCode::AddSectionNoName:
        return { QCoreApplication::translate("message_wording", "Please enter name of new section first!"),
                 QCoreApplication::translate("message_wording", "Oops!") };
    case MessageCode::AddProgramNoName:
        return { QCoreApplication::translate("message_wording", "Please enter name of new programm first!"),
                 QCoreApplication::translate("message_wording", "Oops!") };
    case MessageCode::RenameSectionNoName:
        return { QCoreApplication::translate("message_wording", "Please enter new section name!"),
                 QCoreApplication::translate("message_wording", "Oops!") };
    case MessageCode::RenameProgramNoName:
        return { QCoreApplication::translate("message_wording", "Please enter new program name!"),
                 QCoreApplication::translate("message_wording", "Oops!") };
    case MessageCode::SectionLimit:
        return { QCoreApplication::translate("message_wording",
                                             "Can not add section: a menu holds at most 100 sections."),
                 QCoreApplication::translate("message_wording", "Oops!") };
    case MessageCode::ProgramLimit:
        return { QCoreApplication::translate("message_wording",
                                             "Can not add program: a section holds at most 100 programs."),
                 QCoreApplication::translate("message_wording", "Oops!") };
    case MessageCode::AskSaveChanges:
        // The caption's Cyrillic letters are part of its key: retyped in Latin it looks the same
        // but is a different key.
        return { QCoreApplication::translate("message_wording", "Fail is modified. Save it?"),
                 QCoreApplication::translate("message_wording", "Ехit"), platform::Prompts::Buttons::YesNoCancel };
    case MessageCode::WriteFailed:
        // The path is put in after the lookup, so one catalogue entry serves every path: with
        // "menu.ini" the text begins: Can not write file "menu.ini".
        return { QCoreApplication::translate("message_wording", "Can not write file \"%1\". The file was not changed.")
                     .arg(arg),
                 QCoreApplication::translate("message_wording", "Error"), platform::Prompts::Buttons::Ok,
                 platform::Prompts::Icon::Warning };
    case MessageCode::Utf16File:
        // The adjacent literals form a single key. They may be split elsewhere, but the spaces at
        // their ends have to stay.
        return { QCoreApplication::translate("message_wording",
                                             "The file \"%1\" is saved as UTF-16 (\"Unicode\"), of which neither the "
                                             "editor nor the menu can read a key. It was not opened.\n\nSave it as "
                                             "ANSI or UTF-8 (in Notepad: Save As, Encoding) and open it again.")
                     .arg(arg),
                 QCoreApplication::translate("message_wording", "Error"), platform::Prompts::Buttons::Ok,
                 platform::Prompts::Icon::Warning };
    case MessageCode::ThemeUnreadable:
        return { QCoreApplication::translate("message_wording",
                                             "The theme file \"%1\" is missing or cannot be read. Nothing was opened.")
                     .arg(arg),
                 QCoreApplication::translate("message_wording", "Error"), platform::Prompts::Buttons::Ok,
                 platform::Prompts::Icon::Warning };
    case MessageCode::MaxChars:
        // The field checks keep the context "dialog_validation", under which their translations
        // are filed. An argument of "50" gives "Please enter no more than 50 characters."
        return { QCoreApplication::translate("dialog_validation", "Please enter no more than %1 characters.").arg(arg),
                 QCoreApplication::applicationName(), platform::Prompts::Buttons::Ok,
                 platform::Prompts::Icon::Warning };
    case MessageCode::NotAnInteger:
        return { QCoreApplication::translate("dialog_validation", "Please enter an integer."),
                 QCoreApplication::applicationName(), platform::Prompts::Buttons::Ok,
                 platform::Prompts::Icon::Warning };
    case MessageCode::IntegerRange:
        // Arguments "1" and "100" give "between 1 and 100"; a missing second one leaves its place
        // empty.
        return { QCoreApplication::translate("dialog_validation", "Please enter an integer between %1 and %2.")
                     .arg(arg, message.args.size() > 1 ? QString::fromStdString(message.args[1]) : QString()),
                 QCoreApplication::applicationName(), platform::Prompts::Buttons::Ok,
                 platform::Prompts::Icon::Warning };
    case MessageCode::WindowSizeFormat:
        // Each of the three size messages is a whole sentence with its own key, not one pattern
        // filled with a name, so each needs its own translation.
        return { QCoreApplication::translate("CPrimarySettingsDlg",
                                             "Window XY size format false !\nTrue is: xxxx,xxxx"),
                 QCoreApplication::translate("CPrimarySettingsDlg", "Error") };
    case MessageCode::WelcomeSizeFormat:
        return { QCoreApplication::translate("CPrimarySettingsDlg",
                                             "Welcome XY size format false !\nTrue is: xxxx,xxxx"),
                 QCoreApplication::translate("CPrimarySettingsDlg", "Error") };
    case MessageCode::ButtonsSizeFormat:
        return { QCoreApplication::translate("CPrimarySettingsDlg",
                                             "Buttons XY size format false !\nTrue is: xxxx,xxxx"),
                 QCoreApplication::translate("CPrimarySettingsDlg", "Error") };
    case MessageCode::PicturesNoProjectFolder:
        return { QStringLiteral("Please enter directory for current project first."), QStringLiteral("Oops!") };
    case MessageCode::MusicNoProjectFolder:
        return { QStringLiteral("Please enter directory for current proect first."), QStringLiteral("Oops!") };
    case MessageCode::FileOutsideProject:
        // Both names go into one arg call, which fills the markers in a single pass. With two
        // chained calls, a file named "a%2.png" would have the folder put into its name. The
        // caption is a plain literal and is not translated.
        return { QCoreApplication::translate(
                     "dialog_validation",
                     "The file \"%1\" is not inside the project folder \"%2\".\nPlease choose a file inside it.")
                     .arg(arg, message.args.size() > 1 ? QString::fromStdString(message.args[1]) : QString()),
                 QStringLiteral("Oops!") };
    }
    // Reached when the code matches no case: an empty text and caption with one Ok button. Without
    // a default label, a compiler can warn about a code added without a case.
    return {};
}

// The answer carries a choice just for AskSaveChanges, the one case with more than an Ok button.
platform::Prompts::Answer Show(platform::Prompts& prompts, QWidget* parent, const Message& message)
{
    const Wording wording = Of(message);
    return prompts.Message(parent, wording.text, wording.caption, wording.buttons, wording.icon);
}

} // namespace message_wording
