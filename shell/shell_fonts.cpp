#include "shell/shell_fonts.h"

#include "common/text_codec.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

namespace shell_fonts {

namespace {

// Font heights come from three digits; anything beyond is not a font a screen can show.
constexpr int kMaxFontHeight = 999;

} // namespace

QFont MenuFont(const config::FontSpec& configured, QFont::Weight weight)
{
    QString face = text_codec::Decode(configured.face);
    if (face.endsWith(QLatin1String(" Cyr")))
        face.chop(4);
    QFont font;
    font.setWeight(weight);
    font.setStyleHint(QFont::Serif);
    // No face: the roman preference alone chooses, as it does for a face the machine lacks (Qt would otherwise take
    // the application's own font, whatever its family).
    font.setFamilies({ face.isEmpty() ? font.defaultFamily() : face });
    if (configured.height < 0) {
        // A character height (the cell without its internal leading), which is the em size Qt takes.
        font.setPixelSize(int(std::min<qint64>(-qint64{ configured.height }, kMaxFontHeight)));
    } else if (configured.height > 0) {
        constexpr int kProbe = 100;
        font.setPixelSize(kProbe);
        const qreal cell = QFontMetricsF(font).ascent() + QFontMetricsF(font).descent();
        const int pixels = cell > 0 ? qRound(configured.height * kProbe / cell) : configured.height;
        font.setPixelSize(std::clamp(pixels, 1, 4 * kMaxFontHeight));
    }
    return font;
}

QFont ClockTimeFont(const config::FontSpec& configured)
{
    QFont font = MenuFont(configured, QFont::DemiBold);
    const qreal average = QFontMetricsF(font).averageCharWidth();
    // Stretch is a percentage, so an average twice the target width gives 50.
    if (average > 0)
        font.setStretch(std::clamp(qRound(100.0 * kClockTimeCharWidth / average), 1, 4000));
    return font;
}

} // namespace shell_fonts
