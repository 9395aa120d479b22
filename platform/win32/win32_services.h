#pragma once

// The system services of the Windows shell: the shell's one set (platform/core/services.h), implemented on Win32,
// and the one call only the About box needs.
//
// main() builds one Services with the real implementations (Win32SystemShell, MciMediaControl, Win32Prompts,
// Win32Environment, Win32Files) and hands it to every window; tests hand in recording fakes (tests/support/core/).
// Every string is UTF-8; the implementations convert to UTF-16 where they call the system. Paths arrive as the shell
// builds them: the shell's folder joined with configuration values that keep their backslashes, which are native
// here. An owner handle is the HWND of the owning window.

#include "platform/core/services.h"

#include <ctime>
#include <string>

using HWND = struct HWND__*;

namespace win32 {

using services::Environment;
using services::Files;
using services::MediaControl;
using services::MediaReply;
using services::Prompts;
using services::ScreenSize;

// The shell's system shell, and opening an address for the About box's links.
class SystemShell : public services::SystemShell
{
public:
    // Opens a web or mail address (or any name the system can open) with its handler, falling back to the web
    // browser registered for ".htm". Returns the system's result code: above 32 on success, otherwise the error
    // (2 file not found, 31 no association, ...).
    virtual int OpenUrl(const std::string& target) = 0;
};

struct Services
{
    SystemShell& shell;
    MediaControl& media;
    Prompts& prompts;
    Environment& environment;
    Files& files;

    // The services of the shell's session.
    services::ShellServices Session() const { return { shell, media, prompts, environment, files }; }
};

} // namespace win32
