#pragma once

#include "common/core/config_format.h"

#include <string>
#include <windows.h>

// The six fonts of the main window as the configuration gives them: face and character cell height in pixels
// (GDI's positive height is exactly that), proof quality, variable pitch with a roman preference. A face ending in
// " Cyr" is the same face with the Cyrillic character set: the suffix is dropped and the set asked for; every other
// face gets the ANSI set. Height 0 leaves the size to the font mapper; a negative height is a character height
// (GDI's own reading of it); heights are taken up to 999 either way.
//
// Arial (Arial Black too), Times New Roman and Courier New, when the system lacks them but has their free metric twins
// (Liberation Sans, Serif and Mono, as Wine on a Linux desktop does), are those twins.
//
// averageWidth is the character width asked for (the clock's time line: 15), 0 for the face's own. The caller owns
// the font (DeleteObject).
HFONT CreateConfiguredFont(const config::FontSpec& configured, int weight, int averageWidth);

// face, or the metric twin that stands in for it on this system (see above).
std::wstring InstalledFace(const std::wstring& face);
