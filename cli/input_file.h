#pragma once

#include <QString>

namespace cli {

// Why path cannot be read as an input file, in the words a command prints after the file's name: "no such
// file", or "not a regular file" for a folder, pipe or device (which no command opens, since reading one may
// never end); empty for a regular file (links followed).
QString InputFileProblem(const QString& path);

} // namespace cli
