// Times checking the largest legal configuration against the shell's own loading of the same file, and prints
// one line of medians and their ratio for two discs: one holding every folder and file the configuration names,
// and one holding none of them (the check then looks for the names in other letter cases).
//
// The check reads the file as the shell does and then visits every name, so the ratio says what the visit to
// the file system costs on top of the reading the shell does anyway.

#include "bench/bench_stats.h"
#include "bench/max_config.h"
#include "disckit/disc_check.h"
#include "shell/core/shell_loader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using bench::Median;
using bench::TimeMs;

constexpr int kWarmUpRounds = 1;
constexpr int kRounds = 7;

void Touch(const fs::path& path)
{
    std::ofstream(path, std::ios::binary) << "x";
}

// The folders and program files the largest configuration names, laid out as it names them
// ("soft\s<S>\p<P>\setup<K>.exe" for buttons 1 to 7); button 4 shows a picture, so its file is a small PNG.
void LayOutPrograms(const fs::path& root)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(16, 16, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    for (int s = 1; s <= kMaxConfigSections; ++s) {
        for (int p = 1; p <= kMaxConfigPrograms; ++p) {
            const fs::path folder = root / "soft" / ("s" + std::to_string(s)) / ("p" + std::to_string(p));
            fs::create_directories(folder);
            for (int k = 1; k <= 7; ++k) {
                const fs::path file = folder / ("setup" + std::to_string(k) + ".exe");
                if (k == 4)
                    std::ofstream(file, std::ios::binary).write(png.constData(), png.size());
                else
                    Touch(file);
            }
        }
    }
}

bool RunDisc(const char* name, const fs::path& root)
{
    const fs::path ini = root / "lumirra.ini";
    {
        std::ofstream file(ini, std::ios::binary);
        file << MakeMaxConfig();
    }
    const QString iniPath = QString::fromStdString(ini.string());

    std::vector<double> loadTimes;
    std::vector<double> checkTimes;
    bool ok = true;
    std::size_t findings = 0;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        // Taking turns spreads a slow phase of the machine over both.
        const double load = TimeMs([&] {
            const shell::LoadResult result = shell::LoadShellConfig(ini.string(), "lumirra.ini", "lumirra");
            ok = !result.fatal && result.model.ProgramCount(kMaxConfigSections) == kMaxConfigPrograms && ok;
        });
        const double check = TimeMs([&] {
            const disc_check::Report report = disc_check::CheckFile(iniPath);
            findings = report.findings.size();
        });
        if (round >= kWarmUpRounds) {
            loadTimes.push_back(load);
            checkTimes.push_back(check);
        }
    }
    if (!ok) {
        std::fprintf(stderr, "disc_check_bench: the shell did not load the configuration\n");
        return false;
    }
    const double load = Median(loadTimes);
    const double check = Median(checkTimes);
    std::printf("disc_check_max_%s: check=%.2fms shell_load=%.2fms check/shell_load=%.2f findings=%zu\n", name, check,
                load, check / load, findings);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir present;
    QTemporaryDir absent;
    if (!present.isValid() || !absent.isValid()) {
        std::fprintf(stderr, "disc_check_bench: no temporary folder\n");
        return 1;
    }
    LayOutPrograms(fs::path(present.path().toStdString()));
    const bool ok = RunDisc("present", fs::path(present.path().toStdString()))
        && RunDisc("absent", fs::path(absent.path().toStdString()));
    return ok ? 0 : 1;
}
