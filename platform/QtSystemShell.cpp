#include "platform/QtSystemShell.h"

#include "platform/paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

namespace platform {

namespace {

// A path as the programs build it (native folder + stored value) as the file system wants it.
QString Native(const QString& path, const QString& base = QString())
{
    const QString native = paths::ToNative(path);
    if (QDir::isAbsolutePath(native) || base.isEmpty())
        return paths::Resolve(QString(), native);
    return paths::Resolve(Native(base), native);
}

bool IsProgram(const QFileInfo& info)
{
#ifdef Q_OS_WIN
    return info.isFile() && info.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
#else
    // The execute bit alone says little: every file of a disc burnt with Joliet names only, or copied from a FAT
    // or NTFS medium, has it. A program is a file the system can execute: a binary or a script naming its
    // interpreter.
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return QtSystemShell::LooksExecutable(file.read(4));
#endif
}

// Hands a document or folder to the desktop's opener. Off Windows and macOS the opener is xdg-open, started in
// workingFolder so that what it starts works from there; without it Qt's own route, which cannot set a folder.
bool OpenLocal(const QString& nativePath, const QString& workingFolder = QString())
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return QProcess::startDetached(opener, { nativePath }, workingFolder);
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(nativePath));
}

// Editors that need a terminal of their own.
bool IsTerminalEditor(const QString& program)
{
    static const QStringList kTerminal = { "vi",  "vim", "nvim",   "nano", "pico", "emacs", "ed",    "ex", "micro",
                                           "joe", "ne",  "mcedit", "jed",  "kak",  "hx",    "helix", "mg", "vis" };
    return kTerminal.contains(QFileInfo(program).fileName());
}

// A terminal emulator as program and the arguments that come before the command it is to run; empty when the
// machine has none.
QStringList TerminalCommand()
{
    static const std::pair<const char*, const char*> kTerminals[] = {
        { "x-terminal-emulator", "-e" },
        { "xdg-terminal-exec", nullptr },
        { "gnome-terminal", "--" },
        { "konsole", "-e" },
        { "xfce4-terminal", "-x" },
        { "mate-terminal", "-x" },
        { "lxterminal", "-e" },
        { "alacritty", "-e" },
        { "kitty", nullptr },
        { "foot", nullptr },
        { "xterm", "-e" },
    };
    for (const auto& [name, option] : kTerminals) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (found.isEmpty())
            continue;
        QStringList command{ found };
        if (option)
            command << QLatin1String(option);
        return command;
    }
    return {};
}

QStringList FromXdgMime()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain") });
    if (!query.waitForFinished(3000) || query.exitCode() != 0)
        return {};
    const QString entry = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    if (entry.isEmpty())
        return {};
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QFile desktop(file);
    if (file.isEmpty() || !desktop.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(desktop.read(1 << 20));
    const QStringList command = QtSystemShell::CommandFromDesktopEntry(text);
    if (command.isEmpty() || QStandardPaths::findExecutable(command.front()).isEmpty())
        return {};
    return QtSystemShell::EditorFromDesktopEntry(text, TerminalCommand());
}

QStringList FromEnvironment()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "VISUAL", "EDITOR" }) {
        QStringList command = QProcess::splitCommand(environment.value(QLatin1String(name)));
        if (command.isEmpty() || QStandardPaths::findExecutable(command.front()).isEmpty())
            continue;
        if (!IsTerminalEditor(command.front()))
            return command;
        const QStringList terminal = TerminalCommand();
        if (!terminal.isEmpty())
            return terminal + command;
    }
    return {};
}

QStringList FromCommonEditors()
{
    static const char* const kEditors[]
        = { "gnome-text-editor", "gedit",   "kate",  "kwrite", "mousepad", "pluma", "xed",
            "featherpad",        "leafpad", "geany", "xedit" };
    for (const char* editor : kEditors) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(editor));
        if (!found.isEmpty())
            return { found };
    }
    return {};
}

} // namespace

bool QtSystemShell::LooksExecutable(const QByteArray& head)
{
    return head.startsWith("\177ELF") || head.startsWith("#!");
}

namespace {

// The value of key in the [Desktop Entry] group of a .desktop file, or a null string.
QString DesktopEntryValue(const QString& desktopEntryText, QLatin1String key)
{
    bool inEntry = false;
    for (const QString& rawLine : desktopEntryText.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0 && QStringView(line).left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

} // namespace

QStringList QtSystemShell::CommandFromDesktopEntry(const QString& desktopEntryText)
{
    const QString exec = DesktopEntryValue(desktopEntryText, QLatin1String("Exec"));
    QStringList command;
    for (const QString& word : QProcess::splitCommand(exec)) {
        // Field codes stand for the files and other details the launcher fills in.
        if (word.size() == 2 && word.front() == QLatin1Char('%'))
            continue;
        QString kept = word;
        kept.replace(QLatin1String("%%"), QLatin1String("%"));
        command << kept;
    }
    return command;
}

QStringList QtSystemShell::EditorFromDesktopEntry(const QString& desktopEntryText, const QStringList& terminal)
{
    const QStringList command = CommandFromDesktopEntry(desktopEntryText);
    if (command.isEmpty())
        return {};
    if (DesktopEntryValue(desktopEntryText, QLatin1String("Terminal")) != QLatin1String("true"))
        return command;
    // A program for a terminal started without one shows nothing at all.
    return terminal.isEmpty() ? QStringList() : terminal + command;
}

QStringList QtSystemShell::TextEditorCommand()
{
    static const QStringList command = [] {
#if defined(Q_OS_WIN)
        return QStringList{ QStringLiteral("notepad.exe") };
#elif defined(Q_OS_MACOS)
        return QStringList{ QStringLiteral("open"), QStringLiteral("-e") };
#else
        QStringList found = FromXdgMime();
        if (found.isEmpty())
            found = FromEnvironment();
        if (found.isEmpty())
            found = FromCommonEditors();
        return found;
#endif
    }();
    return command;
}

bool QtSystemShell::OpenWithDefaultAction(const QString& path, const QString& workingFolder)
{
    const QString folder = workingFolder.isEmpty() ? QDir::currentPath() : Native(workingFolder);
    const QString target = Native(path, folder);
    const QFileInfo info(target);
    if (!info.exists())
        return false;
    if (IsProgram(info))
        return QProcess::startDetached(target, {}, folder);
    return OpenLocal(target, folder);
}

bool QtSystemShell::BrowseFolder(const QString& folder)
{
    const QString native = Native(folder);
    if (!QFileInfo(native).isDir())
        return false;
    return OpenLocal(native);
}

bool QtSystemShell::EditText(const QString& file)
{
    const QString native = Native(file);
    const QStringList editor = TextEditorCommand();
    if (editor.isEmpty())
        return OpenLocal(native);
    return QProcess::startDetached(editor.front(), editor.mid(1) + QStringList{ native });
}

void QtSystemShell::OpenUrl(const QString& url, QObject* context, std::function<void(bool opened)> done)
{
    // Answers once, and only while the asker is there.
    struct Answer
    {
        QPointer<QObject> context;
        std::function<void(bool)> done;
        bool given = false;
        void Give(bool opened)
        {
            if (given)
                return;
            given = true;
            if (context)
                done(opened);
        }
    };
    const auto answer = std::make_shared<Answer>(Answer{ context, std::move(done) });
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        answer->Give(false);
        return;
    }
    // Not a child of the asker: the opener may outlive it. It deletes itself once it has ended.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({ url });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, answer](int code, QProcess::ExitStatus status) {
        answer->Give(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        answer->Give(false);
        process->deleteLater();
    });
    QTimer::singleShot(kHandlerStartedMs, process, [answer] { answer->Give(true); });
    process->start();
#else
    answer->Give(QDesktopServices::openUrl(QUrl(url)));
#endif
}

bool QtSystemShell::StartProcess(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // A bare name is looked up on the search path by the system, not in the current folder.
    const bool bare = !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
    return QProcess::startDetached(bare ? program : Native(program), arguments,
                                   workingFolder.isEmpty() ? QString() : Native(workingFolder));
}

} // namespace platform
