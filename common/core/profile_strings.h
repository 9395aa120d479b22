#pragma once

// Profile files (INI text edited in place), with the semantics of the classic private profile functions:
// section and key names match without regard to ASCII case and with surrounding blanks ignored; a value is the
// text after the first "=" with surrounding blanks removed (and one pair of matching quotes around it);
// the first matching section and key win. Writing replaces the value of an existing key on its own line and
// keeps every other line of the file, comments and unknown sections included, byte for byte; a missing key is
// added after the last key line of its section, a missing section at the end of the file, a missing file is
// created. Every write goes through a temporary file renamed over the target, so a failure leaves the old file.
// Paths are UTF-8 (common/core/atomic_file.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// <windows.h> makes GetPrivateProfileString and WritePrivateProfileString macros for its own functions: a source
// that includes it and calls these undefines the two names after it.

namespace profile {

// A profile file held as its lines.
class ProfileFile
{
public:
    // Reads path; a missing file is an empty profile. False when a file exists but cannot be read (then the
    // profile is empty).
    bool Load(const std::string& path);
    void LoadFromText(std::string_view text);

    // The value, or false when the section or key is missing.
    bool Get(std::string_view section, std::string_view key, std::string& value) const;
    // Sets the value in place (see the file comment).
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string ToText() const;
    // Writes ToText() to path atomically; false when it could not be written.
    bool Save(const std::string& path) const;

private:
    struct Line
    {
        std::string text; // without its line end
        std::string ending; // "\r\n", "\n" or "" (last line without a line end)
    };
    // Index of the header of the first section called name, or -1.
    int FindSection(std::string_view section) const;
    // Index of the first key line of key in the section whose header is at sectionLine, or -1.
    int FindKey(int sectionLine, std::string_view key) const;
    // One past the last line of the section whose header is at sectionLine.
    int SectionEnd(int sectionLine) const;
    std::string NewLineEnding() const;

    std::vector<Line> m_lines;
};

// The value of key in section of the file at path, or defaultValue when the file, section or key is missing;
// cut to bufferSize - 1 characters as a buffer of bufferSize would hold it (bufferSize 0 gives "").
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    const std::string& path, std::size_t bufferSize = 4096);

// Sets key in section of the file at path to value, in place. False when the file could not be read or written
// (the file is then unchanged).
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path);

// Several keys of one section in one atomic write, in the given order.
bool WritePrivateProfileStrings(std::string_view section,
                                const std::vector<std::pair<std::string, std::string>>& keysAndValues,
                                const std::string& path);

} // namespace profile
