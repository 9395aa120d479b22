#pragma once

// One General MIDI synthesiser that plays one song at a time into 16-bit stereo samples.
//
// The synthesiser and its sound bank are made once, in the constructor, and kept while songs change: Start
// resets every channel (programs, controllers; sounding notes fade out) and plays the new song from its beginning.
// Render is what an audio output pulls; each event reaches the synthesiser at the first sample at or after its time and
// sounds from the start of the synthesiser's next 64-sample block (within 1.5 ms). Reverb and chorus are off and
// polyphony is 64 voices, which keeps a background tune to a small share of a core.
//
// Thread-safe: an audio output may pull from its own thread while the GUI thread starts and stops songs.

#include "common/core/midi_file.h"
#include "platform/media/fluidsynth_library.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform::media {

class MidiRenderer
{
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Loads bankPath (a SoundFont 2 file; native path in the local 8-bit encoding). IsReady() is false when the
    // synthesiser cannot be made or the bank does not load.
    MidiRenderer(const FluidSynthLibrary& fluid, const std::string& bankPath);
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    bool IsReady() const { return m_synth != nullptr; }

    // Plays song from its start, ending whatever sounded before as Stop does. The renderer shares the song.
    void Start(std::shared_ptr<const midi::MidiFile> song);
    // Ends the song; what sounds fades out within a tenth of a second, and Render gives silence until the next
    // Start.
    void Stop();

    // Fills frames stereo frames of interleaved samples.
    void Render(std::int16_t* samples, int frames);

    // Time played of the current song, in microseconds (0 when none).
    std::uint64_t PositionUs() const;
    // True while a song is started and its end is not reached.
    bool Playing() const;
    // True when no song plays and no note still sounds: Render gives only silence.
    bool Quiet() const;

private:
    void Dispatch(const midi::Event& event);
    void Silence();

    const FluidSynthLibrary& m_fluid;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;

    mutable std::mutex m_mutex;
    std::shared_ptr<const midi::MidiFile> m_song;
    std::optional<midi::EventReader> m_reader;
    midi::Event m_next;
    bool m_hasNext = false;
    std::uint64_t m_frames = 0; // rendered since Start
};

} // namespace platform::media
