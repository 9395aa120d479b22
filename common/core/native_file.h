#pragma once

// The system calls under atomic_file.h, one implementation per system: native_file_posix.cpp and
// native_file_win32.cpp. Paths are UTF-8 (see atomic_file.h). Only atomic_file.cpp and native_path.cpp use this
// header.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FolderEntry;

namespace native_file {

// Where the last part of path (its name) begins: after the last '/' (on Windows also a backslash, or the ':' of
// a drive).
std::size_t NameStart(std::string_view path);

// One open file, closed when it goes.
class File
{
public:
    File() = default;
    ~File() { Close(); }
    File(File&& other) noexcept
        : m_handle(std::exchange(other.m_handle, kNoHandle))
    {
    }
    File& operator=(File&& other) noexcept
    {
        if (this != &other) {
            Close();
            m_handle = std::exchange(other.m_handle, kNoHandle);
        }
        return *this;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const { return m_handle != kNoHandle; }
    // The size in bytes, or -1 when the system cannot tell.
    std::int64_t Size() const;
    // Bytes read into buffer: 0 at the end, -1 on an error.
    std::int64_t Read(char* buffer, std::size_t size);
    bool WriteAll(std::string_view data);
    // Data and metadata on the disk, not only in the system's cache.
    bool FlushToDisk();
    // Gives the file the permissions (POSIX: mode and, where allowed, owner; Windows: attributes other than
    // read-only) of the file at model, when one is there.
    void TakePermissionsOf(const std::string& model);
    void Close();

private:
    friend File OpenForReading(const std::string& path);
    friend File CreateNew(const std::string& path, bool& nameTaken);
#ifdef _WIN32
    using Handle = void*; // a HANDLE
    static constexpr Handle kNoHandle = nullptr;
#else
    using Handle = int; // a file descriptor
    static constexpr Handle kNoHandle = -1;
#endif
    Handle m_handle = kNoHandle;
};

// The regular file at path, open for reading; closed when path is missing, no regular file or not readable. On
// Windows others may go on reading, writing, renaming and replacing it meanwhile.
File OpenForReading(const std::string& path);

// A new file at path, open for writing; never an existing one (then nameTaken is set). Until it is closed, others
// can neither remove it (Windows) nor lock it (POSIX), which is how RemoveIfAbandoned tells a live one.
File CreateNew(const std::string& path, bool& nameTaken);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// True for a file (not a folder) at path that is marked read-only for this user: POSIX, a mode that lets this user
// not write it (the superuser: a mode without any write permission); Windows, the read-only attribute.
bool IsReadOnly(const std::string& path);

// The file that writing to path replaces: the end of the chain of symbolic links at path, or path itself.
std::string FinalTarget(const std::string& path);

// Renames from over to in one step (see RenameReplacing in atomic_file.h).
bool Rename(const std::string& from, const std::string& to);
bool Remove(const std::string& path);
// Removes the file at path unless a live File from CreateNew still holds it.
void RemoveIfAbandoned(const std::string& path);
// After a rename in folder: the folder's entry on the disk too (POSIX; Windows did it with the rename).
void FlushFolder(const std::string& folder);

#ifdef _WIN32
// UTF-8 to the file system's UTF-16; false when utf8 is not valid UTF-8. And back.
bool ToWide(std::string_view utf8, std::wstring& wide);
std::string ToUtf8(std::wstring_view wide);
// utf8 as the file calls take it: ToWide's, and a path from a drive or a share that is too long for the plain form
// in its "\\?\" form (what every call of this layer hands the system). valid is false for text that is not UTF-8.
std::wstring ToFileSystem(std::string_view utf8, bool& valid);
#endif

// What ListFolder (atomic_file.h) lists.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries);

// The names in folder that begin with prefix. A folder here is a path up to its name, as NameStart cuts it: ending
// in a separator, or "" for the current folder.
std::vector<std::string> NamesStartingWith(const std::string& folder, std::string_view prefix);

} // namespace native_file
