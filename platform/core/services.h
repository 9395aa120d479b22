#pragma once

// The system services the menu shell uses, in the cores' vocabulary: UTF-8 paths and texts, an opaque handle for
// the window that owns a box, std::tm for the clock and plain sizes for the screen. The Qt layer (platform/) and
// the Win32 layer (platform/win32/) implement them; tests hand in recording fakes (tests/support/core/).
//
// Paths arrive as the shell builds them: its folder joined with configuration values that keep their backslashes.
// Implementations turn them into native (on Linux case-resolved) paths at the last moment.

#include <ctime>
#include <string>

namespace services {

// The window that owns a message box, as the toolkit knows it (a QWidget*, an HWND); null for none.
using OwnerHandle = void*;

// Starting and opening things. Every call takes the path as one value: nothing passes through a command
// interpreter, so blanks, quotes and semicolons reach the system unchanged. Each returns true when the start was
// handed to the system.
class SystemShell
{
public:
    virtual ~SystemShell() = default;
    // Opens path with its default action (runs a program, opens a document) with workingFolder as the working
    // folder; a relative path is taken from there.
    virtual bool OpenWithDefaultAction(const std::string& path, const std::string& workingFolder) = 0;
    // Shows folder in the system's file browser.
    virtual bool BrowseFolder(const std::string& folder) = 0;
    // Opens file in the system's text editor, whatever its type.
    virtual bool EditText(const std::string& file) = 0;
};

// The media control's string commands, exactly as mciSendString takes them ("open \"path\" alias name",
// "play name", "close name", "set name time format ms", "status name length"). code 0 is success; reply holds
// what a status asks for.
struct MediaReply
{
    int code = 0;
    std::string reply;
};

class MediaControl
{
public:
    virtual ~MediaControl() = default;
    virtual MediaReply SendString(const std::string& command) = 0;
};

// Message boxes. Tests script the answers and record every box.
class Prompts
{
public:
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;
    // owner owns the box (may be null); the box is modal for it.
    virtual Answer Message(OwnerHandle owner, const std::string& text, const std::string& caption, Buttons buttons,
                           Icon icon)
        = 0;
};

// Screen sizes in pixels.
struct ScreenSize
{
    int width = 0;
    int height = 0;
};

// What the shell reads of the machine it runs on.
class Environment
{
public:
    virtual ~Environment() = default;
    // Size of the primary screen in pixels.
    virtual ScreenSize Screen() const = 0;
    // The local time, broken down.
    virtual std::tm Now() const = 0;
};

// What the shell asks of the file system beyond opening files.
class Files
{
public:
    virtual ~Files() = default;
    // True when path (backslashes allowed, a final separator too) names an existing folder.
    virtual bool IsFolder(const std::string& path) const = 0;
    // path as the user's system writes it, for a message: native separators, case-resolved where the file system
    // has it, without a final separator (a drive's root keeps its own).
    virtual std::string ShownPath(const std::string& path) const = 0;
};

// The services of the shell's session, made once in main() (or by a test) and handed to the session.
struct ShellServices
{
    SystemShell& shell;
    MediaControl& media;
    Prompts& prompts;
    Environment& environment;
    Files& files;
};

} // namespace services
