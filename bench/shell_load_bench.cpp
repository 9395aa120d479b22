// Times loading the largest legal configuration into the shell's model against IniReader's load of the same
// file alone, and prints one line of medians and their ratio.

#include "bench/bench_stats.h"
#include "bench/max_config.h"
#include "common/core/ini_reader.h"
#include "shell/core/shell_loader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

using bench::Median;
using bench::TimeMs;

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 15;

} // namespace

int main()
{
    const fs::path path = fs::temp_directory_path() / "lumirra_shell_load_bench.ini";
    {
        std::ofstream file(path, std::ios::binary);
        file << MakeMaxConfig();
    }

    std::vector<double> readerTimes;
    std::vector<double> modelTimes;
    bool ok = true;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        // Taking turns spreads a slow phase of the machine over both.
        const double reader = TimeMs([&] {
            IniReader ini;
            ini.SetPath(path.string());
            ok = ini.Load() && ok;
        });
        const double model = TimeMs([&] {
            const shell::LoadResult result = shell::LoadShellConfig(path.string(), "lumirra.ini", "lumirra");
            ok = !result.fatal && result.model.ProgramCount(kMaxConfigSections) == kMaxConfigPrograms
                && result.model.Program(kMaxConfigSections, kMaxConfigPrograms)->comment2
                    == MaxConfigComment(kMaxConfigSections, kMaxConfigPrograms, 2)
                && ok;
        });
        if (round >= kWarmUpRounds) {
            readerTimes.push_back(reader);
            modelTimes.push_back(model);
        }
    }
    fs::remove(path);
    if (!ok) {
        std::fprintf(stderr, "shell_load_bench: the model does not hold what the file holds\n");
        return 1;
    }
    const double reader = Median(readerTimes);
    const double model = Median(modelTimes);
    std::printf("shell_load_max: model=%.2fms inireader=%.2fms model/inireader=%.2f\n", model, reader, model / reader);
    return 0;
}
