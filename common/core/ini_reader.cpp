#include "ini_reader.h"

#include "atomic_file.h"
#include "ini_lines.h"

#include <cstring>
#include <new>

// Files the lines of IniLineSplitter into the reader. A header only names the section; it comes into being with
// its first key, found once per header and not on every line. Sections are never removed during a load, so the
// found index stays good.
class IniReader::LineSink
{
public:
    explicit LineSink(IniReader& reader)
        : m_reader(reader)
    {
    }

    void Header(std::string_view name)
    {
        if (m_longLine) {
            m_reader.m_longLines.push_back({ std::string(name), std::string(), m_longLine });
            m_longLine = 0;
        }
        m_section.assign(name);
        m_sectionIndex = -1;
    }

    void LongLine(std::size_t length) { m_longLine = length; }

    void Key(std::string_view key, std::string_view value)
    {
        if (m_longLine) {
            m_reader.m_longLines.push_back({ m_section, std::string(key), m_longLine });
            m_longLine = 0;
        }
        if (m_sectionIndex < 0) {
            const std::uint32_t hash = HashName(m_section);
            m_sectionIndex = m_reader.FindSection(m_section, hash);
            if (m_sectionIndex < 0)
                m_sectionIndex = m_reader.AddSection(m_section, hash);
        }
        m_reader.Store(m_sectionIndex, key, value);
    }

private:
    IniReader& m_reader;
    std::string m_section; // lines before any header belong to the empty name
    int m_sectionIndex = -1; // of m_section, or -1 while not looked up yet
    std::size_t m_longLine = 0; // the length of the over-long line whose first piece comes next
};

template <typename NameAt>
int IniReader::FlatIndex::Find(std::string_view name, std::uint32_t hash, const NameAt& nameAt) const
{
    if (m_slots.empty())
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = m_slots[i];
        if (slot == 0)
            return -1;
        if (static_cast<std::uint32_t>(slot >> 32) == hash) {
            const int position = static_cast<int>(static_cast<std::uint32_t>(slot)) - 1;
            if (nameAt(position) == name)
                return position;
        }
    }
}

void IniReader::FlatIndex::MakeRoomForOne()
{
    // At most three quarters full, so that probe runs stay short and a free slot always ends them.
    if ((m_used + 1) * 4 > m_slots.size() * 3)
        Grow();
}

void IniReader::FlatIndex::Insert(std::uint32_t hash, int position)
{
    MakeRoomForOne();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i] != 0)
        i = (i + 1) & mask;
    m_slots[i] = (static_cast<std::uint64_t>(hash) << 32) | static_cast<std::uint32_t>(position + 1);
    ++m_used;
}

void IniReader::FlatIndex::Grow()
{
    std::vector<std::uint64_t> old(m_slots.empty() ? 16 : m_slots.size() * 2, 0);
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        std::size_t i = static_cast<std::uint32_t>(slot >> 32) & mask;
        while (m_slots[i] != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

void IniReader::FlatIndex::Clear()
{
    m_slots.clear();
    m_used = 0;
}

std::uint32_t IniReader::HashName(std::string_view name)
{
    // Eight bytes at a time with a multiply-xorshift mix: names are short, and any two that differ in one byte
    // land apart. A poor spread would only slow lookups, never change their answers.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    const char* p = name.data();
    std::size_t n = name.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
    }
    // The last one to seven bytes without a call to memcpy: two overlapping 4-byte reads, or the first, middle
    // and last byte. Either way every byte counts, and the length is already in h.
    if (n >= 4) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        h = (h ^ ((static_cast<std::uint64_t>(head) << 32) | tail)) * 0x94D049BB133111EBull;
    } else if (n > 0) {
        const auto byte = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
        h = (h ^ ((byte(0) << 16) | (byte(n / 2) << 8) | byte(n - 1))) * 0x94D049BB133111EBull;
    }
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    return static_cast<std::uint32_t>(h >> 32);
}

void IniReader::SetPath(std::string path)
{
    m_path = std::move(path);
}

bool IniReader::Load()
{
    if (!PathExists(m_path))
        return false;

    // A read that fails part way is a file that could not be read: the part read is not the configuration.
    m_longLines.clear();
    LineSink sink(*this);
    IniLineSplitter<LineSink> splitter(sink, kMaxLineLength);
    try {
        if (!ReadFileInPieces(m_path, kReadChunkSize, [&splitter](std::string_view piece) { splitter.Feed(piece); })) {
            m_lastError = kErrorOpen;
            return false;
        }
        splitter.Finish();
        m_form = splitter.Form();
    } catch (const std::bad_alloc&) {
        // A file too large for memory is reported like one that cannot be read.
        m_lastError = kErrorOpen;
        return false;
    }
    return true;
}

void IniReader::LoadFromText(std::string_view text)
{
    m_longLines.clear();
    LineSink sink(*this);
    IniLineSplitter<LineSink> splitter(sink, kMaxLineLength);
    splitter.Feed(text);
    splitter.Finish();
    m_form = splitter.Form();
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
    return m_sections[s].entries[k].value;
}

bool IniReader::SetValue(std::string_view section, std::string_view key, std::string_view value, bool create)
{
    const std::uint32_t hash = HashName(section);
    int s = FindSection(section, hash);
    if (s < 0) {
        if (!create)
            return false;
        s = AddSection(section, hash);
    }
    if (create) {
        Store(s, key, value);
        return true;
    }
    const int k = FindName(s, key);
    if (k < 0)
        return false;
    m_sections[s].entries[k].value.assign(value);
    return true;
}

int IniReader::FindSection(std::string_view section) const
{
    return FindSection(section, HashName(section));
}

int IniReader::FindSection(std::string_view section, std::uint32_t hash) const
{
    return m_sectionIndex.Find(section, hash, [this](int s) -> std::string_view { return m_sections[s].name; });
}

int IniReader::AddSection(std::string_view section, std::uint32_t hash)
{
    // Room first: a failed allocation then leaves the list and its index in step.
    m_sectionIndex.MakeRoomForOne();
    const int s = static_cast<int>(m_sections.size());
    m_sections.push_back(Section{ std::string(section), {}, {} });
    m_sectionIndex.Insert(hash, s);
    return s;
}

void IniReader::Store(int sectionIndex, std::string_view key, std::string_view value)
{
    Section& body = m_sections[sectionIndex];
    const std::uint32_t hash = HashName(key);
    const int k = body.keyIndex.Find(key, hash, [&body](int i) -> std::string_view { return body.entries[i].key; });
    if (k >= 0) {
        body.entries[k].value.assign(value);
        return;
    }
    body.keyIndex.MakeRoomForOne();
    // Built in place; emplace_back copes with a value that views a string the list holds.
    body.entries.emplace_back(key, value);
    body.keyIndex.Insert(hash, static_cast<int>(body.entries.size()) - 1);
}

int IniReader::FindName(int sectionIndex, std::string_view key) const
{
    if (sectionIndex < 0 || sectionIndex >= SectionCount())
        return -1;
    const Section& body = m_sections[sectionIndex];
    return body.keyIndex.Find(key, HashName(key), [&body](int i) -> std::string_view { return body.entries[i].key; });
}

void IniReader::Clear()
{
    m_sections.clear();
    m_sectionIndex.Clear();
}

std::string IniReader::ToText() const
{
    std::size_t size = 0;
    for (const Section& section : m_sections) {
        size += section.name.size() + 6;
        for (const Entry& entry : section.entries)
            size += entry.key.size() + entry.value.size() + 3;
    }
    std::string text;
    text.reserve(size + kUtf8Mark.size());
    if (m_form.utf8Mark)
        text += kUtf8Mark;
    for (const Section& section : m_sections) {
        if (section.entries.empty())
            continue;
        text += '[';
        text += section.name;
        text += "]\r\n";
        for (const Entry& entry : section.entries) {
            text += entry.key;
            text += '=';
            text += entry.value;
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
