/*
 * Parses INI text into lines that keep their own line ends, so that joining them again gives back
 * the input bytes, and edits single lines in place. A lookup goes from the section's header line
 * to a key line between it and the next header; reading and setting share that search, so both act
 * on the same line. The free functions at the end load a file into a fresh object per call, so
 * nothing is cached between calls. A write is load, set, then save, and a failed load stops it
 * before the save.
 */
#include "profile_strings.h"

#include "atomic_file.h"

namespace profile {

namespace {

// The line feed is absent because lines are split on it; a carriage return not followed by one
// stays in the text and counts as blank here.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Maps A to Z alone, independent of the locale; bytes of non-ASCII characters pass unchanged and
// so must match exactly.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

// The section name of a header line "[name]" (blanks allowed around), or false.
bool HeaderName(std::string_view line, std::string_view& name)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return false;
    // Text after the bracket is ignored, and a missing bracket takes the rest of the line: "[Main]
    // x" and "[Main" both name Main.
    const std::size_t close = line.find(']');
    name = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
    return true;
}

// Key and value of a key line, or false for a line without "=".
bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    // Splitting at the first "=" leaves later ones in the value: "a=b=c" gives key "a" and value
    // "b=c". A comment such as "; a=1" gets the key "; a", so it does not match "a".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

} // namespace

bool ProfileFile::Load(const std::string& path)
{
    // Cleared before anything can fail, so neither a missing nor an unreadable file leaves lines
    // of an earlier load behind.
    m_lines.clear();
    if (!PathExists(path))
        return true;
    std::string text;
    if (!ReadWholeFile(path, text))
        return false;
    LoadFromText(text);
    return true;
}

// "a=1\r\nb=2" becomes "a=1" with "\r\n" and "b=2" with an empty ending. Text that ends in a line
// feed adds no empty last line.
void ProfileFile::LoadFromText(std::string_view text)
{
    m_lines.clear();
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        Line line;
        if (lf == std::string_view::npos) {
            line.text = text;
            text = {};
        } else {
            const bool cr = lf > 0 && text[lf - 1] == '\r';
            line.text = text.substr(0, cr ? lf - 1 : lf);
            line.ending = cr ? "\r\n" : "\n";
            text.remove_prefix(lf + 1);
        }
        m_lines.push_back(std::move(line));
    }
}

int ProfileFile::FindSection(std::string_view section) const
{
    std::string_view name;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (HeaderName(m_lines[i].text, name) && SameName(name, section))
            return static_cast<int>(i);
    }
    return -1;
}

// Stops at the next header whatever its name, so a second section of the same name is not merged
// into the first. Without a further header the result is the number of lines.
int ProfileFile::SectionEnd(int sectionLine) const
{
    std::string_view name;
    std::size_t i = static_cast<std::size_t>(sectionLine) + 1;
    while (i < m_lines.size() && !HeaderName(m_lines[i].text, name))
        ++i;
    return static_cast<int>(i);
}

int ProfileFile::FindKey(int sectionLine, std::string_view key) const
{
    std::string_view name;
    std::string_view value;
    const int end = SectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        if (KeyLine(m_lines[static_cast<std::size_t>(i)].text, name, value) && SameName(name, key))
            return i;
    }
    return -1;
}

bool ProfileFile::Get(std::string_view section, std::string_view key, std::string& value) const
{
    const int header = FindSection(section);
    if (header < 0)
        return false;
    const int line = FindKey(header, key);
    if (line < 0)
        return false;
    std::string_view name;
    std::string_view found;
    // The views point into the stored line, so the value is copied out before returning.
    KeyLine(m_lines[static_cast<std::size_t>(line)].text, name, found);
    // Runs after trimming, so blanks inside the quotes survive. The size test keeps a lone quote
    // from serving as both opening and closing one; unequal quotes stay in the value.
    if (found.size() >= 2 && (found.front() == '"' || found.front() == '\'') && found.back() == found.front())
        found = found.substr(1, found.size() - 2);
    value = found;
    return true;
}

std::string ProfileFile::NewLineEnding() const
{
    // New lines follow the file's own convention; a new file gets the CR LF of the platform the format is from.
    for (const Line& line : m_lines) {
        if (!line.ending.empty())
            return line.ending;
    }
    return "\r\n";
}

// The value is written as given, without trimming or added quotes, while the key and a new section
// name are trimmed.
void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string ending = NewLineEnding();
    std::string keyLine = std::string(Trim(key)) + '=' + std::string(value);
    int header = FindSection(section);
    if (header < 0) {
        // A last line without a line end would otherwise run together with the new header.
        if (!m_lines.empty() && m_lines.back().ending.empty())
            m_lines.back().ending = ending;
        m_lines.push_back({ '[' + std::string(Trim(section)) + ']', ending });
        m_lines.push_back({ std::move(keyLine), ending });
        return;
    }
    const int line = FindKey(header, key);
    if (line >= 0) {
        // Keep the file's own spelling of the key.
        std::string_view name;
        std::string_view old;
        Line& existing = m_lines[static_cast<std::size_t>(line)];
        KeyLine(existing.text, name, old);
        // The name view points into the text being replaced, so the new string is built in full
        // before the assignment. Blanks around the key and "=" go: " Key = old" set to "new"
        // becomes "Key=new".
        existing.text = std::string(name) + '=' + std::string(value);
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays in place.
    int insertAt = SectionEnd(header);
    // Stops just after the header at the latest, so an empty section gets its key directly below
    // it and the line before the insertion point exists. With a header at 0, a key at 1 and a
    // blank at 2, insertAt goes from 3 to 2.
    while (insertAt > header + 1 && Trim(m_lines[static_cast<std::size_t>(insertAt - 1)].text).empty())
        --insertAt;
    // This reference is used up before the insertion, which may move the lines in memory.
    Line& before = m_lines[static_cast<std::size_t>(insertAt - 1)];
    if (before.ending.empty())
        before.ending = ending;
    m_lines.insert(m_lines.begin() + insertAt, Line{ std::move(keyLine), ending });
}

std::string ProfileFile::ToText() const
{
    std::string text;
    for (const Line& line : m_lines) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

bool ProfileFile::Save(const std::string& path) const
{
    return WriteFileAtomically(path, ToText());
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    const std::string& path, std::size_t bufferSize)
{
    ProfileFile file;
    std::string value;
    if (!file.Load(path) || !file.Get(section, key, value))
        value = Trim(defaultValue);
    // Must come before the subtraction below, which would wrap around for 0.
    if (bufferSize == 0)
        return {};
    if (value.size() > bufferSize - 1)
        value.resize(bufferSize - 1);
    return value;
}

bool WritePrivateProfileStrings(std::string_view section,
                                const std::vector<std::pair<std::string, std::string>>& keysAndValues,
                                const std::string& path)
{
    // All pairs go into one loaded copy, so a key given twice ends with its later value.
    ProfileFile file;
    if (!file.Load(path))
        return false;
    for (const auto& [key, value] : keysAndValues)
        file.Set(section, key, value);
    return file.Save(path);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path)
{
    return WritePrivateProfileStrings(section, { { std::string(key), std::string(value) } }, path);
}

} // namespace profile
