#include "platform/win32/MciMediaControl.h"
#include "shell/core/music_clock.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>

namespace {

// A Standard MIDI File of one track at 120 beats a minute: one note held for four beats, 2 seconds.
std::string TwoSecondMidi()
{
    const std::string track("\x00\xFF\x51\x03\x07\xA1\x20" // tempo: 500000 microseconds a beat
                            "\x00\x90\x3C\x40" // note on
                            "\x8F\x00\x80\x3C\x40" // 1920 ticks later (4 x 480), note off
                            "\x00\xFF\x2F\x00", // end of track
                            20);
    std::string file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14); // format 0, one track, 480 a beat
    file += "MTrk";
    file += std::string("\x00\x00\x00", 3) + char(track.size());
    return file + track;
}

// The system's own media control takes the core's command strings as they are: a WAV and a MIDI file the test
// writes open under an alias from a path with a blank and a Cyrillic letter, and their lengths come back in
// milliseconds.
TEST(Win32MediaTest, TheCoresCommandStringsMeasureRealFiles)
{
    const win32_test::TempFolder folder;
    struct Case
    {
        const char* name;
        std::string file;
        const char* length;
    };
    const Case cases[] = {
        { "WAV", folder.Write("music\\start tune.wav", win32_test::SilentWav(2300)), "2300" },
        { "MIDI", folder.Write("music\\track one.mid", TwoSecondMidi()), "2000" },
    };
    win32::MciMediaControl media;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(media.SendString(shell::OpenCommand(c.file, "probe")).code, 0);
        EXPECT_EQ(media.SendString("set probe time format ms").code, 0);
        const win32::MediaReply length = media.SendString("status probe length");
        EXPECT_EQ(length.code, 0);
        EXPECT_EQ(length.reply, c.length);
        EXPECT_EQ(media.SendString("close probe").code, 0);
    }

    // A missing file and an alias that was never opened fail with a code; nothing else happens.
    EXPECT_NE(media.SendString(shell::OpenCommand(folder.Path("music\\none.wav"), "missing")).code, 0);
    EXPECT_NE(media.SendString("play missing").code, 0);
}

} // namespace
