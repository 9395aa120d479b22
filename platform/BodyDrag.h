#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace platform {

// Moves a top-level window by a drag on its body, as the window system's move-by-caption does: the move starts only
// while the left button is held, once the pointer has moved by the drag distance with it down, and then the window
// manager moves the window until the button is let go.
//
// Starting the system move at the press itself would hand the window manager a move whose button may already be
// up when it takes the pointer (a quick click): it then stays in its move mode and the window follows the pointer
// with no button held until the next click. A press and release without a move is a plain click.
//
// isBody tells whether a press at a point of the window (in its coordinates) is on its body and may start a move;
// presses elsewhere (on a control) never do. Watches window; owned by it.
class BodyDrag : public QObject
{
public:
    BodyDrag(QWidget* window, std::function<bool(const QPoint&)> isBody);

    // Test-only: what starts the move, in place of the window system's move (QWindow::startSystemMove).
    void SetMoveStarterForTesting(std::function<void()> start) { m_start = std::move(start); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<bool(const QPoint&)> m_isBody;
    std::function<void()> m_start;
    bool m_armed = false; // a left press on the body, not released, no move started yet
    QPoint m_pressedAt; // global position of that press
};

} // namespace platform
