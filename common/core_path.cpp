/*
 * Converts paths between QString and UTF-8, passing the view's length since it may lack a
 * terminator.
 */
#include "common/core_path.h"

namespace core_path {

std::string Encode(const QString& path)
{
    return path.toStdString();
}

QString Decode(std::string_view path)
{
    return QString::fromUtf8(path.data(), qsizetype(path.size()));
}

} // namespace core_path
