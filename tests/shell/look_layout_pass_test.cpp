/*
 * Checks ComputeLayout, which turns screen, window and button sizes into a window rectangle and a
 * map from control id to rectangle. Every test starts from Reference, changes the few inputs it is
 * about and compares the exact integers that come back. Lookups of a single control go through
 * Control, which reports an id that was not placed. The tests share no state, so their order does
 * not matter. The last two feed values at both ends of int and expect the places that the bounded
 * values give.
 */
#include "shell/core/layout_pass.h"

#include <gtest/gtest.h>

namespace {

// The reference configuration: 1024 x 768 screen, two comment panes of 65, buttons 140 x 25 with a gap of 5,
// five shown action buttons, the full-screen button shown, WindowXY 640 x 425, ExitBtnInterval 1.
LayoutInputs Reference(bool fullScreen)
{
    LayoutInputs in;
    in.screenWidth = 1024;
    in.screenHeight = 768;
    in.fullScreen = fullScreen;
    in.windowWidth = 640;
    in.windowHeight = 425;
    in.commentHeight = 65;
    in.doubleComment = true;
    in.sectionCount = 3;
    in.buttonWidth = 140;
    in.buttonHeight = 25;
    in.buttonGap = 5;
    in.exitInterval = 1;
    in.shownButtons = 5;
    in.fullScreenButtonShown = true;
    return in;
}

// Uses EXPECT because googletest's ASSERT macros need a function returning void. The test
// therefore runs on after a miss, so end() must not be dereferenced; the rectangle of -1s makes
// the caller's own comparison fail as well.
LayoutRect Control(const LayoutResult& r, int id)
{
    const auto found = r.controls.find(id);
    EXPECT_NE(found, r.controls.end()) << "control " << id << " not placed";
    return found == r.controls.end() ? LayoutRect{ -1, -1, -1, -1 } : found->second;
}

} // namespace

TEST(LayoutPass, FullScreenPlacesEveryControlFromTheScreenSize)
{
    const LayoutResult r = ComputeLayout(Reference(true));
    EXPECT_TRUE(r.fullScreen);
    // 30 rows of the screen are left out: 768 - 30 = 738.
    EXPECT_EQ(r.window, (LayoutRect{ 0, 0, 1024, 738 }));
    // The lists share 1024 - 200 = 824 columns with a gap of 5: (824 - 5) / 2 = 409, so 1001
    // starts at 10 + 409 + 5 = 424. Downwards, 110 + 448 + 5 = 563 and 563 + 65 + 5 = 633. All
    // eight action buttons get places though five are shown, so 1023 and 1006 share 268 and 298
    // with 1007 and 1008.
    const std::map<int, LayoutRect> expected = {
        { 1000, { 10, 110, 409, 448 } },  { 1001, { 424, 110, 409, 448 } }, { 1010, { 10, 563, 824, 65 } },
        { 1011, { 10, 633, 824, 65 } },   { 1024, { 10, 5, 824, 95 } },     { 1025, { 844, 5, 165, 95 } },
        { 1026, { 844, 103, 165, 598 } }, { 1012, { 15, 15, 814, 54 } },    { 1013, { 15, 71, 814, 22 } },
        { 1029, { 851, 20, 150, 28 } },   { 1027, { 851, 46, 150, 44 } },   { 1002, { 854, 118, 140, 25 } },
        { 1009, { 854, 148, 140, 25 } },  { 1003, { 854, 178, 140, 25 } },  { 1004, { 854, 208, 140, 25 } },
        { 1005, { 854, 238, 140, 25 } },  { 1007, { 854, 268, 140, 25 } },  { 1008, { 854, 298, 140, 25 } },
        { 1014, { 854, 328, 140, 25 } },  { 1023, { 854, 268, 140, 25 } },  { 1006, { 854, 298, 140, 25 } },
    };
    // Comparing whole maps also catches an id that is missing or one too many.
    EXPECT_EQ(r.controls, expected);
}

TEST(LayoutPass, WindowedCentresWindowXYAndAddsTheExitInterval)
{
    const LayoutResult r = ComputeLayout(Reference(false));
    EXPECT_FALSE(r.fullScreen);
    // Each half is truncated by itself: 738 / 2 - 425 / 2 = 369 - 212 = 157. Halving the
    // difference instead would give 156.
    EXPECT_EQ(r.window, (LayoutRect{ 192, 157, 640, 425 }));
    EXPECT_EQ(Control(r, 1000), (LayoutRect{ 10, 110, 217, 135 }));
    EXPECT_EQ(Control(r, 1001), (LayoutRect{ 232, 110, 217, 135 }));
    EXPECT_EQ(Control(r, 1010), (LayoutRect{ 10, 250, 440, 65 }));
    EXPECT_EQ(Control(r, 1011), (LayoutRect{ 10, 320, 440, 65 }));
    EXPECT_EQ(Control(r, 1002), (LayoutRect{ 470, 118, 140, 25 }));
    // Windowed, the interval counts as extra button places: 5 shown + 1 = place 6, at 298. Full
    // screen has the same button at place 5, 268.
    EXPECT_EQ(Control(r, 1023), (LayoutRect{ 470, 118 + 6 * 30, 140, 25 }));
    EXPECT_EQ(Control(r, 1006), (LayoutRect{ 470, 118 + 7 * 30, 140, 25 }));
    EXPECT_EQ(Control(r, 1029), (LayoutRect{ 467, 20, 150, 28 }));
}

TEST(LayoutPass, VariantsOfPanesSectionsAndWindowButtons)
{
    struct Case
    {
        const char* name;
        bool fullScreen;
        bool doubleComment;
        int sections;
        bool fullScreenButton;
        // With one section 1001 takes the full width, yet 1000 still gets its half-width
        // rectangle. With one pane the lists grow by 65 + 5 = 70 rows, 448 to 518, and 1010 moves
        // down to where 1011 would be.
        LayoutRect list1000, list1001, pane1010;
        bool has1011;
        // Hiding the full-screen button moves the exit button up one step of 25 + 5: from 298 to
        // 268 in full screen, from 328 to 298 windowed.
        int exitY;
    };
    const Case cases[] = {
        { "one pane, full screen",
          true,
          false,
          3,
          true,
          { 10, 110, 409, 518 },
          { 424, 110, 409, 518 },
          { 10, 633, 824, 65 },
          false,
          298 },
        { "one section, full screen",
          true,
          true,
          1,
          true,
          { 10, 110, 409, 448 },
          { 10, 110, 824, 448 },
          { 10, 563, 824, 65 },
          true,
          298 },
        { "one section, one pane, windowed",
          false,
          false,
          1,
          true,
          { 10, 110, 217, 205 },
          { 10, 110, 440, 205 },
          { 10, 320, 440, 65 },
          false,
          328 },
        { "full-screen button hidden, full screen",
          true,
          true,
          3,
          false,
          { 10, 110, 409, 448 },
          { 424, 110, 409, 448 },
          { 10, 563, 824, 65 },
          true,
          268 },
        { "full-screen button hidden, windowed",
          false,
          true,
          3,
          false,
          { 10, 110, 217, 135 },
          { 232, 110, 217, 135 },
          { 10, 250, 440, 65 },
          true,
          298 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutInputs in = Reference(c.fullScreen);
        in.doubleComment = c.doubleComment;
        in.sectionCount = c.sections;
        in.fullScreenButtonShown = c.fullScreenButton;
        const LayoutResult r = ComputeLayout(in);
        EXPECT_EQ(Control(r, 1000), c.list1000);
        EXPECT_EQ(Control(r, 1001), c.list1001);
        EXPECT_EQ(Control(r, 1010), c.pane1010);
        // Counted directly, because Control would report a failure for an id that is rightly
        // absent.
        EXPECT_EQ(r.controls.count(1011), c.has1011 ? 1u : 0u);
        EXPECT_EQ(r.controls.count(1023), c.fullScreenButton ? 1u : 0u);
        EXPECT_EQ(Control(r, 1006).y, c.exitY);
    }
}

TEST(LayoutPass, NoShownButtonsAndZeroSizesStayArithmetic)
{
    // No action buttons and no exit interval: the window buttons move up to the first places.
    LayoutInputs in = Reference(true);
    in.shownButtons = 0;
    LayoutResult r = ComputeLayout(in);
    EXPECT_EQ(Control(r, 1023).y, 118);
    EXPECT_EQ(Control(r, 1006).y, 148);

    // Missing WindowXY and BtnsXY: a zero-sized window in the middle of the screen and zero-sized buttons;
    // negative widths are truncated toward zero, like everything here.
    in = Reference(false);
    in.windowWidth = in.windowHeight = 0;
    in.buttonWidth = in.buttonHeight = 0;
    r = ComputeLayout(in);
    EXPECT_EQ(r.window, (LayoutRect{ 512, 369, 0, 0 }));
    // Width is (0 - 200 - 5) / 2 = -102, where rounding down would give -103; height is 0 - 290.
    // 1001 then starts at 10 - 102 + 5 = -87.
    EXPECT_EQ(Control(r, 1000), (LayoutRect{ 10, 110, -102, -290 }));
    EXPECT_EQ(Control(r, 1001), (LayoutRect{ -87, 110, -102, -290 }));
    // The step shrinks to the gap alone, 0 + 5, and 5 shown + 1 interval + 1 full-screen button
    // make 7 steps.
    EXPECT_EQ(Control(r, 1006), (LayoutRect{ -170, 118 + 7 * 5, 0, 0 }));
}

TEST(LayoutPass, ExitIntervalAtTheEndsOfIntIsHeldToTheLayoutBound)
{
    // A hand-written ExitBtnInterval as large or as small as an int goes: the window buttons are placed as for
    // +-9999, exactly, in windowed mode, and full screen ignores the interval. (Exact places, so wrapped arithmetic
    // fails here with or without a sanitizer.)
    struct Case
    {
        int interval;
        int fullScreenY;
        int exitY;
    };
    // The upper bound puts 1023 at 118 + 10004 * 30 = 300238. The -10000 row lies just one past
    // the lower bound. The smallest int is written as a subtraction because 2147483648 does not
    // fit an int literal.
    const Case cases[] = {
        { 2147483647, 118 + (9999 + 5) * 30, 118 + (9999 + 5 + 1) * 30 },
        { -2147483647 - 1, 118 + (-9999 + 5) * 30, 118 + (-9999 + 5 + 1) * 30 },
        { 9999, 118 + (9999 + 5) * 30, 118 + (9999 + 5 + 1) * 30 },
        { -10000, 118 + (-9999 + 5) * 30, 118 + (-9999 + 5 + 1) * 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        LayoutInputs in = Reference(false);
        in.exitInterval = c.interval;
        const LayoutResult windowed = ComputeLayout(in);
        EXPECT_EQ(Control(windowed, 1023).y, c.fullScreenY);
        EXPECT_EQ(Control(windowed, 1006).y, c.exitY);
        in.fullScreen = true;
        const LayoutResult full = ComputeLayout(in);
        EXPECT_EQ(Control(full, 1023).y, 268);
        EXPECT_EQ(Control(full, 1006).y, 298);
    }
}

TEST(LayoutPass, EverySizeAtTheEndsOfIntLaysOutAsAtTheLayoutBound)
{
    for (const int extreme : { 2147483647, -2147483647 - 1 }) {
        SCOPED_TRACE(extreme);
        const int bound = extreme > 0 ? kLayoutBound : -kLayoutBound;
        for (const bool fullScreen : { false, true }) {
            LayoutInputs huge = Reference(fullScreen);
            LayoutInputs held = huge;
            // The list deduces one pointer-to-member type, so the fields in it must share a type.
            // A new size field is covered only once it is added here.
            for (auto field : { &LayoutInputs::screenWidth, &LayoutInputs::screenHeight, &LayoutInputs::windowWidth,
                                &LayoutInputs::windowHeight, &LayoutInputs::commentHeight, &LayoutInputs::buttonWidth,
                                &LayoutInputs::buttonHeight, &LayoutInputs::buttonGap, &LayoutInputs::exitInterval }) {
                huge.*field = extreme;
                held.*field = bound;
            }
            huge.shownButtons = extreme;
            // The button count has its own range, 0 to 8, rather than the layout bound.
            held.shownButtons = extreme > 0 ? 8 : 0;
            const LayoutResult a = ComputeLayout(huge);
            const LayoutResult b = ComputeLayout(held);
            EXPECT_EQ(a.window, b.window);
            EXPECT_EQ(a.controls, b.controls);
        }
    }
    // And the held values are the arithmetic of the table: the exit button of 8 shown slots, windowed.
    LayoutInputs in = Reference(false);
    in.buttonHeight = in.buttonGap = in.exitInterval = 2147483647;
    in.shownButtons = 2147483647;
    // The loop above shows only that two results agree; this pins a value: 118 + 10008 * 19998 =
    // 200140102, which still fits an int.
    EXPECT_EQ(Control(ComputeLayout(in), 1006).y, 118 + (9999 + 8 + 1) * (9999 + 9999));
}
