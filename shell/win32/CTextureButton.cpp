#include "shell/win32/CTextureButton.h"

#include "platform/win32/win32_text.h"
#include "shell/core/button_paint.h"
#include "shell/core/random_stream.h"
#include "shell/win32/DialogWnd.h"

#include <algorithm>
#include <oleacc.h>
#include <vector>

namespace {

// A one-pixel frame: top and left lines in topLeft, bottom and right lines (which own the far corners) in
// bottomRight.
void Frame(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    // ExtTextOutW with ETO_OPAQUE and no text fills the box with the background colour, so no
    // brush has to be made and deleted. The context keeps the last colour as its background.
    const auto fill = [dc](int x, int y, int width, int height, COLORREF colour) {
        SetBkColor(dc, colour);
        const RECT box{ x, y, x + width, y + height };
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
    };
    // One pixel short: in a 10 x 10 rectangle the top line covers x 0 to 8, and x 9 belongs to the
    // right line.
    fill(r.left, r.top, w - 1, 1, topLeft);
    fill(r.left, r.top, 1, h - 1, topLeft);
    fill(r.left, r.bottom - 1, w, 1, bottomRight);
    fill(r.right - 1, r.top, 1, h, bottomRight);
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour)
{
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

TextureRgb ToRgb(COLORREF c)
{
    return { GetRValue(c), GetGValue(c), GetBValue(c) };
}

RECT Shrunk(RECT r, int by)
{
    InflateRect(&r, -by, -by);
    return r;
}

// The system's dotted pattern for a focus strip of a plain button: even places in the shadow colour, odd ones in
// the highlight colour, counted from the left and from the bottom as the generated strips are.
void PlainDots(HDC dc, int x, int y, int length, bool horizontal)
{
    const COLORREF even = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF odd = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int i = 0; i < length; ++i) {
        // In a vertical strip of 4 the top pixel is place 3, in the highlight colour, and the
        // bottom one is place 0, in the shadow colour.
        const int place = horizontal ? i : length - 1 - i;
        SetPixelV(dc, horizontal ? x + i : x, horizontal ? y : y + i, place % 2 ? odd : even);
    }
}

// A grey, lighter and half transparent copy of icon for disabled buttons; null when the icon cannot be read.
HICON GrayedIcon(HICON icon, SIZE size)
{
    ICONINFO info{};
    // On success GetIconInfo hands over new bitmaps, which must be deleted here on every path that
    // follows.
    if (icon == nullptr || size.cx <= 0 || size.cy <= 0 || !GetIconInfo(icon, &info))
        return nullptr;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = size.cx;
    // A negative height asks for rows from the top down. The colours, the mask and the new bitmap
    // share this format, so one index means the same pixel in all three.
    format.bmiHeader.biHeight = -size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const std::size_t count = std::size_t(size.cx) * std::size_t(size.cy);
    std::vector<std::uint32_t> colour(count, 0);
    std::vector<std::uint32_t> mask(count, 0);
    const HDC screen = GetDC(nullptr);
    // A monochrome icon has no colour bitmap, so it counts as unreadable and the result is null.
    bool read = info.hbmColor != nullptr
        && GetDIBits(screen, info.hbmColor, 0, UINT(size.cy), colour.data(), &format, DIB_RGB_COLORS) != 0;
    read = read && GetDIBits(screen, info.hbmMask, 0, UINT(size.cy), mask.data(), &format, DIB_RGB_COLORS) != 0;
    ReleaseDC(nullptr, screen);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    if (!read)
        return nullptr;
    // With no alpha anywhere, the top bytes are all zero and would make the whole icon invisible.
    // Opacity then comes from the mask, where a set pixel is transparent and a clear one opaque.
    const bool hasAlpha = std::any_of(colour.begin(), colour.end(), [](std::uint32_t p) { return (p >> 24) != 0; });
    void* bits = nullptr;
    const HBITMAP grey = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (grey == nullptr || bits == nullptr)
        return nullptr;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = colour[i];
        const std::uint32_t alpha = hasAlpha ? p >> 24 : ((mask[i] & 0xFFFFFF) ? 0 : 255);
        // The weights add up to 256, so the shift by 8 brings the sum back to 0 to 255.
        const std::uint32_t luma = (((p >> 16) & 255) * 77 + ((p >> 8) & 255) * 151 + (p & 255) * 28) >> 8;
        // Lifts the dark end and keeps white: luma 0 becomes 96, and luma 255 becomes 96 + 159 =
        // 255.
        const std::uint32_t light = 96 + luma * 5 / 8;
        // An opaque pixel ends with alpha 255 * 3 / 5 = 153.
        out[i] = ((alpha * 3 / 5) << 24) | (light << 16) | (light << 8) | light;
    }
    const HBITMAP noMask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    ICONINFO made{ TRUE, 0, 0, noMask, grey };
    const HICON result = noMask ? CreateIconIndirect(&made) : nullptr;
    // CreateIconIndirect copies its bitmaps, so both are deleted whether or not it succeeded.
    DeleteObject(grey);
    if (noMask)
        DeleteObject(noMask);
    return result;
}

} // namespace

void DrawSurface(HDC dc, const DibSurface& surface, int x, int y)
{
    if (!surface.IsValid())
        return;
    const std::vector<std::uint8_t>& buffer = surface.Buffer();
    // One buffer serves both pointers: the header and colour table at its front are passed as the
    // BITMAPINFO, and the pixels start at PixelOffset.
    SetDIBitsToDevice(dc, x, y, DWORD(surface.Width()), DWORD(surface.Height()), 0, 0, 0, UINT(surface.Height()),
                      buffer.data() + surface.PixelOffset(), reinterpret_cast<const BITMAPINFO*>(buffer.data()),
                      DIB_RGB_COLORS);
}

CTextureButton::~CTextureButton()
{
    if (m_grayedIcon)
        DestroyIcon(m_grayedIcon);
}

bool CTextureButton::AttachButton(HWND dialog, int id)
{
    if (!AttachDlgItem(dialog, id))
        return false;
    LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    // The button type is a number in the low style bits, not a set of flags, so the old type has
    // to be cleared before BS_OWNERDRAW goes in.
    style = (style & ~LONG_PTR(BS_TYPEMASK)) | BS_OWNERDRAW;
    SetWindowLongPtrW(Handle(), GWL_STYLE, style);
    Accessible().role = ROLE_SYSTEM_PUSHBUTTON;
    return true;
}

void CTextureButton::GenerateTexture(const TextureParams& params)
{
    // Size and system colours are read here and not watched: a resize or a colour change shows in
    // the texture only after another call. The :: in the call below selects the free function
    // instead of this method.
    const RECT r = ClientRect();
    const TextureColours colours = { ToRgb(GetSysColor(COLOR_BTNHIGHLIGHT)), ToRgb(GetSysColor(COLOR_BTNFACE)),
                                     ToRgb(GetSysColor(COLOR_BTNSHADOW)) };
    ::GenerateTexture(m_surfaces, r.right - r.left, r.bottom - r.top, m_focusMargin, params, colours,
                      RandomStream::Program());
}

void CTextureButton::AssignIcon(int resourceId, int alignment)
{
    // The icon at its own size (a 15 x 15 icon stays sharp), placed in a box of the system's icon size.
    const auto icon
        = static_cast<HICON>(LoadImageW(ResourceModule(), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, 0, 0, LR_SHARED));
    m_icon = icon;
    // The old grey copy goes before the new icon is checked, so a failed load cannot leave the
    // previous icon's copy behind.
    if (m_grayedIcon)
        DestroyIcon(m_grayedIcon);
    m_grayedIcon = nullptr;
    if (icon == nullptr)
        return;
    ICONINFO info{};
    m_iconSize = { GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON) };
    if (GetIconInfo(icon, &info)) {
        BITMAP bitmap{};
        // A monochrome icon keeps its two masks stacked in one bitmap, so a 32 x 64 mask means a
        // 32 x 32 icon.
        if (GetObjectW(info.hbmMask, sizeof(bitmap), &bitmap))
            m_iconSize = { bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2 };
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    m_grayedIcon = GrayedIcon(icon, m_iconSize);
    // The box is never smaller than the icon: with a system size of 32, a 15-pixel icon gets a box
    // of 32 and a 48-pixel icon one of 48.
    const int iw = std::max<int>(GetSystemMetrics(SM_CXICON), m_iconSize.cx);
    const int ih = std::max<int>(GetSystemMetrics(SM_CYICON), m_iconSize.cy);
    const RECT r = ClientRect();
    const shell::IconPlace place
        = shell::PlaceIcon(alignment, r.right - r.left, r.bottom - r.top, iw, ih, m_focusMargin);
    m_iconAlignment = place.alignment;
    m_iconRect = { place.x, place.y, place.x + iw, place.y + ih };
}

COLORREF CTextureButton::SetCaptionColor(COLORREF colour)
{
    // Read through CaptionColor, so the caller gets a real colour even when none was set. Passing
    // CLR_INVALID as the new colour returns the caption to the system's.
    const COLORREF previous = CaptionColor();
    m_captionColour = colour;
    return previous;
}

COLORREF CTextureButton::CaptionColor() const
{
    return m_captionColour == CLR_INVALID ? GetSysColor(COLOR_BTNTEXT) : m_captionColour;
}

std::string CTextureButton::SpokenCaption(const std::string& caption)
{
    std::string spoken;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "Save && &Exit" is spoken as "Save & Exit": the pair adds one '&' and skips both, the
        // single one adds nothing.
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                spoken += caption[++i];
            continue;
        }
        spoken += caption[i];
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!spoken.empty() && blank(spoken.back()))
        spoken.pop_back();
    std::size_t first = 0;
    while (first < spoken.size() && blank(spoken[first]))
        ++first;
    return spoken.substr(first);
}

void CTextureButton::SetCaption(const std::string& caption, const std::string& spokenName)
{
    // The text keeps its '&' marks, because DrawTextW needs them to underline the access key.
    SetText(caption);
    const std::string spoken = SpokenCaption(caption);
    Accessible().name = spoken.empty() ? spokenName : spoken;
    m_tooltip.Set(Handle(), spoken.empty() ? spokenName : std::string());
}

void CTextureButton::Click()
{
    if (Handle() == nullptr || !IsVisible() || !IsEnabled())
        return;
    // Sent, not posted, so the parent has handled the click by the time Click returns.
    SendMessageW(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(Id(), BN_CLICKED), reinterpret_cast<LPARAM>(Handle()));
}

void CTextureButton::DrawFocusFrame(HDC dc, const RECT& inner) const
{
    // inner is the button shrunk by the margin; the strips sit on its edges, right and bottom being exclusive.
    if (m_surfaces.horizontalDots.IsValid() && m_surfaces.verticalDots.IsValid()) {
        // Starting one pixel in from the corner leaves the corner itself to neither strip at the
        // top left.
        DrawSurface(dc, m_surfaces.horizontalDots, inner.left + 1, inner.top);
        DrawSurface(dc, m_surfaces.horizontalDots, inner.left + 1, inner.bottom);
        DrawSurface(dc, m_surfaces.verticalDots, inner.left, inner.top + 1);
        DrawSurface(dc, m_surfaces.verticalDots, inner.right, inner.top + 1);
        return;
    }
    const RECT r = ClientRect();
    // A 100 x 30 button with a margin of 4 gets strips 91 across and 22 down. With inner from 4 to
    // 96 and 4 to 26, the horizontal ones cover x 5 to 95, between the vertical ones at 4 and 96.
    // The lower limit of 1 keeps a tiny button from a zero or negative length.
    const int across = std::max(1, int(r.right - r.left) - 2 * m_focusMargin - 1);
    const int down = std::max(1, int(r.bottom - r.top) - 2 * m_focusMargin);
    PlainDots(dc, inner.left + 1, inner.top, across, true);
    PlainDots(dc, inner.left + 1, inner.bottom, across, true);
    PlainDots(dc, inner.left, inner.top + 1, down, false);
    PlainDots(dc, inner.right, inner.top + 1, down, false);
}

void CTextureButton::Paint(HDC dc, UINT itemState) const
{
    const auto box = [](const RECT& r) { return shell::PaintBox{ r.left, r.top, r.right, r.bottom }; };
    const auto rect = [](const shell::PaintBox& b) { return RECT{ b.left, b.top, b.right, b.bottom }; };
    const RECT client = ClientRect();
    shell::ButtonState state;
    state.width = client.right - client.left;
    state.height = client.bottom - client.top;
    state.focusMargin = m_focusMargin;
    state.enabled = !(itemState & ODS_DISABLED);
    state.pressed = (itemState & ODS_SELECTED) != 0;
    state.hovered = m_hovered;
    state.focused = (itemState & ODS_FOCUS) != 0;
    state.isDefault = (itemState & ODS_DEFAULT) != 0;
    state.flat = m_flat;
    state.border = m_border;
    state.hasIcon = m_icon != nullptr;
    state.iconAlignment = m_iconAlignment;
    state.iconBox = box(m_iconRect);
    state.normalFace = m_surfaces.normal.IsValid();
    state.hoverFace = m_surfaces.hover.IsValid();
    state.pressedFace = m_surfaces.pressed.IsValid();
    state.disabledFace = m_surfaces.disabled.IsValid();
    const shell::ButtonPaintPlan plan = shell::PlanButtonPaint(state);

    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    RECT r = rect(plan.edgeBox);
    if (plan.fillFace)
        FillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
    const DibSurface* faces[]
        = { nullptr, &m_surfaces.normal, &m_surfaces.hover, &m_surfaces.pressed, &m_surfaces.disabled };
    if (const DibSurface* face = faces[int(plan.face)])
        DrawSurface(dc, *face, plan.faceX, plan.faceY);
    if (plan.icon != shell::IconLook::None) {
        const int x = plan.iconBox.left + (plan.iconBox.Width() - m_iconSize.cx) / 2;
        const int y = plan.iconBox.top + (plan.iconBox.Height() - m_iconSize.cy) / 2;
        if (plan.icon == shell::IconLook::Normal)
            DrawIconEx(dc, x, y, m_icon, m_iconSize.cx, m_iconSize.cy, 0, nullptr, DI_NORMAL);
        else if (m_grayedIcon)
            DrawIconEx(dc, x, y, m_grayedIcon, m_iconSize.cx, m_iconSize.cy, 0, nullptr, DI_NORMAL);
        else
            DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(m_icon), 0, x, y, m_iconSize.cx, m_iconSize.cy,
                       DST_ICON | DSS_DISABLED);
    }
    switch (plan.edge) {
    case shell::ButtonEdge::None:
        break;
    case shell::ButtonEdge::Raised:
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
        break;
    case shell::ButtonEdge::Sunken:
        DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
        break;
    case shell::ButtonEdge::DefaultButton: {
        DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
        RECT inner = Shrunk(r, 1);
        DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT);
        break;
    }
    case shell::ButtonEdge::ThinRaised:
        Frame(dc, r, light, shadow);
        break;
    case shell::ButtonEdge::ThinSunken:
        Frame(dc, r, shadow, light);
        break;
    }
    if (plan.focusFrame)
        DrawFocusFrame(dc, rect(plan.focusBox));

    HFONT font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    const std::wstring caption = win32::Widen(Text());
    UINT textFlags = m_captionAlignment | DT_VCENTER | DT_SINGLELINE;
    if (itemState & ODS_NOACCEL)
        textFlags |= DT_HIDEPREFIX;
    const auto drawCaption = [&](const shell::PaintBox& place, COLORREF colour) {
        RECT copy = rect(place);
        SetTextColor(dc, colour);
        DrawTextW(dc, caption.c_str(), int(caption.size()), &copy, textFlags);
    };
    if (plan.embossed) {
        drawCaption(plan.caption, light);
        drawCaption(plan.caption.Moved(-1, -1), GetSysColor(COLOR_GRAYTEXT));
    } else {
        drawCaption(plan.caption, CaptionColor());
    }
    if (oldFont)
        SelectObject(dc, oldFont);
}

bool CTextureButton::OnReflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const int w = item->rcItem.right - item->rcItem.left;
        const int h = item->rcItem.bottom - item->rcItem.top;
        // Drawn aside and copied in one piece, so a hover or press never flickers.
        const HDC memory = CreateCompatibleDC(item->hDC);
        // Made from item->hDC because a new memory context holds a monochrome bitmap, and one
        // compatible with that would lose the colours.
        const HBITMAP bitmap = CreateCompatibleBitmap(item->hDC, std::max(w, 1), std::max(h, 1));
        if (memory != nullptr && bitmap != nullptr) {
            const HGDIOBJ old = SelectObject(memory, bitmap);
            Paint(memory, item->itemState);
            BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, w, h, memory, 0, 0, SRCCOPY);
            // A bitmap cannot be deleted while it is selected, so the old one goes back first.
            SelectObject(memory, old);
        } else {
            Paint(item->hDC, item->itemState);
        }
        if (bitmap)
            DeleteObject(bitmap);
        if (memory)
            DeleteDC(memory);
        result = TRUE;
        return true;
    }
    // Counts as handled even when onClick is empty.
    if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED)) {
        if (onClick)
            onClick();
        result = 0;
        return true;
    }
    return false;
}

LRESULT CTextureButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return TRUE; // the face covers the whole button
    case WM_MOUSEMOVE:
        // Dragging back over a held button must not light it up. The capture is checked as well,
        // so m_tracking left over from a press that lost the capture does not block hovering.
        if (!(m_tracking && GetCapture() == Handle()) && !m_hovered) {
            TRACKMOUSEEVENT track{ sizeof(track), TME_LEAVE, Handle(), 0 };
            // Hover is set only once the leave notice is granted; otherwise no WM_MOUSELEAVE would
            // come to clear it.
            if (TrackMouseEvent(&track)) {
                m_hovered = true;
                Invalidate(false);
            }
        }
        break;
    case WM_MOUSELEAVE:
        m_hovered = false;
        Invalidate(false);
        return 0;
    case WM_LBUTTONDOWN:
        if (m_hovered) {
            // Withdraws the pending leave notice along with the hover; a later mouse move over the
            // idle button asks for a new one.
            TRACKMOUSEEVENT cancel{ sizeof(cancel), TME_LEAVE | TME_CANCEL, Handle(), 0 };
            if (TrackMouseEvent(&cancel))
                m_hovered = false;
        }
        m_tracking = true;
        break;
    case WM_LBUTTONUP:
        m_tracking = false;
        break;
    case WM_LBUTTONDBLCLK:
        // A double click is a second press: fast clicking clicks twice.
        return WndProc(WM_LBUTTONDOWN, wParam, lParam);
    case WM_KILLFOCUS:
        // Losing the focus in the middle of a press gives up the mouse, so the button does not go
        // on tracking it.
        if (GetCapture() == Handle()) {
            ReleaseCapture();
            m_tracking = false;
        }
        break;
    case WM_GETDLGCODE:
        // lParam carries a message only when the dialog manager asks about that one. Claiming
        // Enter here brings it to WM_KEYDOWN below instead of the dialog's default button.
        if (m_enterPresses && lParam != 0) {
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
                return Default(message, wParam, lParam) | DLGC_WANTMESSAGE;
        }
        break;
    case WM_KEYDOWN:
        if (m_enterPresses && wParam == VK_RETURN) {
            Click();
            return 0;
        }
        break;
    case WM_CHAR:
        // The key-down has already clicked, so the character that follows it is swallowed.
        if (m_enterPresses && wParam == L'\r')
            return 0;
        break;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}
