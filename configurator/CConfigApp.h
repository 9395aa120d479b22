#pragma once

#include "platform/services.h"

// The configurator's application object: makes the editor window, runs it and ends when it is done (Exit, the
// close box, New), not before: the About box closing while the window is hidden does not end the program.
// The window starts in Russian; the interface language is never stored.
//
// Command line: menuforge [FILE]. FILE (the first argument that is no option, or the one after "--") is opened as
// Open opens it; one that cannot be read leaves the new document, with a message.
class CConfigApp
{
public:
    explicit CConfigApp(platform::Services services);

    // Runs the editor window; returns the program's exit code.
    int Run();

    // The file named on a command line (the program's name first), or an empty string.
    static QString FileArgument(const QStringList& arguments);

private:
    platform::Services m_services;
};
