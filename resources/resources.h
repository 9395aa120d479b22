#pragma once

#include <QIcon>
#include <QString>

// Access to the pictures compiled into the lumirra_resources library.
//
// The library is static, so its resource data is registered only when InitResources() runs.
// The icon lookups below call it themselves; code that opens ":/..." paths directly (a .ui file,
// a style sheet, QFile) must call it once before doing so.

// Registers every resource file of the library with Qt's resource system. Safe to call any number
// of times, from the GUI thread or any other; only the first call does the work.
void InitResources();

// The shell's icon with that resource number (the program icon is 128; button icons are reached
// from a configured icon number through the shell's icon table, not by this function). Returns an
// empty icon (isNull()) when the shell has no icon of that number, 0 and negative numbers included.
QIcon ShellIcon(int resourceNumber);

// The resource path (":/icons/shell/<n>.png") of the shell's icon with that resource number, or an
// empty string when there is none.
QString ShellIconPath(int resourceNumber);

// The configurator's own icon with that resource number: 128 program icon, 132 save, 133 browse,
// 134 add, 135 delete, 136 rename, 137 up, 138 down. Empty when there is no such icon.
QIcon ConfiguratorIcon(int resourceNumber);

// The resource path (":/icons/configurator/<n>.png") of that configurator icon, or an empty string.
QString ConfiguratorIconPath(int resourceNumber);
