#include "platform/window_mapping.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {

namespace {

// Delays between the looks at one window, from its show on.
constexpr std::array<int, 6> kLookDelaysMs = { 200, 200, 400, 800, 1600, 3200 };

class MappingWatch : public QObject
{
public:
    explicit MappingWatch(xcb_connection_t* connection)
        : QObject(qApp)
        , m_connection(connection)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isTopLevel())
                LookLater(window, 0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void LookLater(QWindow* window, std::size_t look)
    {
        if (look >= kLookDelaysMs.size())
            return;
        QTimer::singleShot(kLookDelaysMs[look], this, [this, guarded = QPointer<QWindow>(window), look] {
            if (guarded && NeedsMapping(guarded)) {
                xcb_map_window(m_connection, xcb_window_t(guarded->winId()));
                xcb_flush(m_connection);
                LookLater(guarded, look + 1);
            }
        });
    }

    // Shown for Qt and not minimised, but unmapped for the X server.
    bool NeedsMapping(QWindow* window) const
    {
        if (!window->isVisible() || (window->windowStates() & Qt::WindowMinimized))
            return false;
        const xcb_get_window_attributes_cookie_t cookie
            = xcb_get_window_attributes(m_connection, xcb_window_t(window->winId()));
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(m_connection, cookie, nullptr);
        if (!reply)
            return false;
        const bool unmapped = reply->map_state == XCB_MAP_STATE_UNMAPPED;
        std::free(reply);
        return unmapped;
    }

    xcb_connection_t* m_connection;
};

} // namespace

void KeepShownWindowsMapped()
{
    static bool installed = false;
    if (installed || !qGuiApp)
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    installed = true;
    new MappingWatch(x11->connection());
}

} // namespace platform
