#pragma once

// Edit helpers shared by the settings dialogs: typing limits of the edits, their widths, and the choice of a file
// inside the project folder. What a field takes and the checks of OK are the core forms' (core/form_fields.h).

#include "configurator/core/form_fields.h"
#include "platform/services.h"

#include <QString>
#include <cstddef>
#include <optional>

class QLineEdit;
class QWidget;

namespace dialog_validation {

// The characters an edit takes (FieldKind of the core forms).
using EditKind = FieldKind;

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

// A file chosen inside the project folder: its full native path and its path relative to the folder in the
// stored form (backslashes, whatever the platform: "pics\start.jpg").
struct ProjectFile
{
    QString fullPath;
    QString stored;
};

// Asks for a file inside projectPath (the model's ProjectPath), starting the file dialog there with the filter
// "All files". A refusal (the form's BrowseRefusal of a project without a folder) is shown instead and nothing is
// asked. A file outside the folder has no relative path: the author is told so (FileOutsideProject) and nothing
// is chosen. nullopt when nothing was chosen.
std::optional<ProjectFile> ChooseProjectFile(platform::Prompts& prompts, QWidget* dialog, const QString& projectPath,
                                             const std::optional<Message>& refusal);

} // namespace dialog_validation
