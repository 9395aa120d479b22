#pragma once

// Helpers shared by the publishing tests: a copy of the demo disc under a hostile name, the programs that inspect
// what publishing made (ldd, isoinfo, xorriso), and the mapped files of a running shell.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace publish_fixture {

// Quotes, a semicolon, a command substitution and blanks: nothing of it may reach a shell.
inline QString HostileName()
{
    return QStringLiteral("Disc \"one\"; $(touch pwned) it's");
}

inline bool CopyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(source, target))
            return false;
    }
    return true;
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool WriteBytes(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

inline Run RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Every file and folder under root as the image names them: "/" + the relative path.
inline QSet<QString> TreeOf(const QString& root)
{
    QSet<QString> names;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.insert(QLatin1Char('/') + QDir(root).relativeFilePath(it.next()));
    return names;
}

// The files mapped into process pid, from /proc/pid/maps.
inline QStringList MappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(QStringLiteral(R"(^\S+\s+\S+\s+\S+\s+\S+\s+\S+\s+(/.*)$)"));
    QSet<QString> files;
    for (const QByteArray& raw : maps.readAll().split('\n')) {
        const auto match = line.match(QString::fromLocal8Bit(raw));
        if (match.hasMatch())
            files.insert(match.captured(1));
    }
    return files.values();
}

inline bool Maps(qint64 pid, const QString& fragment)
{
    for (const QString& file : MappedFiles(pid)) {
        if (file.contains(fragment))
            return true;
    }
    return false;
}

// The child processes of pid (from /proc/<child>/stat), for a shell started by its autostart script.
inline QList<qint64> ChildrenOf(qint64 pid)
{
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses, so read after the last ")".
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid)
            children << child;
    }
    return children;
}

// An X server of the test's own, on a display number it picks itself; ended with the object.
class XServer
{
public:
    ~XServer()
    {
        m_server.kill();
        m_server.waitForFinished(10000);
    }

    // Starts Xvfb and waits (at most ten seconds) until it listens. False when it does not.
    bool Start()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp") });
        QByteArray line;
        for (int i = 0; i < 100 && !line.contains('\n'); ++i) {
            m_server.waitForReadyRead(100);
            line += m_server.readAllStandardOutput();
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(line.trimmed());
        return line.contains('\n');
    }

    QString Display() const { return m_display; }

    // Starts program on this display, as from a desktop (Qt picks its platform itself), in folder when given, with
    // environment and the display.
    void Launch(QProcess& process, const QString& program, const QString& folder = {},
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) const
    {
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(environment);
        if (!folder.isEmpty())
            process.setWorkingDirectory(folder);
        process.start(program, QStringList());
    }

    // The visible windows of process pid whose names match pattern (xdotool's own matching).
    QStringList Windows(qint64 pid, const QString& pattern) const
    {
        QProcess search;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        search.setProcessEnvironment(environment);
        search.start(QStringLiteral("xdotool"),
                     { QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), pattern });
        if (!search.waitForFinished(10000))
            return {};
        return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QProcess m_server;
    QString m_display;
};

// Entries of folder's root that a finished or interrupted publish must not leave: its temporary files and folders.
// authorsOwn: hidden names the author put there.
inline QStringList Leftovers(const QString& folder, const QStringList& authorsOwn = {})
{
    QStringList left;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".lumirra-published")
            && !authorsOwn.contains(name))
            left << name;
    }
    return left;
}

} // namespace publish_fixture
