/*
 * Checks two pieces of button layout arithmetic with tables of worked cases: where PlaceIcon puts
 * an icon on a button, and how MulDiv rounds.
 */
#include "shell/core/button_icon.h"
#include "shell/core/picture_units.h"

#include <gtest/gtest.h>

TEST(ButtonIcon, SidesKeepTheMarginAndAboveSitsOnTheMiddle)
{
    struct Case
    {
        int alignment, width, height, iconWidth, iconHeight, margin;
        shell::IconPlace place;
    };
    // At the sides the icon is centred in height: (50 - 32) / 2 = 9, and a 25 high button would
    // give a negative y, so it becomes 0. On the right, x is 140 - 32 - 4 = 104. Above, the icon's
    // lower edge lies on the middle line, 80 / 2 - 32 = 8, and the margin plays no part.
    const Case cases[] = {
        { shell::kIconLeft, 140, 25, 32, 32, 4, { shell::kIconLeft, 4, 0 } },
        { shell::kIconLeft, 140, 50, 32, 32, 4, { shell::kIconLeft, 4, 9 } },
        { shell::kIconRight, 140, 50, 32, 32, 4, { shell::kIconRight, 104, 9 } },
        { shell::kIconAbove, 140, 80, 32, 32, 4, { shell::kIconAbove, 54, 8 } },
        { shell::kIconAbove, 20, 20, 32, 32, 4, { shell::kIconAbove, 0, 0 } }, // never past the corner
        { 0, 141, 81, 33, 33, 4, { shell::kIconAbove, 54, 7 } }, // any other value: above
        { 999, 100, 100, 48, 48, 2, { shell::kIconAbove, 26, 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << " " << c.width << "x" << c.height);
        const shell::IconPlace place
            = shell::PlaceIcon(c.alignment, c.width, c.height, c.iconWidth, c.iconHeight, c.margin);
        EXPECT_EQ(place.alignment, c.place.alignment);
        EXPECT_EQ(place.x, c.place.x);
        EXPECT_EQ(place.y, c.place.y);
    }
}

TEST(PictureUnits, MulDivRoundsHalfAwayFromZero)
{
    struct Case
    {
        int a, b, c, result;
    };
    // The sign of the result follows all three arguments, and halves move away from zero: -1.5
    // becomes -2. A zero divisor yields 0.
    const Case cases[] = {
        { 32, 2540, 96, 847 }, // 846.67
        { 847, 96, 2540, 32 },
        { 3, 1, 2, 2 },
        { -3, 1, 2, -2 },
        { 3, -1, 2, -2 },
        { 3, 1, -2, -2 },
        { -3, -1, -2, -2 },
        { 5, 7, 0, 0 },
        { 65535, 65535, 2, 2147418113 }, // the product needs more than 32 bits on the way
        { 2000000000, 2, 4, 1000000000 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::MulDiv(c.a, c.b, c.c), c.result) << c.a << " " << c.b << " " << c.c;
}
