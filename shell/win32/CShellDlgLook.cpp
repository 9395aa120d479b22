// The main window's look: placing the window and its controls, the Tab order, the fonts and the logo.

#include "platform/win32/win32_text.h"
#include "shell/core/layout_pass.h"
#include "shell/win32/CShellDlg.h"
#include "shell/win32/resource.h"
#include "shell/win32/shell_fonts.h"

#include <algorithm>

namespace {

constexpr long long kMaxTexturedArea = 1LL << 20;
constexpr int kClockTimeCharWidth = 15;

} // namespace

void CShellDlg::PlaceWindow(const LayoutRect& outer)
{
    // The layout gives the outer rectangle, frame and caption included; the controls go into the client area, so
    // the frame eats into the right and bottom margins.
    SetWindowPos(Handle(), nullptr, outer.x, outer.y, std::max(outer.width, 0), std::max(outer.height, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CShellDlg::PlaceControls(const std::map<int, LayoutRect>& controls)
{
    // The controls move in one batch, without drawing: the whole window is drawn anew at the end.
    HDWP batch = BeginDeferWindowPos(int(controls.size()));
    for (const auto& [id, rect] : controls) {
        if (const HWND control = Item(id); control && batch)
            batch = DeferWindowPos(batch, control, nullptr, rect.x, rect.y, std::max(rect.width, 0),
                                   std::max(rect.height, 0), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    if (batch)
        EndDeferWindowPos(batch);
    // Icons are placed for the buttons' final size, which every later pass keeps.
    m_placed = true;
    for (const auto& [id, icon] : m_pendingIcons) {
        if (CTextureButton* button = Button(id))
            button->AssignIcon(icon, CTextureButton::kIconLeft);
    }
    m_pendingIcons.clear();
}

void CShellDlg::TextureButtons(const TextureParams& style)
{
    // In the texturing order: all ten buttons draw from one random stream.
    for (CTextureButton& button : m_buttons) {
        const RECT r = button.ClientRect();
        if (static_cast<long long>(r.right) * r.bottom <= kMaxTexturedArea)
            button.GenerateTexture(style);
    }
}

void CShellDlg::PlaceLogo(int referenceWidth, bool shown)
{
    const RECT logo = LogoRect(referenceWidth);
    SetWindowPos(m_logoView.Handle(), nullptr, logo.left, logo.top, logo.right - logo.left, logo.bottom - logo.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    m_logoView.Show(shown);
}

void CShellDlg::SetTabOrder(const std::vector<int>& ids)
{
    // The dialog's Tab order is the order of its children from the top down.
    HWND after = HWND_TOP;
    HDWP batch = BeginDeferWindowPos(int(ids.size()));
    for (int id : ids) {
        const HWND control = Item(id);
        if (batch && control)
            batch = DeferWindowPos(batch, control, after, 0, 0, 0, 0,
                                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        after = control;
    }
    if (batch)
        EndDeferWindowPos(batch);
}

void CShellDlg::Repaint()
{
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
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

void CShellDlg::ApplyLook(const shell::ShellModel& model)
{
    SetWindowTextUtf8(Item(IDC_BIGTITLE), win32::DecodeText(model.nameBig));
    SetWindowTextUtf8(Item(IDC_SMALLTITLE), win32::DecodeText(model.nameSmall));
    for (HFONT& font : m_fonts) {
        if (font)
            DeleteObject(font);
        font = nullptr;
    }
    m_fonts[shell::kBigNameFont] = CreateConfiguredFont(model.fonts[shell::kBigNameFont], FW_NORMAL, 0);
    for (const shell::FontKey key :
         { shell::kSmallNameFont, shell::kCommentsFont, shell::kProgsWindowsFont, shell::kClockDateFont })
        m_fonts[key] = CreateConfiguredFont(model.fonts[key], FW_SEMIBOLD, 0);
    m_fonts[shell::kClockTimeFont]
        = CreateConfiguredFont(model.fonts[shell::kClockTimeFont], FW_SEMIBOLD, kClockTimeCharWidth);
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
    if (!Model().logo || !m_logo.IsLoaded() || IsIconic(Handle()))
        return;
    m_logo.DrawAt(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right - item.rcItem.left,
                  item.rcItem.bottom - item.rcItem.top, 0, 0);
}
