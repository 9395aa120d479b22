// Test-only helper of run_shell_desktop.sh, for what the X tools of the desktop test cannot do:
//
//   desktop_probe grab OUT.png                  the whole screen as the X server shows it
//   desktop_probe same A.png B.png X,Y,W,H [X,Y,W,H]
//                                               whether two pictures agree pixel for pixel inside the first
//                                               rectangle, leaving out the second; prints the differing pixels'
//                                               count and bounds, and exits 1 when there are any
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <cstdio>

namespace {

bool ParseRect(const QString& text, QRect& rect)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    int v[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return false;
    }
    rect = QRect(v[0], v[1], v[2], v[3]);
    return true;
}

int Same(const QStringList& args)
{
    const QImage a(args[0]);
    const QImage b(args[1]);
    QRect area;
    QRect leftOut;
    if (a.isNull() || b.isNull() || !ParseRect(args[2], area) || (args.size() > 3 && !ParseRect(args[3], leftOut))) {
        std::fprintf(stderr, "desktop_probe: cannot read the pictures or rectangles\n");
        return 2;
    }
    int differing = 0;
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (leftOut.contains(x, y) || !a.valid(x, y) || !b.valid(x, y))
                continue;
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing == 0)
        return 0;
    std::printf("%d pixels differ, within %d,%d %dx%d\n", differing, bounds.x(), bounds.y(), bounds.width(),
                bounds.height());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("grab"))
        return QGuiApplication::primaryScreen()->grabWindow(0).save(args[1]) ? 0 : 2;
    if ((args.size() == 4 || args.size() == 5) && args[0] == QLatin1String("same"))
        return Same(args.mid(1));
    std::fprintf(stderr, "usage: desktop_probe grab OUT.png | same A.png B.png X,Y,W,H [X,Y,W,H]\n");
    return 2;
}
