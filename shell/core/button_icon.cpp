/*
 * Computes the icon's top-left corner in whole pixels from the sizes passed in.
 */
#include "shell/core/button_icon.h"

#include <algorithm>

namespace shell {

IconPlace PlaceIcon(int alignment, int buttonWidth, int buttonHeight, int iconWidth, int iconHeight, int margin)
{
    const int middle = std::max(0, buttonHeight / 2 - iconHeight / 2);
    if (alignment == kIconLeft)
        return { kIconLeft, margin, middle };
    if (alignment == kIconRight)
        return { kIconRight, buttonWidth - iconWidth - margin, middle };
    // A 32 x 32 icon on a 100 x 60 button gets x = 34 and y = 0, clamped from -2.
    return { kIconAbove, std::max(0, buttonWidth / 2 - iconWidth / 2), std::max(0, buttonHeight / 2 - iconHeight) };
}

} // namespace shell
