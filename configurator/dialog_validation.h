#pragma once

// Field helpers shared by the settings dialogs: typing limits of the edits, the standard validation messages
// shown when a field is read, and the move of 8-bit model texts into edits and back.
//
// The messages follow the installed translator; their caption is the application's name, as for every
// message of the framework itself.

#include "platform/services.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace dialog_validation {

// Digits: 0..9 only. Notation: digits and the commas of a notation such as "0640,0425", so a comma deleted by
// mistake can be typed again.
enum class EditKind { Text, Digits, Notation };

// Limits what can be typed or pasted into edit: at most maxLength characters (0 = no limit) and, for Digits and
// Notation, no new character outside their set. Like a limited edit of the platform, it refuses input rather
// than cutting text: a value set from the model that is already longer, or that holds other characters, is shown
// whole and can still be shortened; reading the field reports it. Nothing is shown while typing: an emptied
// field is reported when the dialog reads its fields (OK).
void LimitEdit(QLineEdit* edit, int maxLength, EditKind kind);

// Refuses, at edit, typing or pasting that makes the value longer than maxBytes bytes as it is written
// (text_codec::Encode), and says at the field how long it may be (WrittenLengthMessage). A longer value set from
// the model is shown whole and can be shortened. For the texts whose line in the file would pass the reader's line
// limit (MaxValueBytes of common/core/line_limit.h); the edit must have no other validator.
void LimitWrittenLength(QLineEdit* edit, std::size_t maxBytes);
// "This text may be at most %1 characters long ..."
QString WrittenLengthMessage(std::size_t maxBytes);
// True when text, as written, is longer than maxBytes bytes.
bool WrittenLonger(const QString& text, std::size_t maxBytes);
// Tells the author at widget, as a tip below it, how long its text may be.
void ShowLengthTip(QWidget* widget, std::size_t maxBytes);

// Limits edit to digits whose number is at most highest: a keystroke that would make it larger is refused, so
// the field never holds a number out of range. An empty field is left for OK to report.
void LimitNumber(QLineEdit* edit, int highest);

// Makes edit at least wide enough to show widest whole in its own font, frame and margins included (and lifts a
// smaller maximum width), so a layout never squeezes a field below what it is meant to show.
void ReserveWidth(QLineEdit* edit, const QString& widest);

// Sets the text of an edit from code. Use it for every limited edit: the limit applies to what the author types,
// never to what the dialog shows.
void ShowText(QLineEdit* edit, const QString& text);

// "Please enter no more than %1 characters." with maxLength in place of %1.
QString MaxCharsMessage(int maxLength);
// "Please enter an integer."
QString IntegerMessage();
// "Please enter an integer between %1 and %2."
QString IntegerRangeMessage(int lowest, int highest);

// Shows text as a validation message of dialog (OK button), then puts the focus on edit with its text selected,
// so the author lands on the field to mend.
void ShowValidationMessage(platform::Prompts& prompts, QWidget* dialog, QLineEdit* edit, const QString& text);

// Reads edit as a text of at most maxLength characters: true when it fits, otherwise the message and false.
bool CheckMaxChars(platform::Prompts& prompts, QWidget* dialog, QLineEdit* edit, int maxLength);

// The integer in text the way the framework reads a number field: optional blanks, an optional sign, digits,
// optional blanks, and nothing else. nullopt for anything else (an empty text included) or a value that does not
// fit an int.
std::optional<int> ParseInteger(const QString& text);

// Reads edit as an integer from lowest to highest. On failure shows "Please enter an integer." or the range
// message and returns nullopt; the edit keeps what was typed.
std::optional<int> ReadInteger(platform::Prompts& prompts, QWidget* dialog, QLineEdit* edit, int lowest, int highest);

// A file chosen inside the project folder: its full native path and its path relative to the folder in the
// stored form (backslashes, whatever the platform: "pics\start.jpg").
struct ProjectFile
{
    QString fullPath;
    QString stored;
};

// Asks for a file inside projectPath (the model's ProjectPath), starting the file dialog there with the filter
// "All files". With an empty projectPath it shows emptyProjectMessage (caption "Oops!") and asks nothing. A file
// outside the folder has no relative path: the author is told so and nothing is chosen. nullopt when nothing
// was chosen.
std::optional<ProjectFile> ChooseProjectFile(platform::Prompts& prompts, QWidget* dialog, const QString& projectPath,
                                             const QString& emptyProjectMessage);

// An 8-bit model text as the edits show it.
QString ToUi(const std::string& bytes);
// Stores text into target unless target already reads as text, so a value the author left alone keeps its bytes
// exactly (a UTF-8 value is not re-encoded as Windows-1251 just because the dialog was opened).
void StoreText(std::string& target, const QString& text);

} // namespace dialog_validation
