#pragma once

// What a textured button paints for one state, as a plan both toolkits' CTextureButton follow: which prepared face
// and where, how the icon looks and where, which 3D edge, the focus frame, and where the caption goes and how.
// The toolkit only draws the plan with its own calls (surfaces, icons, edges, text).
//
// The decisions, in the order a button paints:
//   disabled:  the disabled face at (0, 0); the icon grayed; a raised edge unless flat (or borderless); the caption
//              embossed: in the highlight colour in the caption box, then in gray text one pixel up and left.
//   pressed:   the pressed face at (1, 1), the icon one pixel right and down, the caption box likewise; the edge
//              sunken, or a thin sunken frame when flat.
//   otherwise: the hover face while hovered (when it exists), else the normal face; the icon as it is; the edge,
//              when not flat or while hovered: for the default button a sunken edge and a raised one a pixel
//              inside it, else a thin raised frame when flat, else a raised edge.
//   The focus frame (not when disabled): while focused with a margin above 0, on the edge box shrunk by the margin.
//   The caption goes on one line, vertically centred, in the caption colour (embossed when disabled).
// Without the face wanted (no texture, or a size that has none) the button face colour fills the button instead.

#include "shell/core/button_icon.h"

namespace shell {

// A rectangle with exclusive right and bottom edges, in button coordinates.
struct PaintBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    PaintBox Shrunk(int by) const { return { left + by, top + by, right - by, bottom - by }; }
    PaintBox Moved(int dx, int dy) const { return { left + dx, top + dy, right + dx, bottom + dy }; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const PaintBox&, const PaintBox&) = default;
};

enum class ButtonFace { Plain, Normal, Hover, Pressed, Disabled };

enum class ButtonEdge {
    None,
    Raised, // the system's raised 3D edge
    Sunken, // the system's sunken 3D edge
    DefaultButton, // sunken around the button, raised one pixel inside it
    ThinRaised, // one pixel: highlight at top and left, shadow at bottom and right
    ThinSunken, // one pixel: shadow at top and left, highlight at bottom and right
};

enum class IconLook { None, Normal, Grayed };

struct ButtonState
{
    int width = 0;
    int height = 0;
    int focusMargin = 4;
    bool enabled = true;
    bool pressed = false; // the pushed look (down while the pointer is held over it)
    bool hovered = false;
    bool focused = false;
    bool isDefault = false;
    bool flat = false;
    bool border = true;
    // The icon, when there is one: its alignment (kIconLeft, kIconRight, kIconAbove) and its box.
    bool hasIcon = false;
    int iconAlignment = kIconAbove;
    PaintBox iconBox;
    // Which prepared faces exist (a face of a button without texture does not).
    bool normalFace = false;
    bool hoverFace = false;
    bool pressedFace = false;
    bool disabledFace = false;
};

struct ButtonPaintPlan
{
    bool fillFace = false; // fill the whole button with the button face colour first
    ButtonFace face = ButtonFace::Plain;
    int faceX = 0; // where the face's top left corner goes
    int faceY = 0;
    IconLook icon = IconLook::None;
    PaintBox iconBox; // already moved for the pressed look
    ButtonEdge edge = ButtonEdge::None;
    PaintBox edgeBox; // the button
    bool focusFrame = false;
    PaintBox focusBox; // the dotted frame's box: strips on its edges, right and bottom exclusive
    PaintBox caption; // the caption box, already moved for the pressed look
    bool embossed = false; // disabled: highlight in caption, then gray text in caption moved (-1, -1)
};

// Where the caption goes: inside the focus margin (plus two pixels) at the sides, beside the icon when it is at the
// left or right, below it (and the margin plus one above the bottom) when it is above.
PaintBox CaptionBox(int width, int height, int focusMargin, bool hasIcon, int iconAlignment, const PaintBox& iconBox);

ButtonPaintPlan PlanButtonPaint(const ButtonState& state);

} // namespace shell
