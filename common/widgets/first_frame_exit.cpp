#include "common/widgets/first_frame_exit.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// Watches every paint of the program: the first one belongs to the first window that reaches the screen. Its
// frame is complete once the paint pass that holds it has returned to the event loop, which the zero timer waits for.
class FirstFrameExit : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_seen || !watched->isWidgetType())
            return false;
        m_seen = true;
        const QByteArray window = static_cast<QWidget*>(watched)->window()->metaObject()->className();
        QTimer::singleShot(0, this, [window] {
            std::printf("first frame: %s\n", window.constData());
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(0);
        });
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void InstallFirstFrameExit()
{
    const QByteArray value = qgetenv(kExitAfterFirstFrameVariable);
    if (value.isEmpty() || value == "0" || !qApp)
        return;
    qApp->installEventFilter(new FirstFrameExit(qApp));
}
