#pragma once

#include "platform/win32/win32_services.h"

#include <string>

namespace win32 {

// The system shell through ShellExecuteExW: a program or document opens with its default action (an installer that
// asks for administrator rights gets the system's elevation prompt), Explorer and Notepad start by name with the
// path as their one quoted parameter. Results other than the hand-over are not examined; a missing file gets the
// system's own message.
//
// OpenUrl tries the system's handler first; when that fails it takes the command of the ".htm" class from the
// registry (the web browser), cuts it at its "%1" placeholder, appends the target and starts that. A command longer
// than 520 characters is not tried.
class Win32SystemShell : public SystemShell
{
public:
    bool OpenWithDefaultAction(const std::string& path, const std::string& workingFolder) override;
    bool BrowseFolder(const std::string& folder) override;
    bool EditText(const std::string& file) override;
    int OpenUrl(const std::string& target) override;

    // The one parameter of a started program: quoted, with trailing backslashes doubled so that the closing quote
    // stays a quote ("C:\soft\" becomes "\"C:\soft\\\""). A drive root such as "D:\" stays unquoted, as some
    // programs do not take a quoted root.
    static std::wstring QuotedParameter(const std::wstring& path);
    // The path a relative target names inside workingFolder; an absolute target ("C:\x", "\\server\x", "\x") as it
    // is. Plain concatenation, as the configuration's folders end with a backslash.
    static std::wstring TargetInFolder(const std::wstring& target, const std::wstring& workingFolder);
    // The browser command for target from the registered command line of web pages: cut at the first "\"%1\"",
    // else at the first "%1", then a blank and the target. Empty when the result would exceed 520 characters.
    static std::wstring BrowserCommandLine(const std::wstring& registered, const std::wstring& target);
};

} // namespace win32
