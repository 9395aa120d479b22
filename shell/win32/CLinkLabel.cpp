/*
 * Turns a static control of a dialog into a link that opens a web address, a mail address or a
 * file. Attach must come first: it binds the control, settles text and target, makes the two
 * fonts, fits the box and sets the tooltip. Afterwards a click, which comes back through
 * OnReflect, and Space or Enter, handled in WndProc, all end in Activate, which opens the target
 * and then marks the link visited or reports the error. Mouse moves start a hover state that a
 * timer ends. Paint reads these states through CurrentFont and CurrentColor, so a change of state
 * needs an Invalidate to show.
 */
#include "shell/win32/CLinkLabel.h"

#include "platform/win32/win32_text.h"
#include "shell/win32/DialogWnd.h"

#include <algorithm>
#include <cctype>
#include <oleacc.h>

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const std::size_t n = std::char_traits<char>::length(prefix);
    // A text shorter than the prefix cannot match, and leaving here keeps text[i] in range below.
    if (text.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        // tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes
        // above 127, hence the casts.
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

} // namespace

// Both fonts belong to the label and are deleted here. The cursor is a shared system one and must
// not be destroyed.
CLinkLabel::~CLinkLabel()
{
    if (Handle())
        KillTimer(Handle(), kHoverTimerId);
    if (m_normalFont)
        DeleteObject(m_normalFont);
    if (m_underlinedFont)
        DeleteObject(m_underlinedFont);
}

// Takes the codes OpenTarget returns on failure, 0 to 32. Codes without a text of their own are
// shown by number: 7 gives "Unknown Error (7) occurred."
std::string CLinkLabel::OpenErrorText(int code)
{
    std::string text;
    switch (code) {
    case 0:
        text = "The operating system is out\nof memory or resources.";
        break;
    case 2:
        text = "The specified file was not found.";
        break;
    case 3:
        text = "The specified path was not found.";
        break;
    case 5:
        text = "The operating system denied\naccess to the specified file.";
        break;
    case 8:
        text = "There was not enough memory to complete the operation.";
        break;
    case 11:
        text = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
        break;
    case 26:
        text = "A sharing violation occurred. ";
        break;
    case 27:
        text = "The filename association is\nincomplete or invalid.";
        break;
    case 28:
        text = "The DDE transaction could not\nbe completed because the request timed out.";
        break;
    case 29:
        text = "The DDE transaction failed.";
        break;
    case 30:
        text = "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
        break;
    case 31:
        text = "There is no application associated\nwith the given filename extension.";
        break;
    case 32:
        text = "The specified dynamic-link library was not found.";
        break;
    default:
        text = "Unknown Error (" + std::to_string(code) + ") occurred.";
        break;
    }
    return "Unable to open hyperlink:\n\n" + text;
}

std::string CLinkLabel::TipText(const std::string& target, bool addPrefix)
{
    if (addPrefix && StartsWithNoCase(target, "http://"))
        return "Go to " + target.substr(7);
    if (addPrefix && StartsWithNoCase(target, "mailto:"))
        return "E-mail " + target.substr(7);
    return target;
}

bool CLinkLabel::Attach(HWND dialog, int id, win32::SystemShell& shell, win32::Prompts& prompts)
{
    if (!AttachDlgItem(dialog, id))
        return false;
    m_shell = &shell;
    m_prompts = &prompts;
    // Clicks are reported, and Tab stops here.
    SetWindowLongPtrW(Handle(), GWL_STYLE, GetWindowLongPtrW(Handle(), GWL_STYLE) | SS_NOTIFY | WS_TABSTOP);

    // A target set before Attach wins over the label's text. This must run before the empty-text
    // case below, which fills the text from the target.
    if (m_target.empty())
        m_target = Text();
    if (StartsWithNoCase(m_target, "www."))
        m_target = "http://" + m_target;
    if (Text().empty())
        SetText(m_target);

    // WM_GETFONT gives null when the control was never sent a font and draws with the system font.
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    if (font == nullptr)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (font == nullptr)
        font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    // The two fonts are copies that differ only in the underline, so switching between them on
    // hover keeps the typeface and size. The dialog's own font is left alone.
    LOGFONTW description{};
    GetObjectW(font, sizeof(description), &description);
    m_normalFont = CreateFontIndirectW(&description);
    description.lfUnderline = TRUE;
    m_underlinedFont = CreateFontIndirectW(&description);
    m_attached = true;

    // Needs the final text and the underlined font, so it cannot move further up.
    FitToText();
    // The system's hand: the help program that once lent it is no longer part of Windows.
    m_cursor = LoadCursorW(nullptr, IDC_HAND);
    UpdateTip();
    Accessible().role = ROLE_SYSTEM_LINK;
    Accessible().addedStates = STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE;
    return true;
}

void CLinkLabel::UpdateTip()
{
    m_tipText = TipText(m_target, m_addTipPrefix);
    Accessible().description = m_tipText;
    m_tooltip.Set(Handle(), m_tipText);
}

void CLinkLabel::SetTarget(const std::string& target)
{
    // Before Attach the target is only stored, and Attach picks it up. The text shown and the
    // visited state stay as they are.
    m_target = target;
    if (!m_attached)
        return;
    FitToText();
    UpdateTip();
}

void CLinkLabel::MarkVisited(bool visited)
{
    m_visited = visited;
    Invalidate();
}

void CLinkLabel::SetUnderlineMode(int mode)
{
    // Before Attach there is no window to repaint, so the mode is just kept for the first
    // painting.
    if (m_attached && mode != m_underlineMode) {
        m_underlineMode = mode;
        Invalidate();
        return;
    }
    m_underlineMode = mode;
}

HFONT CLinkLabel::CurrentFont() const
{
    // Modes other than 1 and -1 give the plain font, whether or not the mouse is over the label.
    const bool underlined = m_underlineMode == 1 || (m_underlineMode == -1 && m_over);
    return underlined ? m_underlinedFont : m_normalFont;
}

COLORREF CLinkLabel::CurrentColor() const
{
    // Hover comes before visited, so a visited link also changes colour under the mouse.
    if (m_over)
        return m_hoverColor;
    return m_visited ? m_visitedColor : m_linkColor;
}

void CLinkLabel::FitToText()
{
    if (!m_fitToText || Handle() == nullptr || m_underlinedFont == nullptr)
        return;
    const std::wstring text = win32::Widen(Text());
    const HDC dc = GetDC(Handle());
    const HGDIOBJ old = SelectObject(dc, m_underlinedFont);
    RECT measured{ 0, 0, 0, 0 };
    DrawTextW(dc, text.c_str(), int(text.size()), &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);

    const RECT window = RectInParent();
    const RECT client = ClientRect();
    // SetWindowPos takes the outer size, so whatever border the control has is added to the
    // measured text.
    const int borderWidth = (window.right - window.left) - (client.right - client.left);
    const int borderHeight = (window.bottom - window.top) - (client.bottom - client.top);
    const int width = measured.right - measured.left + borderWidth;
    const int height = measured.bottom - measured.top + borderHeight;
    const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    int x = window.left;
    int y = window.top;
    if (style & SS_CENTERIMAGE)
        y = (window.top + window.bottom) / 2 - height / 2;
    // The alignment styles are values within SS_TYPEMASK, not separate bits, so they are compared
    // after masking. The edge or centre the text is aligned to stays put: a box from 100 to 200
    // fitted to a width of 60 starts at 120 when centred and at 140 when right-aligned.
    const LONG_PTR alignment = style & SS_TYPEMASK;
    if (alignment == SS_CENTER)
        x = (window.left + window.right) / 2 - width / 2;
    else if (alignment == SS_RIGHT)
        x = window.right - width;
    SetWindowPos(Handle(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CLinkLabel::OpenTarget(const std::string& target)
{
    // 2 is the "file was not found" code of OpenErrorText, so an empty target or a label not yet
    // attached is reported like a failed open.
    if (m_shell == nullptr || target.empty())
        return 2;
    return m_shell->OpenUrl(target);
}

void CLinkLabel::Activate()
{
    // Hover colour hides the visited colour, so the flag is cleared before MarkVisited asks for a
    // repaint. The next mouse move sets it again.
    m_over = false;
    const int result = OpenTarget(m_target);
    // 32 itself is still an error; the lowest success is 33.
    if (result > kOpenSucceededAbove) {
        MarkVisited(true);
    } else {
        MessageBeep(MB_ICONEXCLAMATION);
        ShowOpenError(result);
    }
}

void CLinkLabel::ShowOpenError(int code)
{
    if (m_prompts == nullptr)
        return;
    // The message box is owned by the top-level window, so the whole dialog is blocked while it is
    // open, not just the label.
    const HWND owner = Handle() ? GetAncestor(Handle(), GA_ROOT) : nullptr;
    m_prompts->Message(owner, OpenErrorText(code), "lumirra", win32::Prompts::Buttons::Ok,
                       win32::Prompts::Icon::Warning);
}

void CLinkLabel::StartHover()
{
    // Mouse moves arrive in a stream; only the first one of a hover repaints and starts the timer.
    if (m_over)
        return;
    m_over = true;
    Invalidate();
    SetTimer(Handle(), kHoverTimerId, kHoverIntervalMs, nullptr);
}

void CLinkLabel::CheckHover()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(Handle(), &cursor);
    const RECT client = ClientRect();
    // Still inside: the timer keeps running and asks again at the next tick.
    if (PtInRect(&client, cursor))
        return;
    m_over = false;
    KillTimer(Handle(), kHoverTimerId);
    // The underline reaches a little below the text box.
    RECT wider = client;
    wider.bottom += 10;
    InvalidateRect(Handle(), &wider, TRUE);
}

void CLinkLabel::Paint(HDC dc)
{
    RECT client = ClientRect();
    FillRect(dc, &client, DialogWnd::ProgramBrush());
    const std::wstring text = win32::Widen(Text());
    const HGDIOBJ old = SelectObject(dc, CurrentFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, CurrentColor());
    const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    // DT_NOPREFIX keeps an "&" in an address as it is instead of underlining the next letter.
    // FitToText measures with the same flag, so the widths agree.
    UINT flags = DT_SINGLELINE | DT_NOPREFIX;
    const LONG_PTR alignment = style & SS_TYPEMASK;
    flags |= alignment == SS_CENTER ? DT_CENTER : alignment == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    if (style & SS_CENTERIMAGE)
        flags |= DT_VCENTER;
    DrawTextW(dc, text.c_str(), int(text.size()), &client, flags);
    SelectObject(dc, old);
    // DrawFocusRect inverts pixels, so it relies on the background having been filled afresh
    // above.
    if (GetFocus() == Handle()) {
        RECT frame = ClientRect();
        DrawFocusRect(dc, &frame);
    }
}

bool CLinkLabel::OnReflect(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    // The static sends this only with SS_NOTIFY, which Attach adds.
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
        Activate();
        result = 0;
        return true;
    }
    return false;
}

LRESULT CLinkLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT result = 0; PaintMessage(message, wParam, result))
        return result;
    switch (message) {
    case WM_MOUSEMOVE:
        StartHover();
        break;
    case WM_TIMER:
        if (wParam == kHoverTimerId) {
            CheckHover();
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (m_cursor != nullptr) {
            SetCursor(m_cursor);
            // TRUE ends the cursor handling; passing the message on would let the default arrow
            // replace the hand.
            return TRUE;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        break;
    case WM_GETDLGCODE:
        // Space and Enter open the link; everything else is the dialog's.
        if (lParam != 0) {
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            // Without DLGC_WANTMESSAGE the dialog would use Enter for its default button, and
            // WM_KEYDOWN below would not see it.
            if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE))
                return DLGC_WANTMESSAGE | DLGC_STATIC;
        }
        return DLGC_STATIC;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            Activate();
            return 0;
        }
        break;
    case WM_DESTROY:
        KillTimer(Handle(), kHoverTimerId);
        break;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}
