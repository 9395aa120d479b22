/*
 * Parses INI text into two parallel lists: section i has its name in m_names[i] and its entries in
 * m_bodies[i]. Load hands the whole file to LoadFromText, which cuts it into lines; HandleLine
 * turns a line into a change of section or a SetValue call. Nothing is cleared first, so a later
 * value replaces an earlier one of the same section and key.
 */
#include "linear_ini_reader.h"

#include <cstdio>

bool LinearIniReader::Load(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string text;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    // fread returns 0 at the end and on an error alike, so ferror decides; after an error nothing
    // is merged.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (ok)
        LoadFromText(text);
    return ok;
}

void LinearIniReader::LoadFromText(std::string_view raw)
{
    // Text mode: every CR LF pair arrives as a lone LF.
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }

    std::string currentSection;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // One bounded line read: stop after a line feed (not stored) or when the buffer is full.
        line.clear();
        // A line of 3000 characters is handled as two, of 2047 and 953. After one of exactly 2047
        // the next read finds just the line feed, and HandleLine drops that empty line.
        while (pos < text.size() && line.size() < kMaxLineLength) {
            const char c = text[pos++];
            if (c == '\n')
                break;
            line += c;
        }
        HandleLine(line, currentSection);
    }
}

void LinearIniReader::HandleLine(const std::string& line, std::string& currentSection)
{
    if (line.empty())
        return;
    // "[[Main]]" gives "Main". A header stores nothing by itself; the section is created by its
    // first value.
    if (line.front() == '[' && line.back() == ']') {
        std::size_t first = 0;
        while (first < line.size() && line[first] == '[')
            ++first;
        std::size_t last = line.size();
        while (last > first && line[last - 1] == ']')
            --last;
        currentSection = line.substr(first, last - first);
        return;
    }
    // The first '=' splits, so "a=b=c" sets a to "b=c". Without one, the line less its first
    // character goes under the empty key.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos)
        SetValue(currentSection, "", std::string_view(line).substr(1));
    else
        SetValue(currentSection, std::string_view(line).substr(0, eq), std::string_view(line).substr(eq + 1));
}

std::string LinearIniReader::GetValue(std::string_view section, std::string_view key) const
{
    const int s = FindSection(section);
    const int k = FindName(s, key);
    return k < 0 ? std::string() : m_bodies[s].values[k];
}

void LinearIniReader::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    int s = FindSection(section);
    if (s < 0) {
        s = SectionCount();
        m_names.emplace_back(section);
        m_bodies.emplace_back();
    }
    // Taken after the possible emplace_back above, which can move the bodies.
    Body& body = m_bodies[s];
    int k = FindName(s, key);
    if (k < 0) {
        k = static_cast<int>(body.keys.size());
        body.keys.emplace_back(key);
        body.values.emplace_back();
    }
    body.values[k].assign(value);
}

int LinearIniReader::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == section)
            return static_cast<int>(i);
    return -1;
}

int LinearIniReader::FindName(int sectionIndex, std::string_view key) const
{
    // Lets callers pass on the -1 of FindSection unchecked.
    if (sectionIndex < 0 || sectionIndex >= SectionCount())
        return -1;
    const std::vector<std::string>& keys = m_bodies[sectionIndex].keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return static_cast<int>(i);
    return -1;
}
