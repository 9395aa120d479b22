/*
 * Forks processes and waits for them: InForkedChild runs a function in a copy of this process,
 * RunChild another program through exec. RunChild ties the child's standard output to a pipe, then
 * alternates between waiting for the child's end and emptying the pipe with Drain, so that a child
 * printing more than the pipe holds is not stuck in its write. The cost fields of ChildRun are
 * filled when wait4 reaps the child and otherwise stay 0.
 */
#include "bench/child_run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// Reads what is in the pipe now without blocking.
void Drain(int fd, std::string& out)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        // Reading goes on beyond 64 KB with the surplus dropped; stopping would leave the pipe
        // full and the child blocked.
        if (out.size() < 65536)
            out.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

bool InForkedChild(const std::function<bool()>& work)
{
    // Text still buffered here would be copied into the child and appear twice if work flushes it.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    // _exit skips the exit handlers and static destructors inherited from the parent.
    if (pid == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& setEnv,
                  int limitMs)
{
    ChildRun run;
    int pipeFds[2];
    // O_CLOEXEC closes both ends at the exec; the copy that dup2 makes on descriptor 1 lacks the
    // flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return run;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return run;
    }
    if (pid == 0) {
        for (const auto& [name, value] : setEnv)
            setenv(name.c_str(), value.c_str(), 1);
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, 0);
        dup2(pipeFds[1], 1);
        // execv returns only on failure; the code 127 then leaves ok false.
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);

    // The child's end, or the limit: a pidfd becomes readable when the child ends.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    const auto deadline = start + std::chrono::milliseconds(limitMs);
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // Without a pidfd (an old kernel) the end is looked for every millisecond.
        pollfd fds[2] = { { pidFd, POLLIN, 0 }, { pipeFds[0], POLLIN, 0 } };
        // With 30000 ms left this waits at most 50 ms, with 20 left at most 20.
        const int ready = poll(fds, 2, pidFd >= 0 ? static_cast<int>(std::min<long long>(left.count(), 50)) : 1);
        if (ready < 0 && errno != EINTR)
            break;
        if (pidFd < 0 || (fds[0].revents & POLLIN)) {
            int status = 0;
            rusage usage{};
            const pid_t reaped = wait4(pid, &status, pidFd < 0 ? WNOHANG : 0, &usage);
            if (reaped == pid) {
                const auto end = std::chrono::steady_clock::now();
                ended = true;
                run.ms = std::chrono::duration<double, std::milli>(end - start).count();
                run.peakMb = usage.ru_maxrss / 1024.0; // kilobytes on Linux
                run.minorFaults = usage.ru_minflt;
                run.majorFaults = usage.ru_majflt;
                run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
        }
        Drain(pipeFds[0], run.out);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        run.ok = false;
    }
    // Output written since the last Drain is still in the pipe after the child's end.
    Drain(pipeFds[0], run.out);
    close(pipeFds[0]);
    if (pidFd >= 0)
        close(pidFd);
    return run;
}

} // namespace bench
