#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// Test-only: what a screen reader gets from a window, read through QAccessible::queryAccessibleInterface as
// the desktop's accessibility bridge reads it.
namespace access_audit {

struct Control
{
    QObject* object = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QAccessible::State state;
    QString where; // object names from the window down, for messages: "CConfigDlg/settingsGroup/nameEdit"
};

// Every shown object under the window that a user operates or that stands for content (buttons, boxes,
// edits, lists, menus and their items, tabs, sliders, pictures, groups, links), depth first. Scroll bars and
// the rows of lists and tables are left out: the first are the view's own, the second are data. Show the
// window first: the objects of a hidden window report themselves invisible and are skipped.
QList<Control> Controls(QWidget* window);

// "where (role)" for each control of Controls() whose accessible name is empty; empty when all are named.
QStringList Unnamed(QWidget* window);

// The control whose accessible name is `name`, or a default Control when none is; for checking roles and
// states by what a reader speaks.
Control Find(QWidget* window, const QString& name);

// Presses Tab from the widget that has the focus (the window is shown and activated first when it is not)
// and records the accessible name of each widget that takes the focus, until the focus comes back to where
// it started or maxSteps presses were made. The widget that had the focus is the first entry.
QStringList TabCycle(QWidget* window, int maxSteps = 64);

// The accessible name of a widget as a reader speaks it (accessibleName, else what Qt derives: caption,
// buddy label, title).
QString NameOf(QObject* object);

} // namespace access_audit
