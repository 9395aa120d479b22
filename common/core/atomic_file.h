#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Reads the whole regular file at path into text. False when it is missing, not a regular file (a folder, a FIFO,
// a device), cannot be opened, cannot be read to its end or does not fit in memory.
bool ReadWholeFile(const std::string& path, std::string& text);

// Reads the regular file at path from start to end and hands consume each piece read, at most pieceSize bytes,
// so a large file is never held whole. False, having consumed nothing, when the file is missing, not a regular
// file or cannot be opened; false too when a read error ends the pieces part way (what was consumed is then not
// the whole file). What consume throws passes through, the file closed.
bool ReadFileInPieces(const std::string& path, std::size_t pieceSize,
                      const std::function<void(std::string_view)>& consume);

// Writes data to path through a temporary file in the same folder that is renamed over the target, so the old
// file survives any failure. Keeps the permissions of an existing target. False when nothing was written.
bool WriteFileAtomically(const std::string& path, std::string_view data);
