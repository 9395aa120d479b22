#include "configurator/core/config_reader.h"

#include <string>

namespace {

using config::Mid;
using config::Right;

// "Y" switches on, "N" off, anything else leaves the switch as it was.
void ReadKeepingSwitch(std::string& flag, const std::string& value)
{
    if (value == "Y" || value == "N")
        flag = value;
}

// "Y" switches on, anything else (empty included) off.
std::string ReadYesOrNo(const std::string& value)
{
    return value == "Y" ? "Y" : "N";
}

std::string OrDefault(std::string value, const char* fallback)
{
    return value.empty() ? std::string(fallback) : value;
}

std::string BeforeLastComma(std::string_view value)
{
    const std::size_t comma = value.rfind(',');
    return comma == std::string_view::npos ? std::string() : std::string(value.substr(0, comma));
}

// The part behind the last comma, or the whole value when it has none.
std::string_view AfterLastComma(std::string_view value)
{
    const std::size_t comma = value.rfind(',');
    return comma == std::string_view::npos ? value : value.substr(comma + 1);
}

bool IsKnownStyle(const std::string& style)
{
    return style == "N" || style == "METAL" || style == "HARDBUMP" || style == "SOFTBUMP" || style == "NOISE";
}

void ReadButtons(ProjectModel& m, IniReader& r)
{
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        ButtonSlot& slot = m.Btn[static_cast<std::size_t>(k)];
        const std::string value = r.GetValue("Buttons", "Btn" + std::to_string(k + 1));
        if (value.empty() || value == "N") {
            slot = ButtonSlot{ "N", "000", "S" };
            continue;
        }
        const std::size_t comma = value.find(',');
        slot.caption = comma == std::string::npos ? std::string() : value.substr(0, comma);
        slot.iconId = std::string(Mid(value, static_cast<int>(value.size()) - 5, 3));
        slot.action = std::string(1, value.back());
    }
    auto readWindowButton = [&](WindowButton& button, const char* key) {
        const std::string value = r.GetValue("Buttons", key);
        button.caption = BeforeLastComma(value);
        // The icon is the last three characters, taken from behind the last comma: a hand-written "Exit," then
        // reads as an empty icon instead of one that swallows the comma and grows by one on every save.
        button.iconId = std::string(Right(AfterLastComma(value), 3));
    };
    readWindowButton(m.MaxBtn, "MaxBtn");
    readWindowButton(m.MinBtn, "MinBtn");
    readWindowButton(m.ExitBtn, "ExitBtn");

    m.WelcomeOK = OrDefault(r.GetValue("Buttons", "WelcomeOK"), "OK");
    m.WelcomeCancel = OrDefault(r.GetValue("Buttons", "WelcomeCancel"), "Cancel");
    // An empty size would give the shell 0 x 0 buttons; the shell's usual button size is the safer reading.
    m.BtnsXY = OrDefault(r.GetValue("Buttons", "BtnsXY"), "0140,0025");
    m.BtnsYInterval = OrDefault(r.GetValue("Buttons", "BtnsYInterval"), "5");
    m.ExitBtnInterval = OrDefault(r.GetValue("Buttons", "ExitBtnInterval"), "1");
    m.FlatButtons = ReadYesOrNo(r.GetValue("Buttons", "FlatButtons"));
    m.VisibleFSButton = ReadYesOrNo(r.GetValue("Buttons", "VisibleFSButton"));
    const std::string style = r.GetValue("Buttons", "Style");
    m.Style = IsKnownStyle(style) ? style : "N";
}

void ReadMusicAndPictures(ProjectModel& m, IniReader& r)
{
    const std::string start = r.GetValue("Music", "StartMus");
    m.StartMus = start.empty() ? "N" : start;
    for (int n = 0; n < ProjectModel::kMusicSlots; ++n) {
        MusicTrack& track = m.BkgMus[static_cast<std::size_t>(n)];
        const std::string value = r.GetValue("Music", "BkgMus" + std::to_string(n + 1));
        track.file = BeforeLastComma(value);
        if (track.file.empty() || track.file == "N")
            track.file = "N";
        // Taken from behind the last comma, for the same reason as the window buttons' icons.
        track.length = std::string(Right(AfterLastComma(value), 4));
        if (track.length.empty() || track.length == "N")
            track.length = "0000";
    }

    const std::string picture = r.GetValue("Pictures", "StartPic");
    if (picture.empty() || picture == "N") {
        m.StartPicFile = "N";
    } else {
        m.StartPicFile = BeforeLastComma(picture);
        const int time = config::TextToInt(Right(picture, 2));
        if (time > 0)
            m.StartPicTime = time;
    }
    m.Logotip = r.GetValue("Pictures", "Logotip");
    m.ScreenShotTime = OrDefault(r.GetValue("Pictures", "ScreenShotTime"), "0");
}

void ReadTree(ProjectModel& m, IniReader& r, std::vector<Message>& messages)
{
    MenuTree& tree = m.tree;
    tree.SetSectionCount(ReadSectionCount(r, "Settings", "AmountOfSections", messages));
    std::string key;
    for (int s = 0; s < tree.SectionCount(); ++s) {
        const std::string section = "Section_" + std::to_string(s + 1);
        tree.SetSectionName(s, r.GetValue(section, "SecName"));
        tree.SetProgramCount(s, ReadProgramCount(r, section, s + 1, messages));
        for (int p = 0; p < tree.ProgramCount(s); ++p) {
            ProgramEntry& entry = tree.Program(s, p);
            const std::string number = std::to_string(p + 1);
            entry.name = r.GetValue(section, "Name_" + number);
            entry.dir = r.GetValue(section, "Dir_" + number);
            for (int k = 0; k < 8; ++k) {
                key = "Btn";
                key += static_cast<char>('1' + k);
                key += '_';
                key += number;
                std::string target = r.GetValue(section, key);
                // An open-folder button needs no file: its empty target stays empty.
                if (target.empty() && m.Btn[static_cast<std::size_t>(k)].action != "O")
                    target = "N";
                entry.targets[static_cast<std::size_t>(k)] = std::move(target);
            }
            entry.comment1 = r.GetValue(section, "Comment1_" + number);
            entry.comment2 = r.GetValue(section, "Comment2_" + number);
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
    const std::string value = reader.GetValue(section, key);
    const int count = LeadingDigits(value);
    if (count <= MenuTree::kMaxSections)
        return count;
    messages.push_back({ MessageCode::TooManySections, { std::to_string(count) } });
    return MenuTree::kMaxSections;
}

int ReadProgramCount(IniReader& reader, const std::string& section, int sectionNumber, std::vector<Message>& messages)
{
    const int count = LeadingDigits(reader.GetValue(section, "AmountOfProgs"));
    if (count <= MenuTree::kMaxPrograms)
        return count;
    messages.push_back({ MessageCode::TooManyPrograms, { std::to_string(sectionNumber) } });
    return MenuTree::kMaxPrograms;
}

std::vector<Message> ReadConfigFile(ProjectModel& m, IniReader& r)
{
    std::vector<Message> messages;

    m.WindowHeader = r.GetValue("Settings", "WindowHeader");
    m.NameBig = r.GetValue("Settings", "NameBig");
    m.NameSmall = r.GetValue("Settings", "NameSmall");
    m.Separator = r.GetValue("Settings", "Separator");
    m.SelSectionNum = r.GetValue("Settings", "SelSectionNum");
    ReadKeepingSwitch(m.FastExit, r.GetValue("Settings", "FastExit"));
    ReadKeepingSwitch(m.DoubleCommentWindow, r.GetValue("Settings", "DoubleCommentWindow"));

    ReadButtons(m, r);

    m.WindowXY = r.GetValue("Window", "WindowXY");
    m.WelcomeXY = r.GetValue("Window", "WelcomeXY");
    m.CommentWindowY = r.GetValue("Window", "CommentWindowY");
    m.StartFullScreen = ReadYesOrNo(r.GetValue("Window", "StartFullScreen"));

    for (const FontKey& font : kConfigFontOrder) {
        const std::string value = r.GetValue("Fonts", font.key);
        FontSetting& setting = m.*font.member;
        setting.face = BeforeLastComma(value);
        setting.size = std::to_string(config::TextToInt(Right(value, 3)));
    }
    for (const ColourKey& colour : kConfigColourOrder)
        m.*colour.member = config::ReadRgbTriple(r.GetValue("Colors", colour.key));

    m.ExitMsg = r.GetValue("Messages", "ExitMsg");
    m.WelcomeWindow = r.GetValue("Messages", "WelcomeWindow");
    m.WelcomeHeader = r.GetValue("Messages", "WelcomeHeader");
    m.WelcomeFunc = r.GetValue("Messages", "WelcomeFunc");
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        m.Msg[static_cast<std::size_t>(d)] = r.GetValue("Messages", "Msg" + std::to_string(d));

    ReadMusicAndPictures(m, r);
    ReadTree(m, r, messages);
    return messages;
}
