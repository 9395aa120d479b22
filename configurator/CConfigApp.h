#pragma once

#include "platform/services.h"

// The configurator's application object: makes the editor window, runs it modally and ends when it closes.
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
