#pragma once

// How publishing puts what it made in place, on every system: through the cores' one rename (RenameReplacing in
// common/core/atomic_file.h: in one step, a file in the way replaced, on Windows retried while another program
// holds the target, then flushed to the disk).

#include <QString>

namespace disckit {

// Renames from over to: a file at to is replaced; a folder moves only to a free name. False when it cannot, with
// both left as they were.
bool RenameOver(const QString& from, const QString& to);

// Puts the assembled folder staged at target's place in one step: exchanged with an existing target (which then
// lies at staged, to be removed with it), or renamed when there is none. Where the system cannot exchange (no
// renameat2, other systems), the old target is first moved aside; only a kill between the two renames can then
// leave the folder without it. False, with target as it was, when it cannot.
bool SwapFolderIn(const QString& staged, const QString& target);

} // namespace disckit
