#include "atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

bool ReadWholeFile(const std::string& path, std::string& text)
{
    std::error_code ec;
    // fopen succeeds on a folder on some systems; reading it would then fail half way.
    if (fs::is_directory(path, ec))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    text.clear();
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    std::fclose(file);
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
