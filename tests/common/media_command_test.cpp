/*
 * Checks how media command strings are read as text: cut into words, turned into a verb, device,
 * file and error, and compared without regard to case. The first two tests run tables of literal
 * commands through SplitWords and Parse, while the third calls SameWord directly. The paths in the
 * tables are only text, as no test here creates those files.
 */
#include "common/core/media_command.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using media_command::Error;
using media_command::Parse;
using media_command::Verb;

// A quote followed by a blank does not close a path if a later quote also ends a word. In the row
// with "quoted", the quote after that word has a blank behind it, yet the path runs on to the
// quote after .wav.
TEST(MediaCommand, WordsSplitAtBlanksAndQuotedPathsKeepTheirBlanksAndQuotes)
{
    struct Case
    {
        const char* command;
        // Expected words without their outer quotes. An empty pair of quotes still counts as a
        // word, so later words keep their positions.
        std::vector<std::string> words;
    };
    const Case cases[] = {
        { "", {} },
        { " \t\r\n", {} },
        { "play bkgmus", { "play", "bkgmus" } },
        { "  play\tbkgmus \r\n", { "play", "bkgmus" } },
        { "open \"D:\\My Music\\theme.mp3\" alias bkgmus", { "open", "D:\\My Music\\theme.mp3", "alias", "bkgmus" } },
        // The last quote that ends a word closes the path: quotes inside it stay.
        { "open \"a \"quoted\" name.wav\" alias x", { "open", "a \"quoted\" name.wav", "alias", "x" } },
        { "open \"x\"y\" alias z", { "open", "x\"y", "alias", "z" } },
        // An unclosed quote runs to the end.
        { "open \"no end alias x", { "open", "no end alias x" } },
        { "open \"\" alias x", { "open", "", "alias", "x" } },
        { "open \"Музыка\\тема.mid\" alias bkgmus", { "open", "Музыка\\тема.mid", "alias", "bkgmus" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(media_command::SplitWords(c.command), c.words) << c.command;
}

TEST(MediaCommand, ParsesEachVerbWithItsDeviceAndJudgesItsParameters)
{
    struct Case
    {
        const char* command;
        Verb verb;
        // Kept apart from the device name: an open with a path but a broken alias part still
        // expects true here.
        bool namesDevice;
        // Expected in the case it was typed, although verbs and keywords match in any case.
        const char* device;
        const char* file;
        // MissingParameter means the words ran out, as in "status a"; UnknownCommand means a word
        // was wrong or left over, as in "status a position" or "status a length now".
        Error error;
    };
    const Case cases[] = {
        { "", Verb::None, false, "", "", Error::UnknownCommand },
        { "seek bkgmus to start", Verb::None, false, "", "", Error::UnknownCommand },
        { "open", Verb::Open, false, "", "", Error::MissingParameter },
        { "open \"D:\\theme.mp3\" alias bkgmus", Verb::Open, true, "bkgmus", "D:\\theme.mp3", Error::None },
        { "OPEN \"x.wav\" ALIAS StartMus", Verb::Open, true, "StartMus", "x.wav", Error::None },
        // Without an alias the path names the device.
        { "open \"x.wav\"", Verb::Open, true, "x.wav", "x.wav", Error::None },
        { "open \"x.wav\" alias", Verb::Open, true, "", "x.wav", Error::MissingParameter },
        { "open \"x.wav\" type waveaudio", Verb::Open, true, "", "x.wav", Error::UnknownCommand },
        { "open \"x.wav\" alias a b", Verb::Open, true, "", "x.wav", Error::UnknownCommand },
        { "play", Verb::Play, false, "", "", Error::MissingParameter },
        { "play bkgmus", Verb::Play, true, "bkgmus", "", Error::None },
        { "Play BkgMus", Verb::Play, true, "BkgMus", "", Error::None },
        { "play bkgmus from 0", Verb::Play, true, "bkgmus", "", Error::UnknownCommand },
        { "close startmus", Verb::Close, true, "startmus", "", Error::None },
        { "close startmus wait", Verb::Close, true, "startmus", "", Error::UnknownCommand },
        { "set a time format ms", Verb::Set, true, "a", "", Error::None },
        { "set a time format milliseconds", Verb::Set, true, "a", "", Error::None },
        { "SET a TIME FORMAT MS", Verb::Set, true, "a", "", Error::None },
        { "set a time format frames", Verb::Set, true, "a", "", Error::UnknownCommand },
        { "set a audio all off", Verb::Set, true, "a", "", Error::UnknownCommand },
        { "status a length", Verb::Status, true, "a", "", Error::None },
        { "status a LENGTH", Verb::Status, true, "a", "", Error::None },
        { "status a", Verb::Status, true, "a", "", Error::MissingParameter },
        { "status a position", Verb::Status, true, "a", "", Error::UnknownCommand },
        { "status a length now", Verb::Status, true, "a", "", Error::UnknownCommand },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const media_command::ParsedCommand parsed = Parse(c.command);
        EXPECT_EQ(parsed.verb, c.verb);
        EXPECT_EQ(parsed.namesDevice, c.namesDevice);
        // A failed open leaves the device name unchecked, so the empty string in those rows is no
        // promise. Other verbs must report it even on error: "play bkgmus from 0" still yields
        // bkgmus.
        if (c.error == Error::None || c.verb != Verb::Open) {
            EXPECT_EQ(parsed.device, c.device);
        }
        // Compared on failure too: an open with a bad alias part must still give x.wav.
        EXPECT_EQ(parsed.file, c.file);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(MediaCommand, SameWordIgnoresAsciiCaseOnly)
{
    EXPECT_TRUE(media_command::SameWord("Alias", "aLIAS"));
    // Lengths must agree as well: neither a prefix nor a trailing blank matches.
    EXPECT_FALSE(media_command::SameWord("alias", "alia"));
    EXPECT_FALSE(media_command::SameWord("alias", "alias "));
    EXPECT_FALSE(media_command::SameWord("[", "{")); // 0x5B and 0x7B differ by 0x20 but are no letters
}

} // namespace
