/*
 * Turns the values of the global configuration keys into fields of the model and gives access to
 * the filled result. A table pairs a key with a small function that parses one value and stores it
 * in one place; that place is a template argument where several keys share a reading. The loader
 * walks the table from top to bottom through ShellKeys and reads the menu sections itself at the
 * entry whose function is null. Order carries meaning, because some readings build on what an
 * earlier entry left in the model. Once filled, the model is queried by 1-based numbers, and its
 * texts can be rewritten in place in a single pass.
 */
#include "shell/core/shell_model.h"

#include "common/core/icon_table.h"

#include <cctype>

namespace shell {

int ShellModel::ProgramCount(int sectionNumber) const
{
    // Numbers start at 1, so 0 and negatives are refused as well as numbers past the end; the
    // subtraction below then stays inside the vector.
    if (sectionNumber < 1 || sectionNumber > SectionCount())
        return 0;
    return static_cast<int>(sections[sectionNumber - 1].programs.size());
}

// The pointer leads into the model's own vectors, so it holds only until the sections or their
// programs are changed.
const ProgramEntry* ShellModel::Program(int sectionNumber, int programNumber) const
{
    // This also covers a bad section number: with 2 sections, asking for section 3 gives a count
    // of 0, program 1 exceeds it, and sections is never indexed.
    if (programNumber < 1 || programNumber > ProgramCount(sectionNumber))
        return nullptr;
    return &sections[sectionNumber - 1].programs[programNumber - 1];
}

namespace {

namespace keys = config_keys;
using Key = config_keys::Key;

// Used for values compared or kept without regard to case. It works byte by byte, so what happens
// to bytes above 127 depends on the C locale.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char above 127 can be.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The member is a template argument, so each instance is an ordinary function that fits
// ShellKey::read. The assignment copies the value, which matters because the view can point into
// strings the loader discards when it finishes.
template <std::string ShellModel::*Member> void Text(ShellModel& m, std::string_view value, const Key&)
{
    m.*Member = value;
}

// The number is stored as parsed, with no range check here; code using the field has to expect
// zero or negative values.
template <int ShellModel::*Member> void Integer(ShellModel& m, std::string_view value, const Key&)
{
    m.*Member = config::TextToInt(value);
}

// Unlike its neighbours it needs the key, because ShellFlag interprets the value for that
// particular key.
template <bool ShellModel::*Member> void Flag(ShellModel& m, std::string_view value, const Key& key)
{
    m.*Member = keys::ShellFlag(key, value);
}

template <config::XYPair ShellModel::*Member> void Pair(ShellModel& m, std::string_view value, const Key&)
{
    m.*Member = config::ReadXYPair(value);
}

template <WindowButton ShellModel::*Member> void Window(ShellModel& m, std::string_view value, const Key&)
{
    const config::CaptionIcon parsed = config::ReadCaptionIcon(value);
    WindowButton& button = m.*Member;
    button.visible = parsed.used;
    button.caption = parsed.caption;
    button.iconNumber = parsed.icon;
    // Both numbers are kept: the one written in the file and the one the icon table maps it to.
    button.iconResource = icons::IconResourceFor(parsed.icon);
}

// Slot counts from 0 while the keys count from 1, so Btn1 fills slot 0.
template <int Slot> void ActionButton(ShellModel& m, std::string_view value, const Key&)
{
    ButtonSlot& slot = m.buttonSlots[Slot];
    if (config::IsNotUsed(value)) {
        // The other fields keep their defaults, so the slot stays invisible and is left out of
        // visibleSlotCount.
        slot.action = "N";
        return;
    }
    const config::ButtonSpec parsed = config::ReadButtonSpec(value);
    slot.visible = true;
    slot.caption = parsed.caption;
    slot.iconNumber = parsed.icon;
    slot.iconResource = icons::IconResourceFor(parsed.icon);
    // A missing letter must become an empty string; a string built from '\0' would have length 1
    // and not compare equal to "".
    slot.action = parsed.action == '\0' ? std::string() : std::string(1, parsed.action);
    // This adds up across calls, so the table must be run once over a fresh model. With Btn1 and
    // Btn3 in use and the rest N, the count is 2 although the slots are 0 and 2.
    ++m.visibleSlotCount;
}

template <int Font> void FontAt(ShellModel& m, std::string_view value, const Key&)
{
    m.fonts[Font] = config::ReadFontSpec(value);
}

template <int Colour> void ColourAt(ShellModel& m, std::string_view value, const Key&)
{
    m.colors[Colour] = config::ReadRgbTriple(value);
}

template <int Number> void MessageAt(ShellModel& m, std::string_view value, const Key&)
{
    m.messages[Number] = value;
}

// Tracks are stored even when the playlist is off, so a player has to check backgroundOff and not
// just look for file names.
template <int Slot> void TrackAt(ShellModel& m, std::string_view value, const Key&)
{
    const config::TrackSpec track = config::ReadTrackSpec(value);
    m.tracks[Slot] = { track.file, track.seconds };
    // N in the first slot switches the whole playlist off, whatever the others hold.
    if (Slot == 0)
        m.backgroundOff = config::IsNotUsed(value);
}

void StartPic(ShellModel& m, std::string_view value, const Key&)
{
    // An unused value leaves the optional empty, which is how the model says there is no start
    // picture.
    if (config::IsNotUsed(value))
        return;
    const config::PictureSpec picture = config::ReadPictureSpec(value);
    m.startPicture = StartPicture{ picture.file, picture.seconds };
}

void Logo(ShellModel& m, std::string_view value, const Key&)
{
    if (!config::IsNotUsed(value))
        m.logo = std::string(value);
}

void FastExit(ShellModel& m, std::string_view value, const Key&)
{
    // The match is exact and case-sensitive: "Y" gives "yes", "N" gives "no", and anything else,
    // "y" included, gives an empty string.
    m.fastExit = value == "Y" ? "yes" : value == "N" ? "no" : "";
}

void ExitMsg(ShellModel& m, std::string_view value, const Key&)
{
    // One value holds both the text and the title of the exit message.
    const config::MessagePair pair = config::ReadMessagePair(value);
    m.exitMessage = pair.message;
    m.exitTitle = pair.header;
}

void Style(ShellModel& m, std::string_view value, const Key&)
{
    m.style = Upper(value);
}

// The welcome window exists unless WelcomeWindow is N; its other keys are read after that one.
void WelcomeFile(ShellModel& m, std::string_view value, const Key&)
{
    if (config::IsNotUsed(value))
        return;
    // emplace starts from blank settings and would wipe a header or button text stored before it,
    // so this key has to precede the other welcome keys in the table.
    m.welcome.emplace();
    m.welcome->file = value;
}

template <std::string WelcomeSettings::*Member> void WelcomeText(ShellModel& m, std::string_view value, const Key&)
{
    // Without a welcome window the value is dropped; dereferencing the empty optional would be
    // undefined.
    if (m.welcome)
        (*m.welcome).*Member = value;
}

void WelcomeMode(ShellModel& m, std::string_view value, const Key&)
{
    // Case is ignored, so "License" counts too; any other word leaves the flag false.
    if (m.welcome)
        m.welcome->licence = Upper(value) == "LICENSE";
}

// Music and pictures first: the start picture (with its tune) is shown before the menu is read. The action
// buttons and the welcome window come after the menu.
constexpr ShellKey kKeys[] = {
    { &keys::kStartMus, &Text<&ShellModel::startMusic> },
    { &keys::kBkgMus1, &TrackAt<0> },
    { &keys::kBkgMus2, &TrackAt<1> },
    { &keys::kBkgMus3, &TrackAt<2> },
    { &keys::kBkgMus4, &TrackAt<3> },
    { &keys::kBkgMus5, &TrackAt<4> },
    { &keys::kBkgMus6, &TrackAt<5> },
    { &keys::kBkgMus7, &TrackAt<6> },
    { &keys::kBkgMus8, &TrackAt<7> },
    { &keys::kBkgMus9, &TrackAt<8> },
    { &keys::kBkgMus10, &TrackAt<9> },
    { &keys::kBkgMus11, &TrackAt<10> },
    { &keys::kBkgMus12, &TrackAt<11> },
    { &keys::kBkgMus13, &TrackAt<12> },
    { &keys::kBkgMus14, &TrackAt<13> },
    { &keys::kBkgMus15, &TrackAt<14> },
    { &keys::kStartPic, &StartPic },
    { &keys::kLogotip, &Logo },
    { &keys::kScreenShotTime, &Integer<&ShellModel::screenShotTime> },

    { &keys::kWindowHeader, &Text<&ShellModel::windowHeader> },
    { &keys::kNameBig, &Text<&ShellModel::nameBig> },
    { &keys::kNameSmall, &Text<&ShellModel::nameSmall> },
    { &keys::kSeparator, &Text<&ShellModel::separator> },
    { &keys::kBigNameFont, &FontAt<kBigNameFont> },
    { &keys::kSmallNameFont, &FontAt<kSmallNameFont> },
    { &keys::kProgsWindowsFont, &FontAt<kProgsWindowsFont> },
    { &keys::kCommentsFont, &FontAt<kCommentsFont> },
    { &keys::kClockDateFont, &FontAt<kClockDateFont> },
    { &keys::kClockTimeFont, &FontAt<kClockTimeFont> },
    { &keys::kNameText, &ColourAt<kNameText> },
    { &keys::kWindowBkg, &ColourAt<kWindowBkg> },
    { &keys::kProgsWindowsText, &ColourAt<kProgsWindowsText> },
    { &keys::kProgsWindowsBkg, &ColourAt<kProgsWindowsBkg> },
    { &keys::kComment1Text, &ColourAt<kComment1Text> },
    { &keys::kComment1Bkg, &ColourAt<kComment1Bkg> },
    { &keys::kComment2Text, &ColourAt<kComment2Text> },
    { &keys::kComment2Bkg, &ColourAt<kComment2Bkg> },
    { &keys::kClockDate, &ColourAt<kClockDate> },
    { &keys::kClockTime, &ColourAt<kClockTime> },
    { &keys::kButtonsText, &ColourAt<kButtonsText> },

    { &keys::kDoubleCommentWindow, &Flag<&ShellModel::doubleComment> },
    { &keys::kWindowXY, &Pair<&ShellModel::windowXY> },
    { &keys::kWelcomeXY, &Pair<&ShellModel::welcomeXY> },
    { &keys::kCommentWindowY, &Integer<&ShellModel::commentHeight> },
    { &keys::kStartFullScreen, &Flag<&ShellModel::startFullScreen> },
    { &keys::kSelSectionNum, &Integer<&ShellModel::selSectionNum> },
    { &keys::kFastExit, &FastExit },
    { &keys::kExitMsg, &ExitMsg },
    { &keys::kMsg0, &MessageAt<0> },
    { &keys::kMsg1, &MessageAt<1> },
    { &keys::kMsg2, &MessageAt<2> },
    { &keys::kMsg3, &MessageAt<3> },
    { &keys::kMsg4, &MessageAt<4> },
    { &keys::kMsg5, &MessageAt<5> },
    { &keys::kMsg6, &MessageAt<6> },
    { &keys::kMsg7, &MessageAt<7> },
    { &keys::kMsg8, &MessageAt<8> },
    { &keys::kMsg9, &MessageAt<9> },
    { &keys::kAmountOfSections, nullptr },

    { &keys::kBtn1, &ActionButton<0> },
    { &keys::kBtn2, &ActionButton<1> },
    { &keys::kBtn3, &ActionButton<2> },
    { &keys::kBtn4, &ActionButton<3> },
    { &keys::kBtn5, &ActionButton<4> },
    { &keys::kBtn6, &ActionButton<5> },
    { &keys::kBtn7, &ActionButton<6> },
    { &keys::kBtn8, &ActionButton<7> },
    { &keys::kBtnsXY, &Pair<&ShellModel::btnsXY> },
    { &keys::kBtnsYInterval, &Integer<&ShellModel::btnsYInterval> },
    { &keys::kExitBtnInterval, &Integer<&ShellModel::exitBtnInterval> },
    { &keys::kMaxBtn, &Window<&ShellModel::maxBtn> },
    { &keys::kMinBtn, &Window<&ShellModel::minBtn> },
    { &keys::kExitBtn, &Window<&ShellModel::exitBtn> },
    { &keys::kVisibleFSButton, &Flag<&ShellModel::fsButtonVisible> },
    { &keys::kStyle, &Style },
    { &keys::kFlatButtons, &Flag<&ShellModel::flat> },
    { &keys::kWelcomeWindow, &WelcomeFile },
    { &keys::kWelcomeHeader, &WelcomeText<&WelcomeSettings::header> },
    { &keys::kWelcomeOK, &WelcomeText<&WelcomeSettings::ok> },
    { &keys::kWelcomeCancel, &WelcomeText<&WelcomeSettings::cancel> },
    { &keys::kWelcomeFunc, &WelcomeMode },
};

} // namespace

// The span views a constant array and stays valid for the whole run. Positions matter to callers:
// the loader stores raw values by index into it. Separator must stay ahead of AmountOfSections,
// since section titles and separator entries copy m.separator while the menu is read.
std::span<const ShellKey> ShellKeys()
{
    return kKeys;
}

// Strings are handed over by reference, so change may replace them in place. A new text field in
// the model has to be added here or it will keep the file's encoding. fastExit and the button
// actions are not passed on: they hold a fixed word or at most one character.
void ForEachText(ShellModel& m, const std::function<void(std::string&)>& change)
{
    for (std::string* text : { &m.windowHeader, &m.nameBig, &m.nameSmall, &m.separator, &m.style, &m.exitMessage,
                               &m.exitTitle, &m.startMusic })
        change(*text);
    for (ButtonSlot& slot : m.buttonSlots)
        change(slot.caption);
    for (WindowButton* button : { &m.maxBtn, &m.minBtn, &m.exitBtn })
        change(button->caption);
    for (config::FontSpec& font : m.fonts)
        change(font.face);
    for (std::string& message : m.messages)
        change(message);
    // Optional parts are visited only when present, so the pass never creates a welcome window,
    // picture or logo.
    if (m.welcome) {
        for (std::string* text : { &m.welcome->file, &m.welcome->header, &m.welcome->ok, &m.welcome->cancel })
            change(*text);
    }
    for (Track& track : m.tracks)
        change(track.file);
    if (m.startPicture)
        change(m.startPicture->file);
    if (m.logo)
        change(*m.logo);
    // Separator entries hold their own copies of the separator text, and each copy is passed
    // separately; change should give equal results for equal input, or the copies will drift apart
    // from m.separator.
    for (Section& section : m.sections) {
        change(section.title);
        for (ProgramEntry& entry : section.programs) {
            for (std::string* text : { &entry.name, &entry.folder, &entry.comment1, &entry.comment2 })
                change(*text);
            for (std::string& target : entry.targets)
                change(target);
        }
    }
}

} // namespace shell
