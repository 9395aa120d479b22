// The main window's look: the layout pass, the Tab order that follows it, the fonts and the logo.

#include "platform/win32/win32_text.h"
#include "shell/core/layout_inputs.h"
#include "shell/core/layout_pass.h"
#include "shell/core/texture_style.h"
#include "shell/win32/CShellDlg.h"
#include "shell/win32/resource.h"
#include "shell/win32/shell_fonts.h"

#include <algorithm>

namespace {

constexpr long long kMaxTexturedArea = 1LL << 20;
constexpr int kClockTimeCharWidth = 15;

} // namespace

void CShellDlg::LayoutPass()
{
    m_fullScreen = !m_fullScreen;
    const win32::ScreenSize screen = m_services.environment.Screen();
    const LayoutResult out = ComputeLayout(LayoutInputsFor(m_model, screen.width, screen.height, m_fullScreen));

    // The layout gives the outer rectangle, frame and caption included; the controls go into the client area, so
    // the frame eats into the right and bottom margins.
    SetWindowPos(Handle(), nullptr, out.window.x, out.window.y, std::max(out.window.width, 0),
                 std::max(out.window.height, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    // The controls move in one batch, without drawing: the whole window is drawn anew at the end.
    const RECT logo = LogoRect(m_fullScreen ? screen.width : m_model.windowXY.x);
    HDWP batch = BeginDeferWindowPos(int(out.controls.size()) + 1);
    for (const auto& [id, rect] : out.controls) {
        if (const HWND control = Item(id); control && batch)
            batch = DeferWindowPos(batch, control, nullptr, rect.x, rect.y, std::max(rect.width, 0),
                                   std::max(rect.height, 0), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    if (batch)
        batch = DeferWindowPos(batch, m_logoView.Handle(), nullptr, logo.left, logo.top, logo.right - logo.left,
                               logo.bottom - logo.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (batch)
        EndDeferWindowPos(batch);

    // Icons are placed for the buttons' final size, which every later pass keeps; the full-screen button gets the
    // icon of its new mode each time.
    if (!m_iconsPlaced) {
        m_iconsPlaced = true;
        for (int k = 0; k < shell::kSlotCount; ++k) {
            const shell::ButtonSlot& slot = m_model.buttonSlots[std::size_t(k)];
            if (slot.visible && slot.iconResource != 0)
                m_buttons[std::size_t(k)].AssignIcon(slot.iconResource, CTextureButton::kIconLeft);
        }
        if (m_model.exitBtn.visible && m_model.exitBtn.iconResource != 0)
            m_buttons[9].AssignIcon(m_model.exitBtn.iconResource, CTextureButton::kIconLeft);
    }
    const shell::WindowButton& mode = m_fullScreen ? m_model.minBtn : m_model.maxBtn;
    if (mode.iconResource != 0)
        m_buttons[8].AssignIcon(mode.iconResource, CTextureButton::kIconLeft);
    m_buttons[8].SetCaption(win32::DecodeText(mode.caption), m_fullScreen ? "Window" : "Full screen");

    // Textures for the final sizes, in a fixed order: all ten buttons draw from one random stream.
    if (const auto style = TextureStyleFor(m_model.style)) {
        for (CTextureButton& button : m_buttons) {
            const RECT r = button.ClientRect();
            if (static_cast<long long>(r.right) * r.bottom <= kMaxTexturedArea)
                button.GenerateTexture(*style);
        }
    }
    m_logoView.Show(m_model.logo && m_logo.IsLoaded());
    UpdateTabOrder();
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CShellDlg::UpdateTabOrder()
{
    // Lists and panes keep their places; the buttons follow in reading order of where the layout put them, which a
    // configuration with gaps in its slots or a mode switch can change. Ties keep the texturing order: a slot before
    // the full-screen button before the exit button. Hidden and disabled buttons stay in the chain; Tab passes over
    // them until they can take the focus.
    std::vector<const CTextureButton*> buttons;
    for (const CTextureButton& button : m_buttons)
        buttons.push_back(&button);
    std::stable_sort(buttons.begin(), buttons.end(), [](const CTextureButton* a, const CTextureButton* b) {
        const RECT ra = a->RectInParent();
        const RECT rb = b->RectInParent();
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    std::vector<HWND> chain = { m_sections.Handle(), m_programs.Handle(), m_comment1.Handle(), m_comment2.Handle() };
    for (const CTextureButton* button : buttons)
        chain.push_back(button->Handle());
    // The dialog's Tab order is the order of its children from the top down.
    HWND after = HWND_TOP;
    HDWP batch = BeginDeferWindowPos(int(chain.size()));
    for (HWND control : chain) {
        if (batch)
            batch = DeferWindowPos(batch, control, after, 0, 0, 0, 0,
                                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        after = control;
    }
    if (batch)
        EndDeferWindowPos(batch);
}

std::vector<HWND> CShellDlg::TabOrder() const
{
    std::vector<HWND> order;
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP)
            order.push_back(child);
    }
    return order;
}

void CShellDlg::ApplyFonts()
{
    SetWindowTextUtf8(Item(IDC_BIGTITLE), win32::DecodeText(m_model.nameBig));
    SetWindowTextUtf8(Item(IDC_SMALLTITLE), win32::DecodeText(m_model.nameSmall));
    for (HFONT& font : m_fonts) {
        if (font)
            DeleteObject(font);
        font = nullptr;
    }
    m_fonts[shell::kBigNameFont] = CreateConfiguredFont(m_model.fonts[shell::kBigNameFont], FW_NORMAL, 0);
    for (const shell::FontKey key :
         { shell::kSmallNameFont, shell::kCommentsFont, shell::kProgsWindowsFont, shell::kClockDateFont })
        m_fonts[key] = CreateConfiguredFont(m_model.fonts[key], FW_SEMIBOLD, 0);
    m_fonts[shell::kClockTimeFont]
        = CreateConfiguredFont(m_model.fonts[shell::kClockTimeFont], FW_SEMIBOLD, kClockTimeCharWidth);
    const auto give = [this](int id, shell::FontKey key) {
        SendMessageW(Item(id), WM_SETFONT, reinterpret_cast<WPARAM>(m_fonts[key]), FALSE);
    };
    give(IDC_BIGTITLE, shell::kBigNameFont);
    give(IDC_SMALLTITLE, shell::kSmallNameFont);
    give(IDC_COMMENT1, shell::kCommentsFont);
    give(IDC_COMMENT2, shell::kCommentsFont);
    give(IDC_SECTIONS, shell::kProgsWindowsFont);
    give(IDC_PROGRAMS, shell::kProgsWindowsFont);
    give(IDC_CLOCKDATE, shell::kClockDateFont);
    give(IDC_CLOCKTIME, shell::kClockTimeFont);
}

void CShellDlg::DrawLogo(const DRAWITEMSTRUCT& item)
{
    // The window's own colour behind the logo: a logo with transparent parts shows it.
    if (m_windowBrush)
        FillRect(item.hDC, &item.rcItem, m_windowBrush);
    if (!m_model.logo || !m_logo.IsLoaded() || IsIconic(Handle()))
        return;
    m_logo.DrawAt(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right - item.rcItem.left,
                  item.rcItem.bottom - item.rcItem.top, 0, 0);
}
