/*
 * Keeps at most one tooltip window for one control at a time. Set creates it for the first
 * non-empty text, updates it afterwards and destroys it when the text becomes empty or the control
 * changes, so a null m_tip means there is no tip.
 */
#include "shell/win32/tooltip.h"

#include "platform/win32/win32_text.h"

#include <commctrl.h>

namespace {

// The tip finds a tool by hwnd and uId together, so adding, updating and deleting all build it
// here. lpszText points into text, which has to live until the message is sent.
TTTOOLINFOW ToolFor(HWND control, std::wstring* text)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // The tip subclasses the control for its mouse messages, so nothing has to relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control) ? GetParent(control) : control;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text ? text->data() : nullptr;
    return tool;
}

} // namespace

ControlTooltip::~ControlTooltip()
{
    if (m_tip != nullptr)
        DestroyWindow(m_tip);
}

void ControlTooltip::Set(HWND control, const std::string& text)
{
    if (control == nullptr)
        return;
    std::wstring wide = win32::Widen(text);
    // The old window is owned by and registered for the previous control, so a new control needs a
    // new one.
    if (m_tip != nullptr && m_control != control) {
        DestroyWindow(m_tip);
        m_tip = nullptr;
    }
    m_control = control;
    m_text = text;
    if (m_tip == nullptr) {
        // Without a tip, an empty text has nothing to remove.
        if (text.empty())
            return;
        INITCOMMONCONTROLSEX classes{ sizeof(classes), ICC_BAR_CLASSES };
        InitCommonControlsEx(&classes);
        m_tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, control, nullptr, nullptr,
                                nullptr);
        if (m_tip == nullptr)
            return;
        TTTOOLINFOW tool = ToolFor(control, &wide);
        SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        return;
    }
    TTTOOLINFOW tool = ToolFor(control, &wide);
    if (text.empty()) {
        SendMessageW(m_tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        DestroyWindow(m_tip);
        m_tip = nullptr;
        return;
    }
    SendMessageW(m_tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}
