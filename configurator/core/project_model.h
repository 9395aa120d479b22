#pragma once

// The authoring tool's whole project in memory: one value for every key of the menu configuration file, the
// tree of sections and programs, the paths that tie the project to files and folders, and the document state.
//
// Texts are 8-bit, byte for byte as in the file (Windows-1251 for Russian). Members are named after the file's
// keys. A model is made with the start-up value of every key (config_keys' fresh column); MakeStartupModel adds the
// paths that depend on where the tool runs from.

#include "common/core/config_format.h"
#include "common/core/config_keys.h"
#include "common/core/text_form.h"
#include "configurator/core/menu_tree.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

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

    // Every key of the global sections at its start-up value.
    ProjectModel();

    // [Settings]
    std::string WindowHeader;
    std::string NameBig;
    std::string NameSmall;
    std::string Separator;
    std::string DoubleCommentWindow; // "Y" or "N"
    std::string FastExit; // "Y" or "N"
    std::string SelSectionNum;
    // AmountOfSections is tree.SectionCount().

    // [Window]
    std::string WindowXY;
    std::string WelcomeXY;
    std::string CommentWindowY;
    std::string StartFullScreen;

    // [Buttons]; Btn[0] is the file's Btn1.
    std::array<ButtonSlot, kButtonSlots> Btn;
    WindowButton MaxBtn;
    WindowButton MinBtn;
    WindowButton ExitBtn;
    std::string FlatButtons;
    std::string Style; // "N", "METAL", "HARDBUMP", "SOFTBUMP" or "NOISE"
    std::string VisibleFSButton;
    std::string WelcomeOK;
    std::string WelcomeCancel;
    std::string BtnsXY;
    std::string BtnsYInterval;
    std::string ExitBtnInterval;

    // [Fonts]
    FontSetting BigNameFont;
    FontSetting SmallNameFont;
    FontSetting CommentsFont;
    FontSetting ProgsWindowsFont;
    FontSetting ClockDateFont;
    FontSetting ClockTimeFont;

    // [Colors]
    config::RgbTriple NameText;
    config::RgbTriple WindowBkg;
    config::RgbTriple ProgsWindowsText;
    config::RgbTriple ProgsWindowsBkg;
    config::RgbTriple Comment1Text;
    config::RgbTriple Comment1Bkg;
    config::RgbTriple Comment2Text;
    config::RgbTriple Comment2Bkg;
    config::RgbTriple ClockDate;
    config::RgbTriple ClockTime;
    config::RgbTriple ButtonsText;

    // [Messages]
    std::string ExitMsg;
    std::string WelcomeWindow;
    std::string WelcomeHeader;
    std::string WelcomeFunc;
    std::array<std::string, kMessages> Msg; // Msg[d] is the file's Msg<d>

    // [Music]; BkgMus[0] is the file's BkgMus1.
    std::string StartMus;
    std::array<MusicTrack, kMusicSlots> BkgMus;

    // [Pictures]
    std::string StartPicFile; // "N" = no start picture
    int StartPicTime = 0; // seconds; the writer clips it to 0..99 and stores the clipped value back
    std::string Logotip;
    std::string ScreenShotTime;

    // The menu: at most 100 sections of at most 100 programs each.
    MenuTree tree;

    // Paths, UTF-8 (common/core/atomic_file.h), with the separators they were given.
    std::string ProgramFolder; // the tool's own folder, with a trailing separator
    std::string CurrentFile; // the file being edited; shown in the window title
    std::string ProjectPath; // root folder of the disc, with a trailing separator; not stored in the file
    DocumentFile documentFile = DocumentFile::Unnamed;
    FileStamp diskStamp; // CurrentFile as last read or written here
    // The opened file's bytes as a whole (IniReader::Form): a UTF-8 byte order mark it began with is written again.
    TextForm fileForm;
    // True while the texts of a file read as Windows-1251 are held in UTF-8, as the editor shows them
    // (file_encoding::HoldTextsAsShown); Save turns them back (file_encoding::MakeOneEncoding).
    bool textsHeldAsUtf8 = false;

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

// How the model holds the value of one key of a global section. Each alternative names the member (or the slot of
// an array member) the key's value lives in; a StartPicture key lives in StartPicFile and StartPicTime, and
// AmountOfSections in the tree.
struct ButtonAt
{
    int slot;
}; // Btn[slot]
struct TrackAt
{
    int slot;
}; // BkgMus[slot]
struct MessageAt
{
    int number;
}; // Msg[number]
struct StartPictureIn
{
};
struct SectionCountIn
{
};
using KeyMember
    = std::variant<std::string ProjectModel::*, ButtonAt, WindowButton ProjectModel::*, FontSetting ProjectModel::*,
                   config::RgbTriple ProjectModel::*, MessageAt, TrackAt, StartPictureIn, SectionCountIn>;

struct ModelKey
{
    const config_keys::Key* key;
    KeyMember member;
};

// Every key of the global sections, in the order the file lists them. A key the model holds is bound here once.
std::span<const ModelKey> ModelKeys();

// Takes value, written as the editor writes it, into the model; the writer's counterpart (WrittenValue). The
// reader applies the file's lenient readings first (config_reader.h).
void HoldValue(ProjectModel& model, const ModelKey& bound, std::string_view value);

// The value the file gets for the key. Normalises what the file holds normalised (a font size to three digits,
// the start picture time to 0..99) in the model first, so the file and the model agree.
std::string WrittenValue(ProjectModel& model, const ModelKey& bound);

// Calls change on every text of the model that the file holds (the values of the keys, captions, faces, file
// names, messages, the menu), so that a window can put all of them into one encoding for the whole file.
void ForEachText(ProjectModel& model, const std::function<void(std::string&)>& change);

// The members of a colour and a font key (nullptr for a key that is not one).
config::RgbTriple* ColourOf(ProjectModel& model, const config_keys::Key& key);
const config::RgbTriple* ColourOf(const ProjectModel& model, const config_keys::Key& key);
FontSetting* FontOf(ProjectModel& model, const config_keys::Key& key);
