// Times loading the largest legal configuration with IniReader, the shell's own loader, SimpleIni (in its
// byte-exact mode, as ours reads names), inih and the linear-scan reader: warm, many loads in one process, and
// fresh, each load a process of its own (this executable in child mode) as the shell's single load at start is.
// Prints one line of medians and ratios for each.

#include "bench/bench_stats.h"
#include "bench/child_run.h"
#include "bench/linear_ini_reader.h"
#include "bench/max_config.h"
#include "common/core/ini_reader.h"
#include "shell/core/shell_loader.h"

#include <SimpleIni.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ini.h>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

using bench::Median;

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 15;
constexpr int kFreshRounds = 21;

const std::string kProbeSection = "Section_" + std::to_string(kMaxConfigSections);
const std::string kProbeComment = "Comment2_" + std::to_string(kMaxConfigPrograms);
const std::string kProbeName = "Name_" + std::to_string(kMaxConfigPrograms);

// inih hands every key to a callback; this keeps them the way a client would, in hash maps.
struct InihStore
{
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections;
    std::string lastName;
    std::unordered_map<std::string, std::string>* last = nullptr;
};

int InihHandler(void* user, const char* section, const char* name, const char* value)
{
    auto* store = static_cast<InihStore*>(user);
    if (!store->last || store->lastName != section) {
        store->lastName = section;
        store->last = &store->sections[store->lastName];
    }
    (*store->last)[name] = value;
    return 1;
}

// One timed load. Returns the milliseconds; check says whether the parse holds what the file holds.
struct Contender
{
    const char* name;
    std::function<double(const std::string& path, bool& check)> run;
    std::vector<double> times;
};

template <typename Load> double Time(Load&& load)
{
    const auto start = std::chrono::steady_clock::now();
    load();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every contender, checked against the values MakeMaxConfig wrote.
std::vector<Contender> MakeContenders()
{
    const std::string expectedComment = MaxConfigComment(kMaxConfigSections, kMaxConfigPrograms, 2);
    const std::string expectedName
        = "Program " + std::to_string(kMaxConfigSections) + "." + std::to_string(kMaxConfigPrograms);

    std::vector<Contender> contenders;
    contenders.push_back({ "ours",
                           [=](const std::string& file, bool& check) {
                               IniReader reader;
                               reader.SetPath(file);
                               bool loaded = false;
                               const double ms = Time([&] { loaded = reader.Load(); });
                               check = loaded && reader.GetValue(kProbeSection, kProbeComment) == expectedComment;
                               return ms;
                           },
                           {} });
    contenders.push_back({ "shell",
                           [=](const std::string& file, bool& check) {
                               shell::LoadResult loaded;
                               const double ms
                                   = Time([&] { loaded = shell::LoadShellConfig(file, "lumirra.ini", "lumirra"); });
                               const shell::ProgramEntry* last
                                   = loaded.model.Program(kMaxConfigSections, kMaxConfigPrograms);
                               check = !loaded.fatal && last && last->comment2 == expectedComment;
                               return ms;
                           },
                           {} });
    contenders.push_back({ "simpleini",
                           [=](const std::string& file, bool& check) {
                               // Byte-exact names, as IniReader's: the case-sensitive build.
                               CSimpleIniCaseA ini;
                               SI_Error rc = SI_OK;
                               const double ms = Time([&] { rc = ini.LoadFile(file.c_str()); });
                               const char* value = ini.GetValue(kProbeSection.c_str(), kProbeComment.c_str(), "");
                               check = rc == SI_OK && value == expectedComment;
                               return ms;
                           },
                           {} });
    contenders.push_back({ "inih",
                           [=](const std::string& file, bool& check) {
                               InihStore store;
                               const double ms = Time([&] { ini_parse(file.c_str(), InihHandler, &store); });
                               // Lines longer than inih's buffer are split, so only a short value is compared.
                               const auto section = store.sections.find(kProbeSection);
                               check = section != store.sections.end() && section->second[kProbeName] == expectedName;
                               return ms;
                           },
                           {} });
    contenders.push_back({ "linear",
                           [=](const std::string& file, bool& check) {
                               LinearIniReader reader;
                               bool loaded = false;
                               const double ms = Time([&] { loaded = reader.Load(file); });
                               check = loaded && reader.GetValue(kProbeSection, kProbeComment) == expectedComment;
                               return ms;
                           },
                           {} });

    return contenders;
}

// Child mode: one load by the named contender, then the process ends at once (as the shell keeps what it read).
int RunChild(const char* name, const std::string& path)
{
    if (std::strcmp(name, "none") == 0)
        std::_Exit(0);
    for (Contender& c : MakeContenders()) {
        if (std::strcmp(c.name, name) != 0)
            continue;
        bool check = false;
        c.run(path, check);
        std::fflush(stdout);
        std::_Exit(check ? 0 : 1);
    }
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argv[2], argv[3]);

    const fs::path path
        = fs::temp_directory_path() / ("ini_load_bench_" + std::to_string(std::random_device{}()) + ".ini");
    // Written by a child, so that this process stays small for the fresh loads (see InForkedChild).
    if (!bench::InForkedChild([&] {
            std::ofstream out(path, std::ios::binary);
            out << MakeMaxConfig();
            return bool(out);
        })) {
        std::fprintf(stderr, "ini_load_bench: cannot write %s\n", path.string().c_str());
        return 1;
    }
    bool allChecked = true;
    // Fresh: every load a process of its own, against a process of this executable that loads nothing; the
    // linear reader is left out (its lookups, not its first touches, are what it shows).
    const std::string self = fs::canonical("/proc/self/exe").string();
    const char* freshNames[] = { "none", "ours", "shell", "simpleini", "inih" };
    constexpr int kFresh = static_cast<int>(std::size(freshNames));
    std::vector<double> freshMs[kFresh];
    std::vector<double> freshMb[kFresh];
    for (int round = 0; round < kWarmUpRounds + kFreshRounds && allChecked; ++round) {
        for (int i = 0; i < kFresh; ++i) {
            const int n = (i + round) % kFresh;
            const bench::ChildRun run = bench::RunChild({ self, "--child", freshNames[n], path.string() });
            if (!run.ok) {
                std::fprintf(stderr, "ini_load_bench: the fresh %s load failed\n", freshNames[n]);
                allChecked = false;
                break;
            }
            if (round >= kWarmUpRounds) {
                freshMs[n].push_back(run.ms);
                freshMb[n].push_back(run.peakMb);
            }
        }
    }
    std::vector<Contender> contenders = MakeContenders();
    // Warm: the rounds visit every contender in turn, so a slow phase of the machine hits them all alike.
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        for (Contender& c : contenders) {
            bool check = false;
            const double ms = c.run(path.string(), check);
            if (!check) {
                std::fprintf(stderr, "ini_load_bench: %s did not read the file correctly\n", c.name);
                allChecked = false;
            }
            if (round >= kWarmUpRounds)
                c.times.push_back(ms);
        }
    }

    std::error_code ec;
    fs::remove(path, ec);
    if (!allChecked)
        return 1;

    const double ours = Median(contenders[0].times);
    const double shellLoad = Median(contenders[1].times);
    const double simpleini = Median(contenders[2].times);
    const double inih = Median(contenders[3].times);
    const double linear = Median(contenders[4].times);
    std::printf("ini_load_max_warm: ours=%.2fms shell=%.2fms simpleini=%.2fms inih=%.2fms linear=%.2fms "
                "ours/simpleini=%.2f ours/inih=%.2f shell/simpleini=%.2f\n",
                ours, shellLoad, simpleini, inih, linear, ours / simpleini, ours / inih, shellLoad / simpleini);
    // Above the process that loads nothing: what the load itself adds to a start.
    double ms[kFresh];
    double mb[kFresh];
    for (int i = 0; i < kFresh; ++i) {
        ms[i] = Median(freshMs[i]);
        mb[i] = Median(freshMb[i]);
    }
    std::printf("ini_load_max_fresh: none=%.2fms ours=+%.2fms shell=+%.2fms simpleini=+%.2fms inih=+%.2fms "
                "ours/simpleini=%.2f ours/inih=%.2f shell/simpleini=%.2f\n",
                ms[0], ms[1] - ms[0], ms[2] - ms[0], ms[3] - ms[0], ms[4] - ms[0], (ms[1] - ms[0]) / (ms[3] - ms[0]),
                (ms[1] - ms[0]) / (ms[4] - ms[0]), (ms[2] - ms[0]) / (ms[3] - ms[0]));
    std::printf("ini_load_max_fresh_peak: none=%.2fMB ours=+%.2fMB shell=+%.2fMB simpleini=+%.2fMB inih=+%.2fMB\n",
                mb[0], mb[1] - mb[0], mb[2] - mb[0], mb[3] - mb[0], mb[4] - mb[0]);
    return 0;
}
