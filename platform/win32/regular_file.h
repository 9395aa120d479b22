#pragma once

// Reading a file of the disc that the configuration names (a picture, the welcome text) without trusting it: the
// file is opened, what it is (a regular file, a folder, a device such as CON or NUL, a pipe) and its length go to
// the caller's rule (the shell hands in its own, shell/core/file_guard.h), and only then are its bytes read.

#include <cstdint>
#include <functional>
#include <string>

namespace win32 {

struct FileRead
{
    enum class Status {
        Ok,
        CannotOpen, // missing, locked, no access: reason holds the system's description
        NotRegular, // a folder, a device or a pipe
        TooLarge, // longer than the rule allows
        ReadError, // opened, but a read failed before the end (a damaged disc): reason tells why
    };
    Status status = Status::CannotOpen;
    std::string bytes; // what was read (all of it only when Ok)
    std::uint64_t size = 0; // the file's length when it could be opened
    std::string reason; // UTF-8, without a final full stop
};

// What the file system says of a path once it is open (or could not be opened).
enum class OpenedKind { Missing, Regular, Folder, Other };

// The caller's answer: read the file, or refuse it as missing, as no regular file, or as too large.
enum class FileDecision { Read, Missing, NotRegular, TooLarge };

// What decides, once a file is open, whether it is read, from its kind and its length.
using FileJudge = std::function<FileDecision(OpenedKind kind, std::uint64_t size)>;

// Opens the file at path (UTF-8) and reads its first limit bytes when judge lets it. A read that fails part way is
// a ReadError, never Ok.
FileRead ReadRegularFile(const std::string& path, const FileJudge& judge, std::uint64_t limit);

// Whether path (UTF-8) names an existing folder.
bool IsFolder(const std::string& path);

// The system's text for an error code, in one line, without a final full stop ("The system cannot find the file
// specified"); "error N" when the system has none.
std::string SystemErrorText(unsigned long error);

} // namespace win32
