// Times what pictures add to the shell's start-up. Three starts of the same small configuration (three sections
// of four programs), each a fresh process (this executable run in child mode), up to a first shown frame:
//
// - none: no pictures, to the first frame of the main window;
// - logo: a 1920 x 1080 JPEG as Logotip, to the first frame of the main window, which draws the logo;
// - startpic: the same JPEG as StartPic (time 0, StartMus "N"), to the first frame of the start picture window.
//
// Each child checks, after reporting its frame, that the picture is on its window. Prints one line of medians and
// the ratios to the start without pictures.

#include "bench/startup_probe.h"
#include "common/core/ini_reader.h"
#include "shell/CPicture.h"
#include "shell/CShellDlg.h"
#include "shell/CSplashDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using startup_probe::FirstFrame;
using startup_probe::Median;
using startup_probe::TimeChild;

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 15;
constexpr int kPhotoWidth = 1920;
constexpr int kPhotoHeight = 1080;
constexpr int kWindowWidth = 800;
const char* const kPhotoFile = "pics\\photo.jpg";

// The photo's colour at (x, y) before its noise: red across, blue down, green fixed, so the middle is a purple far
// from the window's grey.
QColor PhotoColor(int x, int y)
{
    return QColor(255 * x / (kPhotoWidth - 1), 64, 255 - 255 * y / (kPhotoHeight - 1));
}

// A gradient with noise on every channel, so the JPEG carries detail like a photograph.
QImage Photo()
{
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    const auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 24) % 25) - 12;
    };
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x) {
            const QColor base = PhotoColor(x, y);
            line[x] = qRgb(std::clamp(base.red() + noise(), 0, 255), std::clamp(base.green() + noise(), 0, 255),
                           std::clamp(base.blue() + noise(), 0, 255));
        }
    }
    return image;
}

// A small ordinary menu; logo and start picture as asked.
std::string Config(bool logo, bool startPicture)
{
    IniReader ini;
    const auto set = [&ini](const std::string& section, const std::string& key, const std::string& value) {
        ini.SetValue(section, key, value);
    };
    set("Settings", "WindowHeader", "Lumirra disc");
    set("Settings", "NameBig", "Tools and drivers");
    set("Settings", "NameSmall", "Volume 1");
    set("Settings", "Separator", "----------");
    set("Settings", "DoubleCommentWindow", "Y");
    set("Settings", "FastExit", "N");
    set("Settings", "SelSectionNum", "1");
    set("Settings", "AmountOfSections", "3");

    static_assert(kWindowWidth == 800);
    set("Window", "WindowXY", "0800,0600");
    set("Window", "CommentWindowY", "80");
    set("Window", "StartFullScreen", "N");

    for (int k = 1; k <= 8; ++k)
        set("Buttons", "Btn" + std::to_string(k), k <= 4 ? "Button " + std::to_string(k) + ",010,S" : "N");
    set("Buttons", "MaxBtn", "Full screen,021");
    set("Buttons", "MinBtn", "Window,022");
    set("Buttons", "ExitBtn", "Exit,023");
    set("Buttons", "VisibleFSButton", "Y");
    set("Buttons", "Style", "SOFTBUMP");
    set("Buttons", "BtnsXY", "0120,0025");

    for (const char* font :
         { "BigNameFont", "SmallNameFont", "CommentsFont", "ProgsWindowsFont", "ClockDateFont", "ClockTimeFont" })
        set("Fonts", font, "Arial,012");
    set("Colors", "WindowBkg", "192,192,192");

    set("Music", "StartMus", "N");
    set("Music", "BkgMus1", "N");
    set("Pictures", "StartPic", startPicture ? std::string(kPhotoFile) + ",00" : "N");
    set("Pictures", "Logotip", logo ? kPhotoFile : "N");

    for (int s = 1; s <= 3; ++s) {
        const std::string section = "Section_" + std::to_string(s);
        set(section, "SecName", "Section " + std::to_string(s));
        set(section, "AmountOfProgs", "4");
        for (int p = 1; p <= 4; ++p) {
            const std::string n = std::to_string(p);
            set(section, "Name_" + n, "Program " + std::to_string(s) + "." + n);
            set(section, "Dir_" + n, "soft\\p" + n + "\\");
            for (int k = 1; k <= 8; ++k)
                set(section, "Btn" + std::to_string(k) + "_" + n, k <= 4 ? "setup.exe" : "N");
            set(section, "Comment1_" + n, "What program " + n + " does.");
            set(section, "Comment2_" + n, "Version, size and licence.");
        }
    }
    return ini.ToText();
}

// 0 when the middle of box, as the widget paints it now, has the photo's colour there; 3 otherwise.
int ShowsPhoto(QWidget* widget, const QRect& box, const QPoint& inPhoto)
{
    if (!widget)
        return 3;
    const QImage shot = widget->grab(box).toImage();
    const QColor seen = shot.pixelColor(shot.rect().center());
    const QColor expected = PhotoColor(inPhoto.x(), inPhoto.y());
    const bool near = std::abs(seen.red() - expected.red()) <= 40 && std::abs(seen.green() - expected.green()) <= 40
        && std::abs(seen.blue() - expected.blue()) <= 40;
    if (!near)
        std::fprintf(stderr, "media_startup_bench: the picture is not on the window (%d,%d,%d)\n", seen.red(),
                     seen.green(), seen.blue());
    return near ? 0 : 3;
}

// Watches the whole application for the start picture window: keeps it in window and hands its events to the
// frame filter.
class StartPictureWatch : public QObject
{
public:
    StartPictureWatch(FirstFrame& frame, QPointer<CSplashDlg>& window)
        : m_frame(frame)
        , m_window(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<CSplashDlg*>(watched);
        if (!window)
            return false;
        m_window = window;
        return m_frame.eventFilter(watched, event);
    }

private:
    FirstFrame& m_frame;
    QPointer<CSplashDlg>& m_window;
};

int RunChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    startup_probe::NullServices null;
    QString folder = QDir::toNativeSeparators(QString::fromLocal8Bit(argv[3]));
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    CShellDlg dialog(null.services, ShellLocation{ folder, mode + QStringLiteral(".ini"), QStringLiteral("lumirra") });
    dialog.SetWelcomeHook([](const CShellDlg::WelcomeRequest&) { return true; });

    const QPoint photoMiddle(kPhotoWidth / 2, kPhotoHeight / 2);
    QPointer<CSplashDlg> startWindow;
    FirstFrame frame([&]() -> int {
        if (mode == QLatin1String("logo"))
            return ShowsPhoto(&dialog, LogoRect(kWindowWidth), photoMiddle);
        if (mode == QLatin1String("startpic")) {
            // Larger than the screen: the window covers it and the picture is stretched to it.
            if (!startWindow || startWindow->Placement() != QRect(QPoint(0, 0), null.environment.ScreenSize()))
                return 3;
            return ShowsPhoto(startWindow, startWindow->rect(), photoMiddle);
        }
        return 0;
    });
    StartPictureWatch startPictureWatch(frame, startWindow);
    // The start picture runs in the shell's own window, modal inside Start(); its first paint is the frame.
    if (mode == QLatin1String("startpic"))
        app.installEventFilter(&startPictureWatch);
    else
        dialog.installEventFilter(&frame);
    if (!dialog.Start())
        return 2;
    if (mode == QLatin1String("startpic"))
        return frame.Seen() ? frame.Result() : 4;
    dialog.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && QByteArray(argv[1]) == "--child")
        return RunChild(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir disc;
    if (!disc.isValid() || !QDir(disc.path()).mkdir(QStringLiteral("pics"))
        || !Photo().save(disc.filePath(QStringLiteral("pics/photo.jpg")), "JPEG", 90)) {
        std::fprintf(stderr, "media_startup_bench: cannot write the test picture\n");
        return 1;
    }

    struct Contender
    {
        const char* mode;
        bool logo;
        bool startPicture;
        std::vector<double> times;
    };
    std::array<Contender, 3> contenders
        = { { { "none", false, false, {} }, { "logo", true, false, {} }, { "startpic", false, true, {} } } };
    for (const Contender& contender : contenders) {
        QFile file(disc.filePath(QString::fromLatin1(contender.mode) + QStringLiteral(".ini")));
        const std::string text = Config(contender.logo, contender.startPicture);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0) {
            std::fprintf(stderr, "media_startup_bench: cannot write %s.ini\n", contender.mode);
            return 1;
        }
    }

    const QString self = QCoreApplication::applicationFilePath();
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        // Taking turns in a rotating order spreads a slow phase of the machine over all three.
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            Contender& contender = contenders[(i + round) % contenders.size()];
            const double ms
                = TimeChild(self, { QStringLiteral("--child"), QString::fromLatin1(contender.mode), disc.path() });
            if (ms < 0) {
                std::fprintf(stderr, "media_startup_bench: the %s child did not show its first frame\n",
                             contender.mode);
                return 1;
            }
            if (round >= kWarmUpRounds)
                contender.times.push_back(ms);
        }
    }
    const double none = Median(contenders[0].times);
    const double logo = Median(contenders[1].times);
    const double startPicture = Median(contenders[2].times);
    std::printf("startup_pictures: none=%.2fms logo=%.2fms startpic=%.2fms logo/none=%.2f startpic/none=%.2f\n", none,
                logo, startPicture, logo / none, startPicture / none);
    return 0;
}
