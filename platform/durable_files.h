#pragma once

// Files the window side and publishing write for good: a temporary beside the target, flushed to the disk, then put
// in the target's place with the cores' one rename (RenameReplacing in common/core/atomic_file.h: in one step, a file
// in the way replaced, on Windows retried while another program holds it). The target then holds either its old
// bytes or the new ones whatever happens meanwhile; a failure is reported, never shown as success. The target's name
// is what is replaced: a symbolic link there is replaced by the file, never followed out of its folder. (The cores'
// own saves go through WriteFileAtomically, which writes through links; this is its counterpart for files a program
// puts into a folder it makes.)
//
// Paths are native.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace platform::files {

// What a write puts into a file: bytes, or a copy of the file at copyOf, read in pieces.
struct Content
{
    QByteArray bytes;
    QString copyOf;
};

// Writes content to path with permissions. The temporary is "." + path's name + "." + tag + "-" + six letters or
// digits, in path's folder; it goes again when the write fails. False, with path as it was, when content cannot be
// read or path's folder cannot be written.
bool WriteFile(const QString& path, const Content& content, QFileDevice::Permissions permissions,
               const QString& tag = QStringLiteral("writing"));

// Copies the regular file at from to to as WriteFile does, with from's permission bits (a program copied stays a
// program).
bool CopyFile(const QString& from, const QString& to);

// Puts the finished file at temporary in target's place: flushed to the disk first, so that a crash cannot leave a
// partial file under target's name.
bool PutInPlace(const QString& temporary, const QString& target);

// Renames from over to: a file at to is replaced; a folder moves only to a free name. False when it cannot, with
// both left as they were.
bool RenameOver(const QString& from, const QString& to);

// Puts the assembled folder staged at target's place in one step: exchanged with an existing target (which then
// lies at staged, to be removed with it), or renamed when there is none. Where the system cannot exchange (no
// renameat2, other systems), the old target is first moved aside; only a kill between the two renames can then
// leave the folder without it. False, with target as it was, when it cannot.
bool SwapFolderIn(const QString& staged, const QString& target);

// Gives the file or folder at path the hidden attribute where its file system has one that this system can set
// (Linux: FAT, as on a USB stick). True when it carries it; false elsewhere, with nothing changed. (Not on
// Windows yet: that the next publish can still replace a hidden file there is untried.)
bool MarkHidden(const QString& path);

} // namespace platform::files
