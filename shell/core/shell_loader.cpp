#include "shell/core/shell_loader.h"

#include "common/core/config_keys.h"
#include "common/core/ini_reader.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {

namespace keys = config_keys;

// Reads the keys of one section, finding the section once instead of on every lookup. A missing section or
// key reads as "", as with IniReader::GetValue. A reader that is dropped after gives its values away instead of
// copying them: the long comments then change hands without a copy.
class SectionReader
{
public:
    SectionReader(IniReader& reader, std::string_view section, bool takeValues)
        : m_reader(reader)
        , m_index(reader.FindSection(section))
        , m_take(takeValues)
    {
    }

    const std::string& Get(std::string_view key) const
    {
        static const std::string kEmpty;
        const int keyIndex = m_reader.FindName(m_index, key);
        return keyIndex < 0 ? kEmpty : m_reader.Value(m_index, keyIndex);
    }

    // The value of the key made of name and suffix ("Btn3" "_12"), each key read once.
    std::string Take(std::string_view name, std::string_view suffix)
    {
        m_key.assign(name);
        m_key += suffix;
        const int keyIndex = Find(m_key);
        if (keyIndex < 0)
            return {};
        return m_take ? m_reader.TakeValue(m_index, keyIndex) : m_reader.Value(m_index, keyIndex);
    }

private:
    // Files list a program's keys in the order they are read, so the key after the last one found is tried
    // first. Names are unique within a section: a match there is the key itself.
    int Find(std::string_view key)
    {
        const int next = m_lastFound + 1;
        const bool nextMatches
            = m_index >= 0 && next < m_reader.KeyCount(m_index) && m_reader.KeyName(m_index, next) == key;
        const int found = nextMatches ? next : m_reader.FindName(m_index, key);
        if (found >= 0)
            m_lastFound = found;
        return found;
    }

    IniReader& m_reader;
    int m_index;
    bool m_take;
    int m_lastFound = -1;
    std::string m_key;
};

ProgramEntry SeparatorEntry(const std::string& separator)
{
    ProgramEntry entry;
    entry.name = separator;
    entry.targets.fill("N");
    return entry;
}

// Reads section number n; false when it declares more programs than the tables hold.
bool ReadSection(IniReader& reader, bool takeValues, int n, const std::string& separator,
                 std::vector<Section>& sections)
{
    SectionReader values(reader, keys::MenuSection(n), takeValues);
    Section section;
    section.title = values.Get(keys::kSecName.name);
    if (section.title == keys::kSeparatorName)
        section.title = separator;
    const int count = config::TextToInt(values.Get(keys::kAmountOfProgs.name));
    sections.push_back(std::move(section));
    if (count > kMaxPrograms)
        return false;

    std::vector<ProgramEntry>& programs = sections.back().programs;
    programs.reserve(std::max(count, 0));
    std::string suffix;
    for (int i = 1; i <= count; ++i) {
        suffix = std::to_string(i);
        ProgramEntry& entry = programs.emplace_back();
        entry.name = values.Take(keys::kName.name, suffix);
        if (entry.name == keys::kSeparatorName) {
            entry = SeparatorEntry(separator);
            continue;
        }
        entry.folder = values.Take(keys::kDir.name, suffix);
        for (int k = 0; k < kSlotCount; ++k)
            entry.targets[k] = values.Take(keys::kTargetKeys[k]->name, suffix);
        entry.comment1 = values.Take(keys::kComment1.name, suffix);
        entry.comment2 = values.Take(keys::kComment2.name, suffix);
    }
    return true;
}

} // namespace

FatalOutcome MissingFileOutcome(std::string_view configName, std::string_view programName)
{
    return { FatalOutcome::Kind::MissingFile, "File \"" + std::string(configName) + "\" not found.",
             std::string(programName) };
}

namespace {

LoadResult BuildModel(IniReader& reader, bool takeValues)
{
    LoadResult result;
    ShellModel& m = result.model;
    for (const ShellKey& bound : ShellKeys()) {
        const keys::Key& key = *bound.key;
        const std::string& value = reader.GetValue(key.section, key.name);
        if (bound.read) {
            bound.read(m, keys::ShellValue(key, value), key);
            continue;
        }
        // The menu: AmountOfSections sections, at most kMaxSections.
        int sectionCount = config::TextToInt(value);
        if (sectionCount > kMaxSections) {
            sectionCount = kMaxSections;
            m.sectionsClamped = true;
        }
        sectionCount = std::max(sectionCount, 0);
        m.sections.reserve(sectionCount);
        for (int n = 1; n <= sectionCount; ++n) {
            if (!ReadSection(reader, takeValues, n, m.separator, m.sections)) {
                result.fatal = FatalOutcome{ FatalOutcome::Kind::TooManyPrograms,
                                             "В файле настройки указано слишком много программ к разделу.\n\n"
                                             "Можно не больше 100.",
                                             "Ошибка" };
                return result;
            }
        }
    }
    return result;
}

} // namespace

LoadResult BuildShellModel(IniReader& reader)
{
    return BuildModel(reader, false);
}

LoadResult LoadShellConfig(const std::string& path, std::string_view configName, std::string_view programName)
{
    IniReader reader;
    reader.SetPath(path);
    if (!reader.Load()) {
        LoadResult result;
        result.fatal = MissingFileOutcome(configName, programName);
        return result;
    }
    return BuildModel(reader, true);
}

LoadResult LoadShellConfigText(std::string_view text)
{
    IniReader reader;
    reader.LoadFromText(text);
    return BuildModel(reader, true);
}

} // namespace shell
