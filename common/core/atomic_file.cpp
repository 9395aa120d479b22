#include "atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Only regular files: fopen succeeds on a folder on some systems, a FIFO blocks until a writer comes, and a
// device such as /dev/zero never ends.
FileHandle OpenRegularFile(const std::string& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status))
        return nullptr;
    return FileHandle(std::fopen(path.c_str(), "rb"));
}

} // namespace

bool ReadFileInPieces(const std::string& path, std::size_t pieceSize,
                      const std::function<void(std::string_view)>& consume)
{
    const FileHandle file = OpenRegularFile(path);
    if (!file)
        return false;
    const auto buffer = std::make_unique_for_overwrite<char[]>(pieceSize);
    std::size_t got = 0;
    while ((got = std::fread(buffer.get(), 1, pieceSize, file.get())) > 0)
        consume(std::string_view(buffer.get(), got));
    // A read that stopped on an error has not reached the end: what came so far is not the file.
    return std::ferror(file.get()) == 0;
}

bool ReadWholeFile(const std::string& path, std::string& text)
{
    std::string read;
    try {
        // One allocation for the usual case; a file that grows meanwhile is still read to its end.
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(path, ec);
        if (!ec && size < read.max_size())
            read.reserve(static_cast<std::size_t>(size));
        if (!ReadFileInPieces(path, std::size_t(1) << 16, [&read](std::string_view piece) { read.append(piece); }))
            return false;
    } catch (const std::bad_alloc&) {
        // A file too large for memory is reported like one that cannot be read.
        std::string().swap(text);
        return false;
    }
    text = std::move(read);
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view data)
{
    const fs::path target(path);
    std::error_code ec;
    if (fs::is_directory(target, ec))
        return false;

    // Exclusive creation, so two writers never share one temporary file.
    std::random_device seed;
    fs::path temp;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temp = target;
        temp += ".tmp" + std::to_string(seed() % 1000000u);
        file = std::fopen(temp.string().c_str(), "wbx");
    }
    if (!file)
        return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;

    if (ok) {
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::exists(old))
            fs::permissions(temp, old.permissions(), ec);
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok)
        fs::remove(temp, ec);
    return ok;
}
