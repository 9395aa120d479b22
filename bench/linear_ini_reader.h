#pragma once

#include <string>
#include <string_view>
#include <vector>

// LinearIniReader is the reader written the plain way, for comparison only (it is not part of any product):
// parallel lists of names and values, and every lookup a scan from the first entry. It reads the same line
// syntax as IniReader, written independently: the text-mode translation of CR LF comes first, then lines are
// taken like a bounded line read of at most 2047 characters.
//
// The benchmark times it against IniReader; the fuzzer uses it as the reference the indexed reader must agree with.
class LinearIniReader
{
public:
    static constexpr std::size_t kMaxLineLength = 2047;

    // Reads the file at path and merges it in. False when it cannot be read.
    bool Load(const std::string& path);
    void LoadFromText(std::string_view text);

    std::string GetValue(std::string_view section, std::string_view key) const;
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    int FindSection(std::string_view section) const;
    int FindName(int sectionIndex, std::string_view key) const;

    int SectionCount() const { return static_cast<int>(m_names.size()); }
    const std::string& SectionName(int s) const { return m_names[s]; }
    int KeyCount(int s) const { return static_cast<int>(m_bodies[s].keys.size()); }
    const std::string& KeyName(int s, int k) const { return m_bodies[s].keys[k]; }
    const std::string& Value(int s, int k) const { return m_bodies[s].values[k]; }

private:
    struct Body
    {
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };
    void HandleLine(const std::string& line, std::string& currentSection);

    std::vector<std::string> m_names;
    std::vector<Body> m_bodies;
};
