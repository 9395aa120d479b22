#pragma once

// Test-only: files a disc may name that no reader should open as it opens a file: a pipe (opening it waits for a
// writer), a link to a device that never ends, and a sparse file far larger than memory. Each returns the path
// made, or an empty string when the file system refused.

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace hostile {

inline QString Pipe(const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

inline QString LinkToZero(const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
}

// A file of `bytes` length that takes no room on disc.
inline QString Sparse(const QDir& folder, const QString& name, qint64 bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes) ? path : QString();
}

} // namespace hostile
