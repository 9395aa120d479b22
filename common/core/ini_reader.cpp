#include "ini_reader.h"

#include "atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

void IniReader::SetPath(std::string path)
{
    m_path = std::move(path);
}

bool IniReader::Load()
{
    std::error_code ec;
    const fs::path path(m_path);
    if (m_path.empty() || !fs::exists(path, ec))
        return false;

    std::string text;
    if (!ReadWholeFile(m_path, text)) {
        m_lastError = kErrorOpen;
        return false;
    }
    // A read that failed part way stops the parse there; what was read still counts.
    LoadFromText(text);
    return true;
}

void IniReader::LoadFromText(std::string_view text)
{
    std::string currentSection;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const bool hasLineFeed = end != std::string_view::npos;
        if (!hasLineFeed)
            end = text.size();
        std::string_view segment = text.substr(pos, end - pos);
        pos = hasLineFeed ? end + 1 : end;

        // Text-mode reading: a CR right before the LF is not part of the line.
        if (hasLineFeed && !segment.empty() && segment.back() == '\r')
            segment.remove_suffix(1);

        // An over-long line is read as several lines of at most kMaxLineLength characters.
        while (!segment.empty()) {
            const std::string_view line = segment.substr(0, kMaxLineLength);
            segment.remove_prefix(line.size());
            ParseLine(line, currentSection);
        }
    }
}

void IniReader::ParseLine(std::string_view line, std::string& currentSection)
{
    if (line.empty())
        return;
    if (line.front() == '[' && line.back() == ']') {
        const std::size_t first = line.find_first_not_of('[');
        if (first == std::string_view::npos) {
            currentSection.clear();
            return;
        }
        const std::size_t last = line.find_last_not_of(']');
        currentSection.assign(first <= last ? line.substr(first, last - first + 1) : std::string_view());
        return;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        SetValue(currentSection, std::string_view(), line.substr(1), true);
    else
        SetValue(currentSection, line.substr(0, eq), line.substr(eq + 1), true);
}

std::string IniReader::GetValue(std::string_view section, std::string_view key)
{
    const int s = FindSection(section);
    if (s < 0) {
        m_lastError = kErrorNoSection;
        return {};
    }
    const int k = FindName(s, key);
    if (k < 0) {
        m_lastError = kErrorNoKey;
        return {};
    }
    return m_sections[s].values[k];
}

bool IniReader::SetValue(std::string_view section, std::string_view key, std::string_view value, bool create)
{
    int s = FindSection(section);
    if (s < 0) {
        if (!create)
            return false;
        s = static_cast<int>(m_sections.size());
        m_sections.push_back(Section{std::string(section), {}, {}, {}});
        m_sectionIndex.emplace(std::string(section), s);
    }
    Section& body = m_sections[s];
    int k = FindName(s, key);
    if (k < 0) {
        if (!create)
            return false;
        k = static_cast<int>(body.keys.size());
        body.keys.emplace_back(key);
        body.values.emplace_back();
        body.keyIndex.emplace(std::string(key), k);
    }
    body.values[k].assign(value);
    return true;
}

int IniReader::FindSection(std::string_view section) const
{
    const auto it = m_sectionIndex.find(section);
    return it == m_sectionIndex.end() ? -1 : it->second;
}

int IniReader::FindName(int sectionIndex, std::string_view key) const
{
    if (sectionIndex < 0 || sectionIndex >= SectionCount())
        return -1;
    const Index& index = m_sections[sectionIndex].keyIndex;
    const auto it = index.find(key);
    return it == index.end() ? -1 : it->second;
}

void IniReader::Clear()
{
    m_sections.clear();
    m_sectionIndex.clear();
}

std::string IniReader::ToText() const
{
    std::size_t size = 0;
    for (const Section& section : m_sections) {
        size += section.name.size() + 6;
        for (std::size_t k = 0; k < section.keys.size(); ++k)
            size += section.keys[k].size() + section.values[k].size() + 3;
    }
    std::string text;
    text.reserve(size);
    for (const Section& section : m_sections) {
        if (section.keys.empty())
            continue;
        text += '[';
        text += section.name;
        text += "]\r\n";
        for (std::size_t k = 0; k < section.keys.size(); ++k) {
            text += section.keys[k];
            text += '=';
            text += section.values[k];
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

bool IniReader::Save() const
{
    if (m_path.empty())
        return false;
    return WriteFileAtomically(m_path, ToText());
}
