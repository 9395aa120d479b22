#include "resources/resources.h"

#include <QFile>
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
QIcon IconAt(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return QIcon();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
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
