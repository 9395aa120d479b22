#include "resources/resources.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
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

// The icons are PNG files, read by the toolkit's built-in PNG reader. Without autodetection the reader does not
// ask every image format plugin installed whether it knows the file, which loads each of them.
// Each icon is read once: a window shows one icon on many buttons, and a QIcon is shared, not copied. Only
// the thread of the windows makes icons. The table is never destroyed, so that no picture outlives the
// application object at exit.
QIcon IconAt(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    static auto* const read = new QHash<QString, QIcon>;
    if (const auto known = read->constFind(path); known != read->constEnd())
        return *known;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return QIcon();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    read->insert(path, icon);
    return icon;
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
