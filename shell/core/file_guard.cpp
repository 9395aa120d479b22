/*
 * Maps a file's kind, and a picture's size, to a verdict without touching the file.
 */
#include "shell/core/file_guard.h"

namespace shell {

FileVerdict JudgeWelcomeFile(FileKind kind)
{
    switch (kind) {
    case FileKind::Missing:
        return FileVerdict::Missing;
    case FileKind::Regular:
        return FileVerdict::Read;
    case FileKind::Folder:
    case FileKind::Other:
        break;
    }
    return FileVerdict::NotRegular;
}

FileVerdict JudgePictureFile(FileKind kind, std::uint64_t size)
{
    const FileVerdict verdict = JudgeWelcomeFile(kind);
    // Size counts only for readable kinds; a picture of exactly the limit is still read.
    if (verdict == FileVerdict::Read && size > kPictureFileLimit)
        return FileVerdict::TooLarge;
    return verdict;
}

} // namespace shell
