#pragma once

// The system services of the Windows shell, as small interfaces: the Win32 counterpart of platform/services.h.
//
// main() builds one Services with the real implementations (Win32SystemShell, MciMediaControl, Win32Prompts,
// Win32Environment) and hands it to every window; tests hand in recording fakes (tests/win32/). Every string is
// UTF-8; the implementations convert to UTF-16 where they call the system. Paths arrive as the shell builds them:
// the shell's folder joined with configuration values that keep their backslashes, which are native here.

#include <ctime>
#include <string>

using HWND = struct HWND__*;

namespace win32 {

// Starting and opening things through the system shell. Every call takes the path as one value: nothing is split
// or passed through a command interpreter, so blanks, quotes and semicolons reach the system unchanged. Each returns
// true when the start was handed to the system; the system shows its own message when the file is missing.
class SystemShell
{
public:
    virtual ~SystemShell() = default;
    // Opens path with its default action (runs a program, opens a document) with workingFolder as the working
    // folder; a relative path is taken from there.
    virtual bool OpenWithDefaultAction(const std::string& path, const std::string& workingFolder) = 0;
    // Shows folder in Explorer.
    virtual bool BrowseFolder(const std::string& folder) = 0;
    // Opens file in Notepad, whatever its type.
    virtual bool EditText(const std::string& file) = 0;
    // Opens a web or mail address (or any name the system can open) with its handler, falling back to the web
    // browser registered for ".htm". Returns the system's result code: above 32 on success, otherwise the error
    // (2 file not found, 31 no association, ...).
    virtual int OpenUrl(const std::string& target) = 0;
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

// Message boxes. Tests script the answers and record every prompt.
class Prompts
{
public:
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;
    // parent owns the box (may be null); the box is modal for it.
    virtual Answer Message(HWND parent, const std::string& text, const std::string& caption, Buttons buttons, Icon icon)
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

struct Services
{
    SystemShell& shell;
    MediaControl& media;
    Prompts& prompts;
    Environment& environment;
};

} // namespace win32
