// Lengths of MIDI files whose answers are worked out by hand, the order of their events, and the files that must
// be refused.

#include "common/core/midi_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using midi::Error;

namespace {

std::string Vlq(std::uint32_t value)
{
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        out.insert(out.begin(), static_cast<char>((value & 0x7F) | 0x80));
    return out;
}

std::string Be(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Events of a track, each a delta time and its bytes.
std::string Ev(std::uint32_t delta, const std::string& bytes)
{
    return Vlq(delta) + bytes;
}
std::string Tempo(std::uint32_t delta, std::uint32_t usPerQuarter)
{
    return Ev(delta, std::string("\xFF\x51\x03", 3) + Be(usPerQuarter, 3));
}
std::string End(std::uint32_t delta)
{
    return Ev(delta, std::string("\xFF\x2F\x00", 3));
}
const std::string kNoteOn("\x90\x3C\x64", 3);
const std::string kNoteOff("\x80\x3C\x00", 3);

std::string Chunk(const std::string& type, const std::string& body)
{
    return type + Be(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string Smf(int format, std::uint32_t division, const std::vector<std::string>& tracks)
{
    std::string file
        = Chunk("MThd", Be(format, 2) + Be(static_cast<std::uint32_t>(tracks.size()), 2) + Be(division, 2));
    for (const std::string& track : tracks)
        file += Chunk("MTrk", track);
    return file;
}

// SMPTE division: minus the frames per second in the high byte, ticks per frame in the low one.
std::uint32_t Smpte(int fps, int ticksPerFrame)
{
    return (static_cast<std::uint32_t>(256 - fps) << 8) | static_cast<std::uint32_t>(ticksPerFrame);
}

std::string Le32(std::uint32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string Rmid(const std::string& smf)
{
    const std::string info = "LIST" + Le32(3) + "abc" + std::string(1, '\0'); // odd size, padded
    const std::string data = "data" + Le32(static_cast<std::uint32_t>(smf.size())) + smf;
    const std::string body = "RMID" + info + data;
    return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

struct LengthCase
{
    const char* name;
    std::string bytes;
    std::int64_t ms;
};

} // namespace

TEST(MidiFile, LengthFollowsTheTempoMap)
{
    const std::string sysex = Ev(0, std::string("\xF0\x05\x7E\x7F\x09\x01\xF7", 7));
    const std::string text = Ev(0, std::string("\xFF\x01\x05", 3) + "hello");
    const std::string timeSignature = Ev(0, std::string("\xFF\x58\x04\x04\x02\x18\x08", 7));
    const std::vector<LengthCase> cases = {
        // 4 quarters at 120 bpm (2 s), 4 at 60 bpm (4 s), 8 at 240 bpm (2 s).
        { "three tempos",
          Smf(0, 96,
              { Tempo(0, 500000) + Ev(0, kNoteOn) + Tempo(384, 1000000) + Tempo(384, 250000) + Ev(768, kNoteOff)
                + End(0) }),
          8000 },
        // No tempo event: 120 bpm, so 960 ticks at 480 a quarter are one second.
        { "default tempo", Smf(0, 480, { Ev(0, kNoteOn) + Ev(960, kNoteOff) + End(0) }), 1000 },
        // The conductor track ends first; the notes end 5 quarters in: 2 at 100 bpm (1.2 s), 3 at 200 bpm (0.9 s).
        { "conductor track",
          Smf(1, 96, { Tempo(0, 600000) + Tempo(192, 300000) + End(0), Ev(0, kNoteOn) + Ev(480, kNoteOff) + End(0) }),
          2100 },
        // A tempo change in the third track times the second: one quarter at 120 bpm, three at 60 bpm.
        { "tempo in a later track",
          Smf(1, 96, { End(0), Ev(0, kNoteOn) + Ev(384, kNoteOff) + End(0), Tempo(96, 1000000) + End(0) }), 3500 },
        // Running status, and a rest of one quarter before the end of the track: 5 quarters at 120 bpm.
        { "running status and a closing rest",
          Smf(0, 96,
              { Ev(0, kNoteOn) + Ev(96, std::string("\x3C\x00", 2)) + Ev(96, std::string("\x3E\x40", 2))
                + Ev(192, std::string("\x3E\x00", 2)) + End(96) }),
          2500 },
        // System-exclusive (both forms) and meta events are passed over by their lengths, and each ends a running
        // status; a program change has one data byte. 2 quarters at 120 bpm.
        { "sysex and meta events",
          Smf(0, 96,
              { sysex + text + timeSignature + Ev(0, std::string("\xC0\x05", 2))
                + Ev(96, std::string("\xF7\x02\x01\x02", 4)) + Ev(0, kNoteOn) + Ev(96, kNoteOff) + End(0) }),
          1000 },
        // 25 frames of 40 ticks: a millisecond a tick, whatever the tempo events say.
        { "SMPTE 25 fps", Smf(0, Smpte(25, 40), { Tempo(0, 1000000) + Ev(0, kNoteOn) + Ev(2500, kNoteOff) + End(0) }),
          2500 },
        // 30 drop-frame runs at 29.97 frames a second: 30 frames last 1.001 s.
        { "SMPTE 29.97 fps", Smf(0, Smpte(29, 100), { Ev(0, kNoteOn) + Ev(3000, kNoteOff) + End(0) }), 1001 },
        // One quarter of 999.5 ms rounds up to the next millisecond.
        { "rounded to the millisecond", Smf(0, 1, { Tempo(0, 999500) + End(1) }), 1000 },
        // A header longer than six bytes, a chunk of another type between the tracks, and bytes after End of
        // Track are passed over.
        { "unknown chunks and trailing bytes",
          Chunk("MThd", Be(1, 2) + Be(2, 2) + Be(96, 2) + "xx") + Chunk("MTrk", End(96) + "junk")
              + Chunk("XFIH", "other") + Chunk("MTrk", End(192)),
          1000 },
        { "RIFF container", Rmid(Smf(0, 96, { Tempo(0, 1000000) + End(192) })), 2000 },
        { "empty track", Smf(0, 96, { End(0) }), 0 },
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(midi::LooksLikeMidi(c.bytes));
        const midi::MidiFile file = midi::ParseMidi(c.bytes);
        EXPECT_EQ(file.error, Error::None);
        EXPECT_EQ(midi::LengthMs(file), c.ms);
    }
}

TEST(MidiFile, RefusesTruncatedAndLyingFiles)
{
    const std::string good = Smf(0, 96, { Ev(0, kNoteOn) + Ev(96, kNoteOff) + End(0) });
    const struct
    {
        const char* name;
        std::string bytes;
        Error error;
    } cases[] = {
        { "empty", "", Error::NotMidi },
        { "a wave file", "RIFF" + Le32(4) + "WAVE", Error::NotMidi },
        { "header cut", "MThd" + Be(6, 4) + Be(0, 2), Error::Truncated },
        { "file cut inside the track", good.substr(0, good.size() - 2), Error::Truncated },
        { "header too short", Chunk("MThd", Be(0, 2) + Be(1, 2)) + Chunk("MTrk", End(0)), Error::Malformed },
        { "format 2", Smf(2, 96, { End(0) }), Error::Unsupported },
        { "format 3", Smf(3, 96, { End(0) }), Error::Malformed },
        { "no tracks", Smf(1, 96, {}), Error::Malformed },
        { "format 0 with two tracks", Smf(0, 96, { End(0), End(0) }), Error::Malformed },
        { "division 0", Smf(0, 0, { End(0) }), Error::Malformed },
        { "SMPTE 26 fps", Smf(0, Smpte(26, 40), { End(0) }), Error::Malformed },
        { "SMPTE without ticks", Smf(0, Smpte(25, 0), { End(0) }), Error::Malformed },
        { "fewer tracks than the header counts", Chunk("MThd", Be(1, 2) + Be(3, 2) + Be(96, 2)) + Chunk("MTrk", End(0)),
          Error::Truncated },
        { "a 65535-track header on one track",
          Chunk("MThd", Be(1, 2) + Be(65535, 2) + Be(96, 2)) + Chunk("MTrk", End(0)), Error::Truncated },
        { "track longer than the file", Chunk("MThd", Be(0, 2) + Be(1, 2) + Be(96, 2)) + "MTrk" + Be(1000, 4) + End(0),
          Error::Truncated },
        { "track without End of Track", Smf(0, 96, { Ev(0, kNoteOn) + Ev(96, kNoteOff) }), Error::Truncated },
        { "message cut by the chunk", Smf(0, 96, { Ev(0, std::string("\x90\x3C", 2)) }), Error::Truncated },
        { "meta longer than the chunk", Smf(0, 96, { Ev(0, std::string("\xFF\x01\x40", 3) + "abc") }),
          Error::Truncated },
        { "sysex longer than the chunk", Smf(0, 96, { Ev(0, std::string("\xF0\x7F", 2) + "abc") }), Error::Truncated },
        { "data byte without a status", Smf(0, 96, { Ev(0, std::string("\x3C\x40", 2)) + End(0) }), Error::Malformed },
        { "running status after a meta event",
          Smf(0, 96,
              { Ev(0, kNoteOn) + Ev(0, std::string("\xFF\x01\x00", 3)) + Ev(0, std::string("\x3C\x00", 2)) + End(0) }),
          Error::Malformed },
        { "status byte as data", Smf(0, 96, { Ev(0, std::string("\x90\x3C\x90", 3)) + End(0) }), Error::Malformed },
        { "five-byte delta time", Smf(0, 96, { std::string("\x81\x81\x81\x81\x01", 5) + kNoteOn + End(0) }),
          Error::Malformed },
        { "real-time message", Smf(0, 96, { Ev(0, std::string("\xF8", 1)) + End(0) }), Error::Malformed },
        // One delta of 2^28 - 1 quarters of 16.7 s each: far past what a length can say.
        { "longer than 24 days", Smf(0, 1, { Tempo(0, 0xFFFFFF) + End(0x0FFFFFFF) }), Error::TooLong },
        { "RIFF container without data", "RIFF" + Le32(12) + "RMID" + "LIST" + Le32(0), Error::Malformed },
        { "RIFF container cut", "RIFF" + Le32(100) + "RMID" + "data" + Le32(80) + good, Error::Truncated },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const midi::MidiFile file = midi::ParseMidi(c.bytes);
        EXPECT_EQ(file.error, c.error);
        EXPECT_EQ(file.lengthUs, 0u);
    }
}

TEST(MidiFile, EventsComeInPlayingOrderWithTheirTimes)
{
    // Track 0 changes the tempo halfway; track 1's notes and track 2's controller interleave with it. At tick 96
    // the events of all three tracks come in track order.
    const std::string smf
        = Smf(1, 96,
              {
                  Tempo(0, 500000) + Tempo(96, 250000) + End(96),
                  Ev(0, kNoteOn) + Ev(96, kNoteOff) + Ev(96, std::string("\xE1\x00\x40", 3)) + End(0),
                  Ev(96, std::string("\xB2\x07\x64", 3)) + Ev(0, std::string("\xF0\x03\x7E\x01\xF7", 5)) + End(0),
              });
    midi::EventReader reader(smf);
    std::vector<std::string> seen;
    midi::Event event;
    while (reader.Next(event)) {
        seen.push_back(std::to_string(event.timeUs / 1000) + " " + std::to_string(event.status) + " "
                       + std::to_string(event.data1) + " " + std::to_string(event.data2) + " "
                       + std::to_string(event.payload.size()));
    }
    EXPECT_EQ(reader.error(), Error::None);
    const std::vector<std::string> expected = {
        "0 255 81 0 3", // tempo 120 bpm
        "0 144 60 100 0", // note on
        "500 255 81 0 3", // tempo 240 bpm at tick 96
        "500 128 60 0 0", // note off, track 1
        "500 178 7 100 0", // controller, track 2
        "500 240 0 0 3", // system exclusive, track 2
        "500 255 47 0 0", // track 2 ends
        "750 255 47 0 0", // track 0 ends
        "750 225 0 64 0", // pitch bend, track 1
        "750 255 47 0 0", // track 1 ends
    };
    EXPECT_EQ(seen, expected);
}

TEST(MidiFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    const fs::path dir = fs::temp_directory_path()
        / ("midi_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path song = dir / "song.mid";
    {
        std::ofstream out(song, std::ios::binary);
        out << Smf(0, 96, { Tempo(0, 1000000) + End(96) });
    }
    const fs::path huge = dir / "huge.mid";
    {
        std::ofstream out(huge, std::ios::binary);
        out << Smf(0, 96, { End(0) });
    }
    fs::resize_file(huge, midi::kMaxFileBytes + 1); // sparse: nothing is written

    EXPECT_EQ(midi::LengthMs(midi::ReadMidiFile(song.string())), 1000);
    EXPECT_EQ(midi::ReadMidiFile(huge.string()).error, Error::TooLarge);
    EXPECT_EQ(midi::ReadMidiFile((dir / "none.mid").string()).error, Error::Unreadable);
    EXPECT_EQ(midi::ReadMidiFile(dir.string()).error, Error::Unreadable);
    fs::remove_all(dir);
}
