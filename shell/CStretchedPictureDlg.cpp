/*
 * The constructor reads the picture, sizes and centres the window and starts the closing timer;
 * timeout, click and key press, Escape included, all end in accept().
 */
#include "shell/CStretchedPictureDlg.h"

#include "platform/paths.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kAllocationLimitMb = 256;
}

CStretchedPictureDlg::CStretchedPictureDlg(const QString& picturePath, int seconds, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_path(platform::paths::Resolve(QString(), picturePath))
{
    QImageReader reader(m_path);
    // The limit is static in QImageReader, so it outlasts this reader.
    reader.setAllocationLimit(kAllocationLimitMb);
    m_picture = reader.read();

    // The picture's own size, kept within the screen; the stretch fills whatever area that gives.
    QSize size = m_picture.isNull() ? QSize(320, 240) : m_picture.size();
    // Each side is cut separately: 4000 x 1000 on a 1920 x 1040 screen becomes 1920 x 1000.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size.expandedTo(QSize(16, 16)));
    // Must follow resize, since rect() supplies the final size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Time counts from construction, not from showing; negative seconds count as zero.
    QTimer::singleShot(std::max(seconds, 0) * 1000, this, &QDialog::accept);
}

void CStretchedPictureDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_picture);
}

void CStretchedPictureDlg::mousePressEvent(QMouseEvent*)
{
    accept();
}

void CStretchedPictureDlg::keyPressEvent(QKeyEvent*)
{
    accept();
}
