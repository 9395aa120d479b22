// Times the Windows shell's start to its first painted frame under Wine, each start a fresh process: lumirra.exe
// with the demo disc and with the largest configuration, against the floor, a blank Win32 dialog with one list box,
// all in the same run, taking turns; and, for reference, the same blank dialog with the shell's manifest (common
// controls 6), which any program with the system's current controls pays for. The start picture and the welcome
// window are left out of both discs (the Qt start-up benchmark leaves them out through its hooks), so each first
// frame is the menu's.
//
// The frames are seen from outside (bench/win32/frame_timer.cpp): the time from starting the program until a
// pixel of its window has the colour it paints there, on an X server of its own (Xvfb with openbox) and in a Wine
// prefix of its own. They are also seen from outside Wine (bench/x_window_watch.h): the time from starting
// "wine PROGRAM" until the window manager has a viewable window of the program, polled on the X server; that counts
// Wine's own start of the process, which the timer inside Wine does not see, and ends at the window's mapping, not its
// first paint. The programs come from the cross-built tree of this build (windows-shell/); without MinGW-w64 the
// benchmark says it was skipped. Prints one line of medians and ratios for each of the two measures.
//
// With "--before TREE", the lumirra.exe of another build tree's cross build (TREE/windows-shell: the code before a
// change, built the same way) takes its turns too with both discs, and a second line gives its medians and ratios,
// so that both are measured on the same machine in the same run. LUMIRRA_BENCH_WINEPREFIX names an existing Wine
// prefix to run in instead of a fresh one.

#include "bench/bench_stats.h"
#include "bench/max_config.h"
#include "bench/x_window_watch.h"
#include "common/core/ini_reader.h"
#include "shell/core/layout_inputs.h"
#include "shell/core/layout_pass.h"
#include "shell/core/shell_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 15;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

QString WindowsPath(const QString& path)
{
    return QStringLiteral("Z:") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).replace('/', '\\');
}

// The pixel the frame is recognised by, and its colour.
struct Probe
{
    int x = 0;
    int y = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};

// A disc whose menu comes up at once: the configuration in folder with its start picture and welcome window off,
// and the Windows shell beside it. The probe is the bottom middle of the lowest comment pane, which is empty when
// the menu opens, in its background colour.
std::optional<Probe> PrepareDisc(const QString& folder, const std::string& configuration, const QString& shell)
{
    IniReader reader;
    reader.LoadFromText(configuration);
    reader.SetValue("Pictures", "StartPic", "N");
    reader.SetValue("Messages", "WelcomeWindow", "N");
    reader.SetValue("Pictures", "Logotip", "N");
    const std::string ini = (folder + QStringLiteral("/lumirra.ini")).toStdString();
    reader.SetPath(ini);
    if (!reader.Save() || !QFile::copy(shell, folder + QStringLiteral("/lumirra.exe")))
        return std::nullopt;
    const shell::LoadResult loaded = shell::LoadShellConfig(ini, "lumirra.ini", "lumirra");
    if (loaded.fatal)
        return std::nullopt;
    const shell::ShellModel& model = loaded.model;
    const LayoutResult layout
        = ComputeLayout(LayoutInputsFor(model, kScreenWidth, kScreenHeight, model.startFullScreen));
    const int pane = model.doubleComment ? 1011 : 1010;
    const LayoutRect r = layout.controls.at(pane);
    const config::RgbTriple& colour = model.colors[model.doubleComment ? shell::kComment2Bkg : shell::kComment1Bkg];
    return Probe{ r.x + r.width / 2, r.y + r.height - 8, colour.red, colour.green, colour.blue };
}

class Desktop
{
public:
    ~Desktop() { Stop(); }

    bool Start(const QString& prefix)
    {
        m_xvfb.start(QStringLiteral("Xvfb"),
                     { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!m_xvfb.waitForStarted(10000) || !m_xvfb.waitForReadyRead(20000))
            return false;
        const QString display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine()).trimmed();
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("DISPLAY"), display);
        m_display = display;
        m_environment.insert(QStringLiteral("WINEPREFIX"), prefix);
        m_environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        m_environment.insert(QStringLiteral("WINEDLLOVERRIDES"),
                             QStringLiteral("mscoree,mshtml=;winemenubuilder.exe=d"));
        m_wm.setProcessEnvironment(m_environment);
        m_wm.start(QStringLiteral("openbox"), {});
        if (!m_wm.waitForStarted(10000))
            return false;
        m_prefix = prefix;
        return Run(QStringLiteral("wineboot"), { QStringLiteral("--init") }, 240000).has_value();
    }

    // Runs a program of Wine's (or under it) and gives its standard output; nothing when it failed or took too long.
    std::optional<QString> Run(const QString& program, const QStringList& arguments, int limitMs = 60000)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(program, arguments);
        if (!process.waitForStarted(10000))
            return std::nullopt;
        if (!process.waitForFinished(limitMs)) {
            process.kill();
            process.waitForFinished(5000);
            return std::nullopt;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // Starts "wine program" in folder and gives the milliseconds until the window manager shows a window of it
    // (instance: its WM_CLASS instance, the .exe's name), then ends it; nothing when no window came within 30 s.
    std::optional<double> FirstVisibleWindow(XWindowWatch& watch, const QString& program, const QString& folder)
    {
        const std::string instance = QFileInfo(program).fileName().toStdString();
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setWorkingDirectory(folder);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral("wine"), { program });
        std::optional<double> ms;
        while (clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
            if (watch.Visible(instance)) {
                ms = double(clock.nsecsElapsed()) / 1e6;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        process.kill();
        process.waitForFinished(10000);
        // The next start must not find this one's window.
        QElapsedTimer gone;
        gone.start();
        while (gone.elapsed() < 10000 && watch.Visible(instance))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ms;
    }

    const QString& DisplayName() const { return m_display; }

    void Stop()
    {
        if (!m_prefix.isEmpty()) {
            // Ends every Windows program of this prefix, the prefix's server last.
            Run(QStringLiteral("wineserver"), { QStringLiteral("-k") }, 30000);
            m_prefix.clear();
        }
        for (QProcess* process : { &m_wm, &m_xvfb }) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }

private:
    QProcess m_xvfb;
    QProcess m_wm;
    QProcessEnvironment m_environment;
    QString m_prefix;
    QString m_display;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString beforeShell;
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--before")) {
        beforeShell = QDir(QString::fromLocal8Bit(argv[2]))
                          .absoluteFilePath(QStringLiteral("windows-shell/shell/win32/lumirra.exe"));
        if (!QFileInfo(beforeShell).isFile()) {
            std::fprintf(stderr, "win32_startup_bench: %s was not built\n", qPrintable(beforeShell));
            return 1;
        }
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: win32_startup_bench [--before BUILD_TREE]\n");
        return 1;
    }
    const bool withBefore = !beforeShell.isEmpty();
    const QString tree = QStringLiteral(LUMIRRA_WINDOWS_TREE);
    const QString shell = tree + QStringLiteral("/shell/win32/lumirra.exe");
    const QString timer = tree + QStringLiteral("/bench/win32/win32_frame_timer.exe");
    const QString blank = tree + QStringLiteral("/bench/win32/win32_blank_dialog.exe");
    const QString blank6 = tree + QStringLiteral("/bench/win32/win32_blank_dialog6.exe");
    for (const QString& program : { shell, timer, blank, blank6 }) {
        if (!QFileInfo(program).isFile()) {
            std::printf("win32_startup: skipped, %s was not built (no MinGW-w64?)\n", qPrintable(program));
            return 0;
        }
    }
    for (const char* tool : { "wine", "Xvfb", "openbox" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "win32_startup_bench: %s is missing (scripts/install-deps installs it)\n", tool);
            return 1;
        }
    }

    QTemporaryDir work;
    const QString demo = work.filePath(QStringLiteral("demo"));
    const QString max = work.filePath(QStringLiteral("max"));
    const QString demoBefore = work.filePath(QStringLiteral("demo_before"));
    const QString maxBefore = work.filePath(QStringLiteral("max_before"));
    QFile demoIni(QStringLiteral(LUMIRRA_DEMO_DISC) + QStringLiteral("/lumirra.ini"));
    // The menu reads only its configuration at start: with the start picture, logo and welcome window off, no
    // other file of the disc is opened before the first frame.
    if (!work.isValid() || !QDir().mkpath(demo) || !QDir().mkpath(max) || !QDir().mkpath(demoBefore)
        || !QDir().mkpath(maxBefore) || !demoIni.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "win32_startup_bench: cannot prepare the discs\n");
        return 1;
    }
    const std::string demoText = demoIni.readAll().toStdString();
    const std::optional<Probe> demoProbe = PrepareDisc(demo, demoText, shell);
    const std::optional<Probe> maxProbe = PrepareDisc(max, MakeMaxConfig(), shell);
    if (withBefore
        && (!PrepareDisc(demoBefore, demoText, beforeShell) || !PrepareDisc(maxBefore, MakeMaxConfig(), beforeShell))) {
        std::fprintf(stderr, "win32_startup_bench: cannot prepare the discs\n");
        return 1;
    }
    // The blank dialog: the middle of its list box, which fills it, in the system's window colour.
    const Probe blankProbe{ 400, 260, 255, 255, 255 };
    if (!demoProbe || !maxProbe) {
        std::fprintf(stderr, "win32_startup_bench: cannot prepare the discs\n");
        return 1;
    }

    Desktop desktop;
    // A fresh prefix takes some 700 MB; LUMIRRA_BENCH_WINEPREFIX names one to reuse instead.
    const QString prefix = qEnvironmentVariable("LUMIRRA_BENCH_WINEPREFIX", work.filePath(QStringLiteral("prefix")));
    if (!desktop.Start(prefix)) {
        std::fprintf(stderr, "win32_startup_bench: no X server, window manager or Wine prefix\n");
        return 1;
    }
    const auto time = [&](const QString& program, const QString& folder, const Probe& probe) -> double {
        const std::optional<QString> out = desktop.Run(
            QStringLiteral("wine"),
            { timer, WindowsPath(program), WindowsPath(folder), QString::number(probe.x), QString::number(probe.y),
              QString::number(probe.red), QString::number(probe.green), QString::number(probe.blue) });
        if (!out || !out->startsWith(QLatin1String("frame ")))
            return -1;
        return out->mid(6).trimmed().toDouble();
    };

    XWindowWatch watch;
    if (!watch.Open(desktop.DisplayName().toStdString())) {
        std::fprintf(stderr, "win32_startup_bench: cannot watch the X display\n");
        return 1;
    }
    const auto seen = [&](const QString& program, const QString& folder) -> double {
        return desktop.FirstVisibleWindow(watch, program, folder).value_or(-1);
    };

    // The contenders with the times of their rounds, painted and seen; the "before" ones only with --before.
    struct Contender
    {
        QString program;
        QString folder;
        Probe probe;
        std::vector<double> times;
        std::vector<double> seen;
    };
    std::vector<Contender> contenders = {
        { blank, tree + QStringLiteral("/bench/win32"), blankProbe, {}, {} },
        { blank6, tree + QStringLiteral("/bench/win32"), blankProbe, {}, {} },
        { demo + QStringLiteral("/lumirra.exe"), demo, *demoProbe, {}, {} },
        { max + QStringLiteral("/lumirra.exe"), max, *maxProbe, {}, {} },
    };
    if (withBefore) {
        contenders.push_back({ demoBefore + QStringLiteral("/lumirra.exe"), demoBefore, *demoProbe, {}, {} });
        contenders.push_back({ maxBefore + QStringLiteral("/lumirra.exe"), maxBefore, *maxProbe, {}, {} });
    }
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        // Taking turns in a rotating order spreads a slow phase of the machine, and any cost of going first or
        // after a particular program, over all of them.
        for (size_t k = 0; k < contenders.size(); ++k) {
            Contender& contender = contenders[(k + round) % contenders.size()];
            const double ms = time(contender.program, contender.folder, contender.probe);
            if (ms < 0) {
                std::fprintf(stderr, "win32_startup_bench: %s did not paint its first frame\n",
                             qPrintable(contender.program));
                return 1;
            }
            const double shown = seen(contender.program, contender.folder);
            if (shown < 0) {
                std::fprintf(stderr, "win32_startup_bench: %s showed no window\n", qPrintable(contender.program));
                return 1;
            }
            if (round >= kWarmUpRounds) {
                contender.times.push_back(ms);
                contender.seen.push_back(shown);
            }
        }
    }
    watch.Close();
    desktop.Stop();
    const double floor = bench::Median(contenders[0].times);
    const double floor6 = bench::Median(contenders[1].times);
    const double small = bench::Median(contenders[2].times);
    const double large = bench::Median(contenders[3].times);
    std::printf("win32_startup: demo=%.2fms max=%.2fms blank=%.2fms demo/blank=%.2f max/blank=%.2f "
                "blank+manifest=%.2fms demo/(blank+manifest)=%.2f\n",
                small, large, floor, small / floor, large / floor, floor6, small / floor6);
    if (withBefore) {
        const double smallBefore = bench::Median(contenders[4].times);
        const double largeBefore = bench::Median(contenders[5].times);
        std::printf("win32_startup_before: demo=%.2fms max=%.2fms demo/blank=%.2f max/blank=%.2f "
                    "now/before: demo=%.2f max=%.2f\n",
                    smallBefore, largeBefore, smallBefore / floor, largeBefore / floor, small / smallBefore,
                    large / largeBefore);
    }
    std::printf("win32_startup_window_seen: demo=%.2fms max=%.2fms blank=%.2fms demo/blank=%.2f max/blank=%.2f "
                "blank+manifest=%.2fms demo/(blank+manifest)=%.2f\n",
                bench::Median(contenders[2].seen), bench::Median(contenders[3].seen),
                bench::Median(contenders[0].seen), bench::Median(contenders[2].seen) / bench::Median(contenders[0].seen),
                bench::Median(contenders[3].seen) / bench::Median(contenders[0].seen),
                bench::Median(contenders[1].seen), bench::Median(contenders[2].seen) / bench::Median(contenders[1].seen));
    return 0;
}
