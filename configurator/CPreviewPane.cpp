/*
 * Shows an image or a text; setting one drops the other. ImageRect alone decides where the image
 * lies, and both painting and ToImage use it, so a click is mapped to what is drawn under it.
 */
#include "configurator/CPreviewPane.h"

#include <QMouseEvent>
#include <QPainter>

CPreviewPane::CPreviewPane(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CPreviewPane::SetImage(const QImage& image)
{
    m_image = image;
    m_text.clear();
    update();
}

void CPreviewPane::SetText(const QString& text)
{
    m_image = QImage();
    m_text = text;
    update();
}

QRect CPreviewPane::ImageRect() const
{
    if (m_image.isNull())
        return QRect();
    QSize size = m_image.size();
    // In a pane of 480 x 360, a 1280 x 720 image becomes 480 x 270 and starts 45 pixels down.
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

std::optional<QPoint> CPreviewPane::ToImage(QPoint point) const
{
    const QRect shown = ImageRect();
    if (!shown.contains(point))
        return std::nullopt;
    // With that image, a click 240 pixels from its left edge gives 240 * 1280 / 480 = 640. The
    // 64-bit product cannot overflow, and as the point lies inside the rectangle, the result stays
    // inside the image.
    return QPoint(int((point.x() - shown.left()) * qint64(m_image.width()) / shown.width()),
                  int((point.y() - shown.top()) * qint64(m_image.height()) / shown.height()));
}

void CPreviewPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_image.isNull()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_text);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(ImageRect(), m_image);
}

void CPreviewPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<QPoint> at = ToImage(event->position().toPoint()))
        emit imageClicked(*at);
}
