/*
 * Opens a path, finds out what it is and lets the caller's judge decide before a byte is read. The
 * judge is asked once per call: after a failed open with what IsFolder says of the path, otherwise
 * with the kind and length taken from the open handle. Asking the handle means the file judged is
 * the file read, even if the name is replaced meanwhile. SystemErrorText supplies the reason when
 * the open or a read fails.
 */
#include "platform/win32/regular_file.h"

#include "platform/win32/win32_text.h"

#include <algorithm>
#include <windows.h>

namespace win32 {

namespace {

// Closes the handle on every way out of the read, early returns included; build it only from a
// handle that did open.
struct HandleCloser
{
    HANDLE handle;
    ~HandleCloser() { CloseHandle(handle); }
};

} // namespace

std::string SystemErrorText(unsigned long error)
{
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system store the address of its own buffer here, to
    // be released with LocalFree.
    wchar_t* text = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length > 0 && text != nullptr ? std::wstring(text, length) : std::wstring();
    if (text != nullptr)
        LocalFree(text);
    // System texts usually end in a full stop and a line break: "Access is denied.\r\n" comes out
    // as "Access is denied".
    std::replace(message.begin(), message.end(), L'\r', L' ');
    std::replace(message.begin(), message.end(), L'\n', L' ');
    while (!message.empty() && (message.back() == L' ' || message.back() == L'.'))
        message.pop_back();
    if (message.empty())
        return "error " + std::to_string(error);
    return Narrow(message);
}

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileRead ReadRegularFile(const std::string& path, const FileJudge& judge, std::uint64_t limit)
{
    FileRead result;
    const auto refused = [&result](FileDecision decision) {
        switch (decision) {
        case FileDecision::Read:
            return false;
        case FileDecision::Missing:
            result.status = FileRead::Status::CannotOpen;
            break;
        case FileDecision::NotRegular:
            result.status = FileRead::Status::NotRegular;
            result.reason = "not a regular file";
            break;
        case FileDecision::TooLarge:
            result.status = FileRead::Status::TooLarge;
            break;
        }
        return true;
    };
    // Others may go on writing or even deleting the file: the shell only reads it.
    const HANDLE file
        = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Saved first, because IsFolder makes a system call that can overwrite the last error.
        const DWORD error = GetLastError();
        // Opening a folder without backup semantics is refused with "access denied"; tell it as what it is.
        refused(judge(IsFolder(path) ? OpenedKind::Folder : OpenedKind::Missing, 0));
        // Even a judge that answers Read ends as CannotOpen here, the status that result starts
        // with.
        if (result.status == FileRead::Status::CannotOpen)
            result.reason = SystemErrorText(error);
        return result;
    }
    const HandleCloser closer{ file };
    // A device (CON, NUL, COM1 under any folder) or a pipe never ends or blocks a read: it is not read at all.
    BY_HANDLE_FILE_INFORMATION information{};
    OpenedKind kind = OpenedKind::Other;
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information)) {
        kind = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? OpenedKind::Folder : OpenedKind::Regular;
        result.size = (std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    }
    if (refused(judge(kind, result.size)))
        return result;
    // A file longer than limit can still end as Ok: size 1000 with limit 600 gives 600 bytes while
    // result.size stays 1000.
    const std::uint64_t wanted = std::min(result.size, limit);
    result.status = FileRead::Status::Ok;
    try {
        result.bytes.resize(std::size_t(wanted));
    } catch (...) {
        result.status = FileRead::Status::TooLarge;
        return result;
    }
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        // At most 1 MiB per call, which keeps the count within a DWORD; 2.5 MiB is asked for as 1,
        // 1 and 0.5.
        const DWORD piece = DWORD(std::min<std::size_t>(result.bytes.size() - done, std::size_t(1) << 20));
        DWORD got = 0;
        if (!ReadFile(file, result.bytes.data() + done, piece, &got, nullptr)) {
            result.status = FileRead::Status::ReadError;
            result.reason = SystemErrorText(GetLastError());
            break;
        }
        if (got == 0) // the file shrank meanwhile: what is there now is all of it
            break;
        done += got;
    }
    // Drops the unread zero-filled tail, so after a ReadError bytes holds just the part that
    // arrived.
    result.bytes.resize(done);
    return result;
}

} // namespace win32
