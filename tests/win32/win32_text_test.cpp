/*
 * Checks the conversions between byte strings, UTF-8 and UTF-16 against literal bytes, so the
 * results do not depend on this source file's encoding. Table cases run one input through the
 * validity check and both decoders, which must agree. Later tests cover the forced Windows-1251
 * path and the UTF-16 round trip.
 */
#include "platform/win32/win32_text.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase
{
    const char* name;
    // A std::string carries its length, so the case built with an explicit count of 3 keeps its
    // inner zero byte.
    std::string bytes;
    std::string utf8; // what DecodeText gives
    bool validUtf8;
};

TEST(Win32TextTest, ConfigurationBytesDecodeAsUtf8WhenValidElseAsWindows1251)
{
    // One bad sequence switches the whole text to Windows-1251: in "ab\xD0" the lead byte D0 lacks
    // its continuation, so it becomes U+0420, written D0 A0.
    const DecodeCase cases[] = {
        { "empty", "", "", true },
        { "ascii", "Setup,011,S", "Setup,011,S", true },
        { "utf8 cyrillic", "\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E", "\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E", true },
        { "1251 cyrillic", "\xCC\xE5\xED\xFE", "\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E", false },
        { "1251 yo and quote marks", "\xA8\xAB\xBB", "\xD0\x81\xC2\xAB\xC2\xBB", false },
        { "utf8 cut in a sequence", "ab\xD0", "ab\xD0\xA0", false },
        { "overlong slash is no utf8", "\xC0\xAF", "\xD0\x90\xD0\x87", false },
        { "encoded surrogate is no utf8", "\xED\xA0\x80", "\xD0\xBD\xC2\xA0\xD0\x82", false },
        { "zero byte kept", std::string("a\0b", 3), std::string("a\0b", 3), true },
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(win32::IsValidUtf8(c.bytes), c.validUtf8);
        EXPECT_EQ(win32::DecodeText(c.bytes), c.utf8);
        EXPECT_EQ(win32::Narrow(win32::DecodeWide(c.bytes)), c.utf8);
    }
}

// The texts of a file that is not UTF-8 throughout are Windows-1251, also one whose bytes alone are valid UTF-8.
TEST(Win32TextTest, TextsOfAWindows1251FileAreWindows1251)
{
    EXPECT_EQ(win32::DecodeText("\xC4\xB9 1"), "\xC4\xB9 1"); // by itself: UTF-8 "Ĺ 1"
    EXPECT_EQ(win32::LegacyToUtf8("\xC4\xB9 1"), "\xD0\x94\xE2\x84\x96 1"); // "Д№ 1"
    EXPECT_EQ(win32::LegacyToUtf8("\xCC\xE5\xED\xFE"), "\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E");
    EXPECT_EQ(win32::LegacyToUtf8(""), "");
}

TEST(Win32TextTest, Utf16RoundTripKeepsEveryCharacter)
{
    const std::string text = "D:\\\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA \xE2\x82\xAC \xF0\x9F\x8E\xB5\\setup.exe";
    const std::wstring wide = win32::Widen(text);
    // U+1F3B5 lies above U+FFFF and needs a surrogate pair: less 0x10000 it is 0xF3B5, giving
    // D800+3C and DC00+3B5.
    EXPECT_EQ(wide, L"D:\\\x0414\x0438\x0441\x043A \x20AC \xD83C\xDFB5\\setup.exe");
    EXPECT_EQ(win32::Narrow(wide), text);
}

} // namespace
