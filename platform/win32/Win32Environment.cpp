/*
 * Reads screen size and local time straight from Windows on each call, keeping no state.
 */
#include "platform/win32/Win32Environment.h"

#include <windows.h>

namespace win32 {

ScreenSize Win32Environment::Screen() const
{
    return ScreenSize{ GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
}

std::tm Win32Environment::Now() const
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::tm t{};
    // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    t.tm_year = now.wYear - 1900;
    t.tm_mon = now.wMonth - 1;
    t.tm_mday = now.wDay;
    t.tm_hour = now.wHour;
    t.tm_min = now.wMinute;
    t.tm_sec = now.wSecond;
    t.tm_wday = now.wDayOfWeek;
    // Negative means that daylight saving is not known.
    t.tm_isdst = -1;
    return t;
}

} // namespace win32
