#pragma once

// Files of the cores: reading, the one atomic write, and the path policy.
//
// Paths: every path string that a core takes or gives is UTF-8, on every system. On Windows the text is turned
// into UTF-16 here, at the file system, and the wide API is used (a path that is not valid UTF-8 names no file
// there); elsewhere its bytes are the file system's own. Both '/' and '\' separate folders on Windows. The window
// side hands the cores its paths through one helper (common/core_path.h).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The UTF-8 path as the file system takes it (UTF-16 on Windows, a long path from a drive or a share in its "\\?\"
// form, which has no MAX_PATH limit); empty when it is not valid UTF-8 there.
std::filesystem::path NativePath(std::string_view path);
// A path of the file system as UTF-8.
std::string Utf8Path(const std::filesystem::path& path);

// True when something is at path (a file, a folder, or what a symbolic link there points to).
bool PathExists(const std::string& path);

// One entry of a folder as ListFolder gives it.
struct FolderEntry
{
    enum class Type { File, Folder, Link, Other };
    std::string name; // UTF-8
    Type type = Type::Other; // of the entry itself: a symbolic link (Windows: any reparse point) is a Link
    std::uint64_t size = 0; // for a File
    std::int64_t modified = 0; // last write, seconds since 1970 (UTC)
    bool executable = false; // POSIX: any execute bit; Windows: never
};

// The entries of folder (UTF-8, on Windows past MAX_PATH too), without "." and "..", in no set order. False when
// the folder cannot be read; entries then holds what was read.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries);

// Reads the whole regular file at path into text. False when it is missing, not a regular file (a folder, a FIFO,
// a device), cannot be opened, cannot be read to its end or does not fit in memory.
bool ReadWholeFile(const std::string& path, std::string& text);

// Reads the regular file at path from start to end and hands consume each piece read, at most pieceSize bytes,
// so a large file is never held whole. False, having consumed nothing, when the file is missing, not a regular
// file or cannot be opened; false too when a read error ends the pieces part way (what was consumed is then not
// the whole file). What consume throws passes through, the file closed. On Windows the file is opened sharing
// reading, writing and deleting with others meanwhile (whether a rename may then replace it is the file system's
// to say: see WriteFileAtomically).
bool ReadFileInPieces(const std::string& path, std::size_t pieceSize,
                      const std::function<void(std::string_view)>& consume);

// Reads at most maxBytes from the start of the regular file at path into head, and its whole size into size. False
// when it is missing, not a regular file or cannot be opened.
bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::string& head, std::uint64_t& size);

// Writes data to path, replacing the file there in one step, so that path always holds either its old bytes or
// data, whatever happens to the program or the machine meanwhile:
// - data goes into a new temporary file beside the target (made exclusively, never an existing file), is flushed
//   to the disk and then renamed over the target; on Windows a rename refused because another program has the
//   target open is tried again for about a second;
// - an existing target's permissions are kept; a symbolic link at path stays, and the file it points to (through
//   any chain of links) is the one replaced;
// - a read-only target (IsReadOnlyFile) is refused: the rename would go around its mode, where Windows refuses
//   to replace a file with the read-only attribute;
// - the temporary is "." + the target's name + ".saving-" + six letters or digits (IsSaveTemporaryName), in the
//   target's folder. A failed save removes its own; one left by a save that was killed is removed by the next save
//   of the same file, while one that another save is still writing is left to it.
// False, with the old file untouched, when nothing was written: no path, a folder at path, a read-only target, a
// missing folder, no right to write there, a full disk, or a target held open by another program past the retries.
bool WriteFileAtomically(const std::string& path, std::string_view data);

// True when a file at path (or at the end of the links there) is read-only for this user, so that
// WriteFileAtomically refuses it: off Windows a mode that does not let this user write it (for the superuser, a
// mode that lets nobody write it), on Windows the read-only attribute. Callers name the reason with it.
bool IsReadOnlyFile(const std::string& path);

// Puts the file or folder at from in place of to in one step, as WriteFileAtomically does its temporary: a file at
// to is replaced (with the retries on Windows), a folder only moves to a name that is free (or, off Windows, an
// empty folder). False, with both left as they were, when it cannot.
bool RenameReplacing(const std::string& from, const std::string& to);

// True for a file name of the form WriteFileAtomically gives its temporaries (a name, not a path). Disc images and
// publishing leave such files out; kSaveTemporaryGlob is the same form as a shell pattern.
bool IsSaveTemporaryName(std::string_view name);
inline constexpr const char* kSaveTemporaryGlob = ".?*.saving-??????";

// Test hook: called by WriteFileAtomically with the temporary's path once data is on the disk, the temporary still
// open, before the rename. Returning false stops the save there as if the program had been killed: the temporary
// stays, closed, and the save returns false. An empty hook (the default) goes on.
void SetSaveInterruptForTesting(std::function<bool(const std::string& temporary)> hook);
