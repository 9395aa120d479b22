#pragma once

// What the shell reads of the files a disc names for pictures (start picture, logo, picture buttons) and for the
// welcome text, decided from what the file system says before the file is opened.
//
// Only regular files are read: a pipe blocks its opening until a writer comes, a device such as /dev/zero never
// ends, and a link to either is the same. A picture is read whole, so a file larger than kPictureFileLimit is
// refused unread; no picture the shell can show is that large, since the decoder allows no more than that for
// the pixels either. The welcome text takes only the first kWelcomeTextLimit bytes, so its size does not matter.

#include <cstdint>

namespace shell {

inline constexpr std::uint64_t kPictureFileLimit = std::uint64_t{ 256 } << 20;
inline constexpr std::uint64_t kWelcomeTextLimit = 65536;

// What the file system says of a path, links followed.
enum class FileKind { Missing, Regular, Folder, Other };

enum class FileVerdict {
    Read, // go on and open it
    Missing, // opening fails; the caller shows its usual message
    NotRegular, // a folder, pipe, socket or device
    TooLarge, // a picture above kPictureFileLimit
};

FileVerdict JudgePictureFile(FileKind kind, std::uint64_t size);
FileVerdict JudgeWelcomeFile(FileKind kind);

} // namespace shell
