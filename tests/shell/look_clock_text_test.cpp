/*
 * Checks FormatClock, which turns a std::tm into separate date and time strings, DD.MM.YYYY and
 * HH:MM:SS, for ordinary, boundary and out-of-range fields.
 */
#include "shell/core/clock_text.h"

#include <gtest/gtest.h>

namespace {

// std::tm counts years from 1900 and months from 0, so year 812 is stored as -1088 and March as 2.
// Nothing normalises the fields, so second 60 stays 60.
std::tm Time(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

} // namespace

TEST(ClockText, DayMonthYearAndTwentyFourHourTimeWithLeadingZeros)
{
    struct Case
    {
        std::tm time;
        const char* date;
        const char* clock;
    };
    const Case cases[] = {
        { Time(2004, 3, 5, 14, 5, 9), "05.03.2004", "14:05:09" },
        { Time(2005, 1, 1, 0, 0, 0), "01.01.2005", "00:00:00" },
        { Time(1999, 12, 31, 23, 59, 60), "31.12.1999", "23:59:60" }, // leap second
        { Time(812, 7, 4, 9, 30, 1), "04.07.0812", "09:30:01" },
    };
    for (const Case& c : cases) {
        const ClockTexts texts = FormatClock(c.time);
        EXPECT_EQ(texts.date, c.date);
        EXPECT_EQ(texts.time, c.clock);
    }
}

TEST(ClockText, FieldsOutOfRangePrintAsNumbers)
{
    std::tm t = Time(2010, 1, 1, 1, 1, 1);
    // Month and year must print as one and 1900 more than the largest 32-bit int, so adding the
    // offsets needs wider arithmetic.
    t.tm_mon = 2147483647;
    t.tm_year = 2147483647;
    t.tm_hour = -1;
    const ClockTexts texts = FormatClock(t);
    EXPECT_EQ(texts.date, "01.2147483648.2147485547");
    EXPECT_EQ(texts.time, "-1:01:01");
}
