/*
 * Checks how configuration values are turned from text into numbers and structs and back. Literal
 * strings go through the Read functions and the results are compared whole, so a wrong field fails
 * the case. The Format functions are then compared with exact strings, since some readers pick
 * their fields by character position and depend on the padding. The last two tests cover the order
 * in which message macros are replaced in a comment and the limit on the result's size.
 */
#include "common/core/config_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace config;

TEST(ConfigFormat, TextToInt)
{
    // Parsing skips leading blanks, takes one sign that must touch the digits, and stops at the
    // first other character, so "12,34" gives 12 and "- 5" gives 0. Leading zeros don't mean
    // octal, and numbers out of range stop at the int limits.
    const std::vector<std::pair<std::string, int>> cases = {
        {"42", 42},          {"  \t17x", 17}, {"-5", -5},      {"+8", 8},       {"", 0},
        {"abc", 0},          {"- 5", 0},      {"0640", 640},   {"12,34", 12},   {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextToInt(text), expected);
    }
}

TEST(ConfigFormat, FixedPositionFields)
{
    EXPECT_EQ(ReadXYPair("0640,0425"), (XYPair{640, 425}));
    // The second number starts at offset 5 wherever the comma is. Here that offset holds "25",
    // while the first four characters "640," still give 640.
    EXPECT_EQ(ReadXYPair("640,425"), (XYPair{640, 25})); // written without leading zeros: misread
    EXPECT_EQ(ReadXYPair("12,34"), (XYPair{12, 0}));
    EXPECT_EQ(ReadXYPair(""), (XYPair{0, 0}));

    EXPECT_EQ(ReadRgbTriple("000,128,255"), (RgbTriple{0, 128, 255}));
    // The three numbers start at offsets 0, 4 and 8, which here hold "0,1", "8,2" and "5".
    EXPECT_EQ(ReadRgbTriple("0,128,255"), (RgbTriple{0, 8, 5}));
    EXPECT_EQ(ReadRgbTriple("300,256,-01"), (RgbTriple{44, 0, 255})); // wraps modulo 256
    EXPECT_EQ(ReadRgbTriple(""), (RgbTriple{0, 0, 0}));
}

TEST(ConfigFormat, CommaSplitNotations)
{
    EXPECT_EQ(ReadFontSpec("Arial,120"), (FontSpec{"Arial", 120}));
    EXPECT_EQ(ReadFontSpec("Arial,009"), (FontSpec{"Arial", 9}));
    EXPECT_EQ(ReadFontSpec("Arial,9"), (FontSpec{"Arial", 0})); // last three characters are "l,9"
    // With no comma the face is empty, and the last three characters, "ack", give size 0.
    EXPECT_EQ(ReadFontSpec("Arial Black"), (FontSpec{"", 0}));
    // The face ends at the last comma, so earlier commas belong to it.
    EXPECT_EQ(ReadFontSpec("Face, with comma,056"), (FontSpec{"Face, with comma", 56}));

    EXPECT_EQ(ReadButtonSpec("Setup,011,S"), (ButtonSpec{true, "Setup", 11, 'S'}));
    EXPECT_EQ(ReadButtonSpec("N"), ButtonSpec{});
    EXPECT_EQ(ReadButtonSpec(""), (ButtonSpec{true, "", 0, '\0'})); // missing key: shown, nothing else
    EXPECT_EQ(ReadButtonSpec(",000,T"), (ButtonSpec{true, "", 0, 'T'}));
    // The last character is taken as the key letter even when there is no comma before it.
    EXPECT_EQ(ReadButtonSpec("ab"), (ButtonSpec{true, "", 0, 'b'}));

    EXPECT_EQ(ReadCaptionIcon("Full screen,021"), (CaptionIcon{true, "Full screen", 21}));
    // Only a bare "N" means no caption icon. With a number after it, N is an ordinary caption.
    EXPECT_EQ(ReadCaptionIcon("N,000"), (CaptionIcon{true, "N", 0}));
    EXPECT_EQ(ReadCaptionIcon("N"), CaptionIcon{});

    EXPECT_EQ(ReadTrackSpec("music\\a.mid,0130"), (TrackSpec{true, "music\\a.mid", 130}));
    // An empty file part gives the same result as "N", whatever number follows.
    EXPECT_EQ(ReadTrackSpec(",0000"), TrackSpec{});
    EXPECT_EQ(ReadTrackSpec("N"), TrackSpec{});
    EXPECT_EQ(ReadTrackSpec("a.mid"), TrackSpec{}); // no comma: empty file part

    EXPECT_EQ(ReadPictureSpec("logo.jpg,07"), (PictureSpec{true, "logo.jpg", 7}));
    EXPECT_EQ(ReadPictureSpec("logo.jpg,-5"), (PictureSpec{true, "logo.jpg", 0}));
    EXPECT_EQ(ReadPictureSpec("N"), PictureSpec{});

    EXPECT_EQ(ReadMessagePair("You want to live ?,Exit"), (MessagePair{"You want to live ?", "Exit"}));
    // The split is at the first comma, unlike in a font, so the second text may contain commas.
    EXPECT_EQ(ReadMessagePair("Sure?,Exit, now"), (MessagePair{"Sure?", "Exit, now"}));
    EXPECT_EQ(ReadMessagePair("Exit"), (MessagePair{"", "Exit"}));

    EXPECT_EQ(ReadIconNumber("011"), 11);
    EXPECT_EQ(ReadIconNumber("000"), 0);
}

TEST(ConfigFormat, WritersProduceWhatReadersExpect)
{
    EXPECT_EQ(FormatPadded(5, 3), "005");
    EXPECT_EQ(FormatPadded(12345, 3), "12345");
    // The width counts digits only; the minus sign comes on top of it.
    EXPECT_EQ(FormatPadded(-7, 3), "-007");
    EXPECT_EQ(FormatXYPair(640, 25), "0640,0025");
    EXPECT_EQ(ReadXYPair(FormatXYPair(640, 25)), (XYPair{640, 25}));
    EXPECT_EQ(FormatRgbTriple(0, 128, 5), "000,128,005");
    EXPECT_EQ(FormatRgbTriple(255, 255, 0), "255,255,000");
    EXPECT_EQ(NormaliseFontSize("14"), "014");
    EXPECT_EQ(NormaliseFontSize("abc"), "000");
    EXPECT_EQ(NormaliseFontSize("0120"), "120");
    EXPECT_EQ(FormatFontSpec("Times New Roman Cyr", "56"), "Times New Roman Cyr,056");
    // A bare "N" drops the other fields, because the reader recognises it only when it stands
    // alone.
    EXPECT_EQ(FormatButtonSpec("N", "011", "S"), "N");
    EXPECT_EQ(FormatButtonSpec("Setup", "011", "S"), "Setup,011,S");
    EXPECT_EQ(FormatButtonSpec("", "000", "T"), ",000,T");
    EXPECT_EQ(FormatCaptionIcon("N", "000"), "N,000");
    EXPECT_EQ(FormatTrackSpec("N", "0000"), "N");
    EXPECT_EQ(FormatTrackSpec("a.mid", "0130"), "a.mid,0130");
    EXPECT_EQ(FormatTrackSpec("", "0000"), ",0000");
    EXPECT_EQ(FormatPictureSpec("N", 5), "N");
    EXPECT_EQ(FormatPictureSpec("logo.jpg", 0), "logo.jpg,00");
    EXPECT_EQ(FormatPictureSpec("logo.jpg", 7), "logo.jpg,07");
    // The number is held to two digits: 150 becomes 99.
    EXPECT_EQ(FormatPictureSpec("logo.jpg", 150), "logo.jpg,99");
}

TEST(ConfigFormat, CommentMacros)
{
    std::array<std::string, 10> messages;
    messages[3] = "Shared<BR>text";
    EXPECT_EQ(ExpandCommentMacros("Line one<BR><MSG3>", messages), "Line one\r\nShared\r\ntext");
    // A macro needs a single digit, capital letters and the closing bracket; anything else stays
    // as it is.
    EXPECT_EQ(ExpandCommentMacros("<MSG12> <msg3> <MSG3", messages), "<MSG12> <msg3> <MSG3");

    // A message inserted for d is searched for later numbers only.
    messages[1] = "one<MSG2><MSG0>";
    messages[2] = "two";
    messages[0] = "zero<MSG1>";
    // Numbers are replaced in ascending order: 0 gives "zero<MSG1>", 1 gives
    // "zeroone<MSG2><MSG0>", 2 gives "zeroonetwo<MSG0>". Number 0 has had its turn by then, so its
    // macro remains and the loop ends.
    EXPECT_EQ(ExpandCommentMacros("<MSG0>", messages), "zeroonetwo<MSG0>");
    EXPECT_EQ(ExpandCommentMacros("<MSG2><MSG1>", messages), "twoonetwo<MSG0>");
}

TEST(ConfigFormat, SelfMultiplyingMessagesAreBounded)
{
    std::array<std::string, 10> messages;
    std::string comment;
    for (int i = 0; i < 300; ++i)
        comment += "<MSG0>";
    // Each message holds 300 macros for the next one, so every level multiplies the text by 300.
    // Without a limit the result could not fit in memory.
    for (int d = 0; d < 9; ++d) {
        for (int i = 0; i < 300; ++i)
            messages[d] += "<MSG" + std::to_string(d + 1) + ">";
    }
    messages[9] = "xxxxxxxxxx";
    const std::string expanded = ExpandCommentMacros(comment, messages);
    EXPECT_EQ(expanded.size(), kMaxExpandedComment);
    // The front of the text is expanded down to message 9, so the limit does not leave raw macros
    // there.
    EXPECT_EQ(expanded.substr(0, 3), "xxx");
}
