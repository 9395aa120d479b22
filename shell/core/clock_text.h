#pragma once

#include <ctime>
#include <string>

// The two lines of the main window's clock.
struct ClockTexts
{
    std::string date; // day.month.year, e.g. "05.03.2004" (control 1029)
    std::string time; // hour:minute:second on the 24-hour clock, e.g. "14:05:09" (control 1027)
};

// Formats a broken-down local time: day, month, hour, minute and second with two digits and a leading zero,
// the year with at least four. Fields out of their usual range are printed as numbers, never rejected.
//
// CShellDlg fills the clock once at start-up and on every tick of its one-second timer; from a QDateTime:
//   std::tm t{}; t.tm_year = d.year() - 1900; t.tm_mon = d.month() - 1; t.tm_mday = d.day();
//   t.tm_hour = tm.hour(); t.tm_min = tm.minute(); t.tm_sec = tm.second();
//   const ClockTexts texts = FormatClock(t);
ClockTexts FormatClock(const std::tm& localTime);
