#include "shell/core/shell_loader.h"

#include "common/core/atomic_file.h"
#include "common/core/config_keys.h"
#include "common/core/ini_lines.h"
#include "common/core/ini_reader.h"
#include "common/core/ini_section_cursor.h"

#include <algorithm>
#include <array>
#include <new>
#include <span>

namespace shell {

namespace {

namespace keys = config_keys;

FatalOutcome TooManyPrograms()
{
    return { FatalOutcome::Kind::TooManyPrograms,
             "В файле настройки указано слишком много программ к разделу.\n\nМожно не больше 100.", "Ошибка" };
}

// A file saved as UTF-16 reads as no keys at all: one message instead of the errors an empty menu gives.
LoadResult Utf16File(const TextForm& form)
{
    LoadResult result;
    result.form = form;
    result.fatal = FatalOutcome{ FatalOutcome::Kind::Utf16File,
                                 "The configuration file is saved as UTF-16 (\"Unicode\"), which the menu cannot "
                                 "read.\n\nSave it as ANSI or UTF-8.",
                                 "Error" };
    return result;
}

ProgramEntry SeparatorEntry(const std::string& separator)
{
    ProgramEntry entry;
    entry.name = separator;
    entry.targets.fill("N");
    return entry;
}

// Reads section number n; false when it declares more programs than the tables hold.
bool ReadSection(IniReader& reader, int n, const std::string& separator,
                 std::vector<Section>& sections)
{
    const IniSectionCursor values(reader, keys::MenuSection(n));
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
        entry.name = values.Get(keys::kName.name, suffix);
        if (entry.name == keys::kSeparatorName) {
            entry = SeparatorEntry(separator);
            continue;
        }
        entry.folder = values.Get(keys::kDir.name, suffix);
        for (int k = 0; k < kSlotCount; ++k)
            entry.targets[k] = values.Get(keys::kTargetKeys[k]->name, suffix);
        entry.comment1 = values.Get(keys::kComment1.name, suffix);
        entry.comment2 = values.Get(keys::kComment2.name, suffix);
    }
    return true;
}

} // namespace

FatalOutcome MissingFileOutcome(std::string_view configName, std::string_view programName)
{
    return { FatalOutcome::Kind::MissingFile, "File \"" + std::string(configName) + "\" not found.",
             std::string(programName) };
}

LoadResult BuildShellModel(IniReader& reader)
{
    if (reader.Form().IsUtf16())
        return Utf16File(reader.Form());
    LoadResult result;
    result.form = reader.Form();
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
            if (!ReadSection(reader, n, m.separator, m.sections)) {
                result.fatal = TooManyPrograms();
                return result;
            }
        }
    }
    return result;
}

namespace {

// The shell's own reading of the file: every line goes straight to its place in the model instead of into a
// reader that holds every key as its own string first, so a large menu costs its model and one piece of the file
// at a time. What it reads is exactly what BuildShellModel reads from an IniReader of the same text: the same lines
// (common/core/ini_lines.h), the last of equal keys in a section winning, sections of equal names merged, the
// global keys read in ShellKeys order once the file has ended.
class MenuFileSink
{
    // Where a program key goes: a member of the entry, or (target >= 0) one of its targets.
    struct ProgramField
    {
        const keys::Key* key;
        std::string ProgramEntry::*member;
        int target;
    };
    static constexpr ProgramField kProgramFields[] = {
        { &keys::kName, &ProgramEntry::name, -1 },         { &keys::kDir, &ProgramEntry::folder, -1 },
        { &keys::kComment1, &ProgramEntry::comment1, -1 }, { &keys::kComment2, &ProgramEntry::comment2, -1 },
        { keys::kTargetKeys[0], nullptr, 0 },              { keys::kTargetKeys[1], nullptr, 1 },
        { keys::kTargetKeys[2], nullptr, 2 },              { keys::kTargetKeys[3], nullptr, 3 },
        { keys::kTargetKeys[4], nullptr, 4 },              { keys::kTargetKeys[5], nullptr, 5 },
        { keys::kTargetKeys[6], nullptr, 6 },              { keys::kTargetKeys[7], nullptr, 7 },
    };
    static_assert(keys::kTargetKeys.size() == kSlotCount);

public:
    MenuFileSink()
        : m_globals(ShellKeys().size())
        , m_sections(kMaxSections)
    {
    }

    void Header(std::string_view name)
    {
        m_global = false;
        m_section = nullptr;
        for (const std::string_view global : keys::kGlobalSections)
            m_global = m_global || name == global;
        const int number
            = name.starts_with(keys::kMenuSectionPrefix)
            ? Number(name.substr(keys::kMenuSectionPrefix.size()), kMaxSections)
            : 0;
        if (number > 0)
            m_section = &m_sections[number - 1];
        m_sectionName.assign(name);
    }

    void Key(std::string_view key, std::string_view value)
    {
        if (m_global) {
            const std::span<const ShellKey> shellKeys = ShellKeys();
            for (std::size_t k = 0; k < shellKeys.size(); ++k) {
                if (shellKeys[k].key->name == key && shellKeys[k].key->section == m_sectionName) {
                    m_globals[k].assign(value);
                    break;
                }
            }
            return;
        }
        if (!m_section)
            return;
        if (key == keys::kSecName.name) {
            m_section->title.assign(value);
            return;
        }
        if (key == keys::kAmountOfProgs.name) {
            m_section->amount.assign(value);
            return;
        }
        // Program keys: a name from the table followed by a program number, as ProgramKey writes it. A program
        // beyond kMaxPrograms is never read: a section declaring it cannot be shown.
        std::size_t stem = key.size();
        while (stem > 0 && key[stem - 1] >= '0' && key[stem - 1] <= '9')
            --stem;
        if (stem == key.size())
            return;
        const std::string_view name = key.substr(0, stem);
        for (const ProgramField& field : kProgramFields) {
            if (field.key->name != name)
                continue;
            const int number = Number(key.substr(stem), kMaxPrograms);
            if (number > 0) {
                ProgramEntry& entry = Program(number);
                (field.target < 0 ? entry.*field.member : entry.targets[field.target]).assign(value);
            }
            return;
        }
    }

    // The model, with the readings of BuildShellModel.
    LoadResult Finish()
    {
        LoadResult result;
        ShellModel& m = result.model;
        const std::span<const ShellKey> shellKeys = ShellKeys();
        for (std::size_t k = 0; k < shellKeys.size(); ++k) {
            const ShellKey& bound = shellKeys[k];
            if (bound.read) {
                bound.read(m, keys::ShellValue(*bound.key, m_globals[k]), *bound.key);
                continue;
            }
            int sectionCount = config::TextToInt(m_globals[k]);
            if (sectionCount > kMaxSections) {
                sectionCount = kMaxSections;
                m.sectionsClamped = true;
            }
            sectionCount = std::max(sectionCount, 0);
            m.sections.reserve(sectionCount);
            for (int n = 0; n < sectionCount; ++n) {
                PendingSection& pending = m_sections[n];
                Section& section = m.sections.emplace_back();
                section.title = pending.title == keys::kSeparatorName ? m.separator : std::move(pending.title);
                const int count = config::TextToInt(pending.amount);
                if (count > kMaxPrograms) {
                    result.fatal = TooManyPrograms();
                    return result;
                }
                std::vector<ProgramEntry>& programs = pending.programs;
                programs.resize(std::max(count, 0));
                for (ProgramEntry& entry : programs) {
                    if (entry.name == keys::kSeparatorName)
                        entry = SeparatorEntry(m.separator);
                }
                section.programs = std::move(programs);
            }
        }
        return result;
    }

private:
    struct PendingSection
    {
        std::string title;
        std::string amount;
        std::vector<ProgramEntry> programs; // as far as the highest program number seen
    };

    // The number n in 1..limit when text is n in plain decimal (no sign, no leading zero), else 0.
    static int Number(std::string_view text, int limit)
    {
        if (text.empty() || text.size() > 3 || text.front() == '0')
            return 0;
        int number = 0;
        for (const char c : text) {
            if (c < '0' || c > '9')
                return 0;
            number = number * 10 + (c - '0');
        }
        return number <= limit ? number : 0;
    }

    ProgramEntry& Program(int number)
    {
        std::vector<ProgramEntry>& programs = m_section->programs;
        // Room for a whole section at once: only the entries in use are ever touched.
        programs.reserve(kMaxPrograms);
        if (static_cast<int>(programs.size()) < number)
            programs.resize(number);
        return programs[number - 1];
    }

    std::vector<std::string> m_globals; // values of ShellKeys(), by position
    std::vector<PendingSection> m_sections; // Section_1 .. Section_<kMaxSections>
    bool m_global = false; // the current section is one of the global sections
    std::string m_sectionName;
    PendingSection* m_section = nullptr; // the current section when it is a menu section the shell can read
};

} // namespace

LoadResult LoadShellConfig(const std::string& path, std::string_view configName, std::string_view programName)
{
    // A file that cannot be read whole is reported like a missing one, as IniReader::Load reports it.
    LoadResult missing;
    missing.fatal = MissingFileOutcome(configName, programName);
    if (!PathExists(path))
        return missing;
    try {
        MenuFileSink sink;
        IniLineSplitter<MenuFileSink> splitter(sink, IniReader::kMaxLineLength);
        if (!ReadFileInPieces(path, IniReader::kReadChunkSize, [&splitter](std::string_view piece) { splitter.Feed(piece); }))
            return missing;
        splitter.Finish();
        if (splitter.Form().IsUtf16())
            return Utf16File(splitter.Form());
        LoadResult result = sink.Finish();
        result.form = splitter.Form();
        return result;
    } catch (const std::bad_alloc&) {
        return missing;
    }
}

LoadResult LoadShellConfigText(std::string_view text)
{
    MenuFileSink sink;
    IniLineSplitter<MenuFileSink> splitter(sink, IniReader::kMaxLineLength);
    splitter.Feed(text);
    splitter.Finish();
    if (splitter.Form().IsUtf16())
        return Utf16File(splitter.Form());
    LoadResult result = sink.Finish();
    result.form = splitter.Form();
    return result;
}

} // namespace shell
