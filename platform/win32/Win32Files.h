#pragma once

#include "platform/win32/win32_services.h"

namespace win32 {

// Folders through the wide file API; paths are shown as written, without their final separator.
class Win32Files : public Files
{
public:
    bool IsFolder(const std::string& path) const override;
    std::string ShownPath(const std::string& path) const override;
};

} // namespace win32
