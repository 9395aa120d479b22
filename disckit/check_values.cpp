/*
 * Finds values that the shell reads differently from how they look, and words a message for each.
 * A check reads the value twice: with the config reader, which gives what the shell takes, and
 * with Numbers or Tail, which split at the commas and give what was meant. Equal results give no
 * message, so a value in an unusual shape that still reads right is left alone. Each check returns
 * at its first mismatch, so a value gets at most one message at a time. The functions share no
 * state and can be called in any order.
 */
#include "disckit/check_values.h"

#include "common/core/config_format.h"
#include "common/text_codec.h"
#include "disckit/check_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace disc_check {

namespace {

// Decodes the raw bytes of a value before quoting them. The call must name disc_check, because
// this overload hides the one from the header inside the unnamed namespace.
QString Quoted(std::string_view value)
{
    return disc_check::Quoted(text_codec::Decode(value));
}

// The comma-separated parts of value as numbers; nothing when a part holds anything but blanks and digits (a
// sign included), so a caption or a file name is never taken for a number.
std::optional<std::vector<int>> Numbers(std::string_view value)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        // The last part has no comma after it and runs to the end of value. For "1024,768" the
        // parts are "1024" and "768"; for "800," the second part is empty.
        const std::string_view part = value.substr(start, comma == std::string_view::npos ? value.npos : comma - start);
        bool digit = false;
        for (char c : part) {
            if (c >= '0' && c <= '9')
                digit = true;
            else if (c != ' ' && c != '+' && c != '-')
                return std::nullopt;
        }
        // A part that is empty or holds only blanks and signs is no number, and one such part
        // makes the whole value unreadable. So "800," gives nothing rather than 800 and 0.
        if (!digit)
            return std::nullopt;
        numbers.push_back(config::TextToInt(part));
        if (comma == std::string_view::npos)
            return numbers;
        start = comma + 1;
    }
}

// The number after the last comma, as the author meant it; nothing without a comma or without digits there.
std::optional<int> Tail(std::string_view value)
{
    // Only the text behind the last comma is judged, so commas and digits in the name or caption
    // before it do no harm: "Arial,12" gives 12.
    const std::size_t comma = value.rfind(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::vector<int>> number = Numbers(value.substr(comma + 1));
    if (!number || number->size() != 1)
        return std::nullopt;
    return number->front();
}

QString Readings(const std::vector<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

} // namespace

std::optional<QString> CheckInteger(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    // Two numbers, as in "3,4", are no whole number either, hence the test for exactly one.
    const std::optional<std::vector<int>> meant = Numbers(value);
    if (meant && meant->size() == 1)
        return std::nullopt;
    return Tr("%1 is not a whole number: the shell reads %2.").arg(Quoted(value)).arg(config::TextToInt(value));
}

std::optional<QString> CheckXYPair(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    const config::XYPair read = config::ReadXYPair(value);
    // For "800,600" this gives 800 and 600, whatever the fixed positions yield. The size test also
    // guards the indexing below, which needs both numbers.
    const std::optional<std::vector<int>> meant = Numbers(value);
    if (!meant || meant->size() != 2)
        return Tr("%1 is not a width and height as xxxx,xxxx: the shell reads %2 by %3.")
            .arg(Quoted(value))
            .arg(read.x)
            .arg(read.y);
    if ((*meant)[0] == read.x && (*meant)[1] == read.y)
        return std::nullopt;
    return Tr("%1 reads as %2 by %3, not %4 by %5: the shell takes four characters for each number; write %6.")
        .arg(Quoted(value))
        .arg(read.x)
        .arg(read.y)
        .arg((*meant)[0])
        .arg((*meant)[1])
        .arg(QString::fromStdString(config::FormatXYPair((*meant)[0], (*meant)[1])));
}

std::optional<QString> CheckRgbTriple(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    const config::RgbTriple read = config::ReadRgbTriple(value);
    const std::vector<int> readNumbers{ read.red, read.green, read.blue };
    const std::optional<std::vector<int>> meant = Numbers(value);
    if (!meant || meant->size() != 3)
        return Tr("%1 is not a colour as RRR,GGG,BBB: the shell reads %2.").arg(Quoted(value), Readings(readNumbers));
    if (*meant == readNumbers)
        return std::nullopt;
    // Reached only when the two readings differ. With a component out of range, as in "256,0,0",
    // there is no valid colour to suggest, so that message gives the range instead of a spelling.
    const bool inRange = std::all_of(meant->begin(), meant->end(), [](int n) { return n >= 0 && n <= 255; });
    if (!inRange)
        return Tr("%1 reads as %2: each component is 0 to 255, in three digits.")
            .arg(Quoted(value), Readings(readNumbers));
    return Tr("%1 reads as %2, not %3: the shell takes three characters for each component; write %4.")
        .arg(Quoted(value), Readings(readNumbers), Readings(*meant),
             QString::fromStdString(config::FormatRgbTriple((*meant)[0], (*meant)[1], (*meant)[2])));
}

std::optional<QString> CheckFontSpec(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    const config::FontSpec read = config::ReadFontSpec(value);
    // The face may hold anything; only the size is compared. With "Arial,1200" the author meant
    // 1200, but the last three characters are 200, so the value is told.
    const std::optional<int> meant = Tail(value);
    if (!meant)
        return Tr("%1 has no size after a comma: the shell reads the face \"%2\" and the size %3.")
            .arg(Quoted(value), text_codec::Decode(read.face))
            .arg(read.height);
    if (*meant == read.height)
        return std::nullopt;
    return Tr("%1 reads as size %2, not %3: the shell takes the last three characters; write %4.")
        .arg(Quoted(value))
        .arg(read.height)
        .arg(*meant)
        .arg(text_codec::Decode(config::FormatFontSpec(read.face, std::to_string(*meant))));
}

std::optional<QString> CheckButtonSpec(std::string_view value)
{
    if (value.empty() || config::IsNotUsed(value))
        return std::nullopt;
    const config::ButtonSpec read = config::ReadButtonSpec(value);
    const std::size_t last = value.rfind(',');
    // Finds the second comma from the end. When the only comma is at position 0, last - 1 would
    // wrap round to npos and rfind would find that same comma again, so this case is cut off
    // first.
    const std::size_t middle
        = last == std::string_view::npos || last == 0 ? std::string_view::npos : value.rfind(',', last - 1);
    if (middle == std::string_view::npos)
        return Tr("%1 is not a button as caption,III,K: the shell reads the caption \"%2\", icon %3 and action "
                  "\"%4\".")
            .arg(Quoted(value), text_codec::Decode(read.caption))
            .arg(read.icon)
            .arg(read.action == '\0' ? QString() : QString(QLatin1Char(read.action)));
    // For "Install,011,S" middle is 7 and last is 11, which gives the caption "Install", the icon
    // "011" and the action "S". Since the split is made from the end, extra commas land in the
    // caption, where the next test finds them.
    const std::string_view caption = value.substr(0, middle);
    const std::string_view action = value.substr(last + 1);
    const std::optional<std::vector<int>> icon = Numbers(value.substr(middle + 1, last - middle - 1));
    if (caption.find(',') != std::string_view::npos)
        return Tr("The caption of %1 holds a comma: the shell shows only \"%2\".")
            .arg(Quoted(value), text_codec::Decode(read.caption));
    // An empty action, as in "Install,011,", fails here as well as one of several characters.
    if (action.size() != 1)
        return Tr("The action of %1 is not one letter: the shell takes only its last character, \"%2\".")
            .arg(Quoted(value), QString(QLatin1Char(read.action)));
    // An icon part without digits, or with letters, gives no number and is told like one that
    // reads differently.
    if (!icon || icon->size() != 1 || icon->front() != read.icon)
        return Tr("The icon number of %1 reads as %2: the shell takes three characters; write it with three "
                  "digits, as 011.")
            .arg(Quoted(value))
            .arg(read.icon);
    return std::nullopt;
}

std::optional<QString> CheckCaptionIcon(std::string_view value)
{
    if (value.empty() || config::IsNotUsed(value))
        return std::nullopt;
    const config::CaptionIcon read = config::ReadCaptionIcon(value);
    // The icon is what follows the last comma, so a caption with commas of its own is still
    // compared by its icon number.
    const std::optional<int> meant = Tail(value);
    if (!meant)
        return Tr("%1 has no icon number after a comma: the shell reads the caption \"%2\" and icon %3.")
            .arg(Quoted(value), text_codec::Decode(read.caption))
            .arg(read.icon);
    if (*meant == read.icon)
        return std::nullopt;
    return Tr("The icon number of %1 reads as %2, not %3: the shell takes the last three characters; write %4.")
        .arg(Quoted(value))
        .arg(read.icon)
        .arg(*meant)
        .arg(text_codec::Decode(config::FormatCaptionIcon(read.caption, config::FormatPadded(*meant, 3))));
}

std::optional<QString> CheckTrackSpec(std::string_view value)
{
    if (value.empty() || config::IsNotUsed(value))
        return std::nullopt;
    // Told apart from N, which was let through above: here something is written in the slot, yet
    // the shell passes over it.
    if (value.find(',') == std::string_view::npos)
        return Tr("%1 has no length after a comma: the shell takes the slot as unused and never plays it.")
            .arg(Quoted(value));
    const config::TrackSpec read = config::ReadTrackSpec(value);
    if (!read.used)
        return std::nullopt;
    const std::optional<int> meant = Tail(value);
    // A length that is no number leaves meant empty and falls through to the message, so one
    // wording serves both cases. With "12345" the last four characters give 2345, which also
    // differs.
    if (meant && *meant == read.seconds)
        return std::nullopt;
    return Tr("The length of %1 reads as %2 seconds: the shell takes the last four characters; write it with "
              "four digits, as 0185.")
        .arg(Quoted(value))
        .arg(read.seconds);
}

std::optional<QString> CheckPictureSpec(std::string_view value)
{
    if (value.empty() || config::IsNotUsed(value))
        return std::nullopt;
    const config::PictureSpec read = config::ReadPictureSpec(value);
    if (value.find(',') == std::string_view::npos)
        return Tr("%1 has no time after a comma: the shell finds no file name in it.").arg(Quoted(value));
    const std::optional<int> meant = Tail(value);
    // The file name is not looked at here, only the time. For "start.bmp,120" the author meant
    // 120, while the last two characters give 20, so the message names the range that two digits
    // can hold.
    if (meant && *meant == read.seconds)
        return std::nullopt;
    return Tr("The time of %1 reads as %2 seconds: the shell takes the last two characters; write 00 to 99 "
              "with two digits.")
        .arg(Quoted(value))
        .arg(read.seconds);
}

} // namespace disc_check
