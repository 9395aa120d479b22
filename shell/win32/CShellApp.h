#pragma once

#include "platform/win32/win32_services.h"

// The Windows shell's application: sets up what every window needs (the common controls), runs the main window
// modally and ends with it.
class CShellApp
{
public:
    explicit CShellApp(const win32::Services& services)
        : m_services(services)
    {
    }

    // The exit code: 0 after a normal end or a declined welcome window, 1 when the configuration was unusable.
    int Run();

private:
    win32::Services m_services;
};
