#pragma once

#include "platform/services.h"

#include <QStringList>

namespace platform {

// SystemShell on Qt: processes are started with QProcess::startDetached and an argument list, documents and
// folders are handed to the desktop through QDesktopServices. Paths are resolved case-insensitively first
// (platform/paths.h).
//
// OpenWithDefaultAction starts an executable file itself, with the working folder set; anything else goes to
// the desktop's handler for its type. EditText uses TextEditorCommand().
class QtSystemShell : public SystemShell
{
public:
    bool OpenWithDefaultAction(const QString& path, const QString& workingFolder) override;
    bool BrowseFolder(const QString& folder) override;
    bool EditText(const QString& file) override;
    bool OpenUrl(const QString& url) override;
    bool StartProcess(const QString& program, const QStringList& arguments, const QString& workingFolder) override;

    // The desktop's text editor as program and leading arguments (the file goes last), chosen once per process:
    // on Windows "notepad.exe"; on macOS "open -e" (TextEdit); elsewhere the desktop's default application for
    // text/plain (xdg-mime), then $VISUAL or $EDITOR when it names a graphical editor (a terminal editor is run in
    // x-terminal-emulator when there is one), then the first common graphical editor found on the search path.
    // Empty when none is found; EditText then hands the file to the desktop's handler for its type.
    static QStringList TextEditorCommand();

    // Exposed for tests: the command of a .desktop file's Exec line, without its field codes (%f, %U, ...),
    // split without a shell. Empty when the line is missing or names no program.
    static QStringList CommandFromDesktopEntry(const QString& desktopEntryText);
};

} // namespace platform
