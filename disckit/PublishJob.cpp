#include "disckit/PublishJob.h"

#include <QThread>

namespace disckit {

PublishJob::PublishJob(QObject* parent)
    : QObject(parent)
{
}

PublishJob::~PublishJob()
{
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
    }
}

bool PublishJob::Start(const PublishRequest& request)
{
    if (m_running)
        return false;
    if (m_thread)
        m_thread->wait(); // the last one has handed its result over already: only its end remains
    m_running = true;
    m_cancel = false;
    m_thread.reset(QThread::create([this, request] {
        PublishMonitor monitor;
        // Emitted on this thread; the window's connections get the reports queued, in their own thread.
        monitor.progress = [this](int percent, const QString& stage) { emit progressed(percent, stage); };
        monitor.cancelled = [this] { return m_cancel.load(); };
        PublishResult result = Publish(request, monitor);
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)] {
                m_result = result;
                m_running = false;
                emit finished();
            },
            Qt::QueuedConnection);
    }));
    m_thread->setObjectName(QStringLiteral("publishing"));
    m_thread->start();
    return true;
}

void PublishJob::Cancel()
{
    m_cancel = true;
}

} // namespace disckit
