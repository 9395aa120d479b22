#pragma once

// The menu shell's model: everything it reads from its configuration file, filled once at start and only read
// afterwards.
//
// Text stays as the file's bytes (Windows-1251 or UTF-8); the window side decodes each value on its own. File
// and folder values are kept relative to the shell's folder, exactly as written (backslashes included): the
// window joins them behind its folder as Qt strings, so bytes of two encodings are never glued together.
//
// Limits: at most kMaxSections sections of at most kMaxPrograms programs. Sections and programs are stored
// sparsely (only as many as the file declares); Program() answers an entry outside them with an empty one.

#include "common/core/config_format.h"
#include "common/core/config_keys.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shell {

constexpr int kMaxSections = 100;
constexpr int kMaxPrograms = 100;
constexpr int kSlotCount = 8;
constexpr int kTrackCount = 15;
constexpr int kMessageCount = 10;

// A program as the lists and the action buttons use it. A separator holds the Separator text as its name, an
// empty folder, "N" as every target and empty comments.
struct ProgramEntry
{
    std::string name;
    std::string folder; // Dir_ value, relative to the shell's folder
    std::array<std::string, kSlotCount> targets;
    std::string comment1;
    std::string comment2;

    bool operator==(const ProgramEntry&) const = default;
};

struct Section
{
    std::string title; // as the sections list shows it (a separator already replaced)
    std::vector<ProgramEntry> programs;

    bool operator==(const Section&) const = default;
};

// One of the eight action buttons, defined once for the disc.
struct ButtonSlot
{
    bool visible = false; // the key is not "N"
    std::string caption;
    int iconNumber = 0; // as written
    int iconResource = 0; // after the icon table; 0 = no icon
    std::string action; // "S", "O", "T", "P", "N" (unused slot), another letter, or "" (no letter)

    bool operator==(const ButtonSlot&) const = default;
};

// The full-screen, windowed and exit buttons.
struct WindowButton
{
    bool visible = false; // only meaningful for the exit button
    std::string caption;
    int iconNumber = 0;
    int iconResource = 0;

    bool operator==(const WindowButton&) const = default;
};

struct Track
{
    std::string file; // relative to the shell's folder; empty for an unused slot
    int length = 0; // seconds

    bool operator==(const Track&) const = default;
};

struct StartPicture
{
    std::string file;
    int seconds = 0;

    bool operator==(const StartPicture&) const = default;
};

struct WelcomeSettings
{
    std::string file; // relative to the shell's folder; may be empty (then it names the folder itself)
    std::string header;
    std::string ok;
    std::string cancel;
    bool licence = false;

    bool operator==(const WelcomeSettings&) const = default;
};

// Fonts and colours in the order of the file (config_keys::kFontKeys and kColorKeys).
enum FontKey {
    kBigNameFont,
    kSmallNameFont,
    kProgsWindowsFont,
    kCommentsFont,
    kClockDateFont,
    kClockTimeFont,
    kFontCount
};
enum ColorKey {
    kNameText,
    kWindowBkg,
    kProgsWindowsText,
    kProgsWindowsBkg,
    kComment1Text,
    kComment1Bkg,
    kComment2Text,
    kComment2Bkg,
    kClockDate,
    kClockTime,
    kButtonsText,
    kColorCount
};

static_assert(kFontCount == config_keys::kFontKeys.size() && kColorCount == config_keys::kColorKeys.size());

struct ShellModel
{
    // Settings
    std::string windowHeader;
    std::string nameBig;
    std::string nameSmall;
    std::string separator;
    bool doubleComment = true;
    std::string fastExit; // "yes", "no" or ""
    int selSectionNum = 0;
    bool sectionsClamped = false; // AmountOfSections asked for more than kMaxSections

    // Window
    config::XYPair windowXY;
    config::XYPair welcomeXY;
    int commentHeight = 0;
    bool startFullScreen = false;

    // Buttons
    std::array<ButtonSlot, kSlotCount> buttonSlots;
    int visibleSlotCount = 0;
    WindowButton maxBtn;
    WindowButton minBtn;
    WindowButton exitBtn;
    config::XYPair btnsXY;
    int btnsYInterval = 0;
    int exitBtnInterval = 0;
    std::string style; // in capitals
    bool flat = true;
    bool fsButtonVisible = false;

    std::array<config::FontSpec, kFontCount> fonts;
    std::array<config::RgbTriple, kColorCount> colors;

    // Messages
    std::string exitMessage;
    std::string exitTitle;
    std::array<std::string, kMessageCount> messages;
    std::optional<WelcomeSettings> welcome;

    // Music (file values relative to the shell's folder)
    std::string startMusic; // the value as written; "N" means none
    std::array<Track, kTrackCount> tracks;
    bool backgroundOff = false;

    // Pictures
    std::optional<StartPicture> startPicture;
    std::optional<std::string> logo;
    int screenShotTime = 10;

    // The menu; at most kMaxSections entries.
    std::vector<Section> sections;

    int SectionCount() const { return static_cast<int>(sections.size()); }
    // Programs of section number (1-based); 0 outside the table.
    int ProgramCount(int sectionNumber) const;
    // Entry (sectionNumber, programNumber), both 1-based; nullptr outside what the file declared.
    const ProgramEntry* Program(int sectionNumber, int programNumber) const;

    bool operator==(const ShellModel&) const = default;
};

// Calls change on every text of the model that comes from the file (titles, captions, faces, messages, file names,
// the menu), so that a window can put all of them into one encoding: a file is decoded by one rule for all its
// texts (common/core/text_form.h), not value by value.
void ForEachText(ShellModel& model, const std::function<void(std::string&)>& change);

// How the shell holds one key of a global section: read stores the value (the key's shell default already put in
// for an empty one) into the model.
struct ShellKey
{
    const config_keys::Key* key;
    void (*read)(ShellModel& model, std::string_view value, const config_keys::Key& key);
};

// Every global key the shell reads, in the order it reads them. The entry of AmountOfSections has no read: the
// loader reads the menu sections there.
std::span<const ShellKey> ShellKeys();

} // namespace shell
