#pragma once

// What the main window tells screen readers beyond what Qt derives by itself, in the window's language.

#include "shell/core/shell_view.h"

#include <QString>
#include <string>

class QListWidget;

namespace shell_access {

// The window's words for the session's phrases (the action names readers hear, the missing-folder message).
QString Word(shell::Phrase phrase, const QString& argument);

// Appends a row showing text. A row that shows the non-empty separator text reads "Separator", not a run of dashes.
void AddListRow(QListWidget* list, const QString& text, const QString& separator);

} // namespace shell_access
