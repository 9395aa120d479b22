#pragma once

// Runs a program as a fresh process to its end and reports what a user would wait for and what it cost: the wall
// time from just before the fork to the reaped end, its peak resident size (the kernel's high-water mark of the
// child, from wait4) and its major and minor page faults. The wait is bounded: a child still running after the
// limit is killed and the run reported as failed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ChildRun
{
    bool ok = false; // ended by itself with exit code 0 within the limit
    double ms = 0;
    double peakMb = 0;
    long minorFaults = 0;
    long majorFaults = 0;
    std::string out; // what it printed on standard output (its first 64 KB)
};

// Peak memory of a child counts its parent's resident size at the fork (the pages it shares until exec), so a
// benchmark that measures it keeps its own process small: it makes its large inputs in a child through this,
// which runs work in a forked process and tells whether it returned true.
bool InForkedChild(const std::function<bool()>& work);

// program with arguments (argv[0] included), in the current environment with setEnv added (name, value).
// Standard error goes where ours goes; standard input is /dev/null.
ChildRun RunChild(const std::vector<std::string>& argv,
                  const std::vector<std::pair<std::string, std::string>>& setEnv = {}, int limitMs = 30000);

} // namespace bench
