/*
 * Finds the running executable's folder and drops the listed variables from this process when a
 * regular qt.conf lies in the folder it is given.
 */
#include "platform/plugin_environment.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string RunningProgramFolder()
{
#ifdef __linux__
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a longer path silently, so a result that fills all 4096 bytes counts as a
    // failure.
    if (length <= 0 || std::size_t(length) >= path.size())
        return {};
    path.resize(std::size_t(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
#else
    return {};
#endif
}

bool KeepPluginsToThePublishedRuntime(const std::string& programFolder)
{
    struct stat st
    {
    };
    // Without the check for empty, qt.conf would be looked up in the working directory.
    if (programFolder.empty() || ::stat((programFolder + "qt.conf").c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    for (const char* name : kOutsideCodeVariables)
        ::unsetenv(name);
    return true;
}

} // namespace platform
