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
//
// OpenUrl on Linux and the BSDs runs xdg-open and takes its exit status as the answer, without waiting for it on
// the GUI thread: 0 is opened; 3 (no handler), any other status or an opener that cannot start is not. Without a
// desktop environment xdg-open runs the handler itself and lasts as long as the browser does, so an opener still
// at work after kHandlerStartedMs has found its handler and counts as opened. Elsewhere the desktop services of
// the system answer at once.
class QtSystemShell : public SystemShell
{
public:
    static constexpr int kHandlerStartedMs = 3000;

    bool OpenWithDefaultAction(const QString& path, const QString& workingFolder) override;
    bool BrowseFolder(const QString& folder) override;
    bool EditText(const QString& file) override;
    void OpenUrl(const QString& url, QObject* context, std::function<void(bool opened)> done) override;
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
