#ifndef _WIN32

#include "common/core/atomic_file.h"
#include "common/core/native_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace native_file {

std::size_t NameStart(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::int64_t File::Size() const
{
    struct stat st
    {
    };
    return ::fstat(m_handle, &st) == 0 ? std::int64_t(st.st_size) : -1;
}

std::int64_t File::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(m_handle, buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool File::WriteAll(std::string_view data)
{
    while (!data.empty()) {
        const ssize_t put = ::write(m_handle, data.data(), data.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data.remove_prefix(std::size_t(put));
    }
    return true;
}

bool File::FlushToDisk()
{
    return ::fsync(m_handle) == 0;
}

void File::TakePermissionsOf(const std::string& model)
{
    struct stat st
    {
    };
    if (::stat(model.c_str(), &st) != 0)
        return;
    // The owner as far as this user may give it: only root gives a file away, a group of one's own carries over.
    if (::fchown(m_handle, st.st_uid, st.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(m_handle, uid_t(-1), st.st_gid);
    }
    // After the owner, which clears the set-id bits.
    [[maybe_unused]] const int mode = ::fchmod(m_handle, st.st_mode & 07777);
}

void File::Close()
{
    if (m_handle != kNoHandle)
        ::close(m_handle);
    m_handle = kNoHandle;
}

File OpenForReading(const std::string& path)
{
    File file;
    // Non-blocking, so that a FIFO does not wait for a writer here; it is then refused as no regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return file;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return file;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.m_handle = fd;
    return file;
}

File CreateNew(const std::string& path, bool& nameTaken)
{
    File file;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    nameTaken = fd < 0 && errno == EEXIST;
    if (fd < 0)
        return file;
    // Held until the file is closed (or the program ends, however it ends).
    ::flock(fd, LOCK_EX | LOCK_NB);
    file.m_handle = fd;
    return file;
}

bool Exists(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsReadOnly(const std::string& path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    // The superuser may write any file, but a file that grants writing to nobody was made read-only on purpose,
    // as Windows' attribute says for every user.
    if (::geteuid() == 0)
        return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

std::string FinalTarget(const std::string& path)
{
    std::string current = path;
    // As many links as the system itself follows; a longer chain (or a loop) is written at its last link.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st
        {
        };
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || std::size_t(length) >= target.size())
            return current;
        target.resize(std::size_t(length));
        // A relative link is relative to the folder that holds it.
        const std::size_t slash = current.rfind('/');
        if (target.front() != '/' && slash != std::string::npos)
            target.insert(0, current, 0, slash + 1);
        current = target;
    }
    return current;
}

bool Rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

void RemoveIfAbandoned(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st
    {
    };
    // The lock is free once the save that made the file has ended, whether it closed the file or was killed.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(fd);
}

void FlushFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::vector<std::string> NamesStartingWith(const std::string& folder, std::string_view prefix)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.starts_with(prefix))
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    const int fd = ::dirfd(dir);
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        FolderEntry item;
        item.name = std::string(name);
        struct stat info
        {
        };
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            item.type = S_ISLNK(info.st_mode) ? FolderEntry::Type::Link
                : S_ISDIR(info.st_mode)       ? FolderEntry::Type::Folder
                : S_ISREG(info.st_mode)       ? FolderEntry::Type::File
                                              : FolderEntry::Type::Other;
            item.size = item.type == FolderEntry::Type::File ? std::uint64_t(info.st_size) : 0;
            item.modified = std::int64_t(info.st_mtime);
            item.executable = (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
        }
        entries.push_back(std::move(item));
        errno = 0;
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

} // namespace native_file

#endif
