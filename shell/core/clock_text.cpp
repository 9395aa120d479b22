#include "shell/core/clock_text.h"

#include <cstdio>

// Formatted by hand rather than with strftime: the output is the same for every valid time, and a field out
// of range (which some C libraries treat as a fatal invalid parameter) just prints as its number.
ClockTexts FormatClock(const std::tm& t)
{
    char date[64];
    char time[64];
    std::snprintf(date, sizeof date, "%02d.%02lld.%04lld", t.tm_mday, t.tm_mon + 1LL, t.tm_year + 1900LL);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return { date, time };
}
