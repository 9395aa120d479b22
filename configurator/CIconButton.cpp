/*
 * Paints a push button by hand and keeps the hover state that the painting depends on. Mouse,
 * focus and activation events all end in SetMouseOn, which repaints on a change; paintEvent then
 * picks frame, icon and text colours from that flag, isDown and isEnabled. IconRect and
 * CaptionRect work out the layout afresh from the current size, text and pressed state, so nothing
 * has to be updated on a resize.
 */
#include "configurator/CIconButton.h"

#include "resources/resources.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

CIconButton::CIconButton(QWidget* parent)
    : QPushButton(parent)
{
    // Read once here: paintEvent uses these two as stored, while the frame shades and the disabled
    // text colours come from the palette at each paint.
    m_background = palette().color(QPalette::Button);
    m_captionColor = palette().color(QPalette::ButtonText);
    setFlat(true);
    // In a QDialog an auto-default button would become the one Enter presses as soon as it has the
    // focus.
    setAutoDefault(false);
    // Without tracking, mouseMoveEvent would come only while a button is held, and hover could not
    // be picked up again after SetMouseOn(false).
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void CIconButton::LoadIcons(int iconIn, int iconOut)
{
    m_iconIn = ConfiguratorIcon(iconIn);
    m_iconOut = iconOut == 0 ? m_iconIn : ConfiguratorIcon(iconOut);
    update();
}

QSize CIconButton::IconSize() const
{
    if (m_iconIn.isNull())
        return {};
    const QSize natural = m_iconIn.actualSize(QSize(kIconSize, kIconSize));
    const int room = std::min(width(), height()) - 4;
    // Two pixels stay free on each side: a 32-pixel icon on a 24 x 20 button has room 16 and is
    // drawn 16 x 16. The lower bound of 1 keeps the size from being empty on a tiny button.
    const int side = std::max(1, std::min({ natural.width(), natural.height(), room }));
    return { side, side };
}

QRect CIconButton::IconRect() const
{
    const QSize size = IconSize();
    if (size.isEmpty())
        return {};
    const QRect r = rect();
    // An icon alone is centred: 32 pixels in a width of 100 start at 34. With a caption it starts
    // 3 pixels from the left edge.
    const int x = text().isEmpty() ? r.left() + (r.width() - size.width()) / 2 : r.left() + 3;
    const int y = r.top() + (r.height() - size.height()) / 2;
    const int shift = isDown() ? 1 : 0;
    return QRect(QPoint(x + shift, y + shift), size);
}

QRect CIconButton::CaptionRect() const
{
    QRect c = rect();
    // A 32-pixel icon covers columns 3 to 34, so the caption's area begins right after it, at 35.
    if (!m_iconIn.isNull() && !text().isEmpty())
        c.setLeft(c.left() + IconSize().width() + 3);
    if (isDown())
        c.translate(1, 1);
    return c;
}

QSize CIconButton::sizeHint() const
{
    // Uses the full icon size and not IconSize(), which depends on the current geometry that this
    // hint helps to decide.
    const QSize icon = m_iconIn.isNull() ? QSize() : QSize(kIconSize, kIconSize);
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return { icon.width() + caption.width() + 10, std::max(icon.height(), caption.height()) + 6 };
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, m_background);

    const bool pressed = isDown();
    if (pressed || m_mouseOn) {
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor highlight = palette().color(QPalette::Light);
        // right and bottom lie one past the last pixel, unlike QRect::right(): a width of 80 gives
        // 80, and the last column is right - 1 = 79.
        const int left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
        // Top and left edge, then bottom and right edge drawn over their shared corners.
        painter.setPen(pressed ? shadow : highlight);
        painter.drawLine(left, bottom - 1, left, top + 1);
        painter.drawLine(left, top, right - 1, top);
        painter.setPen(pressed ? highlight : shadow);
        painter.drawLine(left, bottom - 1, right - 2, bottom - 1);
        painter.drawLine(right - 1, bottom - 1, right - 1, top);
    }

    if (HasFocusFrame()) {
        // The classic dotted focus rectangle, one pixel inside the hover frame, in the caption colour.
        QPen dotted(m_captionColor, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width. At width
        // 80 the adjusted width is 77, so the lines fall on columns 1 and 78, inside the frame at
        // 0 and 79.
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    }

    if (!m_iconIn.isNull()) {
        const QIcon& icon = (m_mouseOn || pressed) ? m_iconIn : m_iconOut;
        icon.paint(&painter, IconRect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }

    if (!text().isEmpty()) {
        painter.setFont(font());
        const QRect c = CaptionRect();
        const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (isEnabled()) {
            painter.setPen(m_captionColor);
            painter.drawText(c, flags, text());
        } else {
            // Embossed: a light copy one pixel down and right under the shadow-coloured text.
            painter.setPen(palette().color(QPalette::Light));
            painter.drawText(c.translated(1, 1), flags, text());
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawText(c, flags, text());
        }
    }
}

void CIconButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    TrackHover(QApplication::mouseButtons() & Qt::LeftButton);
}

void CIconButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (rect().contains(event->position().toPoint()))
        TrackHover(event->buttons() & Qt::LeftButton);
    else if (!(event->buttons() & Qt::LeftButton))
        SetMouseOn(false);
}

void CIconButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a quick pair is a click of its own.
    mousePressEvent(event);
}

void CIconButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    SetMouseOn(false);
}

void CIconButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    // Focus that comes back with the window keeps the look it had; a click gives no frame, keys do.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    update();
}

bool CIconButton::HasFocusFrame() const
{
    return hasFocus() && m_keyboardFocus;
}

void CIconButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    SetMouseOn(false);
}

void CIconButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // Another application became active: the hover look needs ours to be.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        SetMouseOn(false);
}

void CIconButton::TrackHover(bool buttonHeld)
{
    // A drag that started elsewhere does not light the button up.
    if (buttonHeld && !m_mouseOn)
        return;
    // No active window means another application is in front. A button that is itself the
    // top-level window does not light up either.
    if (QApplication::activeWindow() == nullptr || window() == this)
        return;
    SetMouseOn(true);
}

void CIconButton::SetMouseOn(bool on)
{
    // Every mouse move over the button ends up here, so an unchanged state must not cause a
    // repaint.
    if (m_mouseOn == on)
        return;
    m_mouseOn = on;
    update();
}
