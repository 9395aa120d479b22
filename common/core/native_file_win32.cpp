#ifdef _WIN32

#include "common/core/atomic_file.h"
#include "common/core/native_file.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// UTF-8 to UTF-16; false for text that is not valid UTF-8, which then names no file.
bool Wide(std::string_view utf8, std::wstring& wide)
{
    wide.clear();
    if (utf8.empty())
        return true;
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0);
    if (length <= 0)
        return false;
    wide.resize(std::size_t(length));
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), wide.data(), length)
        == length;
}

// Paths from this length on go to the system in their "\\?\" form: the plain form stops at MAX_PATH (260) for
// files and 248 for folders, and a temporary name beside a file needs room too.
constexpr std::size_t kLongPathFrom = MAX_PATH - 32;

bool IsDriveOrShare(std::wstring_view path)
{
    const bool drive = path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')
        && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
    const bool share = path.size() > 2 && (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/')
        && path[2] != L'?' && path[2] != L'.';
    return drive || share;
}

// path as the system takes it past MAX_PATH: a long path from a drive or a share becomes "\\?\C:\..." or
// "\\?\UNC\server\...", made whole first (separators, "." and ".." resolved), since that form takes every name
// literally. Short, relative and already prefixed paths are left as they are.
std::wstring LongForm(std::wstring path)
{
    if (path.size() < kLongPathFrom || !IsDriveOrShare(path))
        return path;
    const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return path;
    full.resize(length);
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide;
    return Wide(utf8, wide) ? LongForm(std::move(wide)) : std::wstring();
}

std::string Narrow(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

DWORD Attributes(const std::string& path)
{
    const std::wstring wide = Wide(path);
    return wide.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide.c_str());
}

HANDLE Native(void* handle)
{
    return handle ? static_cast<HANDLE>(handle) : INVALID_HANDLE_VALUE;
}

// A rename that another program's open handle refuses (a reader without delete sharing, a virus scanner, an
// indexer) is tried again this often, kRetryDelayMs apart: about a second in all.
constexpr int kRenameAttempts = 20;
constexpr DWORD kRetryDelayMs = 50;

} // namespace

namespace native_file {

bool ToWide(std::string_view utf8, std::wstring& wide)
{
    return Wide(utf8, wide);
}

std::wstring ToFileSystem(std::string_view utf8, bool& valid)
{
    std::wstring wide;
    valid = Wide(utf8, wide);
    return valid ? LongForm(std::move(wide)) : std::wstring();
}

std::string ToUtf8(std::wstring_view wide)
{
    return Narrow(wide);
}

std::size_t NameStart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

std::int64_t File::Size() const
{
    LARGE_INTEGER size{};
    return ::GetFileSizeEx(Native(m_handle), &size) ? std::int64_t(size.QuadPart) : -1;
}

std::int64_t File::Read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    const DWORD wanted = size > (DWORD(1) << 30) ? (DWORD(1) << 30) : DWORD(size);
    if (!::ReadFile(Native(m_handle), buffer, wanted, &got, nullptr))
        return -1;
    return std::int64_t(got);
}

bool File::WriteAll(std::string_view data)
{
    while (!data.empty()) {
        DWORD put = 0;
        const DWORD piece = data.size() > (DWORD(1) << 30) ? (DWORD(1) << 30) : DWORD(data.size());
        if (!::WriteFile(Native(m_handle), data.data(), piece, &put, nullptr) || put == 0)
            return false;
        data.remove_prefix(put);
    }
    return true;
}

bool File::FlushToDisk()
{
    return ::FlushFileBuffers(Native(m_handle)) != 0;
}

void File::TakePermissionsOf(const std::string& model)
{
    const DWORD attributes = Attributes(model);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    const DWORD kept = attributes
        & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (kept == 0)
        return;
    // Times left at 0 stay as they are.
    FILE_BASIC_INFO info{};
    info.FileAttributes = kept;
    ::SetFileInformationByHandle(Native(m_handle), FileBasicInfo, &info, sizeof(info));
}

void File::Close()
{
    if (m_handle != kNoHandle)
        ::CloseHandle(Native(m_handle));
    m_handle = kNoHandle;
}

File OpenForReading(const std::string& path)
{
    File file;
    const std::wstring wide = Wide(path);
    if (wide.empty())
        return file;
    // Shared for everything, so that reading never stands in the way of a save that replaces the file.
    const HANDLE handle
        = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return file;
    // Only files on a disk: no pipes, consoles or devices such as NUL or COM1.
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return file;
    }
    file.m_handle = handle;
    return file;
}

File CreateNew(const std::string& path, bool& nameTaken)
{
    File file;
    nameTaken = false;
    const std::wstring wide = Wide(path);
    if (wide.empty())
        return file;
    // CREATE_NEW fails on an existing file (the C runtime's "wx" does not always); no sharing, so that no other
    // program opens or removes it while it is written.
    const HANDLE handle
        = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        nameTaken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        return file;
    }
    file.m_handle = handle;
    return file;
}

bool Exists(const std::string& path)
{
    return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsDirectory(const std::string& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsReadOnly(const std::string& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)
        && (attributes & FILE_ATTRIBUTE_READONLY);
}

std::string FinalTarget(const std::string& path)
{
    const std::wstring wide = Wide(path);
    if (wide.empty())
        return path;
    // Opening follows every link; the system then names the file that was opened.
    const HANDLE handle = ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, final.data(), DWORD(final.size()), VOLUME_NAME_DOS);
    if (length >= final.size()) {
        final.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, final.data(), DWORD(final.size()), VOLUME_NAME_DOS);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= final.size())
        return path;
    final.resize(length);
    // "\\?\C:\..." and "\\?\UNC\server\..." in their usual forms, unless the name is too long for them (a
    // temporary name beside it needs room too).
    std::wstring usual;
    if (final.starts_with(L"\\\\?\\UNC\\"))
        usual = L"\\\\" + final.substr(8);
    else if (final.starts_with(L"\\\\?\\") && final.size() > 6 && final[5] == L':')
        usual = final.substr(4);
    if (!usual.empty() && usual.size() + 32 < MAX_PATH)
        final = usual;
    return Narrow(final);
}

bool Rename(const std::string& from, const std::string& to)
{
    const std::wstring wideFrom = Wide(from);
    const std::wstring wideTo = Wide(to);
    if (wideFrom.empty() || wideTo.empty())
        return false;
    const DWORD fromAttributes = ::GetFileAttributesW(wideFrom.c_str());
    const DWORD toAttributes = ::GetFileAttributesW(wideTo.c_str());
    if (fromAttributes == INVALID_FILE_ATTRIBUTES)
        return false;
    const bool folder = (fromAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // What no retry changes: a folder in the way, or a read-only file (which Windows never replaces).
    if (toAttributes != INVALID_FILE_ATTRIBUTES
        && (folder || (toAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))) {
        return false;
    }
    // Replacing is for files only; write-through returns once the new name is on the disk.
    const DWORD flags = folder ? 0 : MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(wideFrom.c_str(), wideTo.c_str(), flags))
            return true;
        const DWORD error = ::GetLastError();
        const bool held
            = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
        if (!held || attempt == kRenameAttempts)
            return false;
        ::Sleep(kRetryDelayMs);
    }
}

bool Remove(const std::string& path)
{
    const std::wstring wide = Wide(path);
    return !wide.empty() && ::DeleteFileW(wide.c_str());
}

void RemoveIfAbandoned(const std::string& path)
{
    // A live save holds its temporary open without sharing, so the system refuses to remove it.
    Remove(path);
}

void FlushFolder(const std::string&) { }

std::vector<std::string> NamesStartingWith(const std::string& folder, std::string_view prefix)
{
    std::vector<std::string> names;
    const std::wstring pattern = Wide(folder + std::string(prefix) + "*");
    if (pattern.empty())
        return names;
    WIN32_FIND_DATAW found;
    const HANDLE search
        = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // The pattern also matches short 8.3 names; only the long name counts.
        const std::string name = Narrow(found.cFileName);
        if (std::string_view(name).starts_with(prefix))
            names.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries)
{
    std::string pattern = folder.empty() ? std::string(".") : folder;
    if (pattern.back() != '\\' && pattern.back() != '/')
        pattern += '\\';
    const std::wstring wide = Wide(pattern + "*");
    if (wide.empty())
        return false;
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_NOT_FOUND; // an empty folder of a drive's root
    do {
        const std::wstring_view name(found.cFileName);
        if (name == L"." || name == L"..")
            continue;
        FolderEntry item;
        item.name = Narrow(name);
        const DWORD attributes = found.dwFileAttributes;
        item.type = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? FolderEntry::Type::Link
            : (attributes & FILE_ATTRIBUTE_DIRECTORY)           ? FolderEntry::Type::Folder
                                                                : FolderEntry::Type::File;
        if (item.type == FolderEntry::Type::File)
            item.size = (std::uint64_t(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        // 100-nanosecond steps since 1601 to seconds since 1970.
        const std::uint64_t ticks
            = (std::uint64_t(found.ftLastWriteTime.dwHighDateTime) << 32) | found.ftLastWriteTime.dwLowDateTime;
        item.modified = std::int64_t(ticks / 10000000ULL) - 11644473600LL;
        entries.push_back(std::move(item));
    } while (::FindNextFileW(search, &found));
    const bool complete = ::GetLastError() == ERROR_NO_MORE_FILES;
    ::FindClose(search);
    return complete;
}

} // namespace native_file

#endif
