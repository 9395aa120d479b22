#include "shell/core/button_paint.h"

namespace shell {

PaintBox CaptionBox(int width, int height, int focusMargin, bool hasIcon, int iconAlignment, const PaintBox& iconBox)
{
    const int m = focusMargin;
    PaintBox t = { m + 2, 0, width - (m + 2), height };
    if (!hasIcon)
        return t;
    if (iconAlignment == kIconLeft) {
        t.left += iconBox.Width();
    } else if (iconAlignment == kIconRight) {
        t.right -= iconBox.Width();
    } else {
        t.top += iconBox.bottom;
        t.bottom -= m + 1;
    }
    return t;
}

ButtonPaintPlan PlanButtonPaint(const ButtonState& s)
{
    ButtonPaintPlan plan;
    PaintBox r = { 0, 0, s.width, s.height };
    plan.edgeBox = r;
    plan.caption = CaptionBox(s.width, s.height, s.focusMargin, s.hasIcon, s.iconAlignment, s.iconBox);
    plan.iconBox = s.iconBox;

    if (!s.enabled) {
        plan.face = s.disabledFace ? ButtonFace::Disabled : ButtonFace::Plain;
        plan.icon = s.hasIcon ? IconLook::Grayed : IconLook::None;
        plan.edge = s.border && !s.flat ? ButtonEdge::Raised : ButtonEdge::None;
        plan.embossed = true;
    } else if (s.pressed) {
        plan.face = s.pressedFace ? ButtonFace::Pressed : ButtonFace::Plain;
        if (plan.face == ButtonFace::Pressed) {
            plan.faceX = 1;
            plan.faceY = 1;
        }
        plan.icon = s.hasIcon ? IconLook::Normal : IconLook::None;
        plan.iconBox = s.iconBox.Moved(1, 1);
        plan.caption = plan.caption.Moved(1, 1);
        if (s.border)
            plan.edge = s.flat ? ButtonEdge::ThinSunken : ButtonEdge::Sunken;
    } else {
        if (s.normalFace)
            plan.face = s.hovered && s.hoverFace ? ButtonFace::Hover : ButtonFace::Normal;
        plan.icon = s.hasIcon ? IconLook::Normal : IconLook::None;
        if (s.border && (s.hovered || !s.flat)) {
            if (s.isDefault) {
                plan.edge = ButtonEdge::DefaultButton;
                r = r.Shrunk(1); // the focus frame keeps its margin from the inner, raised edge
            } else {
                plan.edge = s.flat ? ButtonEdge::ThinRaised : ButtonEdge::Raised;
            }
        }
    }
    // The face shifted by a pixel leaves a strip the face colour shows through.
    plan.fillFace = plan.face == ButtonFace::Plain || plan.faceX != 0 || plan.faceY != 0;
    if (s.enabled && s.focused && s.focusMargin > 0) {
        plan.focusFrame = true;
        plan.focusBox = r.Shrunk(s.focusMargin);
    }
    return plan;
}

} // namespace shell
