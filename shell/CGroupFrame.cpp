#include "shell/CGroupFrame.h"

#include <QPainter>

CGroupFrame::CGroupFrame(QWidget* parent)
    : QGroupBox(parent)
{
}

void CGroupFrame::paintEvent(QPaintEvent*)
{
    // The etched edge: a shadow line with a highlight line inside and below it, as Windows draws a group box.
    const int w = width();
    const int h = height();
    if (w < 2 || h < 2)
        return;
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    p.setPen(shadow);
    p.drawRect(0, 0, w - 2, h - 2);
    p.setPen(light);
    p.drawLine(1, 1, w - 3, 1);
    p.drawLine(1, 1, 1, h - 3);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
}
