#include "shell/CMenuList.h"

#include "common/widgets/unpicked_list.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

CMenuList::CMenuList(QWidget* parent)
    : QListWidget(parent)
{
    // Picking a row or clearing the list moves the frame.
    connect(this, &QListWidget::currentRowChanged, viewport(), qOverload<>(&QWidget::update));
    // Press and release on the same row: the press has made it current.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { emit rowPicked(index.row()); });
}

void CMenuList::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    const bool pick = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (pick && event->modifiers() == Qt::NoModifier && currentRow() >= 0)
        emit rowPicked(currentRow());
}

void CMenuList::reset()
{
    QListWidget::reset();
    // The index is already invalid here, so settling sends no current-row signal.
    SettleUnpicked(this);
}

QModelIndex CMenuList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // From no current row Qt's list answers every move with the first row; End goes to the end all the same.
    if (cursorAction == MoveEnd && !currentIndex().isValid() && count() > 0)
        return indexFromItem(item(count() - 1));
    return QListWidget::moveCursor(cursorAction, modifiers);
}

void CMenuList::SetDrawnAsFocused(bool focused)
{
    m_drawnAsFocused = focused;
    viewport()->update();
}

QRect CMenuList::CaretRect() const
{
    if (!hasFocus() && !m_drawnAsFocused)
        return {};
    if (currentItem() != nullptr)
        return visualItemRect(currentItem()).adjusted(0, 0, -1, -1);
    if (count() > 0)
        return visualItemRect(item(0)).adjusted(0, 0, -1, -1);
    return QRect(0, 0, viewport()->width(), fontMetrics().height() + 2).adjusted(0, 0, -1, -1);
}

void CMenuList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    const QRect caret = CaretRect();
    if (caret.isEmpty())
        return;
    QPainter p(viewport());
    // Over a picked row the dots take the colour of its text, so they show on the highlight.
    const bool onHighlight = currentItem() != nullptr && currentItem()->isSelected();
    p.setPen(QPen(palette().color(onHighlight ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    p.drawRect(caret);
}

void CMenuList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void CMenuList::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}
