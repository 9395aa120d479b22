#include "shell/core/layout_inputs.h"

#include <algorithm>

namespace {

int Bounded(int value)
{
    // The clamp is symmetric, so negative sizes and gaps survive: 12000 becomes 9999, -20 stays
    // -20.
    return std::clamp(value, -kLayoutBound, kLayoutBound);
}

} // namespace

LayoutInputs LayoutInputsFor(const shell::ShellModel& model, int screenWidth, int screenHeight, bool fullScreen)
{
    LayoutInputs in;
    in.screenWidth = Bounded(screenWidth);
    in.screenHeight = Bounded(screenHeight);
    in.fullScreen = fullScreen;
    in.windowWidth = Bounded(model.windowXY.x);
    in.windowHeight = Bounded(model.windowXY.y);
    in.commentHeight = Bounded(model.commentHeight);
    in.doubleComment = model.doubleComment;
    in.sectionCount = model.SectionCount();
    in.buttonWidth = Bounded(model.btnsXY.x);
    in.buttonHeight = Bounded(model.btnsXY.y);
    in.buttonGap = Bounded(model.btnsYInterval);
    in.exitInterval = Bounded(model.exitBtnInterval);
    in.shownButtons = model.visibleSlotCount;
    in.fullScreenButtonShown = model.fsButtonVisible;
    return in;
}
