#pragma once

// A dialog made from a template of the program's resources (the .rc files beside each class), modal or modeless.
//
// The procedure behind it dispatches to a few virtual hooks and reflects the notifications of adopted controls back
// to them first (see Wnd): a WM_COMMAND, WM_NOTIFY, WM_DRAWITEM or WM_CTLCOLOR... from a control that a Wnd adopted
// goes to that Wnd's OnReflect, and only when it declines to the dialog's own hook.
//
// Colours: a dialog that does not colour itself shows the program's light grey (192, 192, 192) with black text,
// behind its statics too, as every window of the shell does.
//
// Modal dialogs run with RunModal and end with End(result). Modeless ones (tests, and windows shown while the caller
// goes on) are made with CreateModeless; End then only records the result and hides the window, which lives until
// the object goes.

#include "shell/win32/accessible.h"

#include <string>
#include <windows.h>

class DialogWnd
{
public:
    explicit DialogWnd(int templateId);
    virtual ~DialogWnd();
    DialogWnd(const DialogWnd&) = delete;
    DialogWnd& operator=(const DialogWnd&) = delete;

    // Runs the dialog modally and returns the result given to End; -1 when the window could not be made.
    INT_PTR RunModal(HWND owner);
    // Makes the dialog without a loop of its own; false when the window could not be made.
    bool CreateModeless(HWND owner);

    HWND Handle() const { return m_hwnd; }
    HWND Item(int id) const { return m_hwnd ? GetDlgItem(m_hwnd, id) : nullptr; }

    void End(INT_PTR result);
    bool HasEnded() const { return m_ended; }
    INT_PTR Result() const { return m_result; }

    // What screen readers hear of the window itself beyond its title.
    AccessibleInfo& Accessible() { return m_accessible; }

    // The program's dialog colours: light grey with black text.
    static COLORREF ProgramBackground() { return RGB(192, 192, 192); }
    static HBRUSH ProgramBrush();

protected:
    // WM_INITDIALOG; return false when the hook set the focus itself.
    virtual bool OnInitDialog() { return true; }
    // WM_COMMAND that no adopted control took. True when handled.
    virtual bool OnCommand(int id, int code, HWND control);
    // Any message before the default handling. True when handled, with result set.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // A colour request that no adopted control took; null gives the program's colours.
    virtual HBRUSH OnCtlColor(UINT message, HDC dc, HWND control);
    virtual void OnTimer(UINT_PTR id);
    // WM_DESTROY, before the window goes.
    virtual void OnDestroy() { }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    int m_templateId;
    HWND m_hwnd = nullptr;
    bool m_modal = false;
    bool m_ended = false;
    INT_PTR m_result = 0;
    AccessibleInfo m_accessible;
};

// The module whose resources hold the dialog templates, icons and strings (the program itself).
HINSTANCE ResourceModule();
