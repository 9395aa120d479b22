#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <optional>

class QWidget;

namespace platform {

// Places a top-level window by its outer rectangle, frame and caption included, as the programs' formulas count.
//
// Place(outer) gives the window exactly that outer rectangle and holds it at that size: the window manager may
// neither resize nor maximise it, and the client area is the outer size less the frame. CentreIn(area) keeps the
// window's own client size (a message box sizes itself when shown) and centres its outer rectangle in area, from
// its next show on.
//
// The frame is the window system's (QWindow::frameMargins). On X11 a window manager frames a window only after it
// is mapped and announces the frame with no event that reaches the window: a window is first placed with the
// frame it knows (none before its first show), and every expose that finds another frame places it again, so
// from the first picture the window manager shows on, the outer rectangle is the asked one. While the frame stays
// the same the window is never moved, so a window the user dragged or restored from the task bar stays where the
// user left it.
//
// SetFrameOverride replaces the window system's frame with a given one (a preview draws the frame of the desktop
// it pretends; the offscreen platform has a frame of its own).
class WindowPlacement : public QObject
{
public:
    // Watches window; owned by it.
    explicit WindowPlacement(QWidget* window);

    void Place(const QRect& outer);
    void CentreIn(const QRect& area);
    // The frame taken in place of the window system's, or none to go back to it.
    void SetFrameOverride(std::optional<QMargins> frame);

    // The outer rectangle of the last placement.
    QRect Outer() const { return m_outer; }
    // The frame the last placement took.
    QMargins Frame() const { return m_frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { None, Fixed, Centred };

    QMargins CurrentFrame() const;
    void Apply();

    QWidget* m_window;
    Mode m_mode = Mode::None;
    QRect m_outer; // Fixed: the outer rectangle; Centred: the last one computed
    QRect m_area; // Centred: where to centre
    QMargins m_frame;
    std::optional<QMargins> m_override;
    bool m_watchingHandle = false;
};

} // namespace platform
