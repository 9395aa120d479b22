#include "platform/win32/MciMediaControl.h"
#include "shell/core/music_clock.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>

namespace {

// The system's own media control takes the core's command strings as they are: a WAV the test writes opens under
// an alias from a path with a blank and a Cyrillic letter, and its length comes back in milliseconds.
TEST(Win32MediaTest, TheCoresCommandStringsMeasureARealFile)
{
    const win32_test::TempFolder folder;
    const std::string wav = folder.Write("music\\start tune.wav", win32_test::SilentWav(2300));
    win32::MciMediaControl media;

    ASSERT_EQ(media.SendString(shell::OpenCommand(wav, "probe")).code, 0);
    EXPECT_EQ(media.SendString("set probe time format ms").code, 0);
    const win32::MediaReply length = media.SendString("status probe length");
    EXPECT_EQ(length.code, 0);
    EXPECT_EQ(length.reply, "2300");
    EXPECT_EQ(media.SendString("close probe").code, 0);

    // A missing file and an alias that was never opened fail with a code; nothing else happens.
    EXPECT_NE(media.SendString(shell::OpenCommand(folder.Path("music\\none.wav"), "missing")).code, 0);
    EXPECT_NE(media.SendString("play missing").code, 0);
}

} // namespace
