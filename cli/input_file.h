#pragma once

#include <QString>

namespace cli {

// Why path cannot be read as an input file, in the words a command prints after the file's name: "no such
// file", or "not a regular file" for a folder, pipe or device (which no command opens, since reading one may
// never end); empty for a regular file (links followed).
QString InputFileProblem(const QString& path);

// Why a save to path failed, in the same words: "the file is read-only" for a target that saves refuse as
// read-only (IsReadOnlyFile), else "cannot write the file".
QString OutputFileProblem(const QString& path);

} // namespace cli
