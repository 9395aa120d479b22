/*
 * Words the reason for a failed read or save by looking at the path as it is at the time of the
 * call.
 */
#include "cli/input_file.h"

#include "common/core/atomic_file.h"
#include "common/core_path.h"

#include <QFileInfo>

namespace cli {

QString InputFileProblem(const QString& path)
{
    const QFileInfo info(path);
    // Asked first, because isFile is false for a missing path too.
    if (!info.exists())
        return QStringLiteral("no such file");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    return QString();
}

QString OutputFileProblem(const QString& path)
{
    return IsReadOnlyFile(core_path::Encode(path)) ? QStringLiteral("the file is read-only")
                                                   : QStringLiteral("cannot write the file");
}

} // namespace cli
