#pragma once

// One tooltip over a whole control: made on first use, its text replaced or removed later.

#include <string>
#include <windows.h>

class ControlTooltip
{
public:
    ControlTooltip() = default;
    ~ControlTooltip();
    ControlTooltip(const ControlTooltip&) = delete;
    ControlTooltip& operator=(const ControlTooltip&) = delete;

    // Shows text (UTF-8) while the mouse rests on control; an empty text removes the tip.
    void Set(HWND control, const std::string& text);
    std::string Text() const { return m_text; }
    HWND Handle() const { return m_tip; }

private:
    HWND m_tip = nullptr;
    HWND m_control = nullptr;
    std::string m_text;
};
