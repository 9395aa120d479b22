/*
 * Wraps a system list box whose rows pass in and out as UTF-8 while the control holds the row text
 * and selection, so queries are messages to it. User picks reach onSelectionChanged by two paths:
 * the reflected LBN_SELCHANGE, and the keys WndProc handles itself. The second calls it directly
 * because LB_SETCURSEL sends no notification.
 */
#include "shell/win32/ListBoxCtrl.h"

#include "platform/win32/win32_text.h"

void ListBoxCtrl::AddRow(const std::string& utf8)
{
    SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Widen(utf8).c_str()));
    if (!Accessible().itemName) {
        // Installed once, with the first row. It reads m_separator when asked, so a later change
        // of separator still counts.
        Accessible().itemName = [this](int item) -> std::string {
            return !m_separator.empty() && Row(item) == m_separator ? "Separator" : std::string();
        };
    }
}

void ListBoxCtrl::Clear()
{
    SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

int ListBoxCtrl::Count() const
{
    return int(SendMessageW(Handle(), LB_GETCOUNT, 0, 0));
}

std::string ListBoxCtrl::Row(int index) const
{
    const LRESULT length = SendMessageW(Handle(), LB_GETTEXTLEN, WPARAM(index), 0);
    if (length == LB_ERR)
        return {};
    // LB_GETTEXTLEN leaves out the terminator that LB_GETTEXT writes: "abc" gives 3, needs 4, and
    // is cut back to 3.
    std::wstring text(std::size_t(length) + 1, L'\0');
    const LRESULT got = SendMessageW(Handle(), LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got == LB_ERR ? 0 : std::size_t(got));
    return win32::Narrow(text);
}

int ListBoxCtrl::Selection() const
{
    // LB_ERR (-1) when no row is selected.
    return int(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
}

void ListBoxCtrl::SetSelection(int row)
{
    SendMessageW(Handle(), LB_SETCURSEL, WPARAM(row), 0);
}

int ListBoxCtrl::Caret() const
{
    return int(SendMessageW(Handle(), LB_GETCARETINDEX, 0, 0));
}

bool ListBoxCtrl::OnReflect(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) {
        if (onSelectionChanged)
            onSelectionChanged(Selection());
        result = 0;
        return true;
    }
    return false;
}

LRESULT ListBoxCtrl::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Home and End pick the first and the last row, as the arrow keys pick their neighbours. The system's own
    // handling starts End from the caret, which a list with nothing picked may not have: Wine's list box then picks
    // the first row.
    if (message == WM_KEYDOWN && (wParam == VK_HOME || wParam == VK_END)) {
        const int count = Count();
        if (count > 0) {
            const int row = wParam == VK_HOME ? 0 : count - 1;
            // Compared before the selection moves; afterwards it would never differ. With 5 rows,
            // a second End stays on row 4 and reports nothing.
            const bool changed = row != Selection();
            SetSelection(row);
            SendMessageW(Handle(), LB_SETCARETINDEX, WPARAM(row), FALSE);
            if (changed && onSelectionChanged)
                onSelectionChanged(row);
        }
        return 0;
    }
    if (m_activateOnKeys) {
        const auto isActivation = [](WPARAM key) { return key == VK_RETURN || key == VK_SPACE; };
        if (message == WM_GETDLGCODE && lParam != 0) {
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            // Claims just these two keys, so the dialog still gets Tab and Escape.
            if (msg->message == WM_KEYDOWN && isActivation(msg->wParam))
                return Default(message, wParam, lParam) | DLGC_WANTMESSAGE;
        }
        if (message == WM_KEYDOWN && isActivation(wParam) && Count() > 0) {
            // Acts on the caret row and, unlike Home and End, reports it even when already
            // selected.
            const int caret = Caret();
            if (caret >= 0 && caret < Count()) {
                SetSelection(caret);
                if (onSelectionChanged)
                    onSelectionChanged(caret);
            }
            return 0;
        }
        // The character that follows the key press is swallowed too, before the list box's
        // type-to-find sees it.
        if (message == WM_CHAR && (wParam == L'\r' || wParam == L' '))
            return 0;
    }
    return Default(message, wParam, lParam);
}
