/*
 * Ties one object to one HWND through a window subclass, which carries the messages, and a window
 * property, which lets FromHandle find the object. Attach sets both and Detach removes both;
 * Detach also runs from the destructor and at WM_NCDESTROY. In between, SubclassProc answers
 * accessibility requests first and hands the rest to the virtual WndProc. Most of the remaining
 * methods are thin calls that do nothing while no window is attached.
 */
#include "shell/win32/Wnd.h"

#include "platform/win32/win32_text.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR kSubclassId = 0x4C55; // one subclass of ours per window
// The object behind a window, found without the subclass API's lookup (which the import libraries lack).
constexpr wchar_t kObjectProperty[] = L"Lumirra.Wnd";

} // namespace

Wnd::~Wnd()
{
    Detach();
}

bool Wnd::Attach(HWND hwnd)
{
    // Checked before Detach, so a refused window leaves the present adoption in place. Attaching
    // the window this object already holds is refused too.
    if (hwnd == nullptr || FromHandle(hwnd) != nullptr)
        return false;
    Detach();
    if (!SetWindowSubclass(hwnd, &Wnd::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    SetPropW(hwnd, kObjectProperty, this);
    m_hwnd = hwnd;
    return true;
}

void Wnd::Detach()
{
    if (m_hwnd == nullptr)
        return;
    RemoveWindowSubclass(m_hwnd, &Wnd::SubclassProc, kSubclassId);
    RemovePropW(m_hwnd, kObjectProperty);
    m_hwnd = nullptr;
}

Wnd* Wnd::FromHandle(HWND hwnd)
{
    // The property holds a Wnd pointer, stored from Attach, so the cast back is exact for derived
    // classes as well.
    return hwnd ? static_cast<Wnd*>(GetPropW(hwnd, kObjectProperty)) : nullptr;
}

LRESULT CALLBACK Wnd::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    Wnd* self = reinterpret_cast<Wnd*>(data);
    if (message == WM_GETOBJECT && self->m_accessible.IsSet()) {
        LRESULT answer = 0;
        if (AnswerGetObject(hwnd, wParam, lParam, self->m_accessible, answer))
            return answer;
    }
    if (message == WM_NCDESTROY) {
        // WndProc runs before Detach because Default passes the message on through m_hwnd, which
        // Detach clears.
        const LRESULT result = self->WndProc(message, wParam, lParam);
        self->Detach();
        return result;
    }
    return self->WndProc(message, wParam, lParam);
}

bool Wnd::PaintMessage(UINT message, WPARAM wParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint also validates the update region; without it Windows would keep sending
        // WM_PAINT.
        const HDC dc = BeginPaint(m_hwnd, &paint);
        Paint(dc);
        EndPaint(m_hwnd, &paint);
        result = 0;
        return true;
    }
    case WM_PRINTCLIENT:
        // The sender supplies the device context in wParam, so there is no BeginPaint here and
        // nothing to release.
        Paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = TRUE; // painting fills the background
        return true;
    default:
        return false;
    }
}

LRESULT Wnd::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(message, wParam, lParam);
}

LRESULT Wnd::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(m_hwnd, message, wParam, lParam);
}

bool Wnd::OnReflect(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

void Wnd::SetText(const std::string& utf8)
{
    SetWindowTextUtf8(m_hwnd, utf8);
}

std::string Wnd::Text() const
{
    return WindowTextUtf8(m_hwnd);
}

void Wnd::Show(bool show)
{
    if (m_hwnd)
        ShowWindow(m_hwnd, show ? SW_SHOWNA : SW_HIDE);
}

bool Wnd::IsVisible() const
{
    // Reads the window's own style bit. IsWindowVisible would also require visible parents and
    // report false for a control whose dialog is not shown yet.
    return m_hwnd && (GetWindowLongPtrW(m_hwnd, GWL_STYLE) & WS_VISIBLE);
}

void Wnd::Enable(bool enable)
{
    if (m_hwnd)
        EnableWindow(m_hwnd, enable);
}

bool Wnd::IsEnabled() const
{
    return m_hwnd && IsWindowEnabled(m_hwnd);
}

void Wnd::Move(int x, int y, int width, int height)
{
    if (m_hwnd)
        SetWindowPos(m_hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Wnd::RectInParent() const
{
    RECT r{};
    if (m_hwnd == nullptr)
        return r;
    GetWindowRect(m_hwnd, &r);
    // GetParent returns the owner for an owned top-level window, so the WS_CHILD test keeps such a
    // rectangle in screen coordinates. For a child, a left edge at screen x 110 in a parent whose
    // client area starts at 100 becomes 10.
    if (HWND parent = GetParent(m_hwnd); parent && (GetWindowLongPtrW(m_hwnd, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT Wnd::ClientRect() const
{
    RECT r{};
    if (m_hwnd)
        GetClientRect(m_hwnd, &r);
    return r;
}

void Wnd::Invalidate(bool erase)
{
    if (m_hwnd)
        InvalidateRect(m_hwnd, nullptr, erase);
}

void SetWindowTextUtf8(HWND hwnd, const std::string& utf8)
{
    if (hwnd)
        SetWindowTextW(hwnd, win32::Widen(utf8).c_str());
}

std::string WindowTextUtf8(HWND hwnd)
{
    if (hwnd == nullptr)
        return {};
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(std::size_t(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    // The length asked for beforehand may exceed what is copied, so the text is cut to the count
    // actually received, which also drops the terminator.
    text.resize(std::size_t(got > 0 ? got : 0));
    return win32::Narrow(text);
}

bool IsBlankText(const std::string& text)
{
    // An empty text counts as blank. Only space, tab, CR and LF are skipped; a no-break space
    // counts as content.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
