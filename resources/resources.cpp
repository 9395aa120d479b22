#include "resources/resources.h"

#include <QFile>
#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace; resources_init.inc is written by CMake with
// one Q_INIT_RESOURCE line for every .qrc file of this folder.
static void RegisterAllResourceFiles()
{
#include "resources_init.inc"
}

void InitResources()
{
    static std::once_flag once;
    std::call_once(once, RegisterAllResourceFiles);
}

namespace {

QString IconPath(const char* set, int resourceNumber)
{
    if (resourceNumber <= 0)
        return {};
    InitResources();
    const QString path = QStringLiteral(":/icons/%1/%2.png").arg(QLatin1String(set)).arg(resourceNumber);
    return QFile::exists(path) ? path : QString();
}

QIcon IconAt(const QString& path)
{
    return path.isEmpty() ? QIcon() : QIcon(path);
}

} // namespace

QString ShellIconPath(int resourceNumber)
{
    return IconPath("shell", resourceNumber);
}

QIcon ShellIcon(int resourceNumber)
{
    return IconAt(ShellIconPath(resourceNumber));
}

QString ConfiguratorIconPath(int resourceNumber)
{
    return IconPath("configurator", resourceNumber);
}

QIcon ConfiguratorIcon(int resourceNumber)
{
    return IconAt(ConfiguratorIconPath(resourceNumber));
}
