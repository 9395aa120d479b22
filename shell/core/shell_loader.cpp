#include "shell/core/shell_loader.h"

#include "common/core/ini_reader.h"
#include "shell/core/icon_table.h"

#include <algorithm>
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
    return std::string(name) + std::to_string(number);
}

WindowButton ReadWindowButton(std::string_view value)
{
    const config::CaptionIcon spec = config::ReadCaptionIcon(value);
    WindowButton button;
    button.visible = spec.used;
    button.caption = spec.caption;
    button.iconNumber = spec.icon;
    button.iconResource = IconResourceFor(spec.icon);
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
bool ReadSection(IniReader& reader, int n, const std::string& separator, std::vector<Section>& sections)
{
    const std::string name = Numbered("Section_", n);
    Section section;
    section.title = reader.GetValue(name, "SecName");
    if (section.title == "<SEP>")
        section.title = separator;
    const int count = config::TextToInt(reader.GetValue(name, "AmountOfProgs"));
    sections.push_back(std::move(section));
    if (count > kMaxPrograms)
        return false;

    std::vector<ProgramEntry>& programs = sections.back().programs;
    programs.reserve(std::max(count, 0));
    for (int i = 1; i <= count; ++i) {
        const std::string suffix = "_" + std::to_string(i);
        ProgramEntry entry;
        entry.name = reader.GetValue(name, "Name" + suffix);
        entry.folder = reader.GetValue(name, "Dir" + suffix);
        for (int k = 0; k < kSlotCount; ++k)
            entry.targets[k] = reader.GetValue(name, "Btn" + std::to_string(k + 1) + suffix);
        entry.comment1 = reader.GetValue(name, "Comment1" + suffix);
        entry.comment2 = reader.GetValue(name, "Comment2" + suffix);
        if (entry.name == "<SEP>")
            entry = SeparatorEntry(separator);
        programs.push_back(std::move(entry));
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
        if (!ReadSection(reader, n, m.separator, m.sections)) {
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
        const config::ButtonSpec spec = config::ReadButtonSpec(value);
        slot.visible = true;
        slot.caption = spec.caption;
        slot.iconNumber = spec.icon;
        slot.iconResource = IconResourceFor(spec.icon);
        slot.action = spec.action == '\0' ? std::string() : std::string(1, spec.action);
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

LoadResult LoadShellConfig(const std::string& path, std::string_view configName, std::string_view programName)
{
    IniReader reader;
    reader.SetPath(path);
    if (!reader.Load()) {
        LoadResult result;
        result.fatal = MissingFileOutcome(configName, programName);
        return result;
    }
    return BuildShellModel(reader);
}

} // namespace shell
