/*
 * Draws a label's plain text from the top down, wrapped at words and with each line centred by
 * itself, using its own QTextLayout in place of QLabel's painting.
 */
#include "shell/CStaticText.h"

#include <QPainter>
#include <QTextLayout>

CStaticText::CStaticText(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
}

void CStaticText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout(text(), font(), this);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int width = contentsRect().width();
    qreal y = contentsRect().top();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what breaks the line, so it must come before the text width and
        // height are read.
        line.setLineWidth(width);
        // A line that is too wide holds a single word: it keeps its start.
        const qreal spare = width - line.naturalTextWidth();
        // In a width of 200, a line of 150 is shifted by 25.
        line.setPosition(QPointF(contentsRect().left() + (spare > 0 ? spare / 2 : 0), y));
        y += line.height();
    }
    layout.endLayout();
    layout.draw(&painter, QPointF());
}
