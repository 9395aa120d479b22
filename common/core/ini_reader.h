#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// IniReader holds an INI text as ordered sections of ordered keys.
//
// Model: section names are unique (byte-exact, case matters) and kept in order of first creation; each section
// holds its keys the same way. Setting an existing key replaces its value in place. Nothing is trimmed, no
// character set is converted, and the empty string is a legal section and key name.
//
// Lookups are answered from hash indexes kept beside the ordered lists, so loading and filling a large file is
// linear in its size; the observable behaviour (order, first-equal-wins, indexes) is that of a plain scan.
// Load streams the file in pieces of kReadChunkSize bytes, so the file's text is never held whole.
//
// Line syntax read by Load (common/core/ini_lines.h): a line of "[" ... "]" is a section header (every leading "[" and trailing "]" is
// removed); any other non-empty line is a key line split at its first "=" (a line without "=" goes under the
// empty key, its value being the line without its first character); lines are at most kMaxLineLength
// characters, a longer one continues as the next line; a CR right before an LF is dropped.
class IniReader
{
public:
    static constexpr std::size_t kMaxLineLength = 2047;
    // Load reads this many bytes at a time; a line may straddle any number of pieces.
    static constexpr std::size_t kReadChunkSize = std::size_t(1) << 16;

    // Texts of the last error.
    static constexpr const char* kErrorOpen = "Unable to open ini file.";
    static constexpr const char* kErrorNoSection = "Unable to locate specified key.";
    static constexpr const char* kErrorNoKey = "Unable to locate specified value.";

    // The file Load reads and Save writes; UTF-8 (common/core/atomic_file.h).
    void SetPath(std::string path);
    const std::string& Path() const { return m_path; }

    // Parses the file at Path() and merges it into what is held (nothing is cleared first).
    // Returns false without touching the last error when no file exists there; false with kErrorOpen when
    // it exists but cannot be opened (a folder, no read permission). True once the file was read to its end.
    // A read error part way and a file too large for memory also give kErrorOpen; what was merged before stays.
    bool Load();

    // Merges INI text given in memory, with exactly the line rules of Load.
    void LoadFromText(std::string_view text);

    // The value of key in section, or "" when either is missing (then the last error says which).
    std::string GetValue(std::string_view section, std::string_view key);

    // Stores value. With create false, fails when the section or key does not exist yet.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value, bool create = true);

    // Index of the section, or -1.
    int FindSection(std::string_view section) const;
    // Index of the key within section number sectionIndex, or -1 (also for sectionIndex -1 or out of range).
    int FindName(int sectionIndex, std::string_view key) const;

    // Drops every section; the path and the last error stay.
    void Clear();

    // Writes everything to Path(): per section with keys "[name]", then "key=value" lines, then one empty line;
    // lines end in CR LF; sections without keys are left out. The file is written beside the target and renamed
    // over it, so a failed save leaves the old file whole. Returns false when the file could not be written.
    bool Save() const;

    // The whole content as Save writes it.
    std::string ToText() const;

    const std::string& LastError() const { return m_lastError; }

    // Read access in file order, for dumps and tests.
    int SectionCount() const { return static_cast<int>(m_sections.size()); }
    const std::string& SectionName(int sectionIndex) const { return m_sections[sectionIndex].name; }
    int KeyCount(int sectionIndex) const { return static_cast<int>(m_sections[sectionIndex].entries.size()); }
    const std::string& KeyName(int sectionIndex, int keyIndex) const
    {
        return m_sections[sectionIndex].entries[keyIndex].key;
    }
    const std::string& Value(int sectionIndex, int keyIndex) const
    {
        return m_sections[sectionIndex].entries[keyIndex].value;
    }

private:
    class LineSink;

    // Open addressing over positions in an ordered list: each slot holds a name's hash and its position + 1 (0 is
    // a free slot). The names stay in the list only, so an index costs 8 bytes a slot and no allocation per name.
    class FlatIndex
    {
    public:
        // Position of name in the list whose names nameAt(position) gives, or -1.
        template <typename NameAt> int Find(std::string_view name, std::uint32_t hash, const NameAt& nameAt) const;
        // Makes sure the next Insert allocates nothing.
        void MakeRoomForOne();
        // Records position under hash; the name must not be recorded yet.
        void Insert(std::uint32_t hash, int position);
        void Clear();

    private:
        void Grow();

        std::vector<std::uint64_t> m_slots; // size 0 or a power of two
        std::size_t m_used = 0;
    };

    struct Entry
    {
        Entry(std::string_view k, std::string_view v)
            : key(k)
            , value(v)
        {
        }
        std::string key;
        std::string value;
    };

    struct Section
    {
        std::string name;
        std::vector<Entry> entries;
        FlatIndex keyIndex;
    };

    static std::uint32_t HashName(std::string_view name);
    int FindSection(std::string_view section, std::uint32_t hash) const;
    int AddSection(std::string_view section, std::uint32_t hash);
    // Sets key in the section at sectionIndex, adding the key when it is new.
    void Store(int sectionIndex, std::string_view key, std::string_view value);

    std::string m_path;
    std::vector<Section> m_sections;
    FlatIndex m_sectionIndex;
    std::string m_lastError;
};
