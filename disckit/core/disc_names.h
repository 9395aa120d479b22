#pragma once

// The file names a disc can carry to Windows: what a Windows folder refuses, and what the image's Joliet tree
// (the names Windows reads from a disc) cannot hold whole. Plain C++; names and paths are UTF-8, paths relative to
// the disc's root with "/" between their names.
//
// Windows refuses in a name the characters " < > | : * ? \ / and those below 32, a dot or a blank at its end
// (which it drops, so the file goes by another name), and the device names CON, PRN, AUX, NUL, COM1 to COM9 and
// LPT1 to LPT9 (with ¹ ² ³ too), alone or before an extension ("nul.txt", "com1.tar.gz"), in any letter case.
//
// The image's Joliet tree holds a name of at most kJolietNameUnits UTF-16 units (Joliet's long-name form, which
// Windows reads) and a path of at most kJolietPathBytes bytes from the root, its leading "/" counted. A longer name
// would be cut short, a longer path is refused by the image writer; the two are the limits of libarchive's ISO 9660
// writer with joliet=long, and xorriso's -joliet-long cuts names at the same length.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace disc_names {

inline constexpr std::size_t kJolietNameUnits = 103;
inline constexpr std::size_t kJolietPathBytes = 240;

enum class Problem {
    None,
    ReservedCharacter, // a character Windows names cannot hold (see character)
    TrailingDotOrBlank, // ends in "." or " ", which Windows drops
    DeviceName, // a device name of Windows, alone or with an extension
    LongJolietName, // more UTF-16 units than the Joliet tree holds in a name
    LongJolietPath, // more bytes than the Joliet tree holds in a path
};

// What keeps name (one name, no separators) from a Windows folder, or None. For ReservedCharacter, character gets
// the first such character (a control character as it is).
Problem WindowsNameProblem(std::string_view name, char* character = nullptr);

// The UTF-16 units name takes (a character beyond the Basic Multilingual Plane takes two); a byte that is not UTF-8
// counts one.
std::size_t Utf16Units(std::string_view utf8);

struct NameFinding
{
    std::string path; // relative to the root, "/" between names
    Problem problem = Problem::None;
    char character = '\0'; // for ReservedCharacter
    std::size_t length = 0; // for LongJolietName (UTF-16 units of the name) and LongJolietPath (bytes of the path)
};

struct NameScan
{
    bool windows = true; // look for names Windows cannot hold
    bool joliet = true; // look for names and paths the Joliet tree cannot hold whole
    std::size_t limit = 20; // at most this many findings
};

// The names below root (a folder, UTF-8) that scan looks for, in the order of a walk that sorts each folder's
// names, one finding per name (the Windows problem first); a folder that cannot be read is passed over. What is
// never part of a disc is left out: the library folder publishing writes (lumirra-lib), its working folders
// (.lumirra-lib.publishing-XXXXXX) and what killed saves left (.NAME.saving-XXXXXX). Symbolic links are not
// followed.
std::vector<NameFinding> FindNameProblems(const std::string& root, const NameScan& scan = {});

} // namespace disc_names
