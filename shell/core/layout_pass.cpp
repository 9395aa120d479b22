#include "shell/core/layout_pass.h"

#include <algorithm>

namespace {

int Bounded(int value)
{
    return std::clamp(value, -kLayoutBound, kLayoutBound);
}

LayoutInputs Bounded(LayoutInputs in)
{
    for (int* value : { &in.screenWidth, &in.screenHeight, &in.windowWidth, &in.windowHeight, &in.commentHeight,
                        &in.buttonWidth, &in.buttonHeight, &in.buttonGap, &in.exitInterval })
        *value = Bounded(*value);
    in.shownButtons = std::clamp(in.shownButtons, 0, int(kSlotControls.size()));
    return in;
}

} // namespace

LayoutResult ComputeLayout(const LayoutInputs& given)
{
    const LayoutInputs in = Bounded(given);
    LayoutResult out;
    out.fullScreen = in.fullScreen;
    const int sw = in.screenWidth;
    const int sh = in.screenHeight;
    int w = 0;
    int h = 0;
    if (in.fullScreen) {
        w = sw;
        h = sh - kTaskBarAllowance;
        out.window = { 0, 0, w, h };
    } else {
        w = in.windowWidth;
        h = in.windowHeight;
        out.window = { sw / 2 - w / 2, (sh - kTaskBarAllowance) / 2 - h / 2, w, h };
    }

    const int c = in.commentHeight;
    const int listHeight = in.doubleComment ? h - 2 * c - 160 : h - c - 155;
    const int halfList = (w - 175) / 2 - 15;
    auto& controls = out.controls;

    controls[1000] = { 10, 110, halfList, listHeight };
    controls[1001] = in.sectionCount == 1 ? LayoutRect{ 10, 110, w - 200, listHeight }
                                          : LayoutRect{ (w - 175) / 2, 110, halfList, listHeight };
    if (in.doubleComment) {
        controls[1010] = { 10, h - 2 * c - 45, w - 200, c };
        controls[1011] = { 10, h - c - 40, w - 200, c };
    } else {
        controls[1010] = { 10, h - c - 40, w - 200, c };
    }
    controls[1024] = { 10, 5, w - 200, 95 };
    controls[1025] = { w - 180, 5, 165, 95 };
    controls[1026] = { w - 180, 103, 165, h - 140 };

    const int step = in.buttonHeight + in.buttonGap;
    const int column = w - 170;
    auto buttonAt = [&](int place) {
        return LayoutRect{ column, 118 + place * step, in.buttonWidth, in.buttonHeight };
    };
    for (std::size_t j = 0; j < kSlotControls.size(); ++j)
        controls[kSlotControls[j]] = buttonAt(int(j));
    const int extra = in.fullScreen ? 0 : in.exitInterval;
    const int n = in.shownButtons;
    const int v = in.fullScreenButtonShown ? 1 : 0;
    if (in.fullScreenButtonShown)
        controls[1023] = buttonAt(extra + n);
    controls[1006] = buttonAt(extra + n + v);

    controls[1012] = { 15, 15, w - 210, 54 };
    controls[1013] = { 15, 71, w - 210, 22 };
    controls[1029] = { w - 173, 20, 150, 28 };
    controls[1027] = { w - 173, 46, 150, 44 };
    return out;
}
