// Times the two image writers on the same published demo disc in the same run: libarchive's ISO writer in this
// process (what the Windows build uses) against xorriso (what Linux uses, with the shell and lumirra-lib/
// zisofs-compressed as publishing asks, and once without that, the same work as libarchive's). Prints one line of
// medians, their ratios and the images' sizes.

#include "bench/bench_stats.h"
#include "disckit/disc_publish.h"
#include "disckit/publish_iso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

using bench::Median;
using bench::TimeMs;

// With 1 warm-up and 5 counted rounds each writer runs 6 times. The odd count makes each median a
// time that was really measured, the third of the five once sorted.
constexpr int kWarmUpRounds = 1;
constexpr int kRounds = 5;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Holds the disc copy and the images, and is deleted with them on every return from main, the
    // early ones included.
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString project = work.filePath(QStringLiteral("disc"));
    QProcess copy;
    // Publishing gets a copy, so the demo disc itself is only read; -a keeps modes, times and
    // links. The wait has no time limit, and it also returns false when cp cannot be started.
    copy.start(QStringLiteral("cp"), { QStringLiteral("-a"), QStringLiteral(LUMIRRA_DEMO_DISC), project });
    if (!copy.waitForFinished(-1) || copy.exitCode() != 0)
        return 1;
    disckit::PublishRequest request;
    request.project = project;
    request.shell = QStringLiteral(LUMIRRA_SHELL);
    // Done once and outside the timing, so that all writers pack the same folder.
    const disckit::PublishResult published = disckit::Publish(request);
    if (published.status != disckit::PublishResult::Status::Published) {
        std::fprintf(stderr, "iso_writer_bench: %s\n", qPrintable(published.message));
        return 1;
    }
    const QStringList compressed = { QStringLiteral("lumirra"), QStringLiteral("lumirra-lib") };
    struct Writer
    {
        const char* name;
        disckit::IsoWriter writer;
        QStringList compressed;
        std::vector<double> times;
        qint64 size = 0;
    };
    // The order matters: the medians and sizes below are picked by index 0, 1 and 2.
    std::vector<Writer> writers = { { "libarchive", disckit::IsoWriter::Library, {}, {}, 0 },
                                    { "xorriso_zisofs", disckit::IsoWriter::Xorriso, compressed, {}, 0 },
                                    { "xorriso_plain", disckit::IsoWriter::Xorriso, {}, {}, 0 } };
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        for (Writer& writer : writers) {
            // The image lies beside the project folder, not in it, so no later image packs an
            // earlier one.
            const QString image = work.filePath(QLatin1String(writer.name) + QStringLiteral(".iso"));
            // Drops the previous round's image before the clock starts, so no round has an old
            // file to deal with.
            QFile::remove(image);
            bool ok = true;
            const double ms = TimeMs([&] {
                // TimeMs returns only the time, so the outcome leaves the lambda through ok.
                ok = disckit::BuildIso(project, image, QStringLiteral("DEMO"), writer.compressed, {}, {}, {},
                                       writer.writer)
                         .status
                    == disckit::IsoOutcome::Status::Built;
            });
            // A failure in any round, warm-up included, ends the run without a result line.
            if (!ok) {
                std::fprintf(stderr, "iso_writer_bench: %s failed\n", writer.name);
                return 1;
            }
            // Overwritten each round, so the size printed is the last round's.
            writer.size = QFileInfo(image).size();
            if (round >= kWarmUpRounds)
                writer.times.push_back(ms);
        }
    }
    const double library = Median(writers[0].times), zisofs = Median(writers[1].times),
                 plain = Median(writers[2].times);
    // Ratios below 1 mean libarchive was faster: 300 ms against 600 ms prints 0.500 for zisofs.
    std::printf("iso_writers_demo: libarchive=%.1fms (%.1f MiB) xorriso_zisofs=%.1fms (%.1f MiB) "
                "xorriso_plain=%.1fms (%.1f MiB) libarchive/xorriso_zisofs=%.3f libarchive/xorriso_plain=%.2f\n",
                library, writers[0].size / 1048576.0, zisofs, writers[1].size / 1048576.0, plain,
                writers[2].size / 1048576.0, library / zisofs, library / plain);
    return 0;
}
