#pragma once

// Test and benchmark helper: a PulseAudio server of its own with one null sink, so that a program can play to a real
// audio output on a machine without sound. Nothing is heard; what is played can be recorded from the sink's
// monitor (MonitorSource()). Header-only, so that the benchmarks use it without the test libraries.
//
//     PrivateSoundServer server;
//     if (!server.IsRunning()) ... // pulseaudio missing, or it did not come up within ten seconds
//     process.setProcessEnvironment(server.Environment(QProcessEnvironment::systemEnvironment()));
//
// For the running process itself, call UseInThisProcess() before the first Qt Multimedia object is made.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

class PrivateSoundServer
{
public:
    PrivateSoundServer()
    {
        if (!m_dir.isValid())
            return;
        QFile script(m_dir.filePath(QStringLiteral("server.pa")));
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write(QStringLiteral("load-module module-null-sink sink_name=null rate=44100\n"
                                    "load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                                    "set-default-sink null\n")
                         .arg(Socket())
                         .toUtf8());
        script.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "XDG_CONFIG_HOME" })
            environment.insert(QString::fromLatin1(name), m_dir.path());
        environment.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
        m_server.start(QStringLiteral("pulseaudio"),
                       { QStringLiteral("-n"), QStringLiteral("-F"), script.fileName(),
                         QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                         QStringLiteral("--system=no") });
        if (!m_server.waitForStarted(10000))
            return;
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(Socket()) && m_server.state() == QProcess::Running && waited.elapsed() < 10000)
            QThread::msleep(20);
        m_running = QFileInfo::exists(Socket()) && m_server.state() == QProcess::Running;
    }

    ~PrivateSoundServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished(5000);
            }
        }
    }

    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool IsRunning() const { return m_running; }
    QString Address() const { return QStringLiteral("unix:") + Socket(); }
    static QString MonitorSource() { return QStringLiteral("null.monitor"); }

    // base with the server named, and a runtime folder of its own (XDG_RUNTIME_DIR) so that nothing of the
    // machine's own session is used.
    QProcessEnvironment Environment(QProcessEnvironment base) const
    {
        base.insert(QStringLiteral("PULSE_SERVER"), Address());
        base.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        return base;
    }

    void UseInThisProcess() const { qputenv("PULSE_SERVER", Address().toUtf8()); }

private:
    QString Socket() const { return m_dir.filePath(QStringLiteral("native")); }

    QTemporaryDir m_dir{ QDir::tempPath() + QStringLiteral("/sound-server-XXXXXX") };
    QProcess m_server;
    bool m_running = false;
};
