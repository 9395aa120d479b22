#include "common/core/kit_folders.h"

#include <string_view>

// The installed folder of the shells relative to the installed programs' folder, set by the build
// (LUMIRRA_SHELL_FROM_BINDIR in CMakeLists.txt): "../lib/menuforge" on Linux, "." where they lie beside.
#ifndef LUMIRRA_SHELL_FROM_BINDIR
#define LUMIRRA_SHELL_FROM_BINDIR "../lib/menuforge"
#endif

namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// folder (ending with a separator) followed by relative ('/'-separated), with ".." taken off lexically as long as
// folder has a name left to take; the result ends with folder's separator.
std::string Below(const std::string& folder, std::string_view relative)
{
    const char separator = folder.back();
    std::string result = folder;
    while (!relative.empty()) {
        const size_t slash = relative.find('/');
        const std::string_view part = relative.substr(0, slash);
        relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        size_t start = result.size() - 1;
        while (start > 0 && !IsSeparator(result[start - 1]))
            --start;
        const std::string_view last = std::string_view(result).substr(start, result.size() - 1 - start);
        if (part == ".." && start > 0 && !last.empty() && last != ".." && last != ".") {
            result.resize(start);
            continue;
        }
        result.append(part);
        result += separator;
    }
    return result;
}

} // namespace

std::vector<std::string> KitShellFolders(const std::string& programFolder)
{
    std::string folder = programFolder.empty() ? std::string("./") : programFolder;
    if (!IsSeparator(folder.back()))
        folder += '/';
    std::vector<std::string> folders{ folder };
    for (const std::string_view relative :
         { std::string_view(LUMIRRA_SHELL_FROM_BINDIR), std::string_view("../shell") }) {
        std::string candidate = Below(folder, relative);
        bool named = false;
        for (const std::string& earlier : folders)
            named = named || earlier == candidate;
        if (!named)
            folders.push_back(std::move(candidate));
    }
    return folders;
}
