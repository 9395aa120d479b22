#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Reads the whole regular file at path into text. False when it is missing, not a regular file (a folder, a FIFO,
// a device), cannot be opened or does not fit in memory; a read error part way leaves what was read in text and
// still returns true.
bool ReadWholeFile(const std::string& path, std::string& text);

// Reads the regular file at path from start to end and hands consume each piece read, at most pieceSize bytes,
// so a large file is never held whole. False, having consumed nothing, when the file is missing, not a regular
// file or cannot be opened; a read error part way ends the pieces and still returns true. What consume throws passes
// through, the file closed.
bool ReadFileInPieces(const std::string& path, std::size_t pieceSize,
                      const std::function<void(std::string_view)>& consume);

// Reads at most maxBytes from the start of the regular file at path into head, and its whole size into size. False
// when it is missing, not a regular file or cannot be opened.
bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::string& head, std::uint64_t& size);

// Writes data to path through a temporary file in the same folder that is renamed over the target, so the old
// file survives any failure. Keeps the permissions of an existing target. False when nothing was written.
bool WriteFileAtomically(const std::string& path, std::string_view data);
