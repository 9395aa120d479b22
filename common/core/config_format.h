#pragma once

// The value notations of the menu configuration file and the comment macros.
//
// Every reader takes a value as the file holds it and never fails: a value in the wrong shape yields what the
// fixed-position rules make of it (a pair written without leading zeros is misread, as the shell misreads it).
// The Format... functions write the shapes back with the widths and leading zeros the readers expect.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace config {

// Standard text-to-integer rule: leading blanks skipped, optional sign, digits up to the first other character;
// 0 when there are none. Values beyond the int range are clamped to it.
int TextToInt(std::string_view text);

// Substring with the clamping of a framework string's Mid(first, count): a negative first starts at 0, and the
// count is cut at the end of the text. Used wherever a field is taken at a fixed position.
std::string_view Mid(std::string_view text, int first, int count);
// The last count characters (all of them when the text is shorter).
std::string_view Right(std::string_view text, int count);

// "N" as a whole value marks a button, track, picture or target that is not used.
inline bool IsNotUsed(std::string_view value)
{
    return value == "N";
}

// xxxx,xxxx
struct XYPair
{
    int x = 0;
    int y = 0;
    bool operator==(const XYPair&) const = default;
};
XYPair ReadXYPair(std::string_view value);
std::string FormatXYPair(int x, int y);

// RRR,GGG,BBB; every component wraps to 8 bits.
struct RgbTriple
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RgbTriple&) const = default;
};
RgbTriple ReadRgbTriple(std::string_view value);
std::string FormatRgbTriple(int red, int green, int blue);

// face,NNN: face before the last comma, height from the last three characters.
struct FontSpec
{
    std::string face;
    int height = 0;
    bool operator==(const FontSpec&) const = default;
};
FontSpec ReadFontSpec(std::string_view value);
// Normalises a size text: its leading number (0 when none), zero-padded to three digits ("14" -> "014").
std::string NormaliseFontSize(std::string_view sizeText);
std::string FormatFontSpec(std::string_view face, std::string_view sizeText);

// "N" or caption,III,K: caption before the first comma, icon from the three characters that start five from the
// end, the action letter last.
struct ButtonSpec
{
    bool used = false;
    std::string caption;
    int icon = 0;
    char action = '\0';
    bool operator==(const ButtonSpec&) const = default;
};
ButtonSpec ReadButtonSpec(std::string_view value);
// "N" when the caption is exactly "N", otherwise caption,icon,action as given.
std::string FormatButtonSpec(std::string_view caption, std::string_view iconId, std::string_view action);

// "N" or caption,III: caption before the last comma, icon from the last three characters.
struct CaptionIcon
{
    bool used = false;
    std::string caption;
    int icon = 0;
    bool operator==(const CaptionIcon&) const = default;
};
CaptionIcon ReadCaptionIcon(std::string_view value);
// Always both parts, also for the caption "N".
std::string FormatCaptionIcon(std::string_view caption, std::string_view iconId);

// "N" or file,LLLL: file before the last comma, length in seconds from the last four characters. An empty file
// part is a slot that is not used.
struct TrackSpec
{
    bool used = false;
    std::string file;
    int seconds = 0;
    bool operator==(const TrackSpec&) const = default;
};
TrackSpec ReadTrackSpec(std::string_view value);
// "N" when the file is "N", otherwise file,lengthText as given.
std::string FormatTrackSpec(std::string_view file, std::string_view lengthText);

// "N" or file,NN: file before the last comma, display time from the last two characters, 0 when not positive.
struct PictureSpec
{
    bool used = false;
    std::string file;
    int seconds = 0;
    bool operator==(const PictureSpec&) const = default;
};
PictureSpec ReadPictureSpec(std::string_view value);
// "N" when the file is "N", otherwise file,NN with the time clipped to 0..99.
std::string FormatPictureSpec(std::string_view file, int seconds);

// message,header split at the first comma; without a comma the message is empty and the header is the value.
struct MessagePair
{
    std::string message;
    std::string header;
    bool operator==(const MessagePair&) const = default;
};
MessagePair ReadMessagePair(std::string_view value);

// Three digits, 0 = no icon.
int ReadIconNumber(std::string_view value);

// value as decimal with leading zeros to width digits (wider numbers are kept whole; negative ones keep their
// sign in front of the zeros).
std::string FormatPadded(int value, int width);

// Upper bound of an expanded comment. Messages that insert further macros could otherwise grow a comment
// exponentially (ten levels of a few hundred macros each); real comments stay far below it.
constexpr std::size_t kMaxExpandedComment = 1u << 20;

// Replaces "<MSG" d ">" by messages[d] for d = 0..9 in that order (a text inserted for d is searched only for
// the later numbers), then every "<BR>" by CR LF. Exact and case-sensitive. A result beyond
// kMaxExpandedComment is cut there.
std::string ExpandCommentMacros(std::string_view text, const std::array<std::string, 10>& messages);

// Replaces every occurrence of from in text by to, scanning left to right; the inserted text is not rescanned.
// Stops once the result holds limit characters, cutting it there.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to,
                       std::size_t limit = std::string::npos);

} // namespace config
