#pragma once

#include "platform/win32/win32_services.h"

namespace win32 {

// The primary screen from GetSystemMetrics and the local time from GetLocalTime.
class Win32Environment : public Environment
{
public:
    ScreenSize Screen() const override;
    std::tm Now() const override;
};

} // namespace win32
