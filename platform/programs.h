#pragma once

// Other programs that publishing asks questions of: ldd, for the libraries a program loads, and xorriso, which
// builds disc images. Each is started with an argument list, never through a shell, in the C locale so that its
// words are those the caller parses, and waited for with a bound.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::programs {

struct Run
{
    enum class End {
        Finished, // ended by itself: see exitCode
        NotStarted, // could not be started (missing, not executable): see startError
        Crashed, // ended by a signal
        TimedOut, // still running at the bound: killed
        Cancelled, // cancelled() said so: killed
    };
    End end = End::NotStarted;
    int exitCode = -1;
    QString startError; // the system's words, for NotStarted
    QByteArray output; // what it wrote to its standard output (and its errors too, when merged)
    QByteArray errors; // its standard error, when not merged
};

struct RunOptions
{
    QStringList unset; // environment variables the program must not see
    bool mergeErrors = false; // its standard error into output
    int timeoutMs = 60000; // the bound; -1: none but cancelled
    // Asked several times a second while it runs; true ends it.
    std::function<bool()> cancelled;
    // Each line of output as it comes (merged output, CR and LF ends stripped); output then keeps the lines too.
    std::function<void(const QString& line)> line;
};

// Runs program with arguments and waits for its end (or the bound, or cancelled). Blocks the calling thread; runs no
// events of its own. On Linux the program is killed when the calling thread ends, so a process that is killed
// while it waits leaves no program running on.
Run RunProgram(const QString& program, const QStringList& arguments, const RunOptions& options = {});

// ldd with files, with the system loader's own search (no LD_LIBRARY_PATH, no LD_PRELOAD), at most a minute.
Run Ldd(const QStringList& files);

// xorriso with arguments, its standard error merged into its output, each line handed to line; ended when cancelled
// says so, and otherwise not bounded in time (a large image takes long).
Run Xorriso(const QStringList& arguments, const std::function<void(const QString&)>& line,
            const std::function<bool()>& cancelled);

} // namespace platform::programs
