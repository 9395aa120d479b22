// Feeds arbitrary bytes to the shell's own loading of its configuration and checks that it makes exactly the model
// (and the same fatal outcome) that BuildShellModel makes of an IniReader holding the same text, also when the
// seam between the pieces it reads falls anywhere. A broken check aborts, so libFuzzer keeps the input.

#include "common/core/ini_reader.h"
#include "shell/core/shell_loader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "shell_loader_fuzz: %s\n", what);
        std::abort();
    }
}

const std::string& TempPath()
{
    static const std::string path
        = (fs::temp_directory_path() / ("shell_loader_fuzz_" + std::to_string(::getpid()) + ".ini")).string();
    return path;
}

shell::LoadResult LoadFile(std::string_view bytes)
{
    {
        std::ofstream out(TempPath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    shell::LoadResult loaded = shell::LoadShellConfig(TempPath(), "lumirra.ini", "lumirra");
    std::error_code ec;
    fs::remove(TempPath(), ec);
    return loaded;
}

bool SameOutcome(const shell::LoadResult& a, const shell::LoadResult& b)
{
    if (a.fatal.has_value() != b.fatal.has_value())
        return false;
    if (a.fatal
        && (a.fatal->kind != b.fatal->kind || a.fatal->text != b.fatal->text || a.fatal->title != b.fatal->title))
        return false;
    return a.model == b.model && a.form == b.form;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniReader reader;
    reader.LoadFromText(text);
    const shell::LoadResult expected = shell::BuildShellModel(reader);

    Require(SameOutcome(LoadFile(text), expected), "the shell's loading differs from BuildShellModel");
    // A UTF-16 file is refused whole, wherever its pieces end.
    if (expected.form.IsUtf16())
        return 0;
    // Blank lines in front (behind a byte order mark, which must stay first) change nothing and move the seam
    // between the first two pieces to a place the bytes choose.
    const std::string_view mark = expected.form.utf8Mark ? kUtf8Mark : std::string_view();
    const std::string_view rest = text.substr(mark.size());
    const std::size_t seam = std::hash<std::string_view>{}(text) / 16 % (text.size() + 1);
    std::string shifted(mark);
    shifted.append(IniReader::kReadChunkSize - std::min(seam, IniReader::kReadChunkSize), '\n');
    shifted += rest;
    Require(SameOutcome(LoadFile(shifted), expected), "a seam between the pieces read changes the model");
    return 0;
}
