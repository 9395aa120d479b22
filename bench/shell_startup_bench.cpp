// Times the shell's start-up to its first shown frame with the largest legal configuration and with the demo disc,
// against the toolkit's floor: the same process showing an empty dialog with one list. Each start is a fresh
// process (this executable run in child mode), so library loading, platform and font set-up count as they do for a
// user; the start picture and the welcome window are left out, so the frame is the menu's. Prints one line of
// medians and ratios for each disc (the demo's is the Linux figure bench/win32_startup_bench compares with).

#include "bench/max_config.h"
#include "bench/startup_probe.h"
#include "common/core/ini_reader.h"
#include "common/core_path.h"
#include "shell/CShellDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstdio>
#include <vector>

namespace {

using startup_probe::FirstFrame;
using startup_probe::Median;
using startup_probe::TimeChild;

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 15;

int RunChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstFrame frame;
    const QString mode = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("floor") || mode == QLatin1String("reader")) {
        if (mode == QLatin1String("reader")) {
            // The toolkit's floor plus reading the file, the least any shell on this reader could do.
            IniReader reader;
            reader.SetPath(core_path::Encode(QString::fromLocal8Bit(argv[3]) + QStringLiteral("/lumirra.ini")));
            if (!reader.Load())
                return 2;
        }
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QListWidget(&dialog));
        dialog.resize(800, 560);
        dialog.installEventFilter(&frame);
        dialog.show();
        return app.exec();
    }
    startup_probe::NullServices null;
    const platform::Services& services = null.services;
    QString folder = QDir::toNativeSeparators(QString::fromLocal8Bit(argv[3]));
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    CShellDlg dialog(services, ShellLocation{ folder, QStringLiteral("lumirra.ini"), QStringLiteral("lumirra") });
    dialog.SetStartPictureHook([](const QString&, int, const QString&) {});
    dialog.SetWelcomeHook([](const CShellDlg::WelcomeRequest&) { return true; });
    dialog.installEventFilter(&frame);
    if (!dialog.Start())
        return 2;
    dialog.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return RunChild(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir disc;
    QFile file(disc.filePath(QStringLiteral("lumirra.ini")));
    if (!disc.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    const std::string text = MakeMaxConfig();
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();

    const QString self = QCoreApplication::applicationFilePath();
    const QString demo = QStringLiteral(LUMIRRA_DEMO_DISC);
    std::vector<double> floorTimes;
    std::vector<double> readerTimes;
    std::vector<double> shellTimes;
    std::vector<double> demoTimes;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        // Taking turns spreads a slow phase of the machine over all three.
        const double floor = TimeChild(self, { QStringLiteral("--child"), QStringLiteral("floor") });
        const double reader = TimeChild(self, { QStringLiteral("--child"), QStringLiteral("reader"), disc.path() });
        const double shell = TimeChild(self, { QStringLiteral("--child"), QStringLiteral("shell"), disc.path() });
        const double demoShell = TimeChild(self, { QStringLiteral("--child"), QStringLiteral("shell"), demo });
        if (floor < 0 || reader < 0 || shell < 0 || demoShell < 0) {
            std::fprintf(stderr, "shell_startup_bench: a child did not show its first frame\n");
            return 1;
        }
        if (round >= kWarmUpRounds) {
            floorTimes.push_back(floor);
            readerTimes.push_back(reader);
            shellTimes.push_back(shell);
            demoTimes.push_back(demoShell);
        }
    }
    const double floor = Median(floorTimes);
    const double reader = Median(readerTimes);
    const double shell = Median(shellTimes);
    std::printf("shell_startup_max: shell=%.2fms floor=%.2fms floor+inireader=%.2fms shell/floor=%.2f "
                "shell/(floor+inireader)=%.2f\n",
                shell, floor, reader, shell / floor, shell / reader);
    const double demoShell = Median(demoTimes);
    std::printf("shell_startup_demo: shell=%.2fms floor=%.2fms shell/floor=%.2f\n", demoShell, floor, demoShell / floor);
    return 0;
}
