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
    return info.isFile() && info.isExecutable();
#endif
}

bool OpenLocal(const QString& nativePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(nativePath));
}

// Editors that need a terminal of their own.
bool IsTerminalEditor(const QString& program)
{
    static const QStringList kTerminal = { "vi",  "vim", "nvim",   "nano", "pico", "emacs", "ed",    "ex", "micro",
                                           "joe", "ne",  "mcedit", "jed",  "kak",  "hx",    "helix", "mg", "vis" };
    return kTerminal.contains(QFileInfo(program).fileName());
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
    QStringList command = QtSystemShell::CommandFromDesktopEntry(QString::fromUtf8(desktop.read(1 << 20)));
    if (command.isEmpty() || QStandardPaths::findExecutable(command.front()).isEmpty())
        return {};
    return command;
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
        const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        if (!terminal.isEmpty())
            return QStringList{ terminal, QStringLiteral("-e") } + command;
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

QStringList QtSystemShell::CommandFromDesktopEntry(const QString& desktopEntryText)
{
    bool inEntry = false;
    for (const QString& rawLine : desktopEntryText.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || !line.startsWith(QLatin1String("Exec=")))
            continue;
        QStringList command;
        for (const QString& word : QProcess::splitCommand(line.mid(5))) {
            // Field codes stand for the files and other details the launcher fills in.
            if (word.size() == 2 && word.front() == QLatin1Char('%'))
                continue;
            QString kept = word;
            kept.replace(QLatin1String("%%"), QLatin1String("%"));
            command << kept;
        }
        return command;
    }
    return {};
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
    return OpenLocal(target);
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
