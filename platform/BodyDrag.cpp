/*
 * An event filter on one window turns a left press, the moves after it and the release into at
 * most one call of the move starter. A press on the body arms the drag and notes where it began; a
 * far enough move fires it; a release, or a move without the left button, disarms it. The filter
 * consumes none of these events, so the window still handles them itself.
 */
#include "platform/BodyDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace platform {

BodyDrag::BodyDrag(QWidget* window, std::function<bool(const QPoint&)> isBody)
    : QObject(window)
    , m_window(window)
    , m_isBody(std::move(isBody))
{
    // The handle is looked up when the move starts, because a widget may have no QWindow until its
    // native window exists.
    m_start = [this] {
        if (QWindow* handle = m_window->windowHandle())
            handle->startSystemMove();
    };
    window->installEventFilter(this);
}

bool BodyDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Presses on labels and frames come here too: they pass them on to the window.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // With an empty isBody no press arms the drag.
            m_armed = m_isBody && m_isBody(mouse->position().toPoint());
            m_pressedAt = mouse->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (!m_armed)
            break;
        if (!(mouse->buttons() & Qt::LeftButton)) {
            m_armed = false; // the release went elsewhere
            break;
        }
        const int distance = (mouse->globalPosition().toPoint() - m_pressedAt).manhattanLength();
        if (distance >= QGuiApplication::styleHints()->startDragDistance()) {
            // Disarmed before the call, so moves that arrive during or after it cannot start a
            // second one.
            m_armed = false;
            m_start();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_armed = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
