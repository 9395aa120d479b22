#pragma once

// Every section and key of the menu configuration file, declared once: its name, its notation and, side by side,
// the value each reader gives when the key is missing or empty, with the reason where they differ.
//
// The readers disagree on purpose, and each column is what one of them does:
//   shell  what the menu shell reads a missing or empty value as (a missing key and an empty value are the same
//          thing to it). Flags: the letter it takes when the value is not the other one ("Y" for DoubleCommentWindow:
//          anything but "N" gives two panes).
//   fresh  what a new project holds (the editor at start-up and after New), written as the editor writes it.
//   empty  what the editor reads a missing or empty value as. With keeps set, a flag or word it does not know
//          (the empty value included) leaves the editor's value as it was instead.
// The shell, the editor's reader and writer, the old-format import, theme files, the disc check and menuforge-cli
// take names and defaults from here; nothing else spells a key.
//
// Menu sections are kMenuSectionPrefix followed by the section number ("Section_3"); their program keys are the
// name followed by the program number ("Btn2_" + "7"). Numbers are plain decimal, as the shell builds them.

#include <array>
#include <string>
#include <string_view>

namespace config_keys {

enum class Notation {
    Text, // any characters
    Flag, // "Y" or "N"
    Integer, // leading decimal number
    XYPair, // xxxx,xxxx
    RgbTriple, // RRR,GGG,BBB
    FontSpec, // face,NNN
    ButtonSpec, // "N" or caption,III,K
    CaptionIcon, // "N" or caption,III
    TrackSpec, // "N" or file,LLLL
    PictureSpec, // "N" or file,NN
    MessagePair, // message,header
    Word, // one word of a small set (see Key::words)
    FileOrNone, // "N" or a file name relative to the shell's folder
    FileName, // a file name relative to the shell's folder
    Folder, // a folder relative to the shell's folder, ending with a backslash
};

// Where a key lives: a global section, every menu section, or every program of a menu section.
enum class Scope { Global, MenuSection, Program };

struct Key
{
    std::string_view section = {}; // kMenuSectionPrefix for menu and program keys
    std::string_view name = {}; // program keys: the part before the program number ("Btn3_")
    Notation notation = Notation::Text;
    Scope scope = Scope::Global;
    int number = 0; // numbered keys: the number in the name (Btn3 and Btn3_ -> 3, Msg0 -> 0)
    std::string_view shell = {};
    std::string_view fresh = {};
    std::string_view empty = {};
    bool keeps = false;
    // Word: the words the editor keeps, separated by '|'; any other value reads as `empty`. Empty: any value.
    std::string_view words = {};
    std::string_view why = {};
};

// ---- sections, in the order the editor writes them ----

inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kWindow = "Window";
inline constexpr std::string_view kButtons = "Buttons";
inline constexpr std::string_view kFonts = "Fonts";
inline constexpr std::string_view kColors = "Colors";
inline constexpr std::string_view kMessages = "Messages";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kPictures = "Pictures";
inline constexpr std::string_view kMenuSectionPrefix = "Section_";
inline constexpr std::array<std::string_view, 8> kGlobalSections
    = { kSettings, kWindow, kButtons, kFonts, kColors, kMessages, kMusic, kPictures };

// The separator marker of section and program names.
inline constexpr std::string_view kSeparatorName = "<SEP>";

// ---- [Settings] ----

inline constexpr Key kWindowHeader{ .section = kSettings, .name = "WindowHeader" };
inline constexpr Key kNameBig{ .section = kSettings, .name = "NameBig" };
inline constexpr Key kNameSmall{ .section = kSettings, .name = "NameSmall" };
inline constexpr Key kSeparator{ .section = kSettings,
                                 .name = "Separator",
                                 .fresh = "----------------",
                                 .why = "The shell shows no text for a separator without one; a new project offers a "
                                        "row of sixteen hyphens." };
inline constexpr Key kDoubleCommentWindow{
    .section = kSettings,
    .name = "DoubleCommentWindow",
    .notation = Notation::Flag,
    .shell = "Y",
    .fresh = "Y",
    .keeps = true,
    .why = "Only N gives the shell one comment pane. The editor changes its switch for Y and N alone, so a value "
           "written otherwise by hand does not silently turn into a choice."
};
inline constexpr Key kFastExit{ .section = kSettings,
                                .name = "FastExit",
                                .notation = Notation::Flag,
                                .fresh = "N",
                                .keeps = true,
                                .why = "Without Y or N the shell's exit button neither asks nor exits (the check "
                                       "reports it). The editor keeps its switch for any other value." };
inline constexpr Key kSelSectionNum{ .section = kSettings,
                                     .name = "SelSectionNum",
                                     .notation = Notation::Integer,
                                     .fresh = "1",
                                     .why = "0, what a missing key reads as, highlights the first section and lists "
                                            "nothing; a new project lists its first section at once." };
inline constexpr Key kAmountOfSections{
    .section = kSettings, .name = "AmountOfSections", .notation = Notation::Integer, .fresh = "0"
};

// ---- [Window] ----

inline constexpr Key kWindowXY{ .section = kWindow,
                                .name = "WindowXY",
                                .notation = Notation::XYPair,
                                .fresh = "0640,0425",
                                .why = "A missing size gives the shell a window of 0 x 0; a new project starts at "
                                       "640 x 425." };
inline constexpr Key kWelcomeXY{
    .section = kWindow, .name = "WelcomeXY", .notation = Notation::XYPair, .fresh = "0500,0400"
};
inline constexpr Key kCommentWindowY{
    .section = kWindow, .name = "CommentWindowY", .notation = Notation::Integer, .fresh = "65"
};
inline constexpr Key kStartFullScreen{
    .section = kWindow, .name = "StartFullScreen", .notation = Notation::Flag, .shell = "N", .fresh = "N", .empty = "N"
};

// ---- [Buttons] ----

namespace detail {

constexpr Key ActionButton(std::string_view name, int number, std::string_view fresh)
{
    return { .section = kButtons,
             .name = name,
             .notation = Notation::ButtonSpec,
             .number = number,
             .fresh = fresh,
             .empty = "N",
             .why = "A missing key still shows the button in the shell, with no caption and no action; the editor "
                    "reads it as a slot that is not used, which is what N writes." };
}

} // namespace detail

inline constexpr Key kBtn1 = detail::ActionButton("Btn1", 1, ",000,S");
inline constexpr Key kBtn2 = detail::ActionButton("Btn2", 2, ",000,O");
inline constexpr Key kBtn3 = detail::ActionButton("Btn3", 3, ",000,T");
inline constexpr Key kBtn4 = detail::ActionButton("Btn4", 4, ",000,S");
inline constexpr Key kBtn5 = detail::ActionButton("Btn5", 5, ",000,S");
inline constexpr Key kBtn6 = detail::ActionButton("Btn6", 6, ",000,S");
inline constexpr Key kBtn7 = detail::ActionButton("Btn7", 7, ",000,S");
inline constexpr Key kBtn8 = detail::ActionButton("Btn8", 8, ",000,S");
inline constexpr Key kMaxBtn{ .section = kButtons,
                              .name = "MaxBtn",
                              .notation = Notation::CaptionIcon,
                              .fresh = ",000",
                              .empty = ",000",
                              .why = "A missing key gives the button no caption and no icon; the editor writes that "
                                     "reading in full." };
inline constexpr Key kMinBtn{ .section = kButtons,
                              .name = "MinBtn",
                              .notation = Notation::CaptionIcon,
                              .fresh = ",000",
                              .empty = ",000",
                              .why = "As MaxBtn." };
inline constexpr Key kExitBtn{ .section = kButtons,
                               .name = "ExitBtn",
                               .notation = Notation::CaptionIcon,
                               .fresh = ",000",
                               .empty = ",000",
                               .why = "Only N removes the exit button; a missing key shows one without a caption, "
                                      "which the editor writes in full." };
inline constexpr Key kStyle{ .section = kButtons,
                             .name = "Style",
                             .notation = Notation::Word,
                             .fresh = "N",
                             .empty = "N",
                             .words = "N|METAL|HARDBUMP|SOFTBUMP|NOISE",
                             .why = "The shell compares the word in capitals and draws plain buttons for any other; "
                                    "the editor keeps the five words as written and reads anything else as N." };
inline constexpr Key kFlatButtons{ .section = kButtons,
                                   .name = "FlatButtons",
                                   .notation = Notation::Flag,
                                   .shell = "Y",
                                   .fresh = "N",
                                   .empty = "N",
                                   .why = "Only N raises the shell's buttons; the editor switches flat buttons on for "
                                          "Y alone, and a new project has raised buttons." };
inline constexpr Key kVisibleFSButton{ .section = kButtons,
                                       .name = "VisibleFSButton",
                                       .notation = Notation::Flag,
                                       .shell = "N",
                                       .fresh = "Y",
                                       .empty = "N",
                                       .why = "Only Y shows the full-screen button; a new project shows it." };
inline constexpr Key kWelcomeOK{ .section = kButtons,
                                 .name = "WelcomeOK",
                                 .empty = "OK",
                                 .why = "The shell's welcome window then names the button OK itself; the editor "
                                        "fills the caption in so that it is written." };
inline constexpr Key kWelcomeCancel{
    .section = kButtons, .name = "WelcomeCancel", .empty = "Cancel", .why = "As WelcomeOK, with Cancel."
};
inline constexpr Key kBtnsXY{ .section = kButtons,
                              .name = "BtnsXY",
                              .notation = Notation::XYPair,
                              .fresh = "0140,0025",
                              .empty = "0140,0025",
                              .why = "A missing size gives the shell buttons of 0 x 0; the editor reads it as the "
                                     "shell's usual button size instead, and a new project starts with it, so the "
                                     "primary settings dialog, which wants nine characters, accepts it as it is." };
inline constexpr Key kBtnsYInterval{ .section = kButtons,
                                     .name = "BtnsYInterval",
                                     .notation = Notation::Integer,
                                     .fresh = "5",
                                     .empty = "5",
                                     .why = "The shell puts buttons without a gap; the editor reads, and a new project "
                                            "starts with, the usual 5." };
inline constexpr Key kExitBtnInterval{ .section = kButtons,
                                       .name = "ExitBtnInterval",
                                       .notation = Notation::Integer,
                                       .fresh = "1",
                                       .empty = "1",
                                       .why = "The shell leaves no extra place above the window buttons; the editor "
                                              "reads, and a new project starts with, the usual 1." };

// ---- [Fonts] ----

namespace detail {

constexpr Key Font(std::string_view name, std::string_view fresh)
{
    return { .section = kFonts,
             .name = name,
             .notation = Notation::FontSpec,
             .fresh = fresh,
             .why = "A missing font has no face and height 0: the shell leaves both to the font machinery." };
}

} // namespace detail

inline constexpr Key kBigNameFont = detail::Font("BigNameFont", "Times New Roman Cyr,056");
inline constexpr Key kSmallNameFont = detail::Font("SmallNameFont", "Times New Roman Cyr,022");
inline constexpr Key kProgsWindowsFont = detail::Font("ProgsWindowsFont", "MS Sans Serif,014");
inline constexpr Key kCommentsFont = detail::Font("CommentsFont", "MS Sans Serif,012");
inline constexpr Key kClockDateFont = detail::Font("ClockDateFont", "MS Sans Serif,026");
inline constexpr Key kClockTimeFont = detail::Font("ClockTimeFont", "MS Sans Serif,050");

// ---- [Colors] ----

namespace detail {

constexpr Key Colour(std::string_view name, std::string_view fresh)
{
    return { .section = kColors,
             .name = name,
             .notation = Notation::RgbTriple,
             .fresh = fresh,
             .why = "A missing colour is black to both programs; a new project starts from the grey window." };
}

} // namespace detail

inline constexpr Key kNameText = detail::Colour("NameText", "000,000,255");
inline constexpr Key kWindowBkg = detail::Colour("WindowBkg", "192,192,192");
inline constexpr Key kProgsWindowsText = detail::Colour("ProgsWindowsText", "000,000,000");
inline constexpr Key kProgsWindowsBkg = detail::Colour("ProgsWindowsBkg", "255,255,255");
inline constexpr Key kComment1Text = detail::Colour("Comment1Text", "000,128,000");
inline constexpr Key kComment1Bkg = detail::Colour("Comment1Bkg", "192,192,192");
inline constexpr Key kComment2Text = detail::Colour("Comment2Text", "000,000,255");
inline constexpr Key kComment2Bkg = detail::Colour("Comment2Bkg", "192,192,192");
inline constexpr Key kClockDate = detail::Colour("ClockDate", "000,128,000");
inline constexpr Key kClockTime = detail::Colour("ClockTime", "000,128,000");
inline constexpr Key kButtonsText = detail::Colour("ButtonsText", "000,000,000");

// ---- [Messages] ----

inline constexpr Key kExitMsg{
    .section = kMessages, .name = "ExitMsg", .notation = Notation::MessagePair, .fresh = "You want to live ?,Exit"
};
inline constexpr Key kWelcomeWindow{ .section = kMessages,
                                     .name = "WelcomeWindow",
                                     .notation = Notation::FileOrNone,
                                     .why = "Only N turns the welcome window off: an empty value names the shell's "
                                            "own folder, which cannot be opened as a text." };
inline constexpr Key kWelcomeHeader{ .section = kMessages, .name = "WelcomeHeader" };
inline constexpr Key kWelcomeFunc{ .section = kMessages,
                                   .name = "WelcomeFunc",
                                   .notation = Notation::Word,
                                   .why = "The shell asks for an agreement when the word is LICENSE in any case; the "
                                          "editor writes License or Normal and reads the value as written." };

namespace detail {

constexpr Key Message(std::string_view name, int number)
{
    return { .section = kMessages, .name = name, .number = number };
}

} // namespace detail

inline constexpr Key kMsg0 = detail::Message("Msg0", 0);
inline constexpr Key kMsg1 = detail::Message("Msg1", 1);
inline constexpr Key kMsg2 = detail::Message("Msg2", 2);
inline constexpr Key kMsg3 = detail::Message("Msg3", 3);
inline constexpr Key kMsg4 = detail::Message("Msg4", 4);
inline constexpr Key kMsg5 = detail::Message("Msg5", 5);
inline constexpr Key kMsg6 = detail::Message("Msg6", 6);
inline constexpr Key kMsg7 = detail::Message("Msg7", 7);
inline constexpr Key kMsg8 = detail::Message("Msg8", 8);
inline constexpr Key kMsg9 = detail::Message("Msg9", 9);

// ---- [Music] ----

inline constexpr Key kStartMus{ .section = kMusic,
                                .name = "StartMus",
                                .notation = Notation::FileOrNone,
                                .fresh = "start.mid",
                                .empty = "N",
                                .why = "The shell opens whatever is named, nothing included; the editor reads an "
                                       "empty value as no start tune." };

namespace detail {

constexpr Key Track(std::string_view name, int number)
{
    return { .section = kMusic,
             .name = name,
             .notation = Notation::TrackSpec,
             .number = number,
             .fresh = number == 1 ? "N" : ",0000",
             .empty = "N",
             .why = number == 1 ? "N in the first slot turns the whole playlist off; a new project starts so."
                                : "An empty slot is passed over; the editor reads it as N." };
}

} // namespace detail

inline constexpr Key kBkgMus1 = detail::Track("BkgMus1", 1);
inline constexpr Key kBkgMus2 = detail::Track("BkgMus2", 2);
inline constexpr Key kBkgMus3 = detail::Track("BkgMus3", 3);
inline constexpr Key kBkgMus4 = detail::Track("BkgMus4", 4);
inline constexpr Key kBkgMus5 = detail::Track("BkgMus5", 5);
inline constexpr Key kBkgMus6 = detail::Track("BkgMus6", 6);
inline constexpr Key kBkgMus7 = detail::Track("BkgMus7", 7);
inline constexpr Key kBkgMus8 = detail::Track("BkgMus8", 8);
inline constexpr Key kBkgMus9 = detail::Track("BkgMus9", 9);
inline constexpr Key kBkgMus10 = detail::Track("BkgMus10", 10);
inline constexpr Key kBkgMus11 = detail::Track("BkgMus11", 11);
inline constexpr Key kBkgMus12 = detail::Track("BkgMus12", 12);
inline constexpr Key kBkgMus13 = detail::Track("BkgMus13", 13);
inline constexpr Key kBkgMus14 = detail::Track("BkgMus14", 14);
inline constexpr Key kBkgMus15 = detail::Track("BkgMus15", 15);

// ---- [Pictures] ----

inline constexpr Key kStartPic{ .section = kPictures,
                                .name = "StartPic",
                                .notation = Notation::PictureSpec,
                                .fresh = "N",
                                .empty = "N",
                                .why = "Only N skips the start picture in the shell; the editor reads an empty value "
                                       "as no start picture." };
inline constexpr Key kLogotip{ .section = kPictures,
                               .name = "Logotip",
                               .notation = Notation::FileOrNone,
                               .fresh = "N",
                               .why = "Only N shows the clock; an empty value hides it and draws nothing (the check "
                                      "reports it)." };
inline constexpr Key kScreenShotTime{
    .section = kPictures,
    .name = "ScreenShotTime",
    .notation = Notation::Integer,
    .shell = "10",
    .fresh = "3",
    .empty = "0",
    .why = "Three readers, three values: the shell shows a button's picture 10 seconds when no time is written, a "
           "new project proposes 3, and the editor shows an empty value as the 0 it is instead of inventing a time."
};

// ---- menu sections and their programs ----

inline constexpr Key kSecName{ .section = kMenuSectionPrefix, .name = "SecName", .scope = Scope::MenuSection };
inline constexpr Key kAmountOfProgs{ .section = kMenuSectionPrefix,
                                     .name = "AmountOfProgs",
                                     .notation = Notation::Integer,
                                     .scope = Scope::MenuSection,
                                     .fresh = "0" };
inline constexpr Key kName{ .section = kMenuSectionPrefix, .name = "Name_", .scope = Scope::Program };
inline constexpr Key kDir{
    .section = kMenuSectionPrefix, .name = "Dir_", .notation = Notation::Folder, .scope = Scope::Program
};

namespace detail {

constexpr Key Target(std::string_view name, int number)
{
    return { .section = kMenuSectionPrefix,
             .name = name,
             .notation = Notation::FileOrNone,
             .scope = Scope::Program,
             .number = number,
             .empty = "N",
             .why = "The editor reads an empty target as N, except for an open-folder button, which needs none." };
}

} // namespace detail

inline constexpr Key kBtn1Target = detail::Target("Btn1_", 1);
inline constexpr Key kBtn2Target = detail::Target("Btn2_", 2);
inline constexpr Key kBtn3Target = detail::Target("Btn3_", 3);
inline constexpr Key kBtn4Target = detail::Target("Btn4_", 4);
inline constexpr Key kBtn5Target = detail::Target("Btn5_", 5);
inline constexpr Key kBtn6Target = detail::Target("Btn6_", 6);
inline constexpr Key kBtn7Target = detail::Target("Btn7_", 7);
inline constexpr Key kBtn8Target = detail::Target("Btn8_", 8);
inline constexpr Key kComment1{ .section = kMenuSectionPrefix, .name = "Comment1_", .scope = Scope::Program };
inline constexpr Key kComment2{ .section = kMenuSectionPrefix, .name = "Comment2_", .scope = Scope::Program };

// ---- the whole table and its families ----

// Every key, in the order the editor writes them (Save; Save As writes FlatButtons before Style). Menu keys
// follow in the order each section, and each program of it, is written.
// clang-format off
inline constexpr auto kAllKeys = std::to_array<const Key*>({
    &kWindowHeader, &kNameBig, &kNameSmall, &kSeparator, &kDoubleCommentWindow, &kFastExit, &kSelSectionNum,
    &kAmountOfSections,
    &kWindowXY, &kWelcomeXY, &kCommentWindowY, &kStartFullScreen,
    &kBtn1, &kBtn2, &kBtn3, &kBtn4, &kBtn5, &kBtn6, &kBtn7, &kBtn8, &kMaxBtn, &kMinBtn, &kExitBtn, &kStyle,
    &kFlatButtons, &kVisibleFSButton, &kWelcomeOK, &kWelcomeCancel, &kBtnsXY, &kBtnsYInterval, &kExitBtnInterval,
    &kBigNameFont, &kSmallNameFont, &kProgsWindowsFont, &kCommentsFont, &kClockDateFont, &kClockTimeFont,
    &kNameText, &kWindowBkg, &kProgsWindowsText, &kProgsWindowsBkg, &kComment1Text, &kComment1Bkg, &kComment2Text,
    &kComment2Bkg, &kClockDate, &kClockTime, &kButtonsText,
    &kExitMsg, &kWelcomeWindow, &kWelcomeHeader, &kWelcomeFunc,
    &kMsg0, &kMsg1, &kMsg2, &kMsg3, &kMsg4, &kMsg5, &kMsg6, &kMsg7, &kMsg8, &kMsg9,
    &kStartMus, &kBkgMus1, &kBkgMus2, &kBkgMus3, &kBkgMus4, &kBkgMus5, &kBkgMus6, &kBkgMus7, &kBkgMus8, &kBkgMus9,
    &kBkgMus10, &kBkgMus11, &kBkgMus12, &kBkgMus13, &kBkgMus14, &kBkgMus15,
    &kStartPic, &kLogotip, &kScreenShotTime,
    &kSecName, &kAmountOfProgs,
    &kName, &kDir, &kBtn1Target, &kBtn2Target, &kBtn3Target, &kBtn4Target, &kBtn5Target, &kBtn6Target, &kBtn7Target,
    &kBtn8Target, &kComment1, &kComment2,
});
// clang-format on

inline constexpr auto kButtonKeys
    = std::to_array<const Key*>({ &kBtn1, &kBtn2, &kBtn3, &kBtn4, &kBtn5, &kBtn6, &kBtn7, &kBtn8 });
inline constexpr auto kTargetKeys = std::to_array<const Key*>(
    { &kBtn1Target, &kBtn2Target, &kBtn3Target, &kBtn4Target, &kBtn5Target, &kBtn6Target, &kBtn7Target, &kBtn8Target });
inline constexpr auto kMessageKeys
    = std::to_array<const Key*>({ &kMsg0, &kMsg1, &kMsg2, &kMsg3, &kMsg4, &kMsg5, &kMsg6, &kMsg7, &kMsg8, &kMsg9 });
inline constexpr auto kTrackKeys = std::to_array<const Key*>(
    { &kBkgMus1, &kBkgMus2, &kBkgMus3, &kBkgMus4, &kBkgMus5, &kBkgMus6, &kBkgMus7, &kBkgMus8, &kBkgMus9, &kBkgMus10,
      &kBkgMus11, &kBkgMus12, &kBkgMus13, &kBkgMus14, &kBkgMus15 });
// The prefixes of the numbered families, for telling a key such as "Btn9" or "BkgMus07" that is never read.
inline constexpr std::string_view kButtonFamily = "Btn";
inline constexpr std::string_view kTrackFamily = "BkgMus";

// Fonts and colours in the order of the file; the shell indexes its fonts and colours the same way.
inline constexpr auto kFontKeys = std::to_array<const Key*>(
    { &kBigNameFont, &kSmallNameFont, &kProgsWindowsFont, &kCommentsFont, &kClockDateFont, &kClockTimeFont });
inline constexpr auto kColorKeys = std::to_array<const Key*>(
    { &kNameText, &kWindowBkg, &kProgsWindowsText, &kProgsWindowsBkg, &kComment1Text, &kComment1Bkg, &kComment2Text,
      &kComment2Bkg, &kClockDate, &kClockTime, &kButtonsText });
// The order a new theme file lists its colours in.
inline constexpr auto kThemeKeys
    = std::to_array<const Key*>({ &kNameText, &kWindowBkg, &kComment1Text, &kComment1Bkg, &kComment2Text, &kComment2Bkg,
                                  &kProgsWindowsText, &kProgsWindowsBkg, &kClockDate, &kClockTime, &kButtonsText });

// ---- the old configuration format ----

// The older format shares the colour and font keys and most of [Settings]; these are its own.
namespace legacy {

struct OldKey
{
    std::string_view section;
    std::string_view name; // program keys: the part before the program number
};

inline constexpr std::string_view kPicture = "Picture";
inline constexpr OldKey kDiskHeader{ kSettings, "DiskHeader" }; // -> WindowHeader
inline constexpr OldKey kDiskNameBig{ kSettings, "DiskNameBig" }; // -> NameBig
inline constexpr OldKey kDiskNameSmall{ kSettings, "DiskNameSmall" }; // -> NameSmall
inline constexpr OldKey kFlatButtons{ kSettings, config_keys::kFlatButtons.name }; // [Buttons] now
inline constexpr OldKey kStartFullScreen{ kSettings, config_keys::kStartFullScreen.name }; // [Window] now
inline constexpr OldKey kVisibleFSButton{ kSettings, config_keys::kVisibleFSButton.name }; // [Buttons] now
inline constexpr OldKey kPictureFile{ kPicture, "File" }; // -> StartPic's file
inline constexpr OldKey kPictureTime{ kPicture, "Time" }; // -> StartPic's time
inline constexpr OldKey kRunFile{ kMenuSectionPrefix, "RunFile_" }; // -> target 1
inline constexpr OldKey kTxtFile{ kMenuSectionPrefix, "TxtFile_" }; // -> target 3
inline constexpr OldKey kRegFile{ kMenuSectionPrefix, "RegFile_" }; // -> target 4
inline constexpr OldKey kOptButt{ kMenuSectionPrefix, "OptButt_" }; // -> target 5

// The old format stores the sizes of four fonts (its values are sizes alone) and ten colours.
inline constexpr auto kFontKeys
    = std::to_array<const Key*>({ &kBigNameFont, &kSmallNameFont, &kCommentsFont, &kProgsWindowsFont });
inline constexpr auto kColorKeys
    = std::to_array<const Key*>({ &kComment1Text, &kComment1Bkg, &kComment2Text, &kComment2Bkg, &kProgsWindowsBkg,
                                  &kProgsWindowsText, &kWindowBkg, &kNameText, &kClockDate, &kClockTime });

} // namespace legacy

// ---- names ----

// "Section_" + number.
std::string MenuSection(int number);
// A program key's name for that program: name + number ("Comment1_" + "4").
std::string ProgramKey(const Key& key, int program);
std::string ProgramKey(const legacy::OldKey& key, int program);

// The value a reader takes for raw, the value found (empty for a missing key): raw, or the column's default when
// raw is empty.
inline std::string_view ShellValue(const Key& key, std::string_view raw)
{
    return raw.empty() ? key.shell : raw;
}

// How the shell reads a flag: the key's shell letter unless the value is the other one.
bool ShellFlag(const Key& key, std::string_view raw);

// Word keys: whether the editor keeps word as written.
bool IsEditorWord(const Key& key, std::string_view word);

// The key of a global section named name (exact, case included), or nullptr.
const Key* FindGlobalKey(std::string_view section, std::string_view name);

} // namespace config_keys
