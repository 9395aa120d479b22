#include "platform/durable_files.h"

#include "common/core/atomic_file.h"
#include "common/core_path.h"

#include <QFile>

namespace platform::files {

bool CopyFile(const QString& from, const QString& to)
{
    std::string bytes;
    if (!ReadWholeFile(core_path::Encode(from), bytes) || !WriteFileAtomically(core_path::Encode(to), bytes))
        return false;
    QFile::setPermissions(to, QFile::permissions(from));
    return true;
}

} // namespace platform::files
