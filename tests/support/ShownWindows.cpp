/*
 * Watches the application's events for windows being shown and queues the action rather than
 * running it inside the Show event.
 */
#include "tests/support/ShownWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

ShownWindows::ShownWindows(std::function<void(QWidget* window)> onShown)
    : m_onShown(std::move(onShown))
{
    QCoreApplication::instance()->installEventFilter(this);
}

ShownWindows::~ShownWindows()
{
    // The application object may already be gone, and its filter list with it.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ShownWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            // Becomes null if the window is destroyed before the queued call runs.
            QPointer<QWidget> window(widget);
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    if (window && window->isVisible())
                        m_onShown(window);
                },
                Qt::QueuedConnection);
        }
    }
    // The event is passed on, so watching does not change its delivery.
    return QObject::eventFilter(watched, event);
}
