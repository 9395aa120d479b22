// Times loading the largest legal configuration with IniReader, SimpleIni, inih and the linear-scan reader,
// and prints one line of medians and ratios.

#include "bench/bench_stats.h"
#include "bench/linear_ini_reader.h"
#include "bench/max_config.h"
#include "common/core/ini_reader.h"

#include <SimpleIni.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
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

} // namespace

int main()
{
    const std::string text = MakeMaxConfig();
    const fs::path path
        = fs::temp_directory_path() / ("ini_load_bench_" + std::to_string(std::random_device{}()) + ".ini");
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "ini_load_bench: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    const std::string expectedComment = MaxConfigComment(kMaxConfigSections, kMaxConfigPrograms, 2);
    const std::string expectedName
        = "Program " + std::to_string(kMaxConfigSections) + "." + std::to_string(kMaxConfigPrograms);

    std::vector<Contender> contenders;
    contenders.push_back({ "ours",
                           [&](const std::string& file, bool& check) {
                               IniReader reader;
                               reader.SetPath(file);
                               bool loaded = false;
                               const double ms = Time([&] { loaded = reader.Load(); });
                               check = loaded && reader.GetValue(kProbeSection, kProbeComment) == expectedComment;
                               return ms;
                           },
                           {} });
    contenders.push_back({ "simpleini",
                           [&](const std::string& file, bool& check) {
                               CSimpleIniA ini;
                               SI_Error rc = SI_OK;
                               const double ms = Time([&] { rc = ini.LoadFile(file.c_str()); });
                               const char* value = ini.GetValue(kProbeSection.c_str(), kProbeComment.c_str(), "");
                               check = rc == SI_OK && value == expectedComment;
                               return ms;
                           },
                           {} });
    contenders.push_back({ "inih",
                           [&](const std::string& file, bool& check) {
                               InihStore store;
                               const double ms = Time([&] { ini_parse(file.c_str(), InihHandler, &store); });
                               // Lines longer than inih's buffer are split, so only a short value is compared.
                               const auto section = store.sections.find(kProbeSection);
                               check = section != store.sections.end() && section->second[kProbeName] == expectedName;
                               return ms;
                           },
                           {} });
    contenders.push_back({ "linear",
                           [&](const std::string& file, bool& check) {
                               LinearIniReader reader;
                               bool loaded = false;
                               const double ms = Time([&] { loaded = reader.Load(file); });
                               check = loaded && reader.GetValue(kProbeSection, kProbeComment) == expectedComment;
                               return ms;
                           },
                           {} });

    // Rounds visit every contender in turn, so a slow phase of the machine hits them all alike.
    bool allChecked = true;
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
    const double simpleini = Median(contenders[1].times);
    const double inih = Median(contenders[2].times);
    const double linear = Median(contenders[3].times);
    std::printf("ini_load_max: ours=%.2f simpleini=%.2f inih=%.2f linear=%.2f ours/simpleini=%.2f ours/inih=%.2f\n",
                ours, simpleini, inih, linear, ours / simpleini, ours / inih);
    return 0;
}
