/*
 * Walks a disc's folder and reports names that Windows refuses or the Joliet tree cannot hold
 * whole. FindNameProblems starts a Walk, whose Folder goes through the sorted entries, skips what
 * is not part of a disc, lets Look judge the rest and enters subfolders until the limit is
 * reached. Look measures lengths only when WindowsNameProblem has found nothing, so a name gets at
 * most one finding.
 */
#include "disckit/core/disc_names.h"

#include "common/core/atomic_file.h"

#include <algorithm>

namespace disc_names {

namespace {

constexpr std::string_view kLibraryFolder = "lumirra-lib";
constexpr std::string_view kStagingPrefix = ".lumirra-lib.publishing-";

// Changes only a to z, so the bytes of UTF-8 sequences stay as they are and the locale plays no
// part.
char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// upper must be in capitals already. Comparing the sizes first keeps std::equal from reading past
// its end.
bool EqualsUpper(std::string_view text, std::string_view upper)
{
    return text.size() == upper.size()
        && std::equal(text.begin(), text.end(), upper.begin(), [](char a, char b) { return AsciiUpper(a) == b; });
}

// CON, PRN, AUX, NUL, COM1..9, LPT1..9, and COM and LPT with a superscript one, two or three (UTF-8 of U+00B9,
// U+00B2, U+00B3), which Windows reserves as well.
bool IsDeviceStem(std::string_view stem)
{
    for (const std::string_view device : { "CON", "PRN", "AUX", "NUL" }) {
        if (EqualsUpper(stem, device))
            return true;
    }
    for (const std::string_view port : { "COM", "LPT" }) {
        // The number is required: COM alone is an ordinary name, and so are COM0 and COM10.
        if (stem.size() < 4 || !EqualsUpper(stem.substr(0, 3), port))
            continue;
        const std::string_view number = stem.substr(3);
        if (number.size() == 1 && number[0] >= '1' && number[0] <= '9')
            return true;
        if (number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3")
            return true;
    }
    return false;
}

// A folder's entries, sorted by name; empty when it cannot be read.
std::vector<FolderEntry> Entries(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    ListFolder(folder, entries);
    // Sorting makes the findings, and the choice of those that fit under the limit, independent of
    // the order in which the system lists a folder.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

// What saves left behind is skipped at any depth, the library and staging folders only at the
// root: a deeper lumirra-lib is checked like any other folder.
bool NeverOnDisc(std::string_view name, bool atRoot)
{
    if (IsSaveTemporaryName(name))
        return true;
    return atRoot && (name == kLibraryFolder || name.starts_with(kStagingPrefix));
}

class Walk
{
public:
    explicit Walk(const NameScan& scan)
        : m_scan(scan)
    {
    }

    void Folder(const std::string& folder, const std::string& relative)
    {
        for (const FolderEntry& entry : Entries(folder)) {
            // Tested before each entry, so once a nested call fills the list, the loops above it
            // stop too.
            if (m_findings.size() >= m_scan.limit)
                return;
            if (NeverOnDisc(entry.name, relative.empty()))
                continue;
            const std::string path = relative.empty() ? entry.name : relative + "/" + entry.name;
            Look(entry.name, path);
            if (entry.type == FolderEntry::Type::Folder)
                Folder(folder + "/" + entry.name, path);
        }
    }

    std::vector<NameFinding> Take() { return std::move(m_findings); }

private:
    void Look(std::string_view name, const std::string& path)
    {
        NameFinding finding;
        finding.path = path;
        if (m_scan.windows)
            finding.problem = WindowsNameProblem(name, &finding.character);
        if (finding.problem == Problem::None && m_scan.joliet) {
            const std::size_t units = Utf16Units(name);
            // The path as the image writer measures it: from the root, its leading "/" counted.
            const std::size_t pathBytes = path.size() + 1;
            // 103 units pass, 104 do not. A name that is too long is told as such even when its
            // path is too long as well.
            if (units > kJolietNameUnits) {
                finding.problem = Problem::LongJolietName;
                finding.length = units;
            } else if (pathBytes > kJolietPathBytes) {
                finding.problem = Problem::LongJolietPath;
                finding.length = pathBytes;
            }
        }
        if (finding.problem != Problem::None)
            m_findings.push_back(std::move(finding));
    }

    const NameScan& m_scan;
    std::vector<NameFinding> m_findings;
};

} // namespace

// The first problem found wins: "nul?" has a reserved character, "nul." a trailing dot, and
// "nul.txt" is a device name.
Problem WindowsNameProblem(std::string_view name, char* character)
{
    for (const char c : name) {
        const bool control = static_cast<unsigned char>(c) < 32;
        if (control || std::string_view("\"<>|:*?\\/").find(c) != std::string_view::npos) {
            if (character)
                *character = c;
            return Problem::ReservedCharacter;
        }
    }
    if (!name.empty() && (name.back() == '.' || name.back() == ' '))
        return Problem::TrailingDotOrBlank;
    // The device is the name up to its first dot, blanks before the dot dropped ("NUL .txt" is NUL too).
    std::string_view stem = name.substr(0, std::min(name.find('.'), name.size()));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    if (IsDeviceStem(stem))
        return Problem::DeviceName;
    return Problem::None;
}

std::size_t Utf16Units(std::string_view utf8)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80  ? 1
            : lead >= 0xF0 && lead < 0xF5 ? 4
            : lead >= 0xE0                ? 3
            : lead >= 0xC2                ? 2
                                          : 1;
        if (length > 1) {
            // Only a whole sequence counts as one character; anything else is one unit a byte.
            bool whole = i + length <= utf8.size();
            for (std::size_t k = 1; whole && k < length; ++k)
                whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
            // Steps over one byte only, so a valid character right after a broken sequence is
            // still counted properly.
            if (!whole)
                length = 1;
        }
        // A four-byte sequence is a surrogate pair in UTF-16, hence two units; a two-byte "é"
        // takes one.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

std::vector<NameFinding> FindNameProblems(const std::string& root, const NameScan& scan)
{
    Walk walk(scan);
    // With nothing to look for, or no room for findings, no folder is read.
    if (scan.limit > 0 && (scan.windows || scan.joliet))
        walk.Folder(root, std::string());
    return walk.Take();
}

} // namespace disc_names
