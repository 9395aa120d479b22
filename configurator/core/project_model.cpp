/*
 * Turns configuration values into members of the model and back. One table pairs a key with the
 * place that holds its value: HoldValue parses a text into that place, WrittenValue formats it
 * again, and ForEachText, ColourOf and FontOf walk the same table, so a key missing from it is
 * passed over by them too. A new model starts from the keys' fresh values, which later calls of
 * HoldValue overwrite key by key. The menu tree is kept outside the table, apart from its section
 * count.
 */
#include "configurator/core/project_model.h"

#include <algorithm>
#include <functional>

namespace {

namespace keys = config_keys;
using M = ProjectModel;

// clang-format off
constexpr ModelKey kModelKeys[] = {
    { &keys::kWindowHeader, &M::WindowHeader },
    { &keys::kNameBig, &M::NameBig },
    { &keys::kNameSmall, &M::NameSmall },
    { &keys::kSeparator, &M::Separator },
    { &keys::kDoubleCommentWindow, &M::DoubleCommentWindow },
    { &keys::kFastExit, &M::FastExit },
    { &keys::kSelSectionNum, &M::SelSectionNum },
    { &keys::kAmountOfSections, SectionCountIn{} },

    { &keys::kWindowXY, &M::WindowXY },
    { &keys::kWelcomeXY, &M::WelcomeXY },
    { &keys::kCommentWindowY, &M::CommentWindowY },
    { &keys::kStartFullScreen, &M::StartFullScreen },

    { &keys::kBtn1, ButtonAt{ 0 } }, { &keys::kBtn2, ButtonAt{ 1 } }, { &keys::kBtn3, ButtonAt{ 2 } },
    { &keys::kBtn4, ButtonAt{ 3 } }, { &keys::kBtn5, ButtonAt{ 4 } }, { &keys::kBtn6, ButtonAt{ 5 } },
    { &keys::kBtn7, ButtonAt{ 6 } }, { &keys::kBtn8, ButtonAt{ 7 } },
    { &keys::kMaxBtn, &M::MaxBtn },
    { &keys::kMinBtn, &M::MinBtn },
    { &keys::kExitBtn, &M::ExitBtn },
    { &keys::kStyle, &M::Style },
    { &keys::kFlatButtons, &M::FlatButtons },
    { &keys::kVisibleFSButton, &M::VisibleFSButton },
    { &keys::kWelcomeOK, &M::WelcomeOK },
    { &keys::kWelcomeCancel, &M::WelcomeCancel },
    { &keys::kBtnsXY, &M::BtnsXY },
    { &keys::kBtnsYInterval, &M::BtnsYInterval },
    { &keys::kExitBtnInterval, &M::ExitBtnInterval },

    { &keys::kBigNameFont, &M::BigNameFont },
    { &keys::kSmallNameFont, &M::SmallNameFont },
    { &keys::kProgsWindowsFont, &M::ProgsWindowsFont },
    { &keys::kCommentsFont, &M::CommentsFont },
    { &keys::kClockDateFont, &M::ClockDateFont },
    { &keys::kClockTimeFont, &M::ClockTimeFont },

    { &keys::kNameText, &M::NameText },
    { &keys::kWindowBkg, &M::WindowBkg },
    { &keys::kProgsWindowsText, &M::ProgsWindowsText },
    { &keys::kProgsWindowsBkg, &M::ProgsWindowsBkg },
    { &keys::kComment1Text, &M::Comment1Text },
    { &keys::kComment1Bkg, &M::Comment1Bkg },
    { &keys::kComment2Text, &M::Comment2Text },
    { &keys::kComment2Bkg, &M::Comment2Bkg },
    { &keys::kClockDate, &M::ClockDate },
    { &keys::kClockTime, &M::ClockTime },
    { &keys::kButtonsText, &M::ButtonsText },

    { &keys::kExitMsg, &M::ExitMsg },
    { &keys::kWelcomeWindow, &M::WelcomeWindow },
    { &keys::kWelcomeHeader, &M::WelcomeHeader },
    { &keys::kWelcomeFunc, &M::WelcomeFunc },
    { &keys::kMsg0, MessageAt{ 0 } }, { &keys::kMsg1, MessageAt{ 1 } }, { &keys::kMsg2, MessageAt{ 2 } },
    { &keys::kMsg3, MessageAt{ 3 } }, { &keys::kMsg4, MessageAt{ 4 } }, { &keys::kMsg5, MessageAt{ 5 } },
    { &keys::kMsg6, MessageAt{ 6 } }, { &keys::kMsg7, MessageAt{ 7 } }, { &keys::kMsg8, MessageAt{ 8 } },
    { &keys::kMsg9, MessageAt{ 9 } },

    { &keys::kStartMus, &M::StartMus },
    { &keys::kBkgMus1, TrackAt{ 0 } }, { &keys::kBkgMus2, TrackAt{ 1 } }, { &keys::kBkgMus3, TrackAt{ 2 } },
    { &keys::kBkgMus4, TrackAt{ 3 } }, { &keys::kBkgMus5, TrackAt{ 4 } }, { &keys::kBkgMus6, TrackAt{ 5 } },
    { &keys::kBkgMus7, TrackAt{ 6 } }, { &keys::kBkgMus8, TrackAt{ 7 } }, { &keys::kBkgMus9, TrackAt{ 8 } },
    { &keys::kBkgMus10, TrackAt{ 9 } }, { &keys::kBkgMus11, TrackAt{ 10 } }, { &keys::kBkgMus12, TrackAt{ 11 } },
    { &keys::kBkgMus13, TrackAt{ 12 } }, { &keys::kBkgMus14, TrackAt{ 13 } }, { &keys::kBkgMus15, TrackAt{ 14 } },

    { &keys::kStartPic, StartPictureIn{} },
    { &keys::kLogotip, &M::Logotip },
    { &keys::kScreenShotTime, &M::ScreenShotTime },
};
// clang-format on

std::string_view BeforeLastComma(std::string_view value)
{
    // Cutting at the last comma lets a caption or file name contain commas: "Yes, go,012" gives
    // "Yes, go". Without a comma this gives an empty text while AfterLastComma returns the whole
    // value, so "012" reads as an icon with no caption.
    const std::size_t comma = value.rfind(',');
    return comma == std::string_view::npos ? std::string_view() : value.substr(0, comma);
}

// The part behind the last comma, or the whole value when it has none.
std::string_view AfterLastComma(std::string_view value)
{
    const std::size_t comma = value.rfind(',');
    return comma == std::string_view::npos ? value : value.substr(comma + 1);
}

// An icon number as three digits, read as the shell reads it ("7" -> "007", "x" -> "000"; out of 0..999 -> "000").
std::string IconDigits(std::string_view text)
{
    const int number = config::TextToInt(text);
    return config::FormatPadded(number < 0 || number > 999 ? 0 : number, 3);
}

// The comparison is exact, so a hand-written "y" is written as "N"; the text in the model stays as
// it was.
const char* YesNo(const std::string& flag)
{
    // The editor holds "Y" or "N"; anything else would be a bug upstream and is written as the safe "N".
    return flag == "Y" ? "Y" : "N";
}

// Joins the lambdas of a visit into one callable with an overload per kind of binding. std::visit
// must be able to call it for every alternative, so a new kind without a handler stops the
// compilation.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Spelled out for compilers without class template argument deduction for aggregates (clang before 17).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

ProjectModel::ProjectModel()
{
    // Fresh values take the same path as other values, so defaults are split and padded alike.
    // Members without a key keep what their declarations give them.
    for (const ModelKey& bound : kModelKeys)
        HoldValue(*this, bound, bound.key->fresh);
}

std::span<const ModelKey> ModelKeys()
{
    return kModelKeys;
}

// Changes only what bound names. Malformed text is not reported: a missing or unreadable part ends
// up empty, as zeros or, for the picture time, unchanged.
void HoldValue(ProjectModel& m, const ModelKey& bound, std::string_view value)
{
    using config::Mid;
    using config::Right;
    std::visit(Overloaded{
                   [&](std::string ProjectModel::*member) { m.*member = value; },
                   [&](ButtonAt at) {
                       ButtonSlot& slot = m.Btn[static_cast<std::size_t>(at.slot)];
                       // The empty value has to be caught here, because the letter is taken from
                       // position size() - 1, which would wrap around.
                       if (value.empty() || config::IsNotUsed(value)) {
                           slot = ButtonSlot{ "N", "000", "S" };
                           return;
                       }
                       // Two parts follow the caption, so it ends at the first comma, while the
                       // other kinds cut at the last: "Play,012,S" gives "Play". The icon and the
                       // letter are counted from the end of the value.
                       const std::size_t comma = value.find(',');
                       slot.caption = comma == std::string_view::npos ? std::string_view() : value.substr(0, comma);
                       // The icon as the shell reads it, in three digits: a short value ("n", "AB") is written
                       // as ",000,n" once and then stays as it is.
                       slot.iconId = IconDigits(Mid(value, static_cast<int>(value.size()) - 5, 3));
                       slot.action = value.substr(value.size() - 1);
                   },
                   [&](WindowButton ProjectModel::*member) {
                       WindowButton& button = m.*member;
                       // The empty icon marks the button as absent: WrittenValue writes the bare
                       // "N" when it finds caption "N" together with an empty icon.
                       if (config::IsNotUsed(value)) {
                           // "N": no caption and no icon (no exit button at all), written back as "N".
                           button = WindowButton{ "N", "" };
                           return;
                       }
                       button.caption = BeforeLastComma(value);
                       // The icon is the last three characters, taken from behind the last comma: a hand-written
                       // "Exit," then reads as no icon instead of one that swallows the comma and grows by one on
                       // every save. Written in three digits.
                       button.iconId = IconDigits(Right(AfterLastComma(value), 3));
                   },
                   [&](FontSetting ProjectModel::*member) {
                       FontSetting& font = m.*member;
                       font.face = BeforeLastComma(value);
                       // The size is the last three characters. Going through a number drops
                       // leading zeros, so "Serif,012" is held as face "Serif" and size "12".
                       font.size = std::to_string(config::TextToInt(Right(value, 3)));
                   },
                   [&](config::RgbTriple ProjectModel::*member) { m.*member = config::ReadRgbTriple(value); },
                   [&](MessageAt at) { m.Msg[static_cast<std::size_t>(at.number)] = value; },
                   [&](TrackAt at) {
                       MusicTrack& track = m.BkgMus[static_cast<std::size_t>(at.slot)];
                       if (config::IsNotUsed(value)) {
                           track = MusicTrack{ "N", "0000" };
                           return;
                       }
                       // The length stays text and is not padded here: "song.mp3,0215" keeps
                       // "0215".
                       track.file = BeforeLastComma(value);
                       // Taken from behind the last comma, for the same reason as the window buttons' icons.
                       track.length = Right(AfterLastComma(value), 4);
                   },
                   [&](StartPictureIn) {
                       if (value.empty() || config::IsNotUsed(value)) {
                           m.StartPicFile = "N"; // the time stays
                           return;
                       }
                       m.StartPicFile = BeforeLastComma(value);
                       // Two characters hold the time. "title.bmp,07" sets 7, while "title.bmp,00"
                       // changes the file and leaves the time already held.
                       const int time = config::TextToInt(Right(value, 2));
                       if (time > 0)
                           m.StartPicTime = time;
                   },
                   [&](SectionCountIn) {}, // the tree is read and written section by section
               },
               bound.member);
}

// The model is not const because writing also normalises it: the font size and the picture time
// are stored back, so afterwards they agree with the text returned.
std::string WrittenValue(ProjectModel& m, const ModelKey& bound)
{
    const config_keys::Notation notation = bound.key->notation;
    return std::visit(Overloaded{
                          [&](std::string ProjectModel::*member) -> std::string {
                              return notation == config_keys::Notation::Flag ? YesNo(m.*member) : m.*member;
                          },
                          [&](ButtonAt at) {
                              const ButtonSlot& slot = m.Btn[static_cast<std::size_t>(at.slot)];
                              return config::FormatButtonSpec(slot.caption, slot.iconId, slot.action);
                          },
                          [&](WindowButton ProjectModel::*member) {
                              const WindowButton& button = m.*member;
                              // Both parts are tested, so a button captioned "N" that has an icon
                              // is still written with it. The bare "N" is built as a std::string
                              // because both returns of the lambda must deduce one type.
                              if (button.caption == "N" && button.iconId.empty())
                                  return std::string("N");
                              return config::FormatCaptionIcon(button.caption,
                                                               button.iconId.empty() ? "000" : button.iconId);
                          },
                          [&](FontSetting ProjectModel::*member) {
                              FontSetting& font = m.*member;
                              font.size = config::NormaliseFontSize(font.size);
                              return font.face + ',' + font.size;
                          },
                          [&](config::RgbTriple ProjectModel::*member) {
                              const config::RgbTriple& rgb = m.*member;
                              return config::FormatRgbTriple(rgb.red, rgb.green, rgb.blue);
                          },
                          [&](MessageAt at) { return m.Msg[static_cast<std::size_t>(at.number)]; },
                          [&](TrackAt at) {
                              const MusicTrack& track = m.BkgMus[static_cast<std::size_t>(at.slot)];
                              return config::FormatTrackSpec(track.file, track.length);
                          },
                          [&](StartPictureIn) {
                              // HoldValue reads back the last two characters, so a time of 120
                              // would return as 20; clamped, it is held and written as 99.
                              m.StartPicTime = std::clamp(m.StartPicTime, 0, 99);
                              return config::FormatPictureSpec(m.StartPicFile, m.StartPicTime);
                          },
                          [&](SectionCountIn) { return std::to_string(m.tree.SectionCount()); },
                      },
                      bound.member);
}

// Hands change references, so it edits the texts in place. Icons, letters, lengths, font sizes,
// colours and the model's own folder paths are left out. Markers such as "N" and sizes such as
// WindowXY do pass through, so change must leave plain characters like these as they are, or an
// unused slot would look used.
void ForEachText(ProjectModel& m, const std::function<void(std::string&)>& change)
{
    for (const ModelKey& bound : kModelKeys) {
        std::visit(Overloaded{
                       [&](std::string ProjectModel::*member) { change(m.*member); },
                       [&](ButtonAt at) { change(m.Btn[static_cast<std::size_t>(at.slot)].caption); },
                       [&](WindowButton ProjectModel::*member) { change((m.*member).caption); },
                       [&](FontSetting ProjectModel::*member) { change((m.*member).face); },
                       [&](config::RgbTriple ProjectModel::*) {},
                       [&](MessageAt at) { change(m.Msg[static_cast<std::size_t>(at.number)]); },
                       [&](TrackAt at) { change(m.BkgMus[static_cast<std::size_t>(at.slot)].file); },
                       [&](StartPictureIn) { change(m.StartPicFile); },
                       [&](SectionCountIn) {},
                   },
                   bound.member);
    }
    for (int s = 0; s < m.tree.SectionCount(); ++s) {
        // A section name is changed in a copy and set back, while Program gives a reference to
        // edit directly. The loop holds that reference during the calls, so change must not add or
        // remove entries.
        std::string name = m.tree.SectionName(s);
        change(name);
        m.tree.SetSectionName(s, std::move(name));
        for (int p = 0; p < m.tree.ProgramCount(s); ++p) {
            ProgramEntry& entry = m.tree.Program(s, p);
            for (std::string* text : { &entry.name, &entry.dir, &entry.comment1, &entry.comment2 })
                change(*text);
            for (std::string& target : entry.targets)
                change(target);
        }
    }
}

namespace {

// Compares addresses, not key names, so key must be the config_keys object itself; a copy finds
// nothing. The search ends at the first match even when the binding is of another kind: get_if
// then gives null, so ColourOf asked for a font's key returns null.
template <class Member> const Member* MemberOf(const config_keys::Key& key)
{
    for (const ModelKey& bound : kModelKeys) {
        if (bound.key == &key)
            return std::get_if<Member>(&bound.member);
    }
    return nullptr;
}

} // namespace

config::RgbTriple* ColourOf(ProjectModel& model, const config_keys::Key& key)
{
    const auto* member = MemberOf<config::RgbTriple ProjectModel::*>(key);
    // member points at the table's pointer to member: the inner star fetches it and .* applies it
    // to model. The result points into model and must not outlive it.
    return member ? &(model.**member) : nullptr;
}

const config::RgbTriple* ColourOf(const ProjectModel& model, const config_keys::Key& key)
{
    const auto* member = MemberOf<config::RgbTriple ProjectModel::*>(key);
    return member ? &(model.**member) : nullptr;
}

FontSetting* FontOf(ProjectModel& model, const config_keys::Key& key)
{
    const auto* member = MemberOf<FontSetting ProjectModel::*>(key);
    return member ? &(model.**member) : nullptr;
}

// Equal stamps mean equal length and hash, which does not prove equal text. std::hash is
// dependable within one run of the program, so a stamp is not fit for storing and comparing in a
// later run.
FileStamp StampOfText(std::string_view text)
{
    return { true, text.size(), std::hash<std::string_view>{}(text) };
}

// Folder and name are joined as they are, so programFolder must end with a separator, as FolderOf
// returns it. No project folder is set here.
ProjectModel MakeStartupModel(const std::string& programFolder)
{
    ProjectModel model;
    model.ProgramFolder = programFolder;
    model.CurrentFile = programFolder + kUnnamedFile;
    return model;
}

std::string FolderOf(const std::string& path)
{
    // Either separator counts, whichever comes last, and it is kept so that a name can be appended
    // directly: "disc/menu.ini" gives "disc/", and "menu.ini" gives an empty text.
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}
