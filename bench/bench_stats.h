#pragma once

// The two measures every benchmark here reports: the median of its rounds and the time of one round.

#include <algorithm>
#include <chrono>
#include <cstddef>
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

} // namespace bench
