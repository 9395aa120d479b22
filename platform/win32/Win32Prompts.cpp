/*
 * Translates a prompt request into MessageBoxW flags, blocks until the box is answered and turns
 * the pressed button's id back into an Answer.
 */
#include "platform/win32/Win32Prompts.h"

#include "platform/win32/win32_text.h"

#include <windows.h>

namespace win32 {

Prompts::Answer Win32Prompts::Message(services::OwnerHandle owner, const std::string& text, const std::string& caption,
                                      Buttons buttons, Icon icon)
{
    // Button set and icon occupy separate bits of the flags, so the icon can be OR-ed in
    // afterwards.
    UINT flags = buttons == Buttons::YesNo ? MB_YESNO : MB_OK;
    switch (icon) {
    case Icon::None:
        break;
    case Icon::Information:
        flags |= MB_ICONINFORMATION;
        break;
    case Icon::Question:
        flags |= MB_ICONQUESTION;
        break;
    case Icon::Warning:
        flags |= MB_ICONEXCLAMATION;
        break;
    case Icon::Error:
        flags |= MB_ICONERROR;
        break;
    }
    const HWND parent = static_cast<HWND>(owner);
    if (parent == nullptr || !IsWindowVisible(parent))
        flags |= MB_SETFOREGROUND;
    const int answer = MessageBoxW(parent, Widen(text).c_str(), Widen(caption).c_str(), flags);
    switch (answer) {
    case IDYES:
        return Answer::Yes;
    case IDNO:
        return Answer::No;
    case IDCANCEL:
        return Answer::Cancel;
    // IDOK lands here, and so does the 0 that MessageBoxW returns when it cannot show the box.
    default:
        return Answer::Ok;
    }
}

} // namespace win32
