/*
 * Child and parent meet over the child's standard output: the event filter writes a line there
 * after the first paint, and the timing side stops its clock at that line, then still requires a
 * clean exit.
 */
#include "bench/startup_probe.h"

#include "bench/bench_stats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace startup_probe {

bool FirstFrame::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        // After the paint has reached the screen's backing store.
        QTimer::singleShot(0, this, [this] {
            std::printf("frame\n");
            // Standard output to a pipe is block-buffered, so without the flush the line could
            // wait until exit and the check would be timed too.
            std::fflush(stdout);
            m_result = m_check ? m_check() : 0;
            QCoreApplication::exit(m_result);
        });
    }
    // The event goes on to the window, which paints before the queued report runs.
    return false;
}

double TimeChild(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    // A read may bring only part of a line, so this waits until a newline is in.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000))
            return -1;
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    const bool framed = child.readLine().trimmed() == "frame";
    if (child.state() != QProcess::NotRunning)
        child.waitForFinished(30000);
    if (child.state() != QProcess::NotRunning || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    return framed ? elapsed : -1;
}

} // namespace startup_probe
