#pragma once

// Files the window side and publishing write for good: every write goes through the cores' one atomic write
// (common/core/atomic_file.h: a temporary beside the target, flushed to the disk, renamed over it), so a target
// holds either its old bytes or the new ones whatever happens meanwhile, and a failure is reported, never shown as
// success.

#include <QString>

namespace platform::files {

// Copies the regular file at from to to (native paths), replacing a file there in one step, with from's permission
// bits (a program copied stays a program). False, with to as it was, when from cannot be read or to not written.
bool CopyFile(const QString& from, const QString& to);

} // namespace platform::files
