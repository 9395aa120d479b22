#pragma once

#include "disckit/disc_publish.h"

#include <QObject>
#include <atomic>
#include <memory>

class QThread;

namespace disckit {

// Publishing for a window: Publish runs on a thread of its own and reports by queued signals to the thread the job
// lives in, so the window's event loop goes on meanwhile and nothing of the window runs inside the publish. One
// publish at a time. Cancel is heard at the publish's next step (and while the image is built); the job's end
// always comes as finished, a cancelled publish included. A job destroyed while publishing cancels it and waits for
// its end.
class PublishJob : public QObject
{
    Q_OBJECT

public:
    explicit PublishJob(QObject* parent = nullptr);
    ~PublishJob() override;

    // Starts publishing request; false, with nothing started, while a publish is running.
    bool Start(const PublishRequest& request);
    // Asks the running publish to stop.
    void Cancel();
    bool IsRunning() const { return m_running; }
    // What the last publish that finished gave.
    const PublishResult& Result() const { return m_result; }

signals:
    // percent of the whole job (0..100) and what is being done (translated).
    void progressed(int percent, const QString& stage);
    void finished();

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_cancel = false;
    bool m_running = false;
    PublishResult m_result;
};

} // namespace disckit
