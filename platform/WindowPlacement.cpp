#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

WindowPlacement::WindowPlacement(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_window->installEventFilter(this);
}

void WindowPlacement::Place(const QRect& outer)
{
    m_mode = Mode::Fixed;
    m_outer = outer;
    Apply();
}

void WindowPlacement::CentreIn(const QRect& area)
{
    m_mode = Mode::Centred;
    m_area = area;
    if (m_window->isVisible())
        Apply();
}

void WindowPlacement::SetFrameOverride(std::optional<QMargins> frame)
{
    m_override = frame;
    if (m_mode == Mode::Fixed || (m_mode == Mode::Centred && m_window->isVisible()))
        Apply();
}

QMargins WindowPlacement::CurrentFrame() const
{
    if (m_override)
        return *m_override;
    const QWindow* handle = m_window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void WindowPlacement::Apply()
{
    m_frame = CurrentFrame();
    const int frameWidth = m_frame.left() + m_frame.right();
    const int frameHeight = m_frame.top() + m_frame.bottom();
    QSize client;
    if (m_mode == Mode::Fixed) {
        client = QSize(std::max(m_outer.width() - frameWidth, 1), std::max(m_outer.height() - frameHeight, 1));
        // Minimum and maximum alike: the window manager offers neither resizing nor maximising.
        m_window->setFixedSize(client);
    } else {
        client = m_window->size();
        const QSize outer(client.width() + frameWidth, client.height() + frameHeight);
        m_outer = QRect(m_area.x() + (m_area.width() - outer.width()) / 2,
                        m_area.y() + (m_area.height() - outer.height()) / 2, outer.width(), outer.height());
    }
    m_window->setGeometry(QRect(m_outer.topLeft() + QPoint(m_frame.left(), m_frame.top()), client));
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // The window handle exists from the first show (or an earlier winId()); its exposes tell when the window
        // manager has framed the window.
        if (!m_watchingHandle && m_window->windowHandle()) {
            m_window->windowHandle()->installEventFilter(this);
            m_watchingHandle = true;
        }
        // After the show the window has the size it shows with (a message box sizes itself in its show handler).
        if (event->type() == QEvent::ShowToParent && m_mode == Mode::Centred)
            Apply();
    } else if (event->type() == QEvent::Expose && m_mode != Mode::None && !m_override && m_window->isVisible()
               && !m_window->isMinimized() && CurrentFrame() != m_frame) {
        // Not from inside the expose: the new geometry goes out once the window system's event is handled.
        QTimer::singleShot(0, this, [this] {
            if (m_window->isVisible() && CurrentFrame() != m_frame)
                Apply();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
