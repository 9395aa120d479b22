// Times the two picture paths of the shell against QImage::load of the same file alone (the floor: decoding
// without any drawing): a 1920 x 1080 JPEG logo loaded with CPicture and drawn into the 159 x 83 logo box, and
// the same file as a start picture drawn to a 1024 x 768 screen. Prints medians and ratios to the floor.

#include "bench/bench_stats.h"
#include "shell/CPicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Median;

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 21;

QImage Photo()
{
    // Gradients and a grid: enough detail that the JPEG is of a realistic size.
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(20, 60, 160));
    gradient.setColorAt(1, QColor(240, 180, 40));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 120));
    for (int x = 0; x < 1920; x += 37)
        painter.drawLine(x, 0, 1920 - x, 1080);
    return image;
}

// Loading never fails here; any message would be a bench failure, so it only counts.
class CountingPrompts : public services::Prompts
{
public:
    int messages = 0;
    Answer Message(services::OwnerHandle, const std::string&, const std::string&, Buttons, Icon) override
    {
        ++messages;
        return Answer::Ok;
    }
};

double TimeMs(const std::function<bool()>& run, bool& ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = run() && ok;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.jpg"));
    if (!dir.isValid() || !Photo().save(path, "JPEG", 90)) {
        std::fprintf(stderr, "media_picture_bench: cannot write the test picture\n");
        return 1;
    }
    CountingPrompts prompts;
    QImage logoWindow(800, 120, QImage::Format_RGB32);
    QImage screen(1024, 768, QImage::Format_RGB32);

    const std::function<bool()> floor = [&] {
        QImage image;
        return image.load(path) && image.width() == 1920;
    };
    const std::function<bool()> logo = [&] {
        CPicture picture(prompts);
        if (!picture.LoadFile(path))
            return false;
        QPainter painter(&logoWindow);
        return DrawLogo(painter, picture, 800);
    };
    const std::function<bool()> startPicture = [&] {
        CPicture picture(prompts);
        if (!picture.LoadFile(path))
            return false;
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        return picture.DrawIn(&painter, screen.rect());
    };

    struct Contender
    {
        const char* name;
        const std::function<bool()>* run;
        std::vector<double> times;
    };
    std::vector<Contender> contenders = { { "QImage::load", &floor, {} },
                                          { "logo 159x83", &logo, {} },
                                          { "start picture 1024x768", &startPicture, {} } };
    bool ok = true;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        // Rotate the order so no contender always runs right after another's cache warm-up.
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            Contender& contender = contenders[(i + round) % contenders.size()];
            const double ms = TimeMs(*contender.run, ok);
            if (round >= kWarmUpRounds)
                contender.times.push_back(ms);
        }
    }
    if (!ok || prompts.messages > 0) {
        std::fprintf(stderr, "media_picture_bench: a contender failed to load or draw\n");
        return 1;
    }
    const double base = Median(contenders[0].times);
    std::printf("media_picture_bench: 1920x1080 JPEG, median of %d rounds\n", kRounds);
    for (const Contender& contender : contenders) {
        const double median = Median(contender.times);
        std::printf("  %-24s %8.2f ms  x%.2f of QImage::load\n", contender.name, median, median / base);
    }
    return 0;
}
