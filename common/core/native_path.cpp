// NativePath and Utf8Path (atomic_file.h), apart from the file functions: std::filesystem::path brings the standard
// library's locale machinery with it, which a program that only reads and writes files (the Windows shell, 600 KB
// smaller without it) never has to carry.

#include "common/core/atomic_file.h"
#include "common/core/native_file.h"

std::filesystem::path NativePath(std::string_view path)
{
#ifdef _WIN32
    bool valid = false;
    std::wstring wide = native_file::ToFileSystem(path, valid);
    if (!valid)
        return {};
    return std::filesystem::path(std::move(wide));
#else
    return std::filesystem::path(std::string(path));
#endif
}

std::string Utf8Path(const std::filesystem::path& path)
{
#ifdef _WIN32
    return native_file::ToUtf8(path.native());
#else
    return path.native();
#endif
}
