#include "shell/core/music_clock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace shell;

namespace {

using Commands = std::vector<std::string>;

MusicSettings Settings(std::array<std::string, kBackgroundSlots> bkgMus, std::string startMus = "N")
{
    return MusicSettings{ "/disc/", std::move(startMus), std::move(bkgMus) };
}

// Runs ticks and returns, per tick, the commands it produced.
std::vector<Commands> Tick(MusicClock& clock, const MusicPlaylist& playlist, int ticks)
{
    std::vector<Commands> perTick;
    for (int i = 0; i < ticks; ++i)
        perTick.push_back(StepMusicClock(clock, playlist));
    return perTick;
}

} // namespace

TEST(MusicPlaylist, ReadsFileAndDurationOfEachSlot)
{
    struct Case
    {
        std::string value;
        std::string path;
        bool hasFile;
        int duration;
    };
    const std::vector<Case> cases = {
        { "music\\theme.mp3,0185", "/disc/music\\theme.mp3", true, 185 },
        { "a,b.mp3,0010", "/disc/a,b.mp3", true, 10 }, // only the last comma separates the duration
        { "x.mp3,95", "/disc/x.mp3", true, 3 }, // last four characters "3,95"
        { "x.mp3,12345", "/disc/x.mp3", true, 2345 }, // five digits: the last four count
        { "N", "/disc/", false, 0 },
        { "", "/disc/", false, 0 },
        { "0030", "/disc/", false, 30 }, // no comma: no file, but the number still times the gap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const MusicPlaylist playlist = BuildMusicPlaylist(Settings({ "y.mp3,0001", c.value }));
        EXPECT_EQ(playlist.paths[1], c.path);
        EXPECT_EQ(playlist.hasFile[1], c.hasFile);
        EXPECT_EQ(playlist.durations[1], c.duration);
    }
}

TEST(MusicPlaylist, StartTuneIsTheWholeValue)
{
    const MusicPlaylist playlist = BuildMusicPlaylist(Settings({}, "tunes\\intro,1.mid"));
    EXPECT_EQ(playlist.startTunePath, "/disc/tunes\\intro,1.mid");
    EXPECT_EQ(StartTuneCommands(playlist.startTunePath),
              (Commands{ "open \"/disc/tunes\\intro,1.mid\" alias startmus", "play startmus" }));
    EXPECT_EQ(StopTuneCommands(), (Commands{ "close startmus" }));
}

TEST(MusicClockStep, FirstTickStartsSlotTwoThenEachSlotPlaysItsDuration)
{
    std::array<std::string, kBackgroundSlots> bkg;
    bkg.fill("N");
    bkg[0] = "one.mp3,0002";
    bkg[1] = "two.mp3,0003";
    bkg[2] = "three.wav,0001";
    const MusicPlaylist playlist = BuildMusicPlaylist(Settings(bkg));
    MusicClock clock;

    const std::vector<Commands> ticks = Tick(clock, playlist, 5);
    const Commands startTwo = { "close bkgmus", "open \"/disc/two.mp3\" alias bkgmus", "play bkgmus" };
    const Commands startThree = { "close bkgmus", "open \"/disc/three.wav\" alias bkgmus", "play bkgmus" };
    EXPECT_EQ(ticks[0], startTwo);
    EXPECT_EQ(ticks[1], Commands{});
    EXPECT_EQ(ticks[2], Commands{});
    EXPECT_EQ(ticks[3], startThree); // two.mp3 had its three ticks
    EXPECT_EQ(ticks[4], Commands{ "close bkgmus" }); // slot 4 is empty: closed, nothing opened
    EXPECT_EQ(clock.index, 4);
    EXPECT_EQ(clock.length, 0);
}

TEST(MusicClockStep, EmptySlotsTakeOneTickEachAndSlotOneFollowsSlotFifteen)
{
    std::array<std::string, kBackgroundSlots> bkg; // slots 2..15 missing
    bkg[0] = "music\\only.ogg,0004";
    const MusicPlaylist playlist = BuildMusicPlaylist(Settings(bkg));
    MusicClock clock;

    const std::vector<Commands> ticks = Tick(clock, playlist, 20);
    // Ticks 1..14 step through the empty slots 2..15; tick 15 starts slot 1, about 15 s after the timer started.
    for (int t = 0; t < 14; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(ticks[t], Commands{ "close bkgmus" });
    }
    EXPECT_EQ(ticks[14], (Commands{ "close bkgmus", "open \"/disc/music\\only.ogg\" alias bkgmus", "play bkgmus" }));
    for (int t = 15; t < 18; ++t)
        EXPECT_EQ(ticks[t], Commands{});
    EXPECT_EQ(ticks[18], Commands{ "close bkgmus" }); // four ticks later: on to the empty slot 2
    EXPECT_EQ(ticks[19], Commands{ "close bkgmus" }); // and one tick after that to slot 3
    EXPECT_EQ(clock.index, 3);
}

TEST(MusicClockStep, BkgMus1OffSilencesTheWholeList)
{
    std::array<std::string, kBackgroundSlots> bkg;
    bkg.fill("t.mp3,0001");
    bkg[0] = "N";
    const MusicPlaylist playlist = BuildMusicPlaylist(Settings(bkg));
    EXPECT_TRUE(playlist.backgroundOff);
    MusicClock clock;
    for (const Commands& tick : Tick(clock, playlist, 40))
        EXPECT_TRUE(tick.empty());
    EXPECT_EQ(clock.elapsed, 0);
    EXPECT_EQ(clock.index, 1);
}
