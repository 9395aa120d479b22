#pragma once

// The one place where the window side's paths (QString) become the cores' paths and back. The cores take and give
// every path as UTF-8 on every system (common/core/atomic_file.h); Qt's own 8-bit form of a file name
// (QFile::encodeName) is the system's code page on Windows, which the cores would read wrongly.
//
// Text read from a configuration is no path until it is decoded (text_codec::Decode) and joined to a folder here.

#include <QString>
#include <string>
#include <string_view>

namespace core_path {

std::string Encode(const QString& path);
QString Decode(std::string_view path);

} // namespace core_path
