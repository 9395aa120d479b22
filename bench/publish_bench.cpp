// Times publishing the demo disc into a fresh folder (the shell, its libraries and plugins, the autorun files)
// against `cp -a` of the folder that publishing made, then publishing it again with its image against another
// `cp -a` of the folder. Prints one line of medians and their ratios.
//
// The copy is the floor: publishing must at least read and write the same bytes. What it adds is asking the
// dynamic loader for the shell's libraries, checksumming every file for the manifest and syncing each to disc.

#include "bench/bench_stats.h"
#include "disckit/disc_publish.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using bench::Median;
using bench::TimeMs;

constexpr int kWarmUpRounds = 1;
constexpr int kRounds = 5;

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString demo = QStringLiteral(LUMIRRA_DEMO_DISC);
    const QString shell = QStringLiteral(LUMIRRA_SHELL);
    std::vector<double> publishTimes, copyTimes, imageTimes, imageCopyTimes;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        QTemporaryDir work;
        if (!work.isValid())
            return 1;
        const QString project = work.filePath(QStringLiteral("disc"));
        if (!Run(QStringLiteral("cp"), { QStringLiteral("-a"), demo, project }))
            return 1;
        disckit::PublishRequest request;
        request.project = project;
        request.shell = shell;
        bool ok = true;
        const auto publishOnce = [&] {
            const disckit::PublishResult result = disckit::Publish(request);
            if (result.status != disckit::PublishResult::Status::Published) {
                std::fprintf(stderr, "publish_bench: %s\n", qPrintable(result.message));
                ok = false;
            }
        };
        const auto copyTo = [&](const char* name) {
            ok = Run(QStringLiteral("cp"), { QStringLiteral("-a"), project, work.filePath(QLatin1String(name)) }) && ok;
        };
        const double publish = TimeMs(publishOnce);
        const double copy = TimeMs([&] { copyTo("copy"); });
        // The folder published just now, published again with its image.
        request.image = work.filePath(QStringLiteral("disc.iso"));
        const double image = TimeMs(publishOnce);
        const double imageCopy = TimeMs([&] { copyTo("copy2"); });
        if (!ok)
            return 1;
        if (round >= kWarmUpRounds) {
            publishTimes.push_back(publish);
            copyTimes.push_back(copy);
            imageTimes.push_back(image);
            imageCopyTimes.push_back(imageCopy);
        }
    }
    const double publish = Median(publishTimes), copy = Median(copyTimes);
    const double image = Median(imageTimes), imageCopy = Median(imageCopyTimes);
    std::printf("publish_demo: publish=%.1fms cp=%.1fms publish/cp=%.2f republish+iso=%.1fms cp=%.1fms "
                "(republish+iso)/cp=%.2f\n",
                publish, copy, publish / copy, image, imageCopy, image / imageCopy);
    return 0;
}
