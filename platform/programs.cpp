#include "platform/programs.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace platform::programs {

namespace {

// How long one wait for the program's next output lasts, and so how soon a cancel is seen.
constexpr int kPollMs = 100;

// Hands over each complete line and leaves the rest in pending: "ab\ncd" gives "ab" and keeps "cd"
// for the next piece. Decoding waits for the whole line, so a multi-byte character split between
// two reads stays intact. Blank lines are skipped.
void HandLines(QByteArray& pending, const std::function<void(const QString&)>& line)
{
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
        const QString text = QString::fromLocal8Bit(pending.left(end)).trimmed();
        pending.remove(0, end + 1);
        if (!text.isEmpty())
            line(text);
    }
}

} // namespace

Run RunProgram(const QString& program, const QStringList& arguments, const RunOptions& options)
{
    Run run;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    for (const QString& name : options.unset)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    if (options.mergeErrors)
        process.setProcessChannelMode(QProcess::MergedChannels);
#if defined(Q_OS_LINUX)
    // The program ends with the thread that waits for it: a publish that is killed must not leave xorriso writing
    // on. (Runs in the child between fork and exec, so only async-signal-safe calls.) A parent that died before the
    // signal was asked for is seen by its pid: the child then ends at once.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
    });
#endif
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        run.startError = process.errorString();
        return run;
    }
    const QDeadlineTimer deadline
        = options.timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(options.timeoutMs);
    QByteArray pending;
    const auto take = [&] {
        const QByteArray piece = process.readAllStandardOutput();
        run.output += piece;
        if (options.line) {
            pending += piece;
            HandLines(pending, options.line);
        }
        if (!options.mergeErrors)
            run.errors += process.readAllStandardError();
    };
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(kPollMs);
        take();
        const bool cancelled = options.cancelled && options.cancelled();
        if (cancelled || deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            take();
            run.end = cancelled ? Run::End::Cancelled : Run::End::TimedOut;
            return run;
        }
    }
    take();
    if (options.line && !pending.trimmed().isEmpty())
        options.line(QString::fromLocal8Bit(pending).trimmed());
    run.end = process.exitStatus() == QProcess::NormalExit ? Run::End::Finished : Run::End::Crashed;
    run.exitCode = process.exitCode();
    return run;
}

Run Ldd(const QStringList& files)
{
    RunOptions options;
    options.unset = { QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral("LD_PRELOAD") };
    return RunProgram(QStringLiteral("ldd"), files, options);
}

Run Xorriso(const QStringList& arguments, const std::function<void(const QString&)>& line,
            const std::function<bool()>& cancelled)
{
    RunOptions options;
    // Only standard output feeds line, so merging is what lets messages on standard error reach
    // it.
    options.mergeErrors = true;
    options.timeoutMs = -1;
    options.line = line;
    options.cancelled = cancelled;
    return RunProgram(QStringLiteral("xorriso"), arguments, options);
}

} // namespace platform::programs
