// Music: what measuring, checking and playing MIDI cost, each against the same program doing no media work, every
// one a fresh process, in one run.
//
// - measure: `menuforge-cli measure` of the demo's MIDI track against the same command on a missing file (the
//   process up to the point where it would measure);
// - check: `menuforge-cli check` of the demo disc against the same disc with its music switched off;
// - shell: the shell playing the demo's MIDI track in every background slot for 30 s against the same disc silent,
//   both started with a private sound server whose null sink takes the sound as a sound card would.
//
// Peak memory is the process's high-water resident size; CPU is the share of one core the shell used over the 30 s
// after its first two. Medians of the rounds; contenders take turns within a round.

#include "bench/bench_stats.h"
#include "tests/support/private_sound_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Cost
{
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

// Runs program with arguments to its end, with standard output and error discarded.
Cost RunToEnd(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Cost cost;
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    cost.ms = bench::TimeMs([&] {
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
            wait4(pid, &status, 0, &usage);
    });
    posix_spawn_file_actions_destroy(&actions);
    cost.ok = pid > 0 && WIFEXITED(status);
    cost.peakMb = usage.ru_maxrss / 1024.0;
    return cost;
}

// Clock ticks of CPU (user and system) that process pid has used.
long CpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

double PeakMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return -1;
}

struct ShellCost
{
    double peakMb = 0;
    double cpuPercent = 0;
    bool ok = false;
};

// The shell on disc for 2 + seconds seconds; CPU is counted over the last seconds.
ShellCost RunShell(const QString& disc, const QProcessEnvironment& environment, int seconds)
{
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(disc);
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    shell.start(QDir(disc).filePath(QStringLiteral("lumirra")), {});
    ShellCost cost;
    if (!shell.waitForStarted(10000))
        return cost;
    QThread::sleep(2);
    const long before = CpuTicks(shell.processId());
    QThread::sleep(seconds);
    const long after = CpuTicks(shell.processId());
    cost.peakMb = PeakMb(shell.processId());
    cost.ok = before >= 0 && after >= before && shell.state() == QProcess::Running;
    cost.cpuPercent = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
    shell.terminate();
    if (!shell.waitForFinished(10000)) {
        shell.kill();
        shell.waitForFinished(10000);
    }
    return cost;
}

bool CopyDisc(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path = source.filePath(name);
        if (QFileInfo(path).isDir() ? !CopyDisc(path, QDir(to).filePath(name))
                                    : !QFile::copy(path, QDir(to).filePath(name)))
            return false;
    }
    return true;
}

// The disc's configuration with every line that begins with one of the keys replaced by its new line.
bool Rewrite(const QString& disc, const QList<QPair<QByteArray, QByteArray>>& lines)
{
    QFile file(QDir(disc).filePath(QStringLiteral("lumirra.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> text = file.readAll().split('\n');
    file.close();
    for (QByteArray& line : text) {
        for (const auto& [key, replacement] : lines) {
            if (line.startsWith(key + '='))
                line = replacement + (line.endsWith('\r') ? "\r" : "");
        }
    }
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.join('\n')) > 0;
}

QList<QPair<QByteArray, QByteArray>> Playlist(const QByteArray& track)
{
    QList<QPair<QByteArray, QByteArray>> lines;
    for (int k = 1; k <= 15; ++k) {
        const QByteArray key = "BkgMus" + QByteArray::number(k);
        lines.append({ key, key + '=' + (track.isEmpty() ? (k == 1 ? QByteArray("N") : QByteArray()) : track) });
    }
    for (const char* key : { "StartMus", "StartPic", "WelcomeWindow" })
        lines.append({ QByteArray(key), QByteArray(key) + "=N" });
    return lines;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    const QString silent = work.filePath(QStringLiteral("silent"));
    const QString midi = work.filePath(QStringLiteral("midi"));
    for (const QString& disc : { silent, midi }) {
        if (!CopyDisc(QStringLiteral(LUMIRRA_DEMO_DISC), disc)
            || !QFile::copy(QStringLiteral(LUMIRRA_SHELL), QDir(disc).filePath(QStringLiteral("lumirra")))) {
            std::fprintf(stderr, "media_music_bench: could not copy the demo disc\n");
            return 1;
        }
    }
    if (!Rewrite(silent, Playlist({})) || !Rewrite(midi, Playlist("music\\track1.mid,0008"))) {
        std::fprintf(stderr, "media_music_bench: could not write the configurations\n");
        return 1;
    }

    // No sound server for the command line: measuring must not need one.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + work.filePath(QStringLiteral("none"))));
    const std::string cli = LUMIRRA_CLI;
    const std::string track = std::string(LUMIRRA_DEMO_DISC) + "/music/track1.mid";
    const std::string missing = work.filePath(QStringLiteral("none.mid")).toStdString();
    const std::string demo = LUMIRRA_DEMO_DISC;
    std::vector<double> measureMs, measurePeerMs, measureMb, measurePeerMb;
    std::vector<double> checkMs, checkPeerMs, checkMb, checkPeerMb;
    for (int round = 0; round < 2 + 15; ++round) {
        const Cost m = RunToEnd(cli, { "measure", track });
        const Cost mp = RunToEnd(cli, { "measure", missing });
        const Cost c = RunToEnd(cli, { "check", demo });
        const Cost cp = RunToEnd(cli, { "check", silent.toStdString() });
        if (!m.ok || !mp.ok || !c.ok || !cp.ok) {
            std::fprintf(stderr, "media_music_bench: menuforge-cli did not run\n");
            return 1;
        }
        if (round < 2)
            continue; // warm-up: the file cache
        measureMs.push_back(m.ms);
        measurePeerMs.push_back(mp.ms);
        measureMb.push_back(m.peakMb);
        measurePeerMb.push_back(mp.peakMb);
        checkMs.push_back(c.ms);
        checkPeerMs.push_back(cp.ms);
        checkMb.push_back(c.peakMb);
        checkPeerMb.push_back(cp.peakMb);
    }

    PrivateSoundServer server;
    if (!server.IsRunning()) {
        std::fprintf(stderr, "media_music_bench: no private sound server (pulseaudio: scripts/install-deps)\n");
        return 1;
    }
    QProcessEnvironment environment = server.Environment(QProcessEnvironment::systemEnvironment());
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    constexpr int kSeconds = 30;
    std::vector<double> shellMb, shellPeerMb, shellCpu, shellPeerCpu;
    for (int round = 0; round < 3; ++round) {
        const ShellCost playing = RunShell(midi, environment, kSeconds);
        const ShellCost quiet = RunShell(silent, environment, kSeconds);
        if (!playing.ok || !quiet.ok) {
            std::fprintf(stderr, "media_music_bench: the shell did not run\n");
            return 1;
        }
        shellMb.push_back(playing.peakMb);
        shellPeerMb.push_back(quiet.peakMb);
        shellCpu.push_back(playing.cpuPercent);
        shellPeerCpu.push_back(quiet.cpuPercent);
    }

    using bench::Median;
    std::printf("measure_midi_peak_mb_above_peer: %.1f (measure %.1f MB, missing file %.1f MB)\n",
                Median(measureMb) - Median(measurePeerMb), Median(measureMb), Median(measurePeerMb));
    std::printf("measure_midi_time_ratio: %.2f (measure %.1f ms, missing file %.1f ms)\n",
                Median(measureMs) / Median(measurePeerMs), Median(measureMs), Median(measurePeerMs));
    std::printf("check_demo_peak_mb_above_peer: %.1f (demo %.1f MB, music off %.1f MB)\n",
                Median(checkMb) - Median(checkPeerMb), Median(checkMb), Median(checkPeerMb));
    std::printf("check_demo_time_ratio: %.2f (demo %.1f ms, music off %.1f ms)\n",
                Median(checkMs) / Median(checkPeerMs), Median(checkMs), Median(checkPeerMs));
    std::printf("shell_midi_peak_mb_above_silent: %.1f (playing %.1f MB, silent %.1f MB)\n",
                Median(shellMb) - Median(shellPeerMb), Median(shellMb), Median(shellPeerMb));
    std::printf("shell_midi_cpu_percent_above_silent: %.2f (playing %.2f %%, silent %.2f %% of a core)\n",
                Median(shellCpu) - Median(shellPeerCpu), Median(shellCpu), Median(shellPeerCpu));
    return 0;
}
