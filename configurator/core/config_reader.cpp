#include "configurator/core/config_reader.h"

#include <algorithm>
#include <string>

namespace {

using config::Mid;
using config::Right;

// One section of the loaded file: lookups by key without copying, a missing section or key reading as "".
// Keys are looked for first at the place after the previous hit, since a file the editor wrote lists them in the
// order they are read; key names are unique, so a match there is the key itself. Anything else falls back to
// the reader's index. This keeps reading the largest file close to the cost of loading it.
class SectionView
{
public:
    SectionView(const IniReader& reader, std::string_view section)
        : m_reader(reader)
        , m_section(reader.FindSection(section))
        , m_keys(m_section < 0 ? 0 : reader.KeyCount(m_section))
    {
    }
    std::string_view Get(std::string_view key) const
    {
        if (m_section < 0)
            return {};
        int k = m_next;
        if (k >= m_keys || m_reader.KeyName(m_section, k) != key)
            k = m_reader.FindName(m_section, key);
        if (k < 0)
            return {};
        m_next = k + 1;
        return m_reader.Value(m_section, k);
    }

private:
    const IniReader& m_reader;
    int m_section;
    int m_keys;
    mutable int m_next = 0;
};

// "Y" switches on, "N" off, anything else leaves the switch as it was.
void ReadKeepingSwitch(std::string& flag, std::string_view value)
{
    if (value == "Y" || value == "N")
        flag = value;
}

// "Y" switches on, anything else (empty included) off.
const char* ReadYesOrNo(std::string_view value)
{
    return value == "Y" ? "Y" : "N";
}

std::string_view OrDefault(std::string_view value, const char* fallback)
{
    return value.empty() ? std::string_view(fallback) : value;
}

std::string_view BeforeLastComma(std::string_view value)
{
    const std::size_t comma = value.rfind(',');
    return comma == std::string_view::npos ? std::string_view() : value.substr(0, comma);
}

// The part behind the last comma, or the whole value when it has none.
std::string_view AfterLastComma(std::string_view value)
{
    const std::size_t comma = value.rfind(',');
    return comma == std::string_view::npos ? value : value.substr(comma + 1);
}

bool IsKnownStyle(std::string_view style)
{
    return style == "N" || style == "METAL" || style == "HARDBUMP" || style == "SOFTBUMP" || style == "NOISE";
}

// name followed by number in plain decimal, built in a reused buffer.
std::string_view NumberedKey(std::string& buffer, std::string_view name, int number)
{
    buffer.assign(name);
    buffer += std::to_string(number);
    return buffer;
}

void ReadButtons(ProjectModel& m, const SectionView& buttons)
{
    std::string key;
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        ButtonSlot& slot = m.Btn[static_cast<std::size_t>(k)];
        const std::string_view value = buttons.Get(NumberedKey(key, "Btn", k + 1));
        if (value.empty() || value == "N") {
            slot = ButtonSlot{ "N", "000", "S" };
            continue;
        }
        const std::size_t comma = value.find(',');
        slot.caption = comma == std::string_view::npos ? std::string_view() : value.substr(0, comma);
        slot.iconId = Mid(value, static_cast<int>(value.size()) - 5, 3);
        slot.action = value.substr(value.size() - 1);
    }
    auto readWindowButton = [&](WindowButton& button, const char* name) {
        const std::string_view value = buttons.Get(name);
        button.caption = BeforeLastComma(value);
        // The icon is the last three characters, taken from behind the last comma: a hand-written "Exit," then
        // reads as an empty icon instead of one that swallows the comma and grows by one on every save.
        button.iconId = Right(AfterLastComma(value), 3);
    };
    readWindowButton(m.MaxBtn, "MaxBtn");
    readWindowButton(m.MinBtn, "MinBtn");
    readWindowButton(m.ExitBtn, "ExitBtn");

    m.WelcomeOK = OrDefault(buttons.Get("WelcomeOK"), "OK");
    m.WelcomeCancel = OrDefault(buttons.Get("WelcomeCancel"), "Cancel");
    // An empty size would give the shell 0 x 0 buttons; the shell's usual button size is the safer reading.
    m.BtnsXY = OrDefault(buttons.Get("BtnsXY"), "0140,0025");
    m.BtnsYInterval = OrDefault(buttons.Get("BtnsYInterval"), "5");
    m.ExitBtnInterval = OrDefault(buttons.Get("ExitBtnInterval"), "1");
    m.FlatButtons = ReadYesOrNo(buttons.Get("FlatButtons"));
    m.VisibleFSButton = ReadYesOrNo(buttons.Get("VisibleFSButton"));
    const std::string_view style = buttons.Get("Style");
    m.Style = IsKnownStyle(style) ? style : std::string_view("N");
}

void ReadMusicAndPictures(ProjectModel& m, const SectionView& music, const SectionView& pictures)
{
    const std::string_view start = music.Get("StartMus");
    m.StartMus = start.empty() ? std::string_view("N") : start;
    std::string key;
    for (int n = 0; n < ProjectModel::kMusicSlots; ++n) {
        MusicTrack& track = m.BkgMus[static_cast<std::size_t>(n)];
        const std::string_view value = music.Get(NumberedKey(key, "BkgMus", n + 1));
        track.file = BeforeLastComma(value);
        if (track.file.empty() || track.file == "N")
            track.file = "N";
        // Taken from behind the last comma, for the same reason as the window buttons' icons.
        track.length = Right(AfterLastComma(value), 4);
        if (track.length.empty() || track.length == "N")
            track.length = "0000";
    }

    const std::string_view picture = pictures.Get("StartPic");
    if (picture.empty() || picture == "N") {
        m.StartPicFile = "N";
    } else {
        m.StartPicFile = BeforeLastComma(picture);
        const int time = config::TextToInt(Right(picture, 2));
        if (time > 0)
            m.StartPicTime = time;
    }
    m.Logotip = pictures.Get("Logotip");
    m.ScreenShotTime = OrDefault(pictures.Get("ScreenShotTime"), "0");
}

void ReadTree(ProjectModel& m, IniReader& r, std::vector<Message>& messages)
{
    MenuTree& tree = m.tree;
    tree.SetSectionCount(ReadSectionCount(r, "Settings", "AmountOfSections", messages));
    std::string key;
    std::string name;
    for (int s = 0; s < tree.SectionCount(); ++s) {
        name = "Section_" + std::to_string(s + 1);
        const SectionView section(r, name);
        tree.SetSectionName(s, std::string(section.Get("SecName")));
        tree.SetProgramCount(s, ReadProgramCount(r, name, s + 1, messages));
        for (int p = 0; p < tree.ProgramCount(s); ++p) {
            ProgramEntry& entry = tree.Program(s, p);
            const std::string number = std::to_string(p + 1);
            auto get = [&](std::string_view prefix) {
                key.assign(prefix);
                key += number;
                return section.Get(key);
            };
            entry.name = get("Name_");
            entry.dir = get("Dir_");
            char button[] = "Btn0_";
            for (int k = 0; k < 8; ++k) {
                button[3] = static_cast<char>('1' + k);
                const std::string_view target = get(button);
                std::string& stored = entry.targets[static_cast<std::size_t>(k)];
                // An open-folder button needs no file: its empty target stays empty.
                if (target.empty() && m.Btn[static_cast<std::size_t>(k)].action != "O")
                    stored = "N";
                else
                    stored = target;
            }
            entry.comment1 = get("Comment1_");
            entry.comment2 = get("Comment2_");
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
    const std::string_view value = SectionView(reader, section).Get(key);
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
    const int count = LeadingDigits(SectionView(reader, section).Get("AmountOfProgs"));
    if (count <= MenuTree::kMaxPrograms)
        return count;
    messages.push_back({ MessageCode::TooManyPrograms, { std::to_string(sectionNumber) } });
    return MenuTree::kMaxPrograms;
}

std::vector<Message> ReadConfigFile(ProjectModel& m, IniReader& r)
{
    std::vector<Message> messages;

    const SectionView settings(r, "Settings");
    m.WindowHeader = settings.Get("WindowHeader");
    m.NameBig = settings.Get("NameBig");
    m.NameSmall = settings.Get("NameSmall");
    m.Separator = settings.Get("Separator");
    m.SelSectionNum = settings.Get("SelSectionNum");
    ReadKeepingSwitch(m.FastExit, settings.Get("FastExit"));
    ReadKeepingSwitch(m.DoubleCommentWindow, settings.Get("DoubleCommentWindow"));

    ReadButtons(m, SectionView(r, "Buttons"));

    const SectionView window(r, "Window");
    m.WindowXY = window.Get("WindowXY");
    m.WelcomeXY = window.Get("WelcomeXY");
    m.CommentWindowY = window.Get("CommentWindowY");
    m.StartFullScreen = ReadYesOrNo(window.Get("StartFullScreen"));

    const SectionView fonts(r, "Fonts");
    for (const FontKey& font : kConfigFontOrder) {
        const std::string_view value = fonts.Get(font.key);
        FontSetting& setting = m.*font.member;
        setting.face = BeforeLastComma(value);
        setting.size = std::to_string(config::TextToInt(Right(value, 3)));
    }
    const SectionView colours(r, "Colors");
    for (const ColourKey& colour : kConfigColourOrder)
        m.*colour.member = config::ReadRgbTriple(colours.Get(colour.key));

    const SectionView texts(r, "Messages");
    m.ExitMsg = texts.Get("ExitMsg");
    m.WelcomeWindow = texts.Get("WelcomeWindow");
    m.WelcomeHeader = texts.Get("WelcomeHeader");
    m.WelcomeFunc = texts.Get("WelcomeFunc");
    std::string key;
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        m.Msg[static_cast<std::size_t>(d)] = texts.Get(NumberedKey(key, "Msg", d));

    ReadMusicAndPictures(m, SectionView(r, "Music"), SectionView(r, "Pictures"));
    ReadTree(m, r, messages);
    return messages;
}
