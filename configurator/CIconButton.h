#pragma once

#include <QColor>
#include <QIcon>
#include <QPushButton>

// The configurator's flat push button: an icon and/or its caption, no frame at rest, a thin raised frame while
// the mouse is over it and a thin sunken frame while it is pressed (icon and caption then shift one pixel right
// and down). Disabled, both icon and caption are drawn grayed.
//
// The hover look only appears while the program has an active window, so moving over the configurator from
// another application shows nothing. Qt paints widgets through a back buffer, so hover and press changes do not
// flicker.
//
// Use it as a promoted QPushButton in a .ui template and give it its icons with LoadIcons after setupUi. The
// look is fixed: flat, frame drawn, icon left of the caption. Keyboard focus (Tab, a shortcut, focus set in code)
// shows a dotted focus rectangle inside the frame; focus taken by a mouse click shows none, so a click looks as
// it always did.
class CIconButton : public QPushButton
{
    Q_OBJECT

public:
    // Icons are drawn at most this size, smaller when the button is too small for them.
    static constexpr int kIconSize = 32;

    explicit CIconButton(QWidget* parent = nullptr);

    // Loads the configurator icons iconIn (shown while hovered or pressed) and iconOut (otherwise; 0 = the same
    // as iconIn) and repaints. A number without an icon leaves that icon empty: the button then shows its
    // caption only.
    void LoadIcons(int iconIn, int iconOut = 0);

    bool IsMouseOn() const { return m_mouseOn; }
    bool HasIcon() const { return !m_iconIn.isNull(); }
    // Size of the icon as drawn in the current geometry; empty without an icon.
    QSize IconSize() const;
    // Where icon and caption are drawn in the current state (pressed shifts both by one pixel).
    QRect IconRect() const;
    QRect CaptionRect() const;

    QSize sizeHint() const override;

    // The button has the focus and got it otherwise than by a click: the dotted focus rectangle is drawn.
    bool HasFocusFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void TrackHover(bool buttonHeld);
    void SetMouseOn(bool on);

    QIcon m_iconIn;
    QIcon m_iconOut;
    bool m_mouseOn = false;
    bool m_keyboardFocus = false; // the last focus came by key or from code, not by a click
    QColor m_background;
    QColor m_captionColor;
};
