#pragma once

// The files of the disc the shell reads whole or in part, under the shell's rule for them (shell/core/file_guard.h)
// handed to the platform's guarded reading (platform/win32/regular_file.h).

#include "platform/win32/regular_file.h"

namespace win32 {

// A picture: the whole file, refused unread above shell::kPictureFileLimit.
FileRead ReadPictureFile(const std::string& path);

// The welcome text: the file's first shell::kWelcomeTextLimit bytes, however long it is.
FileRead ReadWelcomeFile(const std::string& path);

} // namespace win32
