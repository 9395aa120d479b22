/*
 * Tests existence before file type, because isFile() is also false for a missing path.
 */
#include "cli/input_file.h"

#include <QFileInfo>

namespace cli {

QString InputFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    return QString();
}

} // namespace cli
