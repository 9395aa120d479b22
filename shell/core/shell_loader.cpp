#include "shell/core/shell_loader.h"

#include "common/core/ini_reader.h"
#include "common/core/icon_table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace shell {

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Numbered(std::string_view name, int number)
{
    std::string key(name);
    key += std::to_string(number);
    return key;
}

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

WindowButton ReadWindowButton(std::string_view value)
{
    const config::CaptionIcon parsed = config::ReadCaptionIcon(value);
    WindowButton button;
    button.visible = parsed.used;
    button.caption = parsed.caption;
    button.iconNumber = parsed.icon;
    button.iconResource = icons::IconResourceFor(parsed.icon);
    return button;
}

ProgramEntry SeparatorEntry(const std::string& separator)
{
    ProgramEntry entry;
    entry.name = separator;
    entry.targets.fill("N");
    return entry;
}

// Reads section number n; false when it declares more programs than the tables hold.
constexpr std::array<std::string_view, kSlotCount> kButtonKeys
    = { "Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "Btn7", "Btn8" };

bool ReadSection(IniReader& reader, bool takeValues, int n, const std::string& separator,
                 std::vector<Section>& sections)
{
    SectionReader keys(reader, Numbered("Section_", n), takeValues);
    Section section;
    section.title = keys.Get("SecName");
    if (section.title == "<SEP>")
        section.title = separator;
    const int count = config::TextToInt(keys.Get("AmountOfProgs"));
    sections.push_back(std::move(section));
    if (count > kMaxPrograms)
        return false;

    std::vector<ProgramEntry>& programs = sections.back().programs;
    programs.reserve(std::max(count, 0));
    std::string suffix;
    for (int i = 1; i <= count; ++i) {
        suffix.assign("_");
        suffix += std::to_string(i);
        ProgramEntry& entry = programs.emplace_back();
        entry.name = keys.Take("Name", suffix);
        if (entry.name == "<SEP>") {
            entry = SeparatorEntry(separator);
            continue;
        }
        entry.folder = keys.Take("Dir", suffix);
        for (int k = 0; k < kSlotCount; ++k)
            entry.targets[k] = keys.Take(kButtonKeys[k], suffix);
        entry.comment1 = keys.Take("Comment1", suffix);
        entry.comment2 = keys.Take("Comment2", suffix);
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

    // Music and pictures first: the start picture (with its tune) is shown before the menu is read.
    m.startMusic = reader.GetValue("Music", "StartMus");
    for (int n = 1; n <= kTrackCount; ++n) {
        const config::TrackSpec track = config::ReadTrackSpec(reader.GetValue("Music", Numbered("BkgMus", n)));
        m.tracks[n - 1] = { track.file, track.seconds };
    }
    m.backgroundOff = config::IsNotUsed(reader.GetValue("Music", "BkgMus1"));

    const std::string startPic = reader.GetValue("Pictures", "StartPic");
    if (!config::IsNotUsed(startPic)) {
        const config::PictureSpec picture = config::ReadPictureSpec(startPic);
        m.startPicture = StartPicture{ picture.file, picture.seconds };
    }
    const std::string logo = reader.GetValue("Pictures", "Logotip");
    if (!config::IsNotUsed(logo))
        m.logo = logo;
    const std::string shotTime = reader.GetValue("Pictures", "ScreenShotTime");
    m.screenShotTime = shotTime.empty() ? 10 : config::TextToInt(shotTime);

    m.windowHeader = reader.GetValue("Settings", "WindowHeader");
    m.nameBig = reader.GetValue("Settings", "NameBig");
    m.nameSmall = reader.GetValue("Settings", "NameSmall");
    m.separator = reader.GetValue("Settings", "Separator");
    for (int f = 0; f < kFontCount; ++f)
        m.fonts[f] = config::ReadFontSpec(reader.GetValue("Fonts", kFontKeyNames[f]));
    for (int c = 0; c < kColorCount; ++c)
        m.colors[c] = config::ReadRgbTriple(reader.GetValue("Colors", kColorKeyNames[c]));

    m.doubleComment = reader.GetValue("Settings", "DoubleCommentWindow") != "N";
    m.windowXY = config::ReadXYPair(reader.GetValue("Window", "WindowXY"));
    m.welcomeXY = config::ReadXYPair(reader.GetValue("Window", "WelcomeXY"));
    m.commentHeight = config::TextToInt(reader.GetValue("Window", "CommentWindowY"));
    m.startFullScreen = reader.GetValue("Window", "StartFullScreen") == "Y";
    m.selSectionNum = config::TextToInt(reader.GetValue("Settings", "SelSectionNum"));
    const std::string fastExit = reader.GetValue("Settings", "FastExit");
    m.fastExit = fastExit == "Y" ? "yes" : fastExit == "N" ? "no" : "";
    int sectionCount = config::TextToInt(reader.GetValue("Settings", "AmountOfSections"));
    if (sectionCount > kMaxSections) {
        sectionCount = kMaxSections;
        m.sectionsClamped = true;
    }
    sectionCount = std::max(sectionCount, 0);

    const config::MessagePair exitMsg = config::ReadMessagePair(reader.GetValue("Messages", "ExitMsg"));
    m.exitMessage = exitMsg.message;
    m.exitTitle = exitMsg.header;
    for (int d = 0; d < kMessageCount; ++d)
        m.messages[d] = reader.GetValue("Messages", Numbered("Msg", d));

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

    for (int k = 0; k < kSlotCount; ++k) {
        const std::string value = reader.GetValue("Buttons", Numbered("Btn", k + 1));
        ButtonSlot& slot = m.buttonSlots[k];
        if (config::IsNotUsed(value)) {
            slot.action = "N";
            continue;
        }
        const config::ButtonSpec parsed = config::ReadButtonSpec(value);
        slot.visible = true;
        slot.caption = parsed.caption;
        slot.iconNumber = parsed.icon;
        slot.iconResource = icons::IconResourceFor(parsed.icon);
        slot.action = parsed.action == '\0' ? std::string() : std::string(1, parsed.action);
        ++m.visibleSlotCount;
    }
    m.btnsXY = config::ReadXYPair(reader.GetValue("Buttons", "BtnsXY"));
    m.btnsYInterval = config::TextToInt(reader.GetValue("Buttons", "BtnsYInterval"));
    m.exitBtnInterval = config::TextToInt(reader.GetValue("Buttons", "ExitBtnInterval"));
    m.maxBtn = ReadWindowButton(reader.GetValue("Buttons", "MaxBtn"));
    m.minBtn = ReadWindowButton(reader.GetValue("Buttons", "MinBtn"));
    m.exitBtn = ReadWindowButton(reader.GetValue("Buttons", "ExitBtn"));
    m.fsButtonVisible = reader.GetValue("Buttons", "VisibleFSButton") == "Y";
    m.style = Upper(reader.GetValue("Buttons", "Style"));
    m.flat = reader.GetValue("Buttons", "FlatButtons") != "N";

    const std::string welcome = reader.GetValue("Messages", "WelcomeWindow");
    if (!config::IsNotUsed(welcome)) {
        WelcomeSettings settings;
        settings.file = welcome;
        settings.header = reader.GetValue("Messages", "WelcomeHeader");
        settings.ok = reader.GetValue("Buttons", "WelcomeOK");
        settings.cancel = reader.GetValue("Buttons", "WelcomeCancel");
        settings.licence = Upper(reader.GetValue("Messages", "WelcomeFunc")) == "LICENSE";
        m.welcome = settings;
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

} // namespace shell
