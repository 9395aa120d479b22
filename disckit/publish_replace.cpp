/*
 * Moves finished files and folders to their final names by renaming. SwapFolderIn takes a free
 * target with one rename and an occupied one by exchange, or else by two renames through an "-old"
 * name.
 */
#include "disckit/publish_replace.h"

#include "common/core/atomic_file.h"
#include "common/core_path.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace disckit {

bool RenameOver(const QString& from, const QString& to)
{
    return RenameReplacing(core_path::Encode(from), core_path::Encode(to));
}

bool SwapFolderIn(const QString& staged, const QString& target)
{
    // exists() follows links and is false for a dangling one, which still occupies the name.
    if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
        return RenameOver(staged, target);
#if defined(Q_OS_LINUX) && defined(SYS_renameat2)
    constexpr unsigned kExchange = 1u << 1; // RENAME_EXCHANGE
    if (::syscall(SYS_renameat2, AT_FDCWD, core_path::Encode(staged).c_str(), AT_FDCWD,
                  core_path::Encode(target).c_str(), kExchange)
        == 0) {
        return true;
    }
    // Only a kernel or file system without the exchange goes on to the two renames; EACCES, say,
    // ends here with nothing moved.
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

} // namespace disckit
