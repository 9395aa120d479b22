#pragma once

// The fonts of the shell's window, made from the configuration's FontSpec values as the shell's window system makes
// them: a face ending in " Cyr" is the same face with a Cyrillic character set, so the suffix is dropped; the
// configured height is the character cell (ascent plus descent), not the em size Qt takes, so the pixel size is
// scaled until the cell comes out at that height; a negative height asks for a character height (the cell without
// its internal leading) of that many pixels, as the window system reads it; height 0 leaves the size to the font
// machinery. Heights beyond what three digits write are cut to a size a screen can show. An empty face leaves the
// choice to the roman (serif) preference, as a face the machine lacks does.

#include "common/core/config_format.h"

#include <QFont>

namespace shell_fonts {

// Width of each character of the clock's time line.
constexpr int kClockTimeCharWidth = 15;

// The font of a title, a list or a comment pane, at weight.
QFont MenuFont(const config::FontSpec& configured, QFont::Weight weight);

// The clock's time line: semibold, every character kClockTimeCharWidth pixels wide by stretching the face to that
// average width.
QFont ClockTimeFont(const config::FontSpec& configured);

} // namespace shell_fonts
