#pragma once

#include <QStringList>

class QWidget;

// Test-only: every text of a window measured against the control that shows it.
//
// For each control shown inside root (labels, push and icon buttons, check and radio boxes, group box titles,
// line edits and non-editable combo boxes), the text is measured with the control's own font and compared with
// the room the style gives it: a label's contents rectangle (word-wrapped labels by the height their lines take and
// by their longest word), a button's or check box's contents, a group box's label area, an edit's text area. The
// result names each text that does not fit, with what it needs and what it has; an empty list means nothing is
// cut. Lay the window out first (show it).
namespace text_fit {

QStringList Cuts(QWidget* root);

} // namespace text_fit
