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

// Settles a freshly filled or cleared list on "no current row". Qt's item views make the first row current when
// a list without a current row takes the keyboard focus; the shell would take that for a pick, listing a
// section's programs or showing a program's comments when the user only tabbed in. Afterwards the first arrow
// key picks the first row, as on the original platform. Call it with the list's signals blocked.
void SettleUnpicked(QListWidget* list);

// The widgets sorted by where they stand: top to bottom, then left to right; widgets at the same place keep
// their order.
std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets);

} // namespace shell_access
