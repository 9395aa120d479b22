#pragma once

#include "platform/services.h"

#include <QPalette>

// The shell's application object: sets the program-wide look, runs the main window for the running
// executable's location and returns the process exit code.
class CShellApp
{
public:
    explicit CShellApp(const platform::Services& services)
        : m_services(services)
    {
    }

    // Needs a QApplication. Returns when the main window has ended: 0, or 1 when the configuration could not
    // be used.
    int Run();

    // The program-wide look: light grey windows with black text, for every window that does not colour itself,
    // and free stand-ins for the Windows faces that configurations name.
    static void SetProgramPalette();
    // That palette alone, for a shell window drawn inside another program (the editor's preview).
    static QPalette ProgramPalette();

private:
    platform::Services m_services;
};
