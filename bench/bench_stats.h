#pragma once

// The two measures every benchmark here reports: the median of its rounds and the time of one round; and, for
// those that show windows, which display they were shown on.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// The middle value; the mean of the two middle ones for an even count. values must not be empty.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds that work() takes, on the monotonic clock.
template <typename Work> double TimeMs(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The display Qt programs started from here show their windows on, as the result lines name it: "offscreen" (Qt's
// offscreen platform, no window system) or "x11(<DISPLAY>)" (a real X server, as scripts/with-x-display gives one).
inline std::string DisplayName()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform != nullptr && std::string(platform).rfind("offscreen", 0) == 0)
        return "offscreen";
    if ((platform == nullptr || std::string(platform).rfind("xcb", 0) == 0) && display != nullptr && *display != 0)
        return std::string("x11(") + display + ")";
    return platform != nullptr ? platform : "default";
}

} // namespace bench
