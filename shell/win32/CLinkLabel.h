#pragma once

#include "platform/win32/win32_services.h"
#include "shell/win32/Wnd.h"
#include "shell/win32/tooltip.h"

#include <string>

// A static text of a dialog that works as a link: coloured text, underlined while the mouse is over it, a hand
// cursor and a tooltip; a click opens the target (a web or mail address, or any name the system can open) and turns
// the text to the visited colour once that worked.
//
// Attach runs the set-up: the label's text becomes the target when none was set, "www." addresses get "http://",
// an empty label shows its target, a normal and an underlined font are made from the label's font, the label is
// fitted to its text and gets its tooltip ("Go to " / "E-mail " before the address).
//
// Hover ends by polling: while the mouse is over the label a 100 ms timer (id 100) checks the cursor and drops the
// hover look at the first tick that finds it outside. The visited state lives only in the control: a dialog built
// anew starts with unvisited links.
//
// Keyboard and screen readers: the label takes the focus with Tab (a dotted frame shows it) and opens its target
// with Space or Enter; readers see a link named by its text, with the tooltip as description.
class CLinkLabel : public Wnd
{
public:
    // Results of OpenTarget above this are success.
    static constexpr int kOpenSucceededAbove = 32;
    static constexpr UINT_PTR kHoverTimerId = 100;
    static constexpr UINT kHoverIntervalMs = 100;

    CLinkLabel() = default;
    ~CLinkLabel() override;

    // Adopts the dialog's static id and runs the set-up. The services must outlive the label.
    bool Attach(HWND dialog, int id, win32::SystemShell& shell, win32::Prompts& prompts);

    // Stores the target (UTF-8); once attached, refits the label and rebuilds the tooltip.
    void SetTarget(const std::string& target);
    const std::string& Target() const { return m_target; }

    void MarkVisited(bool visited);
    bool IsVisited() const { return m_visited; }
    bool IsOver() const { return m_over; }

    // 1 = always underlined, 0 = never, -1 = only while the mouse is over the label.
    void SetUnderlineMode(int mode);
    int UnderlineMode() const { return m_underlineMode; }
    void SetAddTipPrefix(bool add) { m_addTipPrefix = add; }
    void SetFitToText(bool fit) { m_fitToText = fit; }

    // Opens target through the system shell; the system's result code, above kOpenSucceededAbove on success.
    int OpenTarget(const std::string& target);
    // What a click does: opens the target, then marks the link visited or beeps and shows the error.
    void Activate();
    // "Unable to open hyperlink:" with the text for code, under the exclamation icon.
    void ShowOpenError(int code);

    static std::string OpenErrorText(int code);
    // "Go to " + the rest of an "http://" address, "E-mail " + the rest of a "mailto:" address (either prefix in any
    // letter case), target itself otherwise or when addPrefix is false.
    static std::string TipText(const std::string& target, bool addPrefix);

    COLORREF LinkColor() const { return m_linkColor; }
    COLORREF VisitedColor() const { return m_visitedColor; }
    COLORREF HoverColor() const { return m_hoverColor; }
    // The colour the text is drawn in now.
    COLORREF CurrentColor() const;
    std::string TooltipText() const { return m_tipText; }
    // Ends the hover state as a timer tick that finds the cursor outside does (tests, and the timer).
    void CheckHover();

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void FitToText();
    void UpdateTip();
    void StartHover();
    void Paint(HDC dc) override;
    HFONT CurrentFont() const;

    win32::SystemShell* m_shell = nullptr;
    win32::Prompts* m_prompts = nullptr;
    std::string m_target;
    std::string m_tipText;
    COLORREF m_linkColor = RGB(0, 0, 238);
    COLORREF m_visitedColor = RGB(85, 26, 139);
    COLORREF m_hoverColor = RGB(255, 0, 0);
    bool m_over = false;
    bool m_visited = false;
    int m_underlineMode = -1;
    bool m_fitToText = true;
    bool m_addTipPrefix = true;
    bool m_attached = false;
    HFONT m_normalFont = nullptr;
    HFONT m_underlinedFont = nullptr;
    HCURSOR m_cursor = nullptr;
    ControlTooltip m_tooltip;
};
