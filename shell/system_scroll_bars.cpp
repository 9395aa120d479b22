#include "shell/system_scroll_bars.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QScrollBar>

void KeepSystemScrollBars(QAbstractScrollArea* area, const QPalette& systemPalette)
{
    for (QScrollBar* bar : { area->verticalScrollBar(), area->horizontalScrollBar() }) {
        QPalette system = systemPalette;
        // Every role set on the bar itself, so none comes from the control or the window around it.
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = QPalette::ColorRole(role);
                system.setBrush(group, r, system.brush(group, r));
            }
        }
        bar->setPalette(system);
    }
}
