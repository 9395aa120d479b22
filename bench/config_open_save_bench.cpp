// Times the editor's Open and Save of the largest legal project against IniReader loading and saving the same
// file, and prints one line of medians and ratios.
//
// Open is OpenDocument: an emptied reader loads the file and ReadConfigFile fills a project from it. Save is
// SaveDocument: the whole file is rebuilt from the project and written through a temporary file. The peers do
// the file work alone: IniReader::Load of the file into a fresh reader, and IniReader::Save of that reader.

#include "bench/bench_stats.h"
#include "common/core/ini_reader.h"
#include "configurator/core/document_commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using bench::Median;

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 15;
constexpr std::size_t kCommentLength = 200;

// 100 sections of 100 programs, every value set, both comments kCommentLength characters.
ProjectModel LargestProject()
{
    ProjectModel model = MakeStartupModel("");
    model.NameBig = "The largest disc";
    for (std::size_t k = 0; k < model.Btn.size(); ++k)
        model.Btn[k] = ButtonSlot{ "Button " + std::to_string(k + 1), "011", k == 1 ? "O" : "S" };
    for (std::size_t n = 0; n < model.BkgMus.size(); ++n)
        model.BkgMus[n] = MusicTrack{ "music\\track" + std::to_string(n + 1) + ".mid", "0180" };
    for (std::size_t d = 0; d < model.Msg.size(); ++d)
        model.Msg[d] = std::string(kCommentLength, static_cast<char>('a' + d));
    for (int s = 0; s < MenuTree::kMaxSections; ++s) {
        model.tree.AddSection("Section " + std::to_string(s + 1));
        for (int p = 0; p < MenuTree::kMaxPrograms; ++p) {
            const std::string name = "Program " + std::to_string(s + 1) + "." + std::to_string(p + 1);
            model.tree.AddProgram(s, name);
            ProgramEntry& entry = model.tree.Program(s, p);
            entry.dir = "soft\\" + name + "\\";
            for (std::size_t k = 0; k < entry.targets.size(); ++k)
                entry.targets[k] = "file" + std::to_string(k + 1) + ".exe";
            entry.comment1 = std::string(kCommentLength, 'x') + name;
            entry.comment2 = name + std::string(kCommentLength, 'y');
        }
    }
    return model;
}

template <typename Work> double Time(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    const fs::path folder
        = fs::temp_directory_path() / ("config_open_save_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string file = (folder / "largest.ini").string();
    const std::string peerFile = (folder / "peer.ini").string();
    {
        ProjectModel model = LargestProject();
        IniReader writer;
        writer.SetPath(file);
        if (!WriteConfigFile(model, writer, WriteOrder::Save)) {
            std::fprintf(stderr, "config_open_save_bench: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    const std::string lastComment = "Program 100.100" + std::string(kCommentLength, 'y');

    std::vector<double> open, save, iniLoad, iniSave;
    bool ok = true;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        ProjectModel model = MakeStartupModel("");
        IniReader reader;
        std::vector<Message> messages;
        const double openMs = Time([&] { OpenDocument(model, reader, file, messages); });
        ok = ok && model.tree.Program(99, 99).comment2 == lastComment && messages.empty();
        const double saveMs = Time([&] { ok = SaveDocument(model, reader, {}, messages) == SaveResult::Written && ok; });

        IniReader peer;
        peer.SetPath(file);
        const double loadMs = Time([&] { ok = peer.Load() && ok; });
        ok = ok && peer.GetValue("Section_100", "Comment2_100") == lastComment;
        peer.SetPath(peerFile);
        const double peerSaveMs = Time([&] { ok = peer.Save() && ok; });

        if (round >= kWarmUpRounds) {
            open.push_back(openMs);
            save.push_back(saveMs);
            iniLoad.push_back(loadMs);
            iniSave.push_back(peerSaveMs);
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!ok) {
        std::fprintf(stderr, "config_open_save_bench: a round did not read or write the file correctly\n");
        return 1;
    }
    const double o = Median(open), s = Median(save), l = Median(iniLoad), w = Median(iniSave);
    std::printf("config_open_save_max: open=%.2f ini_load=%.2f open/ini_load=%.2f save=%.2f ini_save=%.2f "
                "save/ini_save=%.2f (ms, medians of %d)\n",
                o, l, o / l, s, w, s / w, kRounds);
    return 0;
}
