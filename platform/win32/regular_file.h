#pragma once

// Reading a file of the disc that the configuration names (a picture, the welcome text) without trusting it: only a
// regular file is read (a folder, a device such as CON or NUL, a pipe are refused before any byte is read), and its
// length is checked before its bytes are.

#include <cstdint>
#include <string>

namespace win32 {

struct FileRead
{
    enum class Status {
        Ok,
        CannotOpen, // missing, locked, no access: reason holds the system's description
        NotRegular, // a folder, a device or a pipe
        TooLarge, // longer than the limit and the whole file was asked for
        ReadError, // opened, but a read failed before the end (a damaged disc): reason tells why
    };
    Status status = Status::CannotOpen;
    std::string bytes; // what was read (all of it only when Ok)
    std::uint64_t size = 0; // the file's length when it could be opened
    std::string reason; // UTF-8, without a final full stop
};

// Reads the regular file at path (UTF-8). With whole set, a file longer than limit is refused as TooLarge before
// anything is read; otherwise its first limit bytes are read. A read that fails part way is a ReadError, never Ok.
FileRead ReadRegularFile(const std::string& path, std::uint64_t limit, bool whole);

// The system's text for an error code, in one line, without a final full stop ("The system cannot find the file
// specified"); "error N" when the system has none.
std::string SystemErrorText(unsigned long error);

} // namespace win32
