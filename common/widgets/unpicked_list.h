#pragma once

#include <QAbstractItemView>
#include <QModelIndex>

// Settles a freshly filled, cleared or still empty item view on "no current row". Qt's item views make the first
// row current when a view without a current row takes the keyboard focus (and a cleared view forgets that it was
// told otherwise), so a window that acts on a change of the current row would take a mere Tab into the list for
// a pick. Afterwards the focus rests on the list with nothing picked and the first arrow key picks the first row.
// Call it with the view's signals blocked; it also clears the selection.
inline void SettleUnpicked(QAbstractItemView* view)
{
    // Only the view's own setCurrentIndex, even with an invalid index, stops it from choosing a row on focus.
    view->setCurrentIndex(QModelIndex());
}
