#pragma once

#include <QListWidget>

// The shell's sections and programs lists. A freshly filled or cleared list has no current row until the user
// picks one: taking the keyboard focus picks nothing (Qt's views would make the first row current, which the
// window would take for a pick), the first arrow key picks the first row and End the last, as clicks would.
//
// Which list has the keyboard must show: the two lists' highlighted rows look the same whether focused or not,
// and with no current row Qt draws nothing at all. While this list has the focus it draws a dotted frame around
// its current row, or, with none, where the first arrow key will land: around the first row, or the first row's
// place when the list is empty.
//
// A row is picked by a click on it, or by Enter or Space on the current row, whether or not that changes the
// current row: rowPicked tells, so that a row highlighted without a pick (the start-up section) can be taken.
class CMenuList : public QListWidget
{
    Q_OBJECT

public:
    explicit CMenuList(QWidget* parent = nullptr);

    // Where the frame is drawn in viewport coordinates, or an empty rectangle when none is.
    QRect CaretRect() const;
    // For pictures of a window that never takes the keyboard (previews): the frame is drawn as if this list had it.
    void SetDrawnAsFocused(bool focused);

    // Called by Qt when the rows are replaced (clear() included); leaves the list settled on no current row.
    void reset() override;

signals:
    // After any change of the current row the pick made.
    void rowPicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_drawnAsFocused = false;
};
