/*
 * Generates a button texture from command line options and writes one of its surfaces as a .bmp
 * file. Options are checked in stages, each filling part of the parameters, colours or skip count,
 * and the first bad value ends the command before anything is generated. The order matters for the
 * type, which is settled first because a style word replaces the whole parameter set that later
 * options adjust. GenerateTexture then fills all the surfaces from a fresh random stream, and
 * PickSurface selects the one to save.
 */
#include "cli/cli_commands.h"
#include "common/core/atomic_file.h"
#include "common/core_path.h"
#include "shell/core/random_stream.h"
#include "shell/core/texture_generator.h"
#include "shell/core/texture_style.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <optional>

namespace cli {

namespace {

// The button colours used when none are given. The tool runs without a GUI application, so it has no desktop
// palette to ask; these are the Fusion style's standard button colours (face, light, dark), which is what the
// shell itself shows on a desktop that does not set its own palette.
constexpr TextureColours kDefaultColours = { { 255, 255, 255 }, { 239, 239, 239 }, { 159, 159, 159 } };

// Skipped values are drawn one by one, so this also bounds the time --skip can take.
constexpr long long kMaxSkip = 1'000'000'000;

// Reads plain decimal digits and requires low <= value <= high, both ends included. Empty text,
// signs and spaces give no value: with 0 to 255, 255 and 007 pass, while 256, +5 and -1 fail.
std::optional<long long> ParseNumber(const QString& text, long long low, long long high)
{
    // At most twelve digits reach toLongLong, so the conversion cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const long long value = text.toLongLong();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// Needs exactly three parts, each from 0 to 255, with spaces around a part allowed: "10, 20, 30"
// passes, while "10,20" and "10,20,256" give no value.
std::optional<TextureRgb> ParseRgb(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return std::nullopt;
    std::uint8_t channel[3];
    for (int i = 0; i < 3; ++i) {
        const auto value = ParseNumber(parts[i].trimmed(), 0, 255);
        if (!value)
            return std::nullopt;
        // ParseNumber has already limited the value to 255, so the narrowing loses nothing.
        channel[i] = std::uint8_t(*value);
    }
    return TextureRgb{ channel[0], channel[1], channel[2] };
}

// Maps a --surface word, in lower case only, to a member of s, or to null for an unknown word. The
// pointer refers into s and is valid only as long as s lives.
const DibSurface* PickSurface(const TextureSurfaces& s, const QString& name)
{
    if (name == QLatin1String("normal"))
        return &s.normal;
    if (name == QLatin1String("hover"))
        return &s.hover;
    if (name == QLatin1String("pressed"))
        return &s.pressed;
    if (name == QLatin1String("disabled"))
        return &s.disabled;
    if (name == QLatin1String("hdots"))
        return &s.horizontalDots;
    if (name == QLatin1String("vdots"))
        return &s.verticalDots;
    return nullptr;
}

// Reports bad arguments and gives the exit code to return. Texture also uses it when the generator
// refuses a combination of type and size.
int UsageError(QTextStream& err, const QString& message)
{
    err << "menuforge-cli: texture: " << message << "\nTry 'menuforge-cli texture --help'.\n";
    return kExitUsage;
}

} // namespace

int Texture(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes one surface of a button texture as a .bmp file (8 bits per pixel, palettised).\n"
                       "T is 0..8 (any larger number is noise) or a style word METAL, HARDBUMP, SOFTBUMP, NOISE,\n"
                       "which also sets the style's granularity and highlight. The random stream starts fresh, as\n"
                       "at the shell's start; --skip draws N values from it first."));
    // Lets a single dash introduce a long name: -size is read as --size and not as the separate
    // flags s, i, z and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Show this help."));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Texture type or style word."),
                                  QStringLiteral("T"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Button size in pixels."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption granularity(QStringLiteral("granularity"), QStringLiteral("Noise, 0..255 (default 8)."),
                                         QStringLiteral("G"));
    const QCommandLineOption highlight(QStringLiteral("highlight"),
                                       QStringLiteral("Hover highlight percent, 0..255 (default 10)."),
                                       QStringLiteral("H"));
    const QCommandLineOption tint(QStringLiteral("tint"), QStringLiteral("Tint percent, 0..255 (default 0)."),
                                  QStringLiteral("P"));
    const QCommandLineOption tintColor(QStringLiteral("tint-color"), QStringLiteral("Tint colour (default 0,0,0)."),
                                       QStringLiteral("R,G,B"));
    const QCommandLineOption face(QStringLiteral("face"), QStringLiteral("Button face colour (default 239,239,239)."),
                                  QStringLiteral("R,G,B"));
    const QCommandLineOption light(QStringLiteral("light"),
                                   QStringLiteral("Button highlight colour (default 255,255,255)."),
                                   QStringLiteral("R,G,B"));
    const QCommandLineOption shadow(QStringLiteral("shadow"),
                                    QStringLiteral("Button shadow colour (default 159,159,159)."),
                                    QStringLiteral("R,G,B"));
    const QCommandLineOption skip(QStringLiteral("skip"), QStringLiteral("Random values drawn first (default 0)."),
                                  QStringLiteral("N"));
    const QCommandLineOption surface(QStringLiteral("surface"),
                                     QStringLiteral("normal, hover, pressed, disabled, hdots or vdots (default "
                                                    "normal)."),
                                     QStringLiteral("S"));
    parser.addOptions(
        { help, type, size, granularity, highlight, tint, tintColor, face, light, shadow, skip, surface });
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The .bmp file to write."));

    // The parser skips the first entry as the program name, so the command name fills that place.
    if (!parser.parse(QStringList{ QStringLiteral("texture") } + args))
        return UsageError(err, parser.errorText());
    // This comes before the required options are checked, so --help works alone.
    if (parser.isSet(help)) {
        // The parser names the running program; the command line that matters here names the command too.
        const QString text = parser.helpText();
        // Everything before the first line break is the parser's own usage line; it is replaced,
        // and the rest of the text, starting with that break, is kept.
        out << "Usage: menuforge-cli texture [options] OUT" << text.mid(text.indexOf(QLatin1Char('\n')));
        return kExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return UsageError(err, QStringLiteral("give exactly one OUT file"));
    if (!parser.isSet(type) || !parser.isSet(size))
        return UsageError(err, QStringLiteral("--type and --size are required"));

    // The values set here hold for a numeric type. A style word overwrites the entire structure,
    // these two included.
    TextureParams params;
    params.granularity = 8;
    params.highlight = 10;
    const QString typeText = parser.value(type);
    // The word is upper-cased for the lookup, so metal and METAL are the same. Only text that
    // names no style is tried as a number, and its upper limit is the largest value of a 32-bit
    // unsigned type.
    if (const auto styled = TextureStyleFor(typeText.toUpper().toStdString()))
        params = *styled;
    else if (const auto number = ParseNumber(typeText, 0, 0xffffffffLL))
        params.type = unsigned(*number);
    else
        return UsageError(
            err,
            QStringLiteral("--type '%1' is neither a number nor METAL, HARDBUMP, SOFTBUMP or NOISE").arg(typeText));

    // Six digits at most keep toInt from overflowing. Text that does not match gives 0 for both
    // sides, so a malformed size and one out of range meet the same check and message: 64x32 gives
    // 64 and 32, while 64 alone gives 0 and 0.
    static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,6})[xX]([0-9]{1,6})$"));
    const QRegularExpressionMatch sizeMatch = sizePattern.match(parser.value(size));
    const int width = sizeMatch.hasMatch() ? sizeMatch.captured(1).toInt() : 0;
    const int height = sizeMatch.hasMatch() ? sizeMatch.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide)
        return UsageError(err, QStringLiteral("--size must be WxH with both sides 1..%1").arg(kMaxTextureSide));

    // Pairs an option with the field it sets. The target is a reference, so assigning through it
    // changes params even though the loop sees the pair as const.
    struct PercentOption
    {
        const QCommandLineOption& option;
        std::uint8_t& target;
    };
    // This runs after the type is settled, so an option given explicitly wins over the style:
    // --type METAL --granularity 20 keeps the rest of METAL and changes its granularity to 20.
    for (const PercentOption& p :
         { PercentOption{ granularity, params.granularity }, PercentOption{ highlight, params.highlight },
           PercentOption{ tint, params.tint } }) {
        // Skipping an absent option leaves the value from the style or the defaults in place.
        if (!parser.isSet(p.option))
            continue;
        const auto value = ParseNumber(parser.value(p.option), 0, 255);
        if (!value)
            return UsageError(err, QStringLiteral("--%1 must be 0..255").arg(p.option.names().front()));
        p.target = std::uint8_t(*value);
    }

    // A copy of the defaults, so each of the three button colours can be replaced on its own.
    TextureColours colours = kDefaultColours;
    struct ColourOption
    {
        const QCommandLineOption& option;
        TextureRgb& target;
    };
    // The tint colour belongs to params, the other three to colours; the reference in each pair
    // lets one loop fill both. Here too an absent option keeps what was set before.
    for (const ColourOption& c : { ColourOption{ tintColor, params.tintColour }, ColourOption{ face, colours.face },
                                   ColourOption{ light, colours.highlight }, ColourOption{ shadow, colours.shadow } }) {
        if (!parser.isSet(c.option))
            continue;
        const auto value = ParseRgb(parser.value(c.option));
        if (!value)
            return UsageError(err, QStringLiteral("--%1 must be R,G,B with each 0..255").arg(c.option.names().front()));
        c.target = *value;
    }

    long long skipCount = 0;
    if (parser.isSet(skip)) {
        const auto value = ParseNumber(parser.value(skip), 0, kMaxSkip);
        if (!value)
            return UsageError(err, QStringLiteral("--skip must be 0..%1").arg(kMaxSkip));
        skipCount = *value;
    }
    const QString surfaceName = parser.isSet(surface) ? parser.value(surface) : QStringLiteral("normal");
    // The surfaces hold no picture yet. The lookup here only tests the name, so a misspelt one is
    // reported before any random values are drawn.
    TextureSurfaces surfaces;
    if (!PickSurface(surfaces, surfaceName))
        return UsageError(err,
                          QStringLiteral("--surface '%1' is not one of normal, hover, pressed, disabled, "
                                         "hdots, vdots")
                              .arg(surfaceName));

    // The stream is local and starts from its initial state in each run, so equal arguments draw
    // the same values. With --skip 3 the generator begins at the fourth value.
    RandomStream stream;
    for (long long i = 0; i < skipCount; ++i)
        stream.Draw();
    constexpr int kFocusMargin = 4; // the button's default margin, which sets the size of the dots strips
    // Failure here depends on the chosen type and size, so it counts as a usage error and not as
    // bad input.
    if (!GenerateTexture(surfaces, width, height, kFocusMargin, params, colours, stream)) {
        return UsageError(err,
                          QStringLiteral("type %1 has no texture at %2x%3").arg(params.type).arg(width).arg(height));
    }

    const QString outFile = positional.front();
    // The name was checked before generation, so PickSurface cannot return null here.
    if (!WriteFileAtomically(core_path::Encode(outFile), PickSurface(surfaces, surfaceName)->ToBmpFile())) {
        err << "menuforge-cli: texture: cannot write " << outFile << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace cli
