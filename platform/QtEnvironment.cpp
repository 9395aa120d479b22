/*
 * Asks Qt afresh on each call and caches nothing, so a changed screen shows in the next answer.
 */
#include "platform/QtEnvironment.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QSize QtEnvironment::ScreenSize() const
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->size();
    return QSize(1024, 768);
}

QDateTime QtEnvironment::Now() const
{
    return QDateTime::currentDateTime();
}

} // namespace platform
