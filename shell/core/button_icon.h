#pragma once

// Where a textured button puts its icon: on the left or the right, margin pixels from that edge and centred
// vertically, or above the caption, centred across with its bottom at the button's middle. Positions never go
// above or left of the button's corner.
namespace shell {

enum IconAlignment : int { kIconLeft = 256, kIconRight = 512, kIconAbove = 768 };

struct IconPlace
{
    int alignment = kIconAbove; // any alignment other than left or right becomes kIconAbove
    int x = 0;
    int y = 0;
};

IconPlace PlaceIcon(int alignment, int buttonWidth, int buttonHeight, int iconWidth, int iconHeight, int margin);

} // namespace shell
