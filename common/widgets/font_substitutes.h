#pragma once

#include <QFont>

// Faces that menus and dialog templates made on Windows name, mapped to metric-compatible faces where the
// machine lacks them. Without this the font mapper picks a much wider face and cuts the texts of fixed layouts.
// Call once after the QApplication exists.
void InstallFontSubstitutes();

// The font of the dialog templates: "MS Sans Serif" at 8 points, which is 11 pixels at the 96 dots per inch the
// templates were laid out for (in pixels, so the fixed layouts hold on a screen of any resolution).
QFont TemplateDialogFont();
