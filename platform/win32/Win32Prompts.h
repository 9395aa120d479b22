#pragma once

#include "platform/win32/win32_services.h"

namespace win32 {

// Message boxes through MessageBoxW. A box whose owner is not shown (start-up messages come before the menu is)
// is centred on the screen by the system and made the foreground window, so it is not lost behind other windows.
class Win32Prompts : public Prompts
{
public:
    Answer Message(services::OwnerHandle owner, const std::string& text, const std::string& caption, Buttons buttons,
                   Icon icon) override;
};

} // namespace win32
