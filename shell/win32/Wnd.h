#pragma once

// The thin layer under every window of the Windows shell: one object per HWND, the system's procedure underneath.
//
// Wnd adopts an existing window (a control made from a dialog template) by subclassing it: WndProc sees each of its
// messages first and passes what it does not handle to Default. The dialog that owns the control reflects the
// notifications the control sends upwards (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR...) back to it through
// OnReflect, so a control class handles its own clicks, colours and owner drawing and the dialog's procedure stays
// short. Texts cross this layer as UTF-8 and become UTF-16 only at the system call.
//
// Screen readers: a control can be given a name, a role, extra states and names for its items (the rows of a list);
// the window then answers WM_GETOBJECT with the system's accessible object, corrected by these (shell/win32/
// accessible.h).

#include "shell/win32/accessible.h"

#include <string>
#include <windows.h>

class Wnd
{
public:
    Wnd() = default;
    virtual ~Wnd();
    Wnd(const Wnd&) = delete;
    Wnd& operator=(const Wnd&) = delete;

    // Adopts hwnd; false when it is null or already adopted by another object.
    bool Attach(HWND hwnd);
    bool AttachDlgItem(HWND dialog, int id) { return Attach(GetDlgItem(dialog, id)); }
    // Gives the window back to its own procedure (also done when the window is destroyed).
    void Detach();
    // The object that adopted hwnd, or nullptr.
    static Wnd* FromHandle(HWND hwnd);

    HWND Handle() const { return m_hwnd; }
    int Id() const { return m_hwnd ? GetDlgCtrlID(m_hwnd) : 0; }

    void SetText(const std::string& utf8);
    std::string Text() const;
    void Show(bool show);
    bool IsVisible() const;
    void Enable(bool enable);
    bool IsEnabled() const;
    // Moves and sizes the window; x and y in its parent's client coordinates (the screen's for a top-level window).
    void Move(int x, int y, int width, int height);
    // The window's rectangle in its parent's client coordinates.
    RECT RectInParent() const;
    RECT ClientRect() const;
    void Invalidate(bool erase = true);

    // What screen readers are told of this window beyond what the system derives.
    AccessibleInfo& Accessible() { return m_accessible; }
    const AccessibleInfo& Accessible() const { return m_accessible; }

protected:
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    // For a window that paints all of itself, background included, with Paint: handles WM_PAINT, WM_PRINTCLIENT
    // and WM_ERASEBKGND. True when message was one of them, with result set.
    bool PaintMessage(UINT message, WPARAM wParam, LRESULT& result);
    virtual void Paint(HDC) { }
    // A notification this window sent to its parent, handed back. True when handled, with result set.
    virtual bool OnReflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    friend class DialogWnd;
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);

    HWND m_hwnd = nullptr;
    AccessibleInfo m_accessible;
};

// UTF-8 window texts of any window.
void SetWindowTextUtf8(HWND hwnd, const std::string& utf8);
std::string WindowTextUtf8(HWND hwnd);
// True when text holds nothing but blanks (nothing a screen reader could speak as a name).
bool IsBlankText(const std::string& text);
