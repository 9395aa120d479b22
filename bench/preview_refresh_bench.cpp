// Times the editor's live preview refreshing with the largest legal configuration open, against one render of
// menuforge-cli preview of the same file, and prints one line of medians and their ratio.
//
// A refresh is what the pane does once the author stops typing: the project as Save would write it (the pending
// edit of the current program applied to a copy), its text, the shell window built from that text, laid out,
// selected and drawn. Each round types one character into the current program's comment first, so every refresh
// draws anew. The peer is the command's whole run in this process: reading the file, the same window and
// drawing, and writing the PNG.

#include "bench/bench_stats.h"
#include "bench/max_config.h"
#include "bench/startup_probe.h"
#include "cli/cli_commands.h"
#include "configurator/CConfigDlg.h"
#include "configurator/CPreviewDock.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

using bench::Median;
using bench::TimeMs;

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 15;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("lumirra.ini"));
    {
        QFile file(ini);
        const std::string text = MakeMaxConfig();
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
            return 1;
    }

    startup_probe::NullServices null;
    CConfigDlg window(null.services, folder.path());
    if (!window.OpenAtStart(ini))
        return 1;
    window.show();
    // The last program of the last section is current, with a pending edit in its comment.
    auto* sections = window.findChild<QListWidget*>(QStringLiteral("sectionsList"));
    auto* programs = window.findChild<QListWidget*>(QStringLiteral("programsList"));
    auto* comment = window.findChild<QPlainTextEdit*>(QStringLiteral("comment1Edit"));
    if (!sections || !programs || !comment)
        return 1;
    sections->setCurrentRow(kMaxConfigSections - 1);
    programs->setCurrentRow(kMaxConfigPrograms - 1);
    CPreviewDock* dock = window.PreviewDock();
    dock->toggleViewAction()->trigger();

    const QString png = folder.filePath(QStringLiteral("preview.png"));
    const QStringList args{ ini,
                            QStringLiteral("--screen"),
                            QStringLiteral("1024x768"),
                            QStringLiteral("--select"),
                            QStringLiteral("%1,%2").arg(kMaxConfigSections).arg(kMaxConfigPrograms),
                            png };
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);

    std::vector<double> refresh;
    std::vector<double> preview;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        QTest::keyClicks(comment, QStringLiteral("x"));
        const double refreshMs = TimeMs([&] { dock->Refresh(); });
        if (dock->Picture().image.isNull()) {
            std::fprintf(stderr, "preview_refresh_bench: the pane drew no picture: %s\n",
                         qPrintable(dock->Picture().problem));
            return 1;
        }
        int code = 0;
        const double previewMs = TimeMs([&] { code = cli::Preview(args, outStream, errStream); });
        if (code != cli::kExitOk) {
            errStream.flush();
            std::fprintf(stderr, "preview_refresh_bench: menuforge-cli preview failed: %s\n", qPrintable(err));
            return 1;
        }
        if (round >= kWarmUpRounds) {
            refresh.push_back(refreshMs);
            preview.push_back(previewMs);
        }
    }
    const double refreshMedian = Median(refresh);
    const double previewMedian = Median(preview);
    std::printf("preview_refresh_max: display=%s refresh=%.2f preview=%.2f refresh/preview=%.2f settle=%d\n",
                bench::DisplayName().c_str(), refreshMedian, previewMedian, refreshMedian / previewMedian,
                CPreviewDock::kSettleMs);
    return 0;
}
