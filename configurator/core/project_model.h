#pragma once

// The authoring tool's whole project in memory: one value for every key of the menu configuration file, the
// tree of sections and programs, the paths that tie the project to files and folders, and the document state.
//
// Texts are 8-bit, byte for byte as in the file (Windows-1251 for Russian). Members are named after the file's
// keys. Default member values are the start-up values; MakeStartupModel adds the paths that depend on where the
// tool runs from.

#include "common/core/config_format.h"
#include "configurator/core/menu_tree.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// One of the eight action buttons, defined once per disc. A caption of exactly "N" marks a slot that is not
// used: the shell hides the button and the editor keeps that slot's per-program target disabled.
struct ButtonSlot
{
    std::string caption;
    std::string iconId = "000"; // three digits, "000" = no icon
    std::string action = "S"; // "S" start, "O" open folder, "T" text file, "P" picture
    bool operator==(const ButtonSlot&) const = default;
};

// The full-screen and exit buttons: caption and icon only.
struct WindowButton
{
    std::string caption;
    std::string iconId = "000";
    bool operator==(const WindowButton&) const = default;
};

// A font as the editor holds it: the face and the size as typed (normalised to three digits when written).
struct FontSetting
{
    std::string face;
    std::string size;
    bool operator==(const FontSetting&) const = default;
};

// A background music slot: file name ("N" = not used) and length in seconds as four-digit text.
struct MusicTrack
{
    std::string file;
    std::string length = "0000";
    bool operator==(const MusicTrack&) const = default;
};

enum class DocState { Saved, NoSave };
enum class InterfaceLanguage { Russian, English };

// What the document's file is: the start-up "unnamed.ini" that the author never chose (Save then asks for a
// name), a configuration file (opened, or written by Save As), or an old-format file brought in by Open old
// config, which holds the old format until the first Save.
enum class DocumentFile { Unnamed, Config, LegacyConfig };

// The document's file as this document last read or wrote it, so a change by another program is noticed before
// Save overwrites it: whether it existed, its length and a hash of its bytes.
struct FileStamp
{
    bool exists = false;
    std::size_t size = 0;
    std::size_t hash = 0;
    bool operator==(const FileStamp&) const = default;
};

struct ProjectModel
{
    static constexpr int kButtonSlots = 8;
    static constexpr int kMusicSlots = 15;
    static constexpr int kMessages = 10;

    // [Settings]
    std::string WindowHeader;
    std::string NameBig;
    std::string NameSmall;
    std::string Separator = "----------------";
    std::string DoubleCommentWindow = "Y"; // "Y" or "N"
    std::string FastExit = "N"; // "Y" or "N"
    std::string SelSectionNum = "1";
    // AmountOfSections is tree.SectionCount().

    // [Window]
    std::string WindowXY = "0640,0425";
    std::string WelcomeXY = "0500,0400";
    std::string CommentWindowY = "65";
    std::string StartFullScreen = "N";

    // [Buttons]; Btn[0] is the file's Btn1.
    std::array<ButtonSlot, kButtonSlots> Btn
        = { ButtonSlot{ "", "000", "S" }, ButtonSlot{ "", "000", "O" }, ButtonSlot{ "", "000", "T" },
            ButtonSlot{ "", "000", "S" }, ButtonSlot{ "", "000", "S" }, ButtonSlot{ "", "000", "S" },
            ButtonSlot{ "", "000", "S" }, ButtonSlot{ "", "000", "S" } };
    WindowButton MaxBtn;
    WindowButton MinBtn;
    WindowButton ExitBtn;
    std::string FlatButtons = "N";
    std::string Style = "N"; // "N", "METAL", "HARDBUMP", "SOFTBUMP" or "NOISE"
    std::string VisibleFSButton = "Y";
    std::string WelcomeOK;
    std::string WelcomeCancel;
    std::string BtnsXY;
    std::string BtnsYInterval;
    std::string ExitBtnInterval;

    // [Fonts]
    FontSetting BigNameFont{ "Times New Roman Cyr", "56" };
    FontSetting SmallNameFont{ "Times New Roman Cyr", "22" };
    FontSetting CommentsFont{ "MS Sans Serif", "12" };
    FontSetting ProgsWindowsFont{ "MS Sans Serif", "14" };
    FontSetting ClockDateFont{ "MS Sans Serif", "26" };
    FontSetting ClockTimeFont{ "MS Sans Serif", "50" };

    // [Colors]
    config::RgbTriple NameText{ 0, 0, 255 };
    config::RgbTriple WindowBkg{ 192, 192, 192 };
    config::RgbTriple ProgsWindowsText{ 0, 0, 0 };
    config::RgbTriple ProgsWindowsBkg{ 255, 255, 255 };
    config::RgbTriple Comment1Text{ 0, 128, 0 };
    config::RgbTriple Comment1Bkg{ 192, 192, 192 };
    config::RgbTriple Comment2Text{ 0, 0, 255 };
    config::RgbTriple Comment2Bkg{ 192, 192, 192 };
    config::RgbTriple ClockDate{ 0, 128, 0 };
    config::RgbTriple ClockTime{ 0, 128, 0 };
    config::RgbTriple ButtonsText{ 0, 0, 0 };

    // [Messages]
    std::string ExitMsg = "You want to live ?,Exit";
    std::string WelcomeWindow;
    std::string WelcomeHeader;
    std::string WelcomeFunc;
    std::array<std::string, kMessages> Msg; // Msg[d] is the file's Msg<d>

    // [Music]; BkgMus[0] is the file's BkgMus1.
    std::string StartMus = "start.mid";
    std::array<MusicTrack, kMusicSlots> BkgMus = [] {
        std::array<MusicTrack, kMusicSlots> tracks;
        tracks[0].file = "N";
        return tracks;
    }();

    // [Pictures]
    std::string StartPicFile = "N"; // "N" = no start picture
    int StartPicTime = 0; // seconds; the writer clips it to 0..99 and stores the clipped value back
    std::string Logotip = "N";
    std::string ScreenShotTime = "3";

    // The menu: at most 100 sections of at most 100 programs each.
    MenuTree tree;

    // Paths, UTF-8 (common/core/atomic_file.h), with the separators they were given.
    std::string ProgramFolder; // the tool's own folder, with a trailing separator
    std::string CurrentFile; // the file being edited; shown in the window title
    std::string ProjectPath; // root folder of the disc, with a trailing separator; not stored in the file
    DocumentFile documentFile = DocumentFile::Unnamed;
    FileStamp diskStamp; // CurrentFile as last read or written here

    // Document state. Selection indexes are 0-based; -1 = nothing selected. They start at 0 as the editor's
    // lists do; the operations check them against the counts, so 0 with an empty list selects nothing.
    int currentSection = 0;
    int currentProgram = 0;
    DocState SaveState = DocState::Saved; // NoSave: changes that are in no file
    DocState ProgramSaveState = DocState::Saved; // NoSave: the editor's current-program fields differ
    InterfaceLanguage UiLanguage = InterfaceLanguage::Russian; // language of every label and message
};

// The file every fresh project is named after, inside ProgramFolder.
inline constexpr const char* kUnnamedFile = "unnamed.ini";
// Title of the editor window: this prefix followed by CurrentFile.
inline constexpr const char* kWindowTitlePrefix = "Vexa Config v1.52 - ";

// The stamp of a file that holds text.
FileStamp StampOfText(std::string_view text);

// The start-up project of a tool running from programFolder (a folder with its trailing separator):
// default values, empty tree, CurrentFile = programFolder + "unnamed.ini", ProjectPath empty, both states saved.
ProjectModel MakeStartupModel(const std::string& programFolder);

// Everything of path up to and including its last separator ("/" or "\"); empty when there is none.
std::string FolderOf(const std::string& path);

// The eleven colours by key name, for code that walks them (writer, reader, themes).
struct ColourKey
{
    const char* key;
    config::RgbTriple ProjectModel::*member;
};
// In the order the configuration file lists them.
extern const std::array<ColourKey, 11> kConfigColourOrder;

// The six fonts by key name, in the order the configuration file lists them.
struct FontKey
{
    const char* key;
    FontSetting ProjectModel::*member;
};
extern const std::array<FontKey, 6> kConfigFontOrder;
