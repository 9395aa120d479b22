#pragma once

#include "platform/services.h"

#include <QStringList>

namespace platform {

// SystemShell on Qt: processes are started with QProcess::startDetached and an argument list, documents and
// folders are handed to the desktop through QDesktopServices. Paths are resolved case-insensitively first
// (platform/paths.h).
//
// OpenWithDefaultAction starts a program itself (off Windows: an executable file that is a binary or a script
// with its interpreter line, not merely a file with the execute bit), with the working folder set; anything else
// goes to the desktop's handler for its type, started in that folder too. EditText uses TextEditorCommand().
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
    // text/plain (xdg-mime; one marked Terminal=true runs in a terminal emulator, and is passed over when there is
    // none), then $VISUAL or $EDITOR when it names a graphical editor (a terminal editor runs in a terminal
    // emulator when there is one), then the first common graphical editor found on the search path.
    // Empty when none is found; EditText then hands the file to the desktop's handler for its type.
    static QStringList TextEditorCommand();

    // True when a file starting with these bytes is something the system executes (an ELF binary, a "#!" script).
    static bool LooksExecutable(const QByteArray& head);

    // Exposed for tests: the command of a .desktop file's Exec line, without its field codes (%f, %U, ...),
    // split without a shell. Empty when the line is missing or names no program.
    static QStringList CommandFromDesktopEntry(const QString& desktopEntryText);
    // The command that opens a file with the application of a .desktop file: its Exec command, behind terminal
    // (a terminal emulator and the arguments before the command it runs) when the entry says Terminal=true.
    // Empty when there is no command, or when the entry needs a terminal and terminal is empty.
    static QStringList EditorFromDesktopEntry(const QString& desktopEntryText, const QStringList& terminal);
};

} // namespace platform
