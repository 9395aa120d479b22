#include "platform/win32/Win32Files.h"

#include "platform/win32/regular_file.h"

namespace win32 {

bool Win32Files::IsFolder(const std::string& path) const
{
    return win32::IsFolder(path);
}

std::string Win32Files::ShownPath(const std::string& path) const
{
    // "D:\\soft\\tool\\" as "D:\\soft\\tool"; a drive's root keeps its separator.
    std::string shown = path;
    while (shown.size() > 3 && (shown.back() == '\\' || shown.back() == '/'))
        shown.pop_back();
    return shown;
}

} // namespace win32
