#pragma once

#include "common/core/ini_reader.h"

#include <string>
#include <string_view>

// Reads the keys of one section of a loaded IniReader, finding the section once instead of on every lookup. A
// missing section or key reads as "", as with IniReader::GetValue, and the reader is only read.
//
// Files list their keys in the order the programs read them (a file the editor wrote does), so the key after the
// one found last is tried first; key names are unique within a section, so a match there is the key itself.
// Anything else falls back to the reader's index. This keeps reading a large file close to the cost of loading it.
class IniSectionCursor
{
public:
    IniSectionCursor(const IniReader& reader, std::string_view section)
        : m_reader(reader)
        , m_section(reader.FindSection(section))
        , m_keys(m_section < 0 ? 0 : reader.KeyCount(m_section))
    {
    }

    bool SectionExists() const { return m_section >= 0; }

    // The value of key; good while the reader is not changed.
    const std::string& Get(std::string_view key) const
    {
        static const std::string kNone;
        if (m_section < 0)
            return kNone;
        int k = m_next;
        if (k >= m_keys || m_reader.KeyName(m_section, k) != key)
            k = m_reader.FindName(m_section, key);
        if (k < 0)
            return kNone;
        m_next = k + 1;
        return m_reader.Value(m_section, k);
    }

    // The value of the key made of name and suffix ("Btn3_" "12"), built in a buffer the cursor reuses.
    const std::string& Get(std::string_view name, std::string_view suffix) const
    {
        m_key.assign(name);
        m_key += suffix;
        return Get(m_key);
    }

private:
    const IniReader& m_reader;
    int m_section;
    int m_keys;
    mutable int m_next = 0;
    mutable std::string m_key;
};
