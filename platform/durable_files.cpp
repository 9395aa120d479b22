/*
 * Stages each write in a temporary in the target's own folder, forces it to the disk and only then
 * renames it, so whatever is likely to fail does so before the target's name is touched. WriteFile
 * and PutInPlace both go through FlushToDisk and end in RenameOver; CopyFile is WriteFile with a
 * source path, and SwapFolderIn builds on the same rename for whole folders. No state is kept
 * between calls.
 */
#include "platform/durable_files.h"

#include "common/core/atomic_file.h"
#include "common/core_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#endif

namespace platform::files {

namespace {

// The file's bytes on the disk, not only in the system's cache.
bool FlushToDisk(QFile& file)
{
    // QFile buffers in the process, so its bytes must be handed to the system first; syncing the
    // handle alone would miss them.
    if (!file.flush())
        return false;
#if defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

bool WriteFile(const QString& path, const Content& content, QFileDevice::Permissions permissions, const QString& tag)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".%1.%2-XXXXXX").arg(target.fileName(), tag)));
    // From here on each early return lets the temporary's destructor delete the file.
    if (!temporary.open())
        return false;
    if (content.copyOf.isEmpty()) {
        if (temporary.write(content.bytes) != content.bytes.size())
            return false;
    } else {
        QFile source(content.copyOf);
        if (!source.open(QIODevice::ReadOnly))
            return false;
        // Pieces of 1 << 20 bytes bound the memory: a source of 2.5 MiB takes three rounds, an
        // empty one none. A failed read gives an empty piece that would "write" successfully,
        // hence the separate error check.
        while (!source.atEnd()) {
            const QByteArray piece = source.read(1 << 20);
            if (source.error() != QFileDevice::NoError || temporary.write(piece) != piece.size())
                return false;
        }
    }
    // Permissions are set before the rename, so the file never stands under the target's name with
    // the temporary's own mode.
    if (!temporary.setPermissions(permissions) || !FlushToDisk(temporary))
        return false;
    temporary.close();
    if (!RenameOver(temporary.fileName(), path))
        return false;
    // Only now, with the rename done, does the temporary's old name stop being this object's to
    // delete.
    temporary.setAutoRemove(false);
    return true;
}

bool CopyFile(const QString& from, const QString& to)
{
    return QFileInfo(from).isFile() && WriteFile(to, { {}, from }, QFile::permissions(from), QStringLiteral("copying"));
}

bool PutInPlace(const QString& temporary, const QString& target)
{
    QFile written(temporary);
    if (!written.open(QIODevice::ReadOnly) || !FlushToDisk(written))
        return false;
    written.close();
    return RenameOver(temporary, target);
}

bool RenameOver(const QString& from, const QString& to)
{
    return RenameReplacing(core_path::Encode(from), core_path::Encode(to));
}

bool SwapFolderIn(const QString& staged, const QString& target)
{
    // exists() follows links and is false for a dangling one; isSymLink() keeps such a link from
    // passing as a free name.
    if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
        return RenameOver(staged, target);
#if defined(Q_OS_LINUX) && defined(SYS_renameat2)
    constexpr unsigned kExchange = 1u << 1; // RENAME_EXCHANGE
    if (::syscall(SYS_renameat2, AT_FDCWD, core_path::Encode(staged).c_str(), AT_FDCWD,
                  core_path::Encode(target).c_str(), kExchange)
        == 0) {
        return true;
    }
    // These two mean that the file system or the kernel lacks the exchange, so the two renames
    // below take over; other errors are final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    const QString aside = staged + QStringLiteral("-old");
    if (!RenameOver(target, aside))
        return false;
    if (!RenameOver(staged, target)) {
        RenameOver(aside, target);
        return false;
    }
    // The old one now lies where staged's QTemporaryDir removes it.
    return RenameOver(aside, staged) || QDir(aside).removeRecursively();
}

bool MarkHidden(const QString& path)
{
#if defined(Q_OS_LINUX)
    // FAT keeps the attribute Windows shows; the ioctl is refused (ENOTTY) by file systems without it.
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW refuses a link at path, and O_NONBLOCK keeps the open from hanging on a FIFO.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    __u32 attributes = 0;
    bool marked = ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    // Setting the bit on the attributes just read keeps the others; a file already hidden needs no
    // write.
    if (marked && !(attributes & ATTR_HIDDEN)) {
        attributes |= ATTR_HIDDEN;
        marked = ::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &attributes) == 0;
    }
    ::close(fd);
    return marked;
#else
    Q_UNUSED(path);
    return false;
#endif
}

} // namespace platform::files
