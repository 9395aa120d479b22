#pragma once

// Faces that menus and dialog templates made on Windows name, mapped to metric-compatible faces where the
// machine lacks them. Without this the font mapper picks a much wider face and cuts the texts of fixed layouts.
// Call once after the QApplication exists.
void InstallFontSubstitutes();
