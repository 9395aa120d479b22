#pragma once

// What the main window tells screen readers and the keyboard beyond what Qt derives by itself.

#include <QString>
#include <string>
#include <vector>

class QListWidget;
class QWidget;

namespace shell_access {

// The name of an action button whose caption a reader cannot speak: what the button's action letter does
// ("S" "Run", "O" "Open folder", "T" "Show text", "P" "Show picture"), else "Button <slot + 1>".
QString ActionName(const std::string& action, int slot);

// Appends a row showing text (decoded). A row that shows the non-empty separator text reads "Separator", not
// a run of dashes.
void AddListRow(QListWidget* list, const std::string& text, const std::string& separator);

// The widgets sorted by where they stand: top to bottom, then left to right; widgets at the same place keep
// their order.
std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets);

} // namespace shell_access
