// Times the shipped programs from their start to their first painted frame, each run as a fresh process the way a
// user starts it, against the toolkit's floor (bench/startup_floor.cpp: a dialog showing one list and one line of
// text). Every program ends through its first-frame probe (LUMIRRA_EXIT_AFTER_FIRST_FRAME), so the time to its
// end is the time to its first frame; peak memory and page faults come from the kernel's account of the child.
//
// Contenders, taking turns in a rotating order:
// - floor: the floor dialog;
// - demo: lumirra in a copy of the demo disc; its first window is the start picture;
// - demo_menu: the same with the start picture and the welcome window off, so the first frame is the menu's;
// - largest: lumirra with the largest configuration (bench/max_config.cpp), its start picture, logo and welcome
//   window off (the files they name do not exist), so the first frame is the menu's;
// - menuforge: the configurator with an empty document, in Russian as it starts.
//
// With "--before TREE", the lumirra and menuforge of another build tree (TREE/shell/lumirra,
// TREE/configurator/menuforge: the code before a change, built the same way) take their turns too, as the same four
// contenders with "_before" appended, so that both are measured on the same machine in the same run.
//
// The programs show their windows on the display the environment gives (QT_QPA_PLATFORM, DISPLAY), which every line
// names: scripts/run-bench runs it offscreen and on an X server with a window manager (scripts/with-x-display).
// Prints one line each for the first frame, peak memory and page faults: medians and ratios to the floor.

#include "bench/bench_stats.h"
#include "bench/child_run.h"
#include "bench/max_config.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 21;

struct Contender
{
    const char* name;
    std::string program;
    std::string window; // the class of the window whose frame ends it
    std::vector<double> ms;
    std::vector<double> mb;
    std::vector<double> faults;
};

bool WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets key=value in the INI text, replacing the line that sets key (the key names of these files are unique).
std::string WithKey(std::string text, const std::string& key, const std::string& value)
{
    const std::string head = "\n" + key + "=";
    const std::size_t at = text.find(head);
    if (at == std::string::npos)
        return text;
    const std::size_t end = text.find_first_of("\r\n", at + head.size());
    return text.replace(at + head.size(), end - at - head.size(), value);
}

// A disc folder holding the shell beside the configuration, as a published disc does.
bool MakeDisc(const fs::path& disc, const fs::path& from, const std::string& config, const fs::path& shell)
{
    std::error_code ec;
    if (!from.empty())
        fs::copy(from, disc, fs::copy_options::recursive, ec);
    else
        fs::create_directories(disc, ec);
    if (ec)
        return false;
    fs::copy_file(shell, disc / "lumirra", fs::copy_options::overwrite_existing, ec);
    return !ec && WriteFile(disc / "lumirra.ini", config);
}

} // namespace

int main(int argc, char** argv)
{
    fs::path before;
    if (argc == 3 && std::string(argv[1]) == "--before")
        before = fs::absolute(argv[2]);
    else if (argc != 1) {
        std::fprintf(stderr, "usage: shell_startup_bench [--before BUILD_TREE]\n");
        return 2;
    }
    const fs::path root = fs::temp_directory_path() / ("shell_startup_bench_" + std::to_string(std::random_device{}()));
    std::error_code ec;
    fs::create_directories(root / "config", ec);
    const fs::path demo(LUMIRRA_DEMO_DISC);
    // The discs are made in a child, so that this process stays small (see InForkedChild).
    const bool made = !ec && bench::InForkedChild([&] {
        const std::string demoText = ReadFile(demo / "lumirra.ini");
        std::string largest = MakeMaxConfig();
        for (const char* key : { "StartPic", "Logotip", "WelcomeWindow" })
            largest = WithKey(largest, key, "N");
        const std::string demoMenu = WithKey(WithKey(demoText, "StartPic", "N"), "WelcomeWindow", "N");
        const auto discs = [&](const std::string& suffix, const fs::path& shell) {
            return MakeDisc(root / ("demo" + suffix), demo, demoText, shell)
                && MakeDisc(root / ("demo_menu" + suffix), demo, demoMenu, shell)
                && MakeDisc(root / ("largest" + suffix), {}, largest, shell);
        };
        return !demoText.empty() && discs("", LUMIRRA_SHELL)
            && (before.empty() || discs("_before", before / "shell" / "lumirra"));
    });
    if (!made) {
        std::fprintf(stderr, "shell_startup_bench: cannot set up the discs in %s\n", root.string().c_str());
        fs::remove_all(root, ec);
        return 1;
    }

    std::vector<Contender> contenders = {
        { "floor", LUMIRRA_STARTUP_FLOOR, "QDialog", {}, {}, {} },
        { "demo", (root / "demo" / "lumirra").string(), "CSplashDlg", {}, {}, {} },
        { "demo_menu", (root / "demo_menu" / "lumirra").string(), "CShellDlg", {}, {}, {} },
        { "largest", (root / "largest" / "lumirra").string(), "CShellDlg", {}, {}, {} },
        { "menuforge", LUMIRRA_CONFIGURATOR, "CConfigDlg", {}, {}, {} },
    };
    if (!before.empty()) {
        contenders.push_back({ "demo_before", (root / "demo_before" / "lumirra").string(), "CSplashDlg", {}, {}, {} });
        contenders.push_back(
            { "demo_menu_before", (root / "demo_menu_before" / "lumirra").string(), "CShellDlg", {}, {}, {} });
        contenders.push_back(
            { "largest_before", (root / "largest_before" / "lumirra").string(), "CShellDlg", {}, {}, {} });
        contenders.push_back(
            { "menuforge_before", (before / "configurator" / "menuforge").string(), "CConfigDlg", {}, {}, {} });
    }
    // A machine of its own: no settings from earlier runs, the probe on.
    const std::vector<std::pair<std::string, std::string>> environment = {
        { "LUMIRRA_EXIT_AFTER_FIRST_FRAME", "1" },
        { "XDG_CONFIG_HOME", (root / "config").string() },
    };

    bool failed = false;
    for (int round = 0; round < kWarmUpRounds + kRounds && !failed; ++round) {
        // A rotating order spreads a slow phase of the machine and any first-after effect over all of them.
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            Contender& c = contenders[(i + round) % contenders.size()];
            const bench::ChildRun run = bench::RunChild({ c.program }, environment);
            if (!run.ok || run.out != "first frame: " + c.window + "\n") {
                std::fprintf(stderr, "shell_startup_bench: %s did not end at the first frame of %s (printed \"%s\")\n",
                             c.name, c.window.c_str(), run.out.c_str());
                failed = true;
                break;
            }
            if (round >= kWarmUpRounds) {
                c.ms.push_back(run.ms);
                c.mb.push_back(run.peakMb);
                c.faults.push_back(double(run.minorFaults + run.majorFaults));
            }
        }
    }
    fs::remove_all(root, ec);
    if (failed)
        return 1;

    const std::string display = bench::DisplayName();
    const auto line = [&](const char* what, const char* unit, std::vector<double> Contender::*values) {
        const double floor = bench::Median(contenders[0].*values);
        std::printf("%s: display=%s floor=%.2f%s", what, display.c_str(), floor, unit);
        for (std::size_t i = 1; i < contenders.size(); ++i) {
            const double value = bench::Median(contenders[i].*values);
            std::printf(" %s=%.2f%s (x%.2f)", contenders[i].name, value, unit, value / floor);
        }
        std::printf("\n");
    };
    line("startup_first_frame", "ms", &Contender::ms);
    line("startup_peak_memory", "MB", &Contender::mb);
    line("startup_page_faults", "", &Contender::faults);
    return 0;
}
