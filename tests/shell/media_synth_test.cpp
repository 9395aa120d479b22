// The MIDI synthesiser on the machine's compact General MIDI bank: notes sound at their times and not before,
// a new song ends the old one within a tenth of a second, and a stopped synthesiser is silent.

#include "common/core/midi_file.h"
#include "platform/media/MidiRenderer.h"
#include "platform/media/sound_bank.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using platform::media::MidiRenderer;

namespace {

constexpr int kRate = MidiRenderer::kSampleRate;

std::string Vlq(std::uint32_t value)
{
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        out.insert(out.begin(), static_cast<char>((value & 0x7F) | 0x80));
    return out;
}

// One track at 120 bpm and 96 ticks a quarter (a quarter is 0.5 s): a rest of restTicks, a note of noteTicks,
// and a rest of tailTicks before the end.
std::shared_ptr<const midi::MidiFile> Song(std::uint32_t restTicks, std::uint32_t noteTicks, std::uint32_t tailTicks)
{
    std::string track = Vlq(0) + std::string("\xC0\x00", 2); // piano
    track += Vlq(restTicks) + std::string("\x90\x45\x70", 3);
    track += Vlq(noteTicks) + std::string("\x80\x45\x00", 3);
    track += Vlq(tailTicks) + std::string("\xFF\x2F\x00", 3);
    std::string file("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    file += "MTrk";
    for (int i = 3; i >= 0; --i)
        file += static_cast<char>((track.size() >> (8 * i)) & 0xFF);
    file += track;
    auto song = std::make_shared<midi::MidiFile>(midi::ParseMidi(file));
    EXPECT_EQ(song->error, midi::Error::None);
    return song;
}

// Renders seconds of sound in pulls of an odd size, as an audio output would.
std::vector<std::int16_t> Render(MidiRenderer& renderer, double seconds)
{
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<std::int16_t> samples(std::size_t(frames) * 2);
    for (int done = 0; done < frames;) {
        const int pull = std::min(1013, frames - done);
        renderer.Render(samples.data() + std::size_t(done) * 2, pull);
        done += pull;
    }
    return samples;
}

// Silence is not all zeros: the synthesiser dithers its output by a step or two.
constexpr int kSilence = 4;

int FirstSoundingFrame(const std::vector<std::int16_t>& samples)
{
    const auto it
        = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(int(s)) > kSilence; });
    return it == samples.end() ? -1 : static_cast<int>((it - samples.begin()) / 2);
}

int Peak(const std::vector<std::int16_t>& samples, int fromFrame, int toFrame)
{
    int peak = 0;
    for (int i = fromFrame * 2; i < toFrame * 2 && i < static_cast<int>(samples.size()); ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

class MidiSynth : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fluid = platform::media::LoadFluidSynth();
        ASSERT_NE(fluid, nullptr) << "libfluidsynth (scripts/install-deps installs it)";
        const QString bank = platform::media::SystemCompactBank();
        ASSERT_FALSE(bank.isEmpty()) << "timgm6mb-soundfont (scripts/install-deps installs it)";
        renderer = std::make_unique<MidiRenderer>(*fluid, QFile::encodeName(bank).toStdString());
        ASSERT_TRUE(renderer->IsReady());
    }

    const platform::media::FluidSynthLibrary* fluid = nullptr;
    std::unique_ptr<MidiRenderer> renderer;
};

} // namespace

TEST_F(MidiSynth, NotesSoundAtTheirTimes)
{
    // Half a second of rest, a note of half a second, half a second of rest.
    renderer->Start(Song(96, 96, 96));
    EXPECT_TRUE(renderer->Playing());
    const std::vector<std::int16_t> sound = Render(*renderer, 1.25);
    const int first = FirstSoundingFrame(sound);
    EXPECT_GE(first, kRate / 2);
    EXPECT_LE(first, kRate / 2 + kRate / 50); // the piano's attack rises within 20 ms
    EXPECT_GT(Peak(sound, kRate / 2, kRate), 500);
    EXPECT_TRUE(renderer->Playing());
    EXPECT_EQ(renderer->PositionUs(), 1250000u);

    Render(*renderer, 0.5);
    EXPECT_FALSE(renderer->Playing());
    EXPECT_EQ(renderer->PositionUs(), 1500000u); // the song's length, not what was rendered past it
    // The note has long faded: nothing sounds any more.
    Render(*renderer, 2.0);
    EXPECT_TRUE(renderer->Quiet());
    EXPECT_EQ(FirstSoundingFrame(Render(*renderer, 0.1)), -1);
}

TEST_F(MidiSynth, ANewSongEndsTheOldOne)
{
    renderer->Start(Song(0, 96 * 8, 0));
    EXPECT_GT(Peak(Render(*renderer, 0.3), 0, kRate), 500);
    // A song that is a rest alone: the held note of the first fades out and does not go on sounding.
    renderer->Start(Song(96 * 4, 1, 0));
    const std::vector<std::int16_t> after = Render(*renderer, 0.5);
    EXPECT_LE(Peak(after, kRate / 8, kRate / 2), kSilence);
    EXPECT_TRUE(renderer->Playing());

    renderer->Start(Song(0, 96 * 8, 0));
    EXPECT_GT(Peak(Render(*renderer, 0.3), 0, kRate), 500);
    renderer->Stop();
    EXPECT_FALSE(renderer->Playing());
    EXPECT_EQ(renderer->PositionUs(), 0u);
    EXPECT_LE(Peak(Render(*renderer, 0.3), kRate / 8, kRate), kSilence);
    EXPECT_TRUE(renderer->Quiet());
}
