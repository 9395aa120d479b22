#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

// The picture of the live preview, scaled down to the pane (never up) with its proportions kept and centred, or a
// line of text when there is no picture. A click reports the point of the picture under the mouse.
class CPreviewPane : public QWidget
{
    Q_OBJECT

public:
    explicit CPreviewPane(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    void SetText(const QString& text);
    const QImage& Image() const { return m_image; }

    // Where the picture is drawn in the pane.
    QRect ImageRect() const;
    // The point of the picture shown at point of the pane; nullopt outside the picture.
    std::optional<QPoint> ToImage(QPoint point) const;

    QSize sizeHint() const override { return { 480, 360 }; }
    QSize minimumSizeHint() const override { return { 160, 120 }; }

signals:
    void imageClicked(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    QString m_text;
};
