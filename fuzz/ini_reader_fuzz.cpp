// Feeds arbitrary bytes to IniReader and checks what must hold for any input: the content equals that of the
// plain linear reader, every lookup answers as a scan would, loading from a file equals loading from memory,
// and what ToText writes reads back into the same model. A broken check aborts, so libFuzzer keeps the input.

#include "bench/linear_ini_reader.h"
#include "common/core/ini_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "ini_reader_fuzz: %s\n", what);
        std::abort();
    }
}

using Entries = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

template <typename Reader> Entries Dump(const Reader& reader)
{
    Entries entries;
    for (int s = 0; s < reader.SectionCount(); ++s) {
        entries.push_back({ reader.SectionName(s), {} });
        for (int k = 0; k < reader.KeyCount(s); ++k)
            entries.back().second.emplace_back(reader.KeyName(s, k), reader.Value(s, k));
    }
    return entries;
}

int ScanSection(const IniReader& reader, std::string_view name)
{
    for (int s = 0; s < reader.SectionCount(); ++s)
        if (reader.SectionName(s) == name)
            return s;
    return -1;
}

int ScanKey(const IniReader& reader, int s, std::string_view key)
{
    for (int k = 0; k < reader.KeyCount(s); ++k)
        if (reader.KeyName(s, k) == key)
            return k;
    return -1;
}

// Names near the stored ones, which may or may not exist: a byte dropped, a byte added.
std::vector<std::string> Probes(const std::string& name)
{
    std::vector<std::string> probes{ name + "x", name + std::string(1, '\0') };
    if (!name.empty()) {
        probes.push_back(name.substr(1));
        probes.push_back(name.substr(0, name.size() - 1));
    }
    return probes;
}

void CheckLookups(IniReader& reader)
{
    const std::string errorBefore = reader.LastError();
    for (int s = 0; s < reader.SectionCount(); ++s) {
        Require(reader.FindSection(reader.SectionName(s)) == s, "FindSection misses a stored section");
        for (int k = 0; k < reader.KeyCount(s); ++k) {
            Require(reader.FindName(s, reader.KeyName(s, k)) == k, "FindName misses a stored key");
            Require(reader.GetValue(reader.SectionName(s), reader.KeyName(s, k)) == reader.Value(s, k),
                    "GetValue differs from the stored value");
        }
    }
    Require(reader.LastError() == errorBefore, "a successful GetValue changed the last error");
    Require(reader.FindName(-1, "") == -1 && reader.FindName(reader.SectionCount(), "") == -1,
            "FindName answers for a section index out of range");

    // Missing names, compared with a plain scan; bounded, as each scan is linear.
    const int sections = std::min(reader.SectionCount(), 16);
    for (int s = 0; s < sections; ++s) {
        for (const std::string& probe : Probes(reader.SectionName(s))) {
            const int found = reader.FindSection(probe);
            Require(found == ScanSection(reader, probe), "FindSection disagrees with a scan");
            if (found < 0) {
                Require(reader.GetValue(probe, "").empty() && reader.LastError() == IniReader::kErrorNoSection,
                        "GetValue of a missing section");
                Require(!reader.SetValue(probe, "", "v", false) && reader.FindSection(probe) < 0,
                        "SetValue without create made a section");
            }
        }
        const int keys = std::min(reader.KeyCount(s), 16);
        for (int k = 0; k < keys; ++k) {
            for (const std::string& probe : Probes(reader.KeyName(s, k))) {
                const int found = reader.FindName(s, probe);
                Require(found == ScanKey(reader, s, probe), "FindName disagrees with a scan");
                if (found < 0) {
                    Require(reader.GetValue(reader.SectionName(s), probe).empty()
                                && reader.LastError() == IniReader::kErrorNoKey,
                            "GetValue of a missing key");
                    Require(!reader.SetValue(reader.SectionName(s), probe, "v", false), "SetValue without create");
                }
            }
        }
    }
}

// Whether the text ToText writes for this model must read back into the same model. Load never produces a
// model that fails this test; SetValue can, and these are the ways:
// - a line feed anywhere ends the line early;
// - a written line longer than kMaxLineLength is read as several lines;
// - a section name starting with "[" or ending with "]" loses those characters, as a header strips them all;
// - a key holding "=" splits at that "=" instead, moving the rest into the value;
// - a key starting with "[" whose value ends with "]" writes a line that reads as a section header.
// The empty key is safe (its line starts with "="), and so is the empty section name ("[]"). A CR is safe
// too: only the one CR right before the written LF is dropped. Sections without keys are never written.
bool WritesBackExactly(const IniReader& reader)
{
    const auto lineFits = [](std::size_t length) { return length <= IniReader::kMaxLineLength; };
    for (int s = 0; s < reader.SectionCount(); ++s) {
        const std::string& name = reader.SectionName(s);
        if (name.find('\n') != std::string::npos || !lineFits(name.size() + 2))
            return false;
        if (!name.empty() && (name.front() == '[' || name.back() == ']'))
            return false;
        for (int k = 0; k < reader.KeyCount(s); ++k) {
            const std::string& key = reader.KeyName(s, k);
            const std::string& value = reader.Value(s, k);
            if (key.find_first_of("\n=") != std::string::npos || value.find('\n') != std::string::npos)
                return false;
            if (!lineFits(key.size() + 1 + value.size()))
                return false;
            if (!key.empty() && key.front() == '[' && !value.empty() && value.back() == ']')
                return false;
        }
    }
    return true;
}

Entries WithoutEmptySections(Entries entries)
{
    std::erase_if(entries, [](const auto& section) { return section.second.empty(); });
    return entries;
}

void CheckRoundTrip(const IniReader& reader, bool mustHold)
{
    const std::string text = reader.ToText();
    IniReader back;
    back.LoadFromText(text);
    if (!mustHold)
        return;
    Require(Dump(back) == WithoutEmptySections(Dump(reader)), "saved text reads back differently");
    Require(back.ToText() == text, "saving the re-read text gives other bytes");
}

// Counts the lines the plain reader would take, so that its quadratic lookups stay cheap.
bool SmallEnoughForReference(std::string_view text)
{
    return std::count(text.begin(), text.end(), '\n') + text.size() / IniReader::kMaxLineLength < 2048;
}

const std::string& TempPath()
{
    static const std::string path
        = (fs::temp_directory_path() / ("ini_reader_fuzz_" + std::to_string(::getpid()) + ".ini")).string();
    return path;
}

void WriteTempFile(std::string_view bytes)
{
    std::ofstream out(TempPath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Load reads in pieces; blank lines in front (behind a byte order mark) change nothing and move the seam between the first two pieces to
// a place in the text that its bytes choose (inside a CR LF, in the middle of an over-long line, ...).
void CheckPieceSeam(std::string_view text, const Entries& expected)
{
    // A byte order mark stays first.
    const std::string_view mark = text.starts_with(kUtf8Mark) ? kUtf8Mark : std::string_view();
    const std::size_t seam = std::hash<std::string_view>{}(text) / 16 % (text.size() + 1);
    std::string shifted(mark);
    shifted.append(IniReader::kReadChunkSize - std::min(seam, IniReader::kReadChunkSize), '\n');
    shifted += text.substr(mark.size());
    WriteTempFile(shifted);
    IniReader reader;
    reader.SetPath(TempPath());
    Require(reader.Load() && Dump(reader) == expected, "a seam between the pieces read changes the content");
}

void CheckFileLoad(std::string_view text, const Entries& expected)
{
    CheckPieceSeam(text, expected);
    WriteTempFile(text);
    IniReader reader;
    reader.SetPath(TempPath());
    Require(reader.Load(), "Load of a readable file failed");
    Require(Dump(reader) == expected, "Load differs from LoadFromText");
    // Loading again merges the same content: nothing changes.
    Require(reader.Load() && Dump(reader) == expected, "a second Load changed the content");
    Require(reader.Save(), "Save over a writable file failed");
    IniReader saved;
    saved.SetPath(TempPath());
    Require(saved.Load() && Dump(saved) == expected, "Save and Load lost content");
    std::error_code ec;
    fs::remove(TempPath(), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    IniReader reader;
    reader.LoadFromText(text);
    const Entries content = Dump(reader);
    for (const auto& section : content)
        Require(!section.second.empty(), "a section without keys was stored");

    if (SmallEnoughForReference(text)) {
        // The plain reader knows no byte order mark: it reads the text behind it.
        LinearIniReader reference;
        reference.LoadFromText(reader.Form().utf8Mark ? text.substr(kUtf8Mark.size()) : text);
        Require(Dump(reference) == content, "content differs from the plain reader");
    }

    CheckLookups(reader);
    Require(WritesBackExactly(reader), "a loaded model would not write back exactly");
    CheckRoundTrip(reader, true);

    // Files are slow: one input in sixteen, picked by its bytes so that a crash replays.
    if (std::hash<std::string_view>{}(text) % 16 == 0)
        CheckFileLoad(text, content);

    // One edit made of the input's own bytes reaches names and values that no loaded file holds.
    const std::size_t third = size / 3;
    const std::string_view section = text.substr(0, std::min<std::size_t>(third, 300));
    const std::string_view key = text.substr(third, std::min<std::size_t>(third, 300));
    const std::string_view value = text.substr(2 * third, 300);
    IniReader edited = reader;
    Require(edited.SetValue(section, key, value), "SetValue with create failed");
    Require(edited.GetValue(section, key) == value, "GetValue after SetValue");
    CheckLookups(edited);
    CheckRoundTrip(edited, WritesBackExactly(edited));
    return 0;
}
