/*
 * Runs a dialog template as a C++ object: the object's pointer travels as the creation parameter,
 * is stored in DWLP_USER at WM_INITDIALOG, and lets DialogProc route later messages to Dispatch.
 * There a message goes first to the adopted control that sent it, then to OnMessage, then to the
 * hook for its kind, and colour requests last to the program's grey. The window handle is held
 * from WM_INITDIALOG to WM_NCDESTROY. End closes a modal window but only hides a modeless one,
 * which the destructor destroys.
 */
#include "shell/win32/DialogWnd.h"

#include "shell/win32/Wnd.h"

HINSTANCE ResourceModule()
{
    return GetModuleHandleW(nullptr);
}

DialogWnd::DialogWnd(int templateId)
    : m_templateId(templateId)
{
}

DialogWnd::~DialogWnd()
{
    // A modal window is gone once RunModal returns, so just a modeless one is left here. The
    // derived part of the object has already ended, so messages sent by DestroyWindow reach this
    // class's own versions of the hooks.
    if (m_hwnd != nullptr && !m_modal)
        DestroyWindow(m_hwnd);
}

HBRUSH DialogWnd::ProgramBrush()
{
    // One brush for the life of the program, as the system's own colour brushes are.
    static const HBRUSH brush = CreateSolidBrush(ProgramBackground());
    return brush;
}

INT_PTR DialogWnd::RunModal(HWND owner)
{
    m_modal = true;
    m_ended = false;
    return DialogBoxParamW(ResourceModule(), MAKEINTRESOURCEW(m_templateId), owner, &DialogWnd::DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

bool DialogWnd::CreateModeless(HWND owner)
{
    m_modal = false;
    m_ended = false;
    const HWND made = CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(m_templateId), owner,
                                         &DialogWnd::DialogProc, reinterpret_cast<LPARAM>(this));
    return made != nullptr;
}

void DialogWnd::End(INT_PTR result)
{
    // Only the first call counts: End(IDOK) followed by End(IDCANCEL) leaves Result() at IDOK.
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
    if (m_hwnd == nullptr)
        return;
    if (m_modal)
        EndDialog(m_hwnd, result);
    else
        ShowWindow(m_hwnd, SW_HIDE);
}

INT_PTR CALLBACK DialogWnd::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogWnd* self = nullptr;
    // Messages that come before WM_INITDIALOG, such as WM_SETFONT, find DWLP_USER still zero and
    // get FALSE, the default handling. The handle is set before Dispatch because OnInitDialog
    // needs Handle() to reach the controls.
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<DialogWnd*>(lParam);
        self->m_hwnd = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    } else {
        self = reinterpret_cast<DialogWnd*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (self == nullptr)
        return FALSE;
    const INT_PTR handled = self->Dispatch(message, wParam, lParam);
    // Cleared only after Dispatch, which still works on m_hwnd; from here on the destructor and
    // End find no window to act on.
    if (message == WM_NCDESTROY) {
        self->m_hwnd = nullptr;
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    }
    return handled;
}

namespace {

// The control a notification comes from, when a Wnd adopted it.
Wnd* Sender(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A menu or accelerator command has a zero lParam, as no control sent it.
        return lParam != 0 ? Wnd::FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr;
    case WM_NOTIFY:
        return Wnd::FromHandle(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom);
    case WM_DRAWITEM:
        // With a zero wParam the item belongs to a menu, and hwndItem is a menu handle instead of
        // a window.
        return wParam != 0 ? Wnd::FromHandle(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem) : nullptr;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return Wnd::FromHandle(reinterpret_cast<HWND>(lParam));
    default:
        return nullptr;
    }
}

bool IsColourRequest(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

} // namespace

INT_PTR DialogWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (Wnd* sender = Sender(message, wParam, lParam); sender && sender->OnReflect(message, wParam, lParam, result)) {
        if (IsColourRequest(message))
            return INT_PTR(result);
        SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    if (OnMessage(message, wParam, lParam, result)) {
        // These answer through the return value of the procedure, not DWLP_MSGRESULT.
        if (IsColourRequest(message) || message == WM_INITDIALOG || message == WM_QUERYDRAGICON)
            return INT_PTR(result);
        SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return TRUE;
        // A dialog that does not say otherwise ends with its OK and Cancel commands (Enter, Esc, the close box).
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            End(LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_TIMER:
        OnTimer(wParam);
        return TRUE;
    case WM_GETOBJECT:
        if (m_accessible.IsSet() && AnswerGetObject(m_hwnd, wParam, lParam, m_accessible, result)) {
            SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    default:
        break;
    }
    // A read-only or disabled edit asks with WM_CTLCOLORSTATIC, so it gets the grey too unless
    // OnCtlColor answers, as CWelcomeDlg does for its text pane.
    if (IsColourRequest(message)) {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        if (HBRUSH brush = OnCtlColor(message, dc, reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<INT_PTR>(brush);
        // The program's grey behind the dialog and its statics; edits, lists and buttons keep the system's.
        if (message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
            SetTextColor(dc, RGB(0, 0, 0));
            // The text background has to match the brush, or the characters would stand in boxes
            // of another colour.
            SetBkColor(dc, ProgramBackground());
            return reinterpret_cast<INT_PTR>(ProgramBrush());
        }
    }
    return FALSE;
}

bool DialogWnd::OnCommand(int, int, HWND)
{
    return false;
}

bool DialogWnd::OnMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

HBRUSH DialogWnd::OnCtlColor(UINT, HDC, HWND)
{
    return nullptr;
}

void DialogWnd::OnTimer(UINT_PTR) { }
