/*
 * Checks the paint plan worked out for a button, as plain values, with nothing drawn. One test
 * alters a shared textured button state a field or two at a time, hands each variant to
 * PlanButtonPaint and compares the resulting face, offsets, icon, edge, focus frame and caption
 * with a table row. The other calls CaptionBox directly on a taller button, to pin the caption's
 * place for the icon alignments. Boxes are written as left, top, right, bottom, so a width is the
 * third number less the first.
 */
#include "shell/core/button_paint.h"

#include <gtest/gtest.h>

namespace {

using shell::ButtonEdge;
using shell::ButtonFace;
using shell::IconLook;
using shell::PaintBox;

// A textured 140 x 25 button with a left icon in a 32 x 32 box at (4, 0) and the usual margin of 4.
shell::ButtonState Textured()
{
    // Fields not set below keep their defaults, and the "normal" row relies on them: it expects an
    // enabled, bordered button that is neither pressed, hovered nor focused.
    shell::ButtonState s;
    s.width = 140;
    s.height = 25;
    s.focusMargin = 4;
    s.hasIcon = true;
    s.iconAlignment = shell::kIconLeft;
    // The box is 32 high in a button of 25, so it runs past the bottom edge; the plan is expected
    // to hand it back unclipped.
    s.iconBox = { 4, 0, 36, 32 };
    // All four faces are present so that a row can take one away and show the fallback. A missing
    // hover face gives way to the normal one, but a missing disabled face gives the plain one even
    // though the normal face is still there.
    s.normalFace = s.hoverFace = s.pressedFace = s.disabledFace = true;
    return s;
}

TEST(ButtonPaint, EachStatePicksItsFaceOffsetIconEdgeAndCaption)
{
    // Rows fill this struct by position, so a new field needs a value at the same place in each
    // row.
    struct Case
    {
        const char* name;
        shell::ButtonState state;
        // True where the face colour has to show: there is no texture, or the pressed texture is
        // shifted and leaves a strip uncovered.
        bool fillFace;
        ButtonFace face;
        // Stands for both offsets, as the shift is diagonal; it stays 0 for a pressed button
        // without textures, though its icon and caption still move.
        int faceX;
        IconLook icon;
        PaintBox iconBox;
        ButtonEdge edge;
        bool focusFrame;
        // Left empty in rows without a focus frame, where it is not compared.
        PaintBox focusBox;
        PaintBox caption;
        bool embossed;
    };
    // The caption's inset is the focus margin plus 2, here 6, and a left icon adds its width: 6 +
    // 32 = 38. The "no margin" row gives 2 + 32 = 34, which shows that the icon's width counts and
    // not its right edge at 36.
    const PaintBox caption = { 6 + 32, 0, 140 - 6, 25 };
    const PaintBox icon = { 4, 0, 36, 32 };
    // Applies a change to a fresh copy of the textured state, so no row can leak its settings into
    // another.
    auto with = [](auto change) {
        shell::ButtonState s = Textured();
        change(s);
        return s;
    };
    // Rows that set several flags pin which one wins: disabled overrides pressed, hovered and
    // focused, and a missing border overrides the default button's edge. The focus box is the
    // button inset by the margin, 4 to 136 across, and one pixel further in for the default
    // button, 5 to 135; unlike the caption it does not move when pressed.
    const Case cases[] = {
        { "normal",
          Textured(),
          false,
          ButtonFace::Normal,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          caption,
          false },
        { "hovered",
          with([](auto& s) { s.hovered = true; }),
          false,
          ButtonFace::Hover,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          caption,
          false },
        { "hovered without a hover face",
          with([](auto& s) { s.hovered = true, s.hoverFace = false; }),
          false,
          ButtonFace::Normal,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          caption,
          false },
        // Pressed: the face, the icon and the caption one pixel right and down; the strip left shows the face colour.
        { "pressed",
          with([](auto& s) { s.pressed = true; }),
          true,
          ButtonFace::Pressed,
          1,
          IconLook::Normal,
          icon.Moved(1, 1),
          ButtonEdge::Sunken,
          false,
          {},
          caption.Moved(1, 1),
          false },
        { "pressed flat",
          with([](auto& s) { s.pressed = true, s.flat = true; }),
          true,
          ButtonFace::Pressed,
          1,
          IconLook::Normal,
          icon.Moved(1, 1),
          ButtonEdge::ThinSunken,
          false,
          {},
          caption.Moved(1, 1),
          false },
        { "flat, idle: no border",
          with([](auto& s) { s.flat = true; }),
          false,
          ButtonFace::Normal,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::None,
          false,
          {},
          caption,
          false },
        { "flat, hovered: thin raised frame",
          with([](auto& s) { s.flat = true, s.hovered = true; }),
          false,
          ButtonFace::Hover,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::ThinRaised,
          false,
          {},
          caption,
          false },
        // The default button's focus frame keeps its margin from the inner edge.
        { "default, focused",
          with([](auto& s) { s.isDefault = true, s.focused = true; }),
          false,
          ButtonFace::Normal,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::DefaultButton,
          true,
          { 5, 5, 135, 20 },
          caption,
          false },
        { "focused",
          with([](auto& s) { s.focused = true; }),
          false,
          ButtonFace::Normal,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::Raised,
          true,
          { 4, 4, 136, 21 },
          caption,
          false },
        { "focused, no margin",
          with([](auto& s) { s.focused = true, s.focusMargin = 0; }),
          false,
          ButtonFace::Normal,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          { 2 + 32, 0, 138, 25 },
          false },
        { "pressed, focused",
          with([](auto& s) { s.pressed = true, s.focused = true; }),
          true,
          ButtonFace::Pressed,
          1,
          IconLook::Normal,
          icon.Moved(1, 1),
          ButtonEdge::Sunken,
          true,
          { 4, 4, 136, 21 },
          caption.Moved(1, 1),
          false },
        // Disabled: no focus frame, an embossed caption and a grayed icon, never shifted.
        { "disabled",
          with([](auto& s) { s.enabled = false, s.focused = true, s.pressed = true; }),
          false,
          ButtonFace::Disabled,
          0,
          IconLook::Grayed,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          caption,
          true },
        { "disabled flat",
          with([](auto& s) { s.enabled = false, s.flat = true, s.hovered = true; }),
          false,
          ButtonFace::Disabled,
          0,
          IconLook::Grayed,
          icon,
          ButtonEdge::None,
          false,
          {},
          caption,
          true },
        { "borderless",
          with([](auto& s) { s.border = false, s.isDefault = true; }),
          false,
          ButtonFace::Normal,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::None,
          false,
          {},
          caption,
          false },
        // Without textures the face colour fills the button, pressed included (no shift of a face there is not).
        { "plain",
          with([](auto& s) { s.normalFace = s.hoverFace = s.pressedFace = s.disabledFace = false; }),
          true,
          ButtonFace::Plain,
          0,
          IconLook::Normal,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          caption,
          false },
        { "plain pressed",
          with([](auto& s) { s.normalFace = s.hoverFace = s.pressedFace = s.disabledFace = false, s.pressed = true; }),
          true,
          ButtonFace::Plain,
          0,
          IconLook::Normal,
          icon.Moved(1, 1),
          ButtonEdge::Sunken,
          false,
          {},
          caption.Moved(1, 1),
          false },
        { "plain disabled",
          with([](auto& s) { s.disabledFace = false, s.enabled = false; }),
          true,
          ButtonFace::Plain,
          0,
          IconLook::Grayed,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          caption,
          true },
        { "no icon",
          with([](auto& s) { s.hasIcon = false; }),
          false,
          ButtonFace::Normal,
          0,
          IconLook::None,
          icon,
          ButtonEdge::Raised,
          false,
          {},
          { 6, 0, 134, 25 },
          false },
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; the EXPECT checks carry on, so one run reports every
        // failing row.
        SCOPED_TRACE(c.name);
        const shell::ButtonPaintPlan plan = shell::PlanButtonPaint(c.state);
        EXPECT_EQ(plan.fillFace, c.fillFace);
        EXPECT_EQ(plan.face, c.face);
        EXPECT_EQ(plan.faceX, c.faceX);
        EXPECT_EQ(plan.faceY, c.faceX);
        EXPECT_EQ(plan.icon, c.icon);
        // The "no icon" row still lists a box, but without an icon its place does not matter.
        if (c.icon != IconLook::None) {
            EXPECT_EQ(plan.iconBox, c.iconBox);
        }
        EXPECT_EQ(plan.edge, c.edge);
        // The edge box is the whole button in every row, pressed ones included: only the contents
        // shift, not the border.
        EXPECT_EQ(plan.edgeBox, (PaintBox{ 0, 0, 140, 25 }));
        EXPECT_EQ(plan.focusFrame, c.focusFrame);
        if (c.focusFrame) {
            EXPECT_EQ(plan.focusBox, c.focusBox);
        }
        EXPECT_EQ(plan.caption, c.caption);
        EXPECT_EQ(plan.embossed, c.embossed);
    }
}

TEST(ButtonPaint, CaptionGoesBesideOrBelowTheIcon)
{
    struct Case
    {
        const char* name;
        bool hasIcon;
        int alignment;
        // Passed in even when hasIcon is false; the "no icon" row expects it to be ignored.
        PaintBox iconBox;
        PaintBox caption;
    };
    // With margin 4 the caption spans 6 to 134. A right icon cuts the end to 134 - 32 = 102, two
    // pixels short of the icon's left edge at 104. An icon above leaves the full span and limits
    // the height instead: from 40 to 50 - 4 - 1 = 45.
    const Case cases[] = {
        { "no icon", false, shell::kIconLeft, { 4, 9, 36, 41 }, { 6, 0, 134, 50 } },
        { "left", true, shell::kIconLeft, { 4, 9, 36, 41 }, { 38, 0, 134, 50 } },
        { "right", true, shell::kIconRight, { 104, 9, 136, 41 }, { 6, 0, 102, 50 } },
        // Above: the caption starts at the icon's bottom and ends the margin plus one above the button's bottom.
        { "above", true, shell::kIconAbove, { 54, 8, 86, 40 }, { 6, 40, 134, 45 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::CaptionBox(140, 50, 4, c.hasIcon, c.alignment, c.iconBox), c.caption);
    }
}

} // namespace
