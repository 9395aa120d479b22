#include "configurator/core/config_writer.h"

#include "common/core/atomic_file.h"

#include <span>
#include <string>

namespace {

namespace keys = config_keys;

// Where the keys go: into an IniReader, or straight into file text.
class Sink
{
public:
    virtual ~Sink() = default;
    virtual void SetValue(std::string_view section, std::string_view key, std::string_view value) = 0;
};

class ReaderSink final : public Sink
{
public:
    explicit ReaderSink(IniReader& reader)
        : m_reader(reader)
    {
    }
    void SetValue(std::string_view section, std::string_view key, std::string_view value) override
    {
        m_reader.SetValue(section, key, value);
    }

private:
    IniReader& m_reader;
};

// The text IniReader::ToText gives for the same calls. Every section is written in one run of keys, so a
// header starts a section, and the empty line after each one closes it.
class TextSink final : public Sink
{
public:
    explicit TextSink(std::string& text)
        : m_text(text)
    {
    }
    ~TextSink() override { Close(); }
    void SetValue(std::string_view section, std::string_view key, std::string_view value) override
    {
        if (!m_open || section != m_section) {
            Close();
            m_section = section;
            m_open = true;
            m_text += '[';
            m_text += section;
            m_text += "]\r\n";
        }
        m_text += key;
        m_text += '=';
        m_text += value;
        m_text += "\r\n";
    }
    void Close()
    {
        if (m_open)
            m_text += "\r\n";
        m_open = false;
    }

private:
    std::string& m_text;
    std::string m_section;
    bool m_open = false;
};

void WriteSections(const ProjectModel& m, Sink& r)
{
    const MenuTree& tree = m.tree;
    std::string key;
    auto programKey = [&key](const keys::Key& name, int number) -> const std::string& {
        key.assign(name.name);
        key += std::to_string(number);
        return key;
    };
    for (int s = 0; s < tree.SectionCount(); ++s) {
        const std::string section = keys::MenuSection(s + 1);
        const int programs = tree.ProgramCount(s);
        r.SetValue(section, keys::kSecName.name, tree.SectionName(s));
        r.SetValue(section, keys::kAmountOfProgs.name, std::to_string(programs));
        for (int p = 0; p < programs; ++p) {
            const ProgramEntry& entry = tree.Program(s, p);
            r.SetValue(section, programKey(keys::kName, p + 1), entry.name);
            r.SetValue(section, programKey(keys::kDir, p + 1), entry.dir);
            for (int k = 0; k < 8; ++k)
                r.SetValue(section, programKey(*keys::kTargetKeys[k], p + 1),
                           entry.targets[static_cast<std::size_t>(k)]);
            r.SetValue(section, programKey(keys::kComment1, p + 1), entry.comment1);
            r.SetValue(section, programKey(keys::kComment2, p + 1), entry.comment2);
        }
    }
}

void Fill(ProjectModel& m, Sink& r, WriteOrder order)
{
    const std::span<const ModelKey> bound = ModelKeys();
    for (std::size_t i = 0; i < bound.size(); ++i) {
        std::size_t k = i;
        // Save As writes FlatButtons before Style, its neighbour in the table.
        if (order == WriteOrder::SaveAs) {
            if (bound[i].key == &keys::kStyle && i + 1 < bound.size() && bound[i + 1].key == &keys::kFlatButtons)
                k = i + 1;
            else if (bound[i].key == &keys::kFlatButtons && i > 0 && bound[i - 1].key == &keys::kStyle)
                k = i - 1;
        }
        r.SetValue(bound[k].key->section, bound[k].key->name, WrittenValue(m, bound[k]));
    }
    WriteSections(m, r);
}

} // namespace

void FillConfigFile(ProjectModel& model, IniReader& reader, WriteOrder order)
{
    reader.Clear();
    reader.SetForm(model.fileForm);
    ReaderSink sink(reader);
    Fill(model, sink, order);
}

std::string ConfigFileText(ProjectModel& model, WriteOrder order)
{
    std::string text;
    text.reserve(4096 + static_cast<std::size_t>(model.tree.SectionCount()) * 64);
    // A file that began with a UTF-8 byte order mark keeps it: whatever made it that way may want it.
    if (model.fileForm.utf8Mark)
        text += kUtf8Mark;
    {
        TextSink sink(text);
        Fill(model, sink, order);
    }
    return text;
}

bool WriteConfigFile(ProjectModel& model, IniReader& reader, WriteOrder order)
{
    const std::string text = ConfigFileText(model, order);
    // Only the reader's path, the save target, is used. The text is built directly rather than through the
    // reader's indexes, and the reader's content is left alone: nothing reads it after a save (Open empties the
    // reader before loading), and dropping a large loaded file would cost more than writing the new one.
    if (!WriteFileAtomically(reader.Path(), text))
        return false;
    model.SaveState = DocState::Saved;
    model.diskStamp = StampOfText(text);
    return true;
}
