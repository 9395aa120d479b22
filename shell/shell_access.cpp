/*
 * Supplies spoken names for buttons and separator rows, and a position-based order for widgets;
 * the names go through Qt translation in the CShellDlg context.
 */
#include "shell/shell_access.h"

#include "common/text_codec.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QWidget>
#include <algorithm>

namespace shell_access {

QString ActionName(const std::string& action, int slot)
{
    if (action == "S")
        return QCoreApplication::translate("CShellDlg", "Run");
    if (action == "O")
        return QCoreApplication::translate("CShellDlg", "Open folder");
    if (action == "T")
        return QCoreApplication::translate("CShellDlg", "Show text");
    if (action == "P")
        return QCoreApplication::translate("CShellDlg", "Show picture");
    // Slots count from 0 but are spoken from 1, so slot 0 gives "Button 1".
    return QCoreApplication::translate("CShellDlg", "Button %1").arg(slot + 1);
}

void AddListRow(QListWidget* list, const std::string& text, const std::string& separator)
{
    // Passing list to the constructor appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(text_codec::Decode(text), list);
    if (!separator.empty() && text == separator)
        item->setData(Qt::AccessibleTextRole, QCoreApplication::translate("CShellDlg", "Separator"));
}

std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        // geometry() is relative to the parent, so positions compare meaningfully only between
        // widgets sharing one.
        const QPoint pa = a->geometry().topLeft();
        const QPoint pb = b->geometry().topLeft();
        // Rows match on exact y: a widget at (200, 10) precedes one at (5, 11).
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return widgets;
}

} // namespace shell_access
