#include "configurator/core/config_reader.h"

#include "common/core/ini_section_cursor.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

namespace keys = config_keys;

// Reads one global key with the file's lenient readings: a flag that is neither Y nor N, a word the editor does not
// keep, or an empty value takes the key's empty-value default, or leaves the model's value when the key keeps it.
void ReadKey(ProjectModel& m, const ModelKey& bound, std::string_view value)
{
    const keys::Key& key = *bound.key;
    const bool known = key.notation == keys::Notation::Flag ? value == "Y" || value == "N"
        : key.notation == keys::Notation::Word              ? keys::IsEditorWord(key, value)
                                                            : !value.empty();
    if (!known) {
        if (key.keeps)
            return;
        value = key.empty;
    }
    HoldValue(m, bound, value);
    if (const TrackAt* at = std::get_if<TrackAt>(&bound.member)) {
        // A slot without a file is one that is not used; one without a length is 0000 long.
        MusicTrack& track = m.BkgMus[static_cast<std::size_t>(at->slot)];
        if (track.file.empty() || track.file == "N")
            track.file = "N";
        if (track.length.empty() || track.length == "N")
            track.length = "0000";
    }
}

// name followed by number in plain decimal, built in a reused buffer.
std::string_view NumberedKey(std::string& buffer, std::string_view name, int number)
{
    buffer.assign(name);
    buffer += std::to_string(number);
    return buffer;
}

void ReadTree(ProjectModel& m, IniReader& r, std::vector<Message>& messages)
{
    MenuTree& tree = m.tree;
    tree.SetSectionCount(ReadSectionCount(r, keys::kAmountOfSections.section, keys::kAmountOfSections.name, messages));
    std::string key;
    for (int s = 0; s < tree.SectionCount(); ++s) {
        const std::string name = keys::MenuSection(s + 1);
        const IniSectionCursor section(r, name);
        tree.SetSectionName(s, std::string(section.Get(keys::kSecName.name)));
        tree.SetProgramCount(s, ReadProgramCount(r, name, s + 1, messages));
        for (int p = 0; p < tree.ProgramCount(s); ++p) {
            ProgramEntry& entry = tree.Program(s, p);
            auto get = [&](const keys::Key& programKey) -> const std::string& {
                return section.Get(NumberedKey(key, programKey.name, p + 1));
            };
            entry.name = get(keys::kName);
            entry.dir = get(keys::kDir);
            for (int k = 0; k < 8; ++k) {
                const std::string_view target = get(*keys::kTargetKeys[k]);
                std::string& stored = entry.targets[static_cast<std::size_t>(k)];
                // An open-folder button needs no file: its empty target stays empty.
                if (target.empty() && m.Btn[static_cast<std::size_t>(k)].action != "O")
                    stored = keys::kTargetKeys[k]->empty;
                else
                    stored = target;
            }
            entry.comment1 = get(keys::kComment1);
            entry.comment2 = get(keys::kComment2);
        }
    }
}

} // namespace

int LeadingDigits(std::string_view text)
{
    int value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 100000000)
            return value;
    }
    return value;
}

int ReadSectionCount(IniReader& reader, std::string_view section, std::string_view key, std::vector<Message>& messages)
{
    const std::string_view value = IniSectionCursor(reader, section).Get(key);
    const int count = LeadingDigits(value);
    if (count <= MenuTree::kMaxSections)
        return count;
    // The count as the file writes it: reading stops counting long before the digits end.
    const std::size_t digits = std::min(value.find_first_not_of("0123456789"), value.size());
    messages.push_back({ MessageCode::TooManySections, { std::string(value.substr(0, digits)) } });
    return MenuTree::kMaxSections;
}

int ReadProgramCount(IniReader& reader, const std::string& section, int sectionNumber, std::vector<Message>& messages)
{
    const int count = LeadingDigits(IniSectionCursor(reader, section).Get(keys::kAmountOfProgs.name));
    if (count <= MenuTree::kMaxPrograms)
        return count;
    messages.push_back({ MessageCode::TooManyPrograms, { std::to_string(sectionNumber) } });
    return MenuTree::kMaxPrograms;
}

std::vector<Message> ReadConfigFile(ProjectModel& m, IniReader& r)
{
    std::vector<Message> messages;
    m.fileForm = r.Form();
    m.textsHeldAsUtf8 = false; // the texts are the file's bytes again
    // The keys come section by section: one view of each section serves all of its keys.
    std::optional<IniSectionCursor> view;
    std::string_view viewed;
    for (const ModelKey& bound : ModelKeys()) {
        if (std::holds_alternative<SectionCountIn>(bound.member))
            continue; // the tree, below
        if (!view || viewed != bound.key->section) {
            view.emplace(r, bound.key->section);
            viewed = bound.key->section;
        }
        ReadKey(m, bound, view->Get(bound.key->name));
    }
    ReadTree(m, r, messages);
    return messages;
}
