#pragma once

#include <string>
#include <string_view>

// Reads the whole regular file at path into text. False when it is missing, not a regular file (a folder, a FIFO,
// a device), cannot be opened or does not fit in memory; a read error part way leaves what was read in text and
// still returns true.
bool ReadWholeFile(const std::string& path, std::string& text);

// Writes data to path through a temporary file in the same folder that is renamed over the target, so the old
// file survives any failure. Keeps the permissions of an existing target. False when nothing was written.
bool WriteFileAtomically(const std::string& path, std::string_view data);
