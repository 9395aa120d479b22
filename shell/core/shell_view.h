#pragma once

// What the shell's session asks of a window. Each toolkit's CShellDlg implements it and nothing more: the order of
// the start-up, the welcome step, the exit flow, the slot actions, the mode switch and the Tab order live in
// ShellSession (shell/core/shell_session.h). Controls are named by their numbers (shell/core/layout_pass.h);
// texts are UTF-8.

#include "common/core/config_format.h"
#include "platform/core/services.h"
#include "shell/core/clock_text.h"
#include "shell/core/layout_pass.h"
#include "shell/core/shell_model.h"
#include "shell/core/texture_generator.h"

#include <optional>
#include <string>
#include <vector>

namespace shell {

// Control numbers of the main window beside the button numbers of layout_pass.h.
inline constexpr int kSectionsListId = 1000;
inline constexpr int kProgramsListId = 1001;
inline constexpr int kComment1Id = 1010;
inline constexpr int kComment2Id = 1011;
inline constexpr int kBigTitleId = 1012;
inline constexpr int kSmallTitleId = 1013;
inline constexpr int kClockDateId = 1029;
inline constexpr int kClockTimeId = 1027;
inline constexpr int kFullScreenButtonId = 1023;
inline constexpr int kExitButtonId = 1006;

// What a screen reader hears of a button whose caption cannot be spoken, and the shell's other phrases; the
// window words them in its language (EnglishPhrase is the shell's own English).
enum class Phrase {
    Run, // an "S" slot
    OpenFolder, // "O"
    ShowText, // "T"
    ShowPicture, // "P"
    NumberedButton, // a slot of another letter: "Button <argument>"
    FullScreen, // the full-screen button while windowed
    Window, // the full-screen button while in full screen
    Exit, // the exit button
    MissingFolder, // the message of an "O" slot whose folder is not there: "The folder \"<argument>\" does not exist."
};

std::string EnglishPhrase(Phrase phrase, const std::string& argument = {});
// The spoken name of slot (0-based) by its action letter.
Phrase SlotPhrase(const std::string& action);

// What the welcome window shows and how it is made.
struct WelcomeRequest
{
    std::string text; // the file's text, UTF-8, with the line breaks ReadWelcomeText gave
    std::string header;
    int width = 0; // outer size, already made usable (UsableWelcomeSize)
    int height = 0;
    std::string okCaption;
    std::string cancelCaption;
    std::string style; // the Style word in capitals
    config::RgbTriple buttonsText;
    bool licence = false;
};

class ShellView
{
public:
    virtual ~ShellView() = default;

    // Text of the configuration file (bytes as written) as UTF-8, by the toolkit's converter.
    virtual std::string DecodeText(const std::string& fileText) const = 0;
    // The window as owner of message boxes.
    virtual services::OwnerHandle Owner() const = 0;
    // The window's word for phrase.
    virtual std::string Word(Phrase phrase, const std::string& argument) const = 0;

    // After the file was found: the window's icon and menu.
    virtual void PrepareWindow() = 0;
    virtual void RunStartPicture(const std::string& picturePath, int seconds, const std::string& tunePath) = 0;
    // The welcome file's text (first 65536 bytes up to a zero byte, decoded to UTF-8, line breaks as the window
    // shows them), or nullopt when it cannot be read (missing, no regular file, a read error).
    virtual std::optional<std::string> ReadWelcomeText(const std::string& path) = 0;
    // True when the welcome window was closed with its accept button.
    virtual bool RunWelcome(const WelcomeRequest& request) = 0;
    // The picture window of a "P" slot.
    virtual void ShowPicture(const std::string& picturePath, int seconds) = 0;
    // Loads the logo picture; true when it can be drawn.
    virtual bool LoadLogo(const std::string& path) = 0;

    // title as the caption; accessibleName is what readers hear when the title is blank (else empty).
    virtual void SetTitle(const std::string& title, const std::string& accessibleName) = 0;
    virtual void ShowControl(int id, bool shown) = 0;
    virtual void EnableControl(int id, bool enabled) = 0;
    // The rows of list 1000 or 1001 (UTF-8); a row equal to the separator text reads "Separator".
    virtual void FillList(int id, const std::vector<std::string>& rows, const std::string& separator) = 0;
    // Highlights row of the sections list without running its handler.
    virtual void HighlightRow(int id, int row) = 0;
    virtual void ShowComments(const std::string& comment1, const std::string& comment2) = 0;
    // Caption and colour and flat look of all ten buttons.
    virtual void SetButtonLook(const config::RgbTriple& captionColor, bool flat) = 0;
    // caption (UTF-8) of button id, spoken as spokenName when the caption cannot be spoken.
    virtual void SetButtonCaption(int id, const std::string& caption, const std::string& spokenName) = 0;
    virtual void SetButtonIcon(int id, int iconResource) = 0;
    // Titles, fonts and colours of the model.
    virtual void ApplyLook(const ShellModel& model) = 0;
    virtual void SetClock(const ClockTexts& texts) = 0;
    virtual void StartClock() = 0;

    // The window's outer rectangle, then each control in client coordinates.
    virtual void PlaceWindow(const LayoutRect& outer) = 0;
    virtual void PlaceControls(const std::map<int, LayoutRect>& controls) = 0;
    // Textures of the ten buttons in kTexturedButtonOrder (one random stream), for their placed sizes.
    virtual void TextureButtons(const TextureParams& style) = 0;
    // The logo's place follows referenceWidth (the screen's in full screen, WindowXY's when windowed).
    virtual void PlaceLogo(int referenceWidth, bool shown) = 0;
    // Tab order by control numbers.
    virtual void SetTabOrder(const std::vector<int>& ids) = 0;
    virtual void Repaint() = 0;

    // Ends the window: accepted true for the exit button, false for a start-up that stops.
    virtual void EndWindow(bool accepted) = 0;
};

} // namespace shell
