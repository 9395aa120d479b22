#include "configurator/core/config_writer.h"

#include "common/core/atomic_file.h"

#include <algorithm>
#include <string>

namespace {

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

const char* YesNo(const std::string& flag)
{
    // The editor holds "Y" or "N"; anything else would be a bug upstream and is written as the safe "N".
    return flag == "Y" ? "Y" : "N";
}

void WriteButtons(const ProjectModel& m, Sink& r, WriteOrder order)
{
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        const ButtonSlot& slot = m.Btn[static_cast<std::size_t>(k)];
        r.SetValue("Buttons", "Btn" + std::to_string(k + 1),
                   config::FormatButtonSpec(slot.caption, slot.iconId, slot.action));
    }
    r.SetValue("Buttons", "MaxBtn", config::FormatCaptionIcon(m.MaxBtn.caption, m.MaxBtn.iconId));
    r.SetValue("Buttons", "MinBtn", config::FormatCaptionIcon(m.MinBtn.caption, m.MinBtn.iconId));
    r.SetValue("Buttons", "ExitBtn", config::FormatCaptionIcon(m.ExitBtn.caption, m.ExitBtn.iconId));
    if (order == WriteOrder::SaveAs) {
        r.SetValue("Buttons", "FlatButtons", YesNo(m.FlatButtons));
        r.SetValue("Buttons", "Style", m.Style);
    } else {
        r.SetValue("Buttons", "Style", m.Style);
        r.SetValue("Buttons", "FlatButtons", YesNo(m.FlatButtons));
    }
    r.SetValue("Buttons", "VisibleFSButton", YesNo(m.VisibleFSButton));
    r.SetValue("Buttons", "WelcomeOK", m.WelcomeOK);
    r.SetValue("Buttons", "WelcomeCancel", m.WelcomeCancel);
    r.SetValue("Buttons", "BtnsXY", m.BtnsXY);
    r.SetValue("Buttons", "BtnsYInterval", m.BtnsYInterval);
    r.SetValue("Buttons", "ExitBtnInterval", m.ExitBtnInterval);
}

void WriteSections(const ProjectModel& m, Sink& r)
{
    const MenuTree& tree = m.tree;
    std::string name;
    for (int s = 0; s < tree.SectionCount(); ++s) {
        const std::string section = "Section_" + std::to_string(s + 1);
        const int programs = tree.ProgramCount(s);
        r.SetValue(section, "SecName", tree.SectionName(s));
        r.SetValue(section, "AmountOfProgs", std::to_string(programs));
        for (int p = 0; p < programs; ++p) {
            const ProgramEntry& entry = tree.Program(s, p);
            const std::string number = std::to_string(p + 1);
            r.SetValue(section, "Name_" + number, entry.name);
            r.SetValue(section, "Dir_" + number, entry.dir);
            for (int k = 0; k < 8; ++k) {
                name = "Btn";
                name += static_cast<char>('1' + k);
                name += '_';
                name += number;
                r.SetValue(section, name, entry.targets[static_cast<std::size_t>(k)]);
            }
            r.SetValue(section, "Comment1_" + number, entry.comment1);
            r.SetValue(section, "Comment2_" + number, entry.comment2);
        }
    }
}

void Fill(ProjectModel& m, Sink& r, WriteOrder order)
{
    // Side effects first, so that the file and the model agree.
    for (const FontKey& font : kConfigFontOrder) {
        FontSetting& setting = m.*font.member;
        setting.size = config::NormaliseFontSize(setting.size);
    }
    m.StartPicTime = std::clamp(m.StartPicTime, 0, 99);

    r.SetValue("Settings", "WindowHeader", m.WindowHeader);
    r.SetValue("Settings", "NameBig", m.NameBig);
    r.SetValue("Settings", "NameSmall", m.NameSmall);
    r.SetValue("Settings", "Separator", m.Separator);
    r.SetValue("Settings", "DoubleCommentWindow", YesNo(m.DoubleCommentWindow));
    r.SetValue("Settings", "FastExit", YesNo(m.FastExit));
    r.SetValue("Settings", "SelSectionNum", m.SelSectionNum);
    r.SetValue("Settings", "AmountOfSections", std::to_string(m.tree.SectionCount()));

    r.SetValue("Window", "WindowXY", m.WindowXY);
    r.SetValue("Window", "WelcomeXY", m.WelcomeXY);
    r.SetValue("Window", "CommentWindowY", m.CommentWindowY);
    r.SetValue("Window", "StartFullScreen", YesNo(m.StartFullScreen));

    WriteButtons(m, r, order);

    for (const FontKey& font : kConfigFontOrder) {
        const FontSetting& setting = m.*font.member;
        r.SetValue("Fonts", font.key, setting.face + ',' + setting.size);
    }
    for (const ColourKey& colour : kConfigColourOrder) {
        const config::RgbTriple& rgb = m.*colour.member;
        r.SetValue("Colors", colour.key, config::FormatRgbTriple(rgb.red, rgb.green, rgb.blue));
    }

    r.SetValue("Messages", "ExitMsg", m.ExitMsg);
    r.SetValue("Messages", "WelcomeWindow", m.WelcomeWindow);
    r.SetValue("Messages", "WelcomeHeader", m.WelcomeHeader);
    r.SetValue("Messages", "WelcomeFunc", m.WelcomeFunc);
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        r.SetValue("Messages", "Msg" + std::to_string(d), m.Msg[static_cast<std::size_t>(d)]);

    r.SetValue("Music", "StartMus", m.StartMus);
    for (int n = 0; n < ProjectModel::kMusicSlots; ++n) {
        const MusicTrack& track = m.BkgMus[static_cast<std::size_t>(n)];
        r.SetValue("Music", "BkgMus" + std::to_string(n + 1), config::FormatTrackSpec(track.file, track.length));
    }

    r.SetValue("Pictures", "StartPic", config::FormatPictureSpec(m.StartPicFile, m.StartPicTime));
    r.SetValue("Pictures", "Logotip", m.Logotip);
    r.SetValue("Pictures", "ScreenShotTime", m.ScreenShotTime);

    WriteSections(m, r);
}

} // namespace

void FillConfigFile(ProjectModel& model, IniReader& reader, WriteOrder order)
{
    reader.Clear();
    ReaderSink sink(reader);
    Fill(model, sink, order);
}

std::string ConfigFileText(ProjectModel& model, WriteOrder order)
{
    std::string text;
    text.reserve(4096 + static_cast<std::size_t>(model.tree.SectionCount()) * 64);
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
