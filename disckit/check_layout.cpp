// DiscChecker: what the shell's own layout of the configuration shows. The check lays the window out as the
// shell does (ComputeLayout, in each mode the window can be in) instead of restating the placement.

#include "common/text_codec.h"
#include "disckit/check_text.h"
#include "disckit/check_values.h"
#include "disckit/check_walker.h"
#include "shell/core/layout_inputs.h"
#include "shell/core/shell_loader.h"
#include "shell/core/shell_session.h"

#include <QCoreApplication>

namespace disc_check {

namespace {

namespace keys = config_keys;

// The screen a full-screen window is laid out for: the smallest the kit plans menus for. Windowed, the screen
// only moves the window, never a control inside it.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Two buttons of the column drawn over each other; buttons of no height are not seen at all.
bool SameRows(const LayoutRect& a, const LayoutRect& b)
{
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

QString ModeName(bool fullScreen)
{
    return fullScreen ? Tr("in full-screen mode on a %1 x %2 screen").arg(kScreenWidth).arg(kScreenHeight)
                      : Tr("in windowed mode");
}

} // namespace

void DiscChecker::LayOut()
{
    m_layouts.clear();
    shell::LoadResult loaded = shell::BuildShellModel(*m_reader);
    if (loaded.fatal) {
        // A section the shell refuses stops its reading before the buttons. The buttons' places do not depend on
        // the menu, so the file is laid out as if it had none.
        IniReader withoutMenu = *m_reader;
        withoutMenu.SetValue(keys::kAmountOfSections.section, keys::kAmountOfSections.name, "0");
        loaded = shell::BuildShellModel(withoutMenu);
    }
    m_shellModel = std::move(loaded.model);
    const shell::ShellModel& model = *m_shellModel;
    // The mode the shell starts in, and the other one when the full-screen button can switch to it.
    for (const bool fullScreen : { false, true }) {
        if (fullScreen != model.startFullScreen && !model.fsButtonVisible)
            continue;
        m_layouts.push_back(
            { fullScreen, ComputeLayout(LayoutInputsFor(model, kScreenWidth, kScreenHeight, fullScreen)) });
    }
}

bool DiscChecker::CoveredByWindowButton(int slot) const
{
    for (const ModeLayout& mode : m_layouts) {
        const auto& controls = mode.layout.controls;
        const LayoutRect& button = controls.at(kSlotControls[std::size_t(slot)]);
        const auto fullScreen = controls.find(1023);
        if (fullScreen != controls.end() && SameRows(button, fullScreen->second))
            return true;
        if (m_shellModel->exitBtn.visible && SameRows(button, controls.at(1006)))
            return true;
    }
    return false;
}

void DiscChecker::CheckButtonPlaces()
{
    const shell::ShellModel& model = *m_shellModel;
    // A window size in another shape is told as misread already; the buttons it cuts off follow from it.
    const bool windowMisread = CheckXYPair(Get(keys::kWindowXY)).has_value();
    struct Shown
    {
        int control;
        QString key;
        QString name;
    };
    std::vector<Shown> shown;
    for (std::size_t k = 0; k < kSlotControls.size(); ++k)
        if (model.buttonSlots[k].visible)
            shown.push_back(
                { kSlotControls[k], text_codec::Name(keys::kButtonKeys[k]->name), Tr("Button %1").arg(k + 1) });
    if (model.fsButtonVisible)
        shown.push_back({ 1023, text_codec::Name(keys::kVisibleFSButton.name), Tr("The full-screen button") });
    if (model.exitBtn.visible)
        shown.push_back({ 1006, text_codec::Name(keys::kExitBtn.name), Tr("The exit button") });

    for (const Shown& button : shown) {
        for (const ModeLayout& mode : m_layouts) {
            if (windowMisread && !mode.fullScreen)
                continue;
            const LayoutRect& r = mode.layout.controls.at(button.control);
            const int clientWidth = mode.layout.window.width - kReferenceFrame.left - kReferenceFrame.right;
            const int clientHeight = mode.layout.window.height - kReferenceFrame.top - kReferenceFrame.bottom;
            if (r.x >= 0 && r.y >= 0 && r.x + r.width <= clientWidth && r.y + r.height <= clientHeight)
                continue;
            const bool below = r.y < 0 || r.y + r.height > clientHeight;
            Add(Kind::OutsideWindow, { text_codec::Name(keys::kButtons), button.key },
                below ? Tr("%1 lies outside the window %2: it is placed from %3 to %4 pixels below the top of a "
                           "window %5 pixels high inside its frame, so it is cut off or not seen. Make WindowXY "
                           "higher, BtnsXY or the intervals smaller, or write N for the buttons the menu does not "
                           "use.")
                            .arg(button.name, ModeName(mode.fullScreen))
                            .arg(r.y)
                            .arg(r.y + r.height)
                            .arg(clientHeight)
                      : Tr("%1 lies outside the window %2: it reaches %3 pixels from the left of a window %4 pixels "
                           "wide inside its frame, so it is cut off. Make BtnsXY narrower or WindowXY wider.")
                            .arg(button.name, ModeName(mode.fullScreen))
                            .arg(r.x + r.width)
                            .arg(clientWidth));
            break; // once per button
        }
    }
}

void DiscChecker::CheckUnusedSlots()
{
    const shell::ShellModel& model = *m_shellModel;
    std::vector<Finding> found;
    std::swap(found, m_report.findings);
    // A slot no program uses: the button is shown for every program and always disabled. A menu without
    // programs is still being written, and one whose programs were not all walked cannot tell.
    if (m_programsSeen > 0 && !m_programsSkipped) {
        for (std::size_t k = 0; k < kSlotControls.size(); ++k) {
            if (!model.buttonSlots[k].visible || m_slotUsed[k])
                continue;
            Add(Kind::UnusedButton, At(*keys::kButtonKeys[k]),
                Tr("No program uses button %1: the shell shows it disabled for every program. Write N to hide it.")
                    .arg(k + 1));
        }
    }
    // Told with the other findings of [Buttons], in the file's order.
    std::swap(found, m_report.findings);
    m_report.findings.insert(m_report.findings.begin() + std::ptrdiff_t(m_buttonsEnd), found.begin(), found.end());
}

void DiscChecker::CheckWelcomeSize()
{
    const shell::ShellModel& model = *m_shellModel;
    if (!model.welcome)
        return; // no welcome window
    const config::XYPair size = model.welcomeXY;
    if (size.x >= shell::kMinWelcomeWidth && size.y >= shell::kMinWelcomeHeight)
        return;
    const QString why = Get(keys::kWelcomeXY).empty()
        ? Tr("WelcomeXY is not set: the welcome window has no size")
        : Tr("The welcome window of %1 x %2 pixels is too small for its text and its two buttons")
              .arg(size.x)
              .arg(size.y);
    Add(Kind::SmallWelcome, At(keys::kWelcomeXY),
        Tr("%1; it needs at least %2 x %3, and the shell opens it at %4 x %5 instead. Write a size such as 0500,0400.")
            .arg(why)
            .arg(shell::kMinWelcomeWidth)
            .arg(shell::kMinWelcomeHeight)
            .arg(shell::kDefaultWelcomeWidth)
            .arg(shell::kDefaultWelcomeHeight));
}

} // namespace disc_check
