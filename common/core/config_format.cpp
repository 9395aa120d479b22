/*
 * Turns configuration values into small structs and back, and expands the macros in comment texts.
 * The readers cut fields by position with Mid and Right or at a comma with BeforeComma, and
 * numbers go through TextToInt, which has no failure result. Nothing checks that the separators
 * stand where the positions expect them. The formatters pad numbers with FormatPadded, or join
 * texts as given, and then the caller must supply the width. No state is kept between calls.
 */
#include "config_format.h"

#include <algorithm>
#include <climits>

namespace config {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Positions are computed as int, so a larger size is capped here instead of turning negative in
// the conversion.
int ClampedLength(std::size_t size)
{
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

// Part before the comma found by find (first or last); empty when there is none.
std::string_view BeforeComma(std::string_view value, std::size_t comma)
{
    return comma == std::string_view::npos ? std::string_view() : value.substr(0, comma);
}

} // namespace

int TextToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Capping after each digit keeps the next multiplication by ten inside long long. The cap
        // is one above INT_MAX so that "-2147483648" still gives INT_MIN exactly.
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            magnitude = static_cast<long long>(INT_MAX) + 1;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

std::string_view Mid(std::string_view text, int first, int count)
{
    const int length = ClampedLength(text.size());
    // The count is not shortened by the part before the start: Mid("abc", -2, 2) is "ab".
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= length)
        return {};
    // Written as a subtraction because first + count could overflow int.
    if (count > length - first)
        count = length - first;
    return text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
}

std::string_view Right(std::string_view text, int count)
{
    if (count < 0)
        count = 0;
    const std::size_t n = static_cast<std::size_t>(count);
    return n >= text.size() ? text : text.substr(text.size() - n);
}

XYPair ReadXYPair(std::string_view value)
{
    // "0640,0425" gives 640 and 425. "640,425" gives 640 and 25, because the second field starts
    // at index 5 whatever stands before it.
    return {TextToInt(Mid(value, 0, 4)), TextToInt(Mid(value, 5, 4))};
}

std::string FormatXYPair(int x, int y)
{
    return FormatPadded(x, 4) + ',' + FormatPadded(y, 4);
}

RgbTriple ReadRgbTriple(std::string_view value)
{
    // Conversion to 8 bits wraps modulo 256, negative values included.
    auto component = [&](int first) {
        // "300" becomes 44 and "-1" becomes 255.
        return static_cast<std::uint8_t>(static_cast<unsigned>(TextToInt(Mid(value, first, 3))) & 0xFFu);
    };
    return {component(0), component(4), component(8)};
}

std::string FormatRgbTriple(int red, int green, int blue)
{
    return FormatPadded(red, 3) + ',' + FormatPadded(green, 3) + ',' + FormatPadded(blue, 3);
}

FontSpec ReadFontSpec(std::string_view value)
{
    // The last comma is used, so a face may itself hold commas. "Arial,14" gives height 0, as its
    // last three characters are ",14".
    return {std::string(BeforeComma(value, value.rfind(','))), TextToInt(Right(value, 3))};
}

std::string NormaliseFontSize(std::string_view sizeText)
{
    // Only leading digits count: "14pt" is 14, "abc" and "-5" are 0.
    int size = 0;
    for (std::size_t i = 0; i < sizeText.size() && sizeText[i] >= '0' && sizeText[i] <= '9'; ++i) {
        size = size * 10 + (sizeText[i] - '0');
        // At most nine digits are taken, which still fits an int; a tenth could overflow it.
        if (size > 99999999)
            break;
    }
    return FormatPadded(size, 3);
}

std::string FormatFontSpec(std::string_view face, std::string_view sizeText)
{
    return std::string(face) + ',' + NormaliseFontSize(sizeText);
}

ButtonSpec ReadButtonSpec(std::string_view value)
{
    if (IsNotUsed(value))
        return {};
    ButtonSpec parsed;
    parsed.used = true;
    parsed.caption = BeforeComma(value, value.find(','));
    // In "Play,012,S", ten characters long, the icon starts at index 5. A value shorter than five
    // characters gives a negative start, which Mid moves to 0.
    parsed.icon = TextToInt(Mid(value, ClampedLength(value.size()) - 5, 3));
    // back() must not be called on an empty value. Such a value still counts as used, with no
    // caption and no action.
    parsed.action = value.empty() ? '\0' : value.back();
    return parsed;
}

std::string FormatButtonSpec(std::string_view caption, std::string_view iconId, std::string_view action)
{
    if (IsNotUsed(caption))
        return "N";
    return std::string(caption) + ',' + std::string(iconId) + ',' + std::string(action);
}

CaptionIcon ReadCaptionIcon(std::string_view value)
{
    if (IsNotUsed(value))
        return {};
    return {true, std::string(BeforeComma(value, value.rfind(','))), TextToInt(Right(value, 3))};
}

std::string FormatCaptionIcon(std::string_view caption, std::string_view iconId)
{
    // The caption "N" gives "N,000" here, which ReadCaptionIcon reads as a used entry captioned N.
    return std::string(caption) + ',' + std::string(iconId);
}

TrackSpec ReadTrackSpec(std::string_view value)
{
    if (IsNotUsed(value))
        return {};
    TrackSpec parsed;
    parsed.file = BeforeComma(value, value.rfind(','));
    // A fresh result drops the length too, so ",0123" and a value without a comma both equal the
    // default TrackSpec.
    if (parsed.file.empty())
        return {};
    parsed.used = true;
    parsed.seconds = TextToInt(Right(value, 4));
    return parsed;
}

std::string FormatTrackSpec(std::string_view file, std::string_view lengthText)
{
    if (IsNotUsed(file))
        return "N";
    return std::string(file) + ',' + std::string(lengthText);
}

PictureSpec ReadPictureSpec(std::string_view value)
{
    if (IsNotUsed(value))
        return {};
    PictureSpec parsed;
    parsed.used = true;
    parsed.file = BeforeComma(value, value.rfind(','));
    parsed.seconds = TextToInt(Right(value, 2));
    // Two characters can hold a sign: "-5" becomes 0.
    if (parsed.seconds < 0)
        parsed.seconds = 0;
    return parsed;
}

std::string FormatPictureSpec(std::string_view file, int seconds)
{
    if (IsNotUsed(file))
        return "N";
    // ReadPictureSpec takes two characters, so an unclipped 120 would come back as 20.
    if (seconds > 99)
        seconds = 99;
    if (seconds < 0)
        seconds = 0;
    return std::string(file) + ',' + FormatPadded(seconds, 2);
}

MessagePair ReadMessagePair(std::string_view value)
{
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        return {std::string(), std::string(value)};
    return {std::string(value.substr(0, comma)), std::string(value.substr(comma + 1))};
}

int ReadIconNumber(std::string_view value)
{
    return TextToInt(value);
}

std::string FormatPadded(int value, int width)
{
    const bool negative = value < 0;
    // Widened before negating, because -INT_MIN does not fit an int.
    std::string digits = std::to_string(negative ? -static_cast<long long>(value) : static_cast<long long>(value));
    // The width counts digits without the sign: -5 to width 3 is "-005".
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return negative ? '-' + digits : digits;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to, std::size_t limit)
{
    std::string result;
    auto append = [&](std::string_view piece) {
        // The result never grows past limit, so this subtraction cannot wrap.
        const std::size_t room = limit - result.size();
        result.append(piece.substr(0, room));
        return result.size() < limit;
    };
    // An empty search text would match at the same position forever.
    if (from.empty()) {
        append(text);
        return result;
    }
    result.reserve(std::min(text.size(), limit));
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        if (!append(text.substr(pos, hit - pos)) || !append(to))
            return result;
    }
    append(text.substr(pos));
    return result;
}

std::string ExpandCommentMacros(std::string_view text, const std::array<std::string, 10>& messages)
{
    std::string result(text);
    char macro[] = "<MSG0>";
    for (int d = 0; d < 10; ++d) {
        // Index 4 is the digit in "<MSG0>". Going upwards, a "<MSG5>" inside message 2 is still
        // expanded, while a "<MSG1>" there stays as text.
        macro[4] = static_cast<char>('0' + d);
        if (result.find(macro) != std::string::npos)
            result = ReplaceAll(result, macro, messages[d], kMaxExpandedComment);
    }
    // Done last so that breaks brought in by the messages are converted too.
    return ReplaceAll(result, "<BR>", "\r\n", kMaxExpandedComment);
}

} // namespace config
