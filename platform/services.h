#pragma once

// The system services of the configurator's windows and of the widgets both programs share (the About box and its
// links), as small interfaces. The shell's own windows take the shell's services (platform/core/services.h).
//
// main() builds one Services with the real implementations and hands it to every window; tests hand in
// recording fakes (tests/support/). Paths arrive as the programs build them (the native ShellFolder joined with
// configuration values that keep their backslashes); implementations turn them into native, case-resolved
// paths through platform/paths.h at the last moment.

#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace platform {

// Starting and opening things. Every call takes arguments as a list: nothing ever passes through a shell, so a
// path with blanks, quotes, semicolons or "$(...)" reaches the started program as one unchanged argument.
// Each returns true when the start was handed to the system (OpenUrl reports through its callback).
class SystemShell
{
public:
    virtual ~SystemShell() = default;
    // Opens path with its default action (runs a program, opens a document) with workingFolder as the working
    // directory; a relative path is taken from there.
    virtual bool OpenWithDefaultAction(const QString& path, const QString& workingFolder) = 0;
    // Shows folder in the desktop's file browser.
    virtual bool BrowseFolder(const QString& folder) = 0;
    // Opens file in the desktop's text editor, whatever its type.
    virtual bool EditText(const QString& file) = 0;
    // Opens a web or mail address with the desktop's handler and tells done whether a handler took it: true once
    // the desktop's opener reports success (or is still at work with the handler it started), false when there
    // is no opener, it found no handler or the handler failed. done runs once, on the GUI thread, from inside the
    // call or later, and never after context is destroyed.
    virtual void OpenUrl(const QString& url, QObject* context, std::function<void(bool opened)> done) = 0;
    // Starts program with arguments; an empty workingFolder keeps the current one.
    virtual bool StartProcess(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
};

// The media control's string commands ("open \"path\" alias name", "play name", "close name",
// "set name time format ms", "status name length"). code 0 is success; reply holds what a status asks for.
struct MediaReply
{
    int code = 0;
    QString reply;
};

class MediaControl
{
public:
    virtual ~MediaControl() = default;
    virtual MediaReply SendString(const QString& command) = 0;
};

// Message boxes and the standard pickers. Tests script the answers and record every prompt.
class Prompts
{
public:
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;
    virtual Answer Message(QWidget* parent, const QString& text, const QString& caption, Buttons buttons, Icon icon)
        = 0;
    // A question with buttons of the caller's own texts ("&" marks a mnemonic); the index of the button pressed.
    // The last choice is the default button and also the answer when the box is closed with Esc or its frame.
    virtual int Choose(QWidget* parent, const QString& text, const QString& caption, const QStringList& choices,
                       Icon icon)
        = 0;
    // filter in Qt's form ("Inf files (*.ini)"); an empty result is a cancel.
    virtual QString OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) = 0;
    // As OpenFile, but a name that does not exist yet may be typed and is returned as well.
    virtual QString OpenFileAnyName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter)
        = 0;
    // Asks before an existing file is overwritten; defaultSuffix is added to a name without one.
    virtual QString SaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                             const QString& defaultSuffix)
        = 0;
    virtual QString PickFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
    virtual std::optional<QColor> PickColor(QWidget* parent, const QColor& initial) = 0;
};

// What the programs read of the machine they run on.
class Environment
{
public:
    virtual ~Environment() = default;
    // Size of the primary screen in pixels.
    virtual QSize ScreenSize() const = 0;
    virtual QDateTime Now() const = 0;
};

struct Services
{
    SystemShell& shell;
    MediaControl& media;
    Prompts& prompts;
    Environment& environment;
};

} // namespace platform
