#pragma once

#include "platform/services.h"

// The configurator's application object: makes the editor window, runs it and ends when it is done (Exit, the
// close box, New), not before: the About box closing while the window is hidden does not end the program.
// The window starts in Russian; the interface language is never stored.
class CConfigApp
{
public:
    explicit CConfigApp(platform::Services services);

    // Runs the editor window; returns the program's exit code.
    int Run();

private:
    platform::Services m_services;
};
