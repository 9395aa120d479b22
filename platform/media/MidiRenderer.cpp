#include "platform/media/MidiRenderer.h"

#include <algorithm>
#include <cstring>

namespace platform::media {

namespace {

// The first frame at or after timeUs.
std::uint64_t FrameAt(std::uint64_t timeUs)
{
    return (timeUs * MidiRenderer::kSampleRate + 999999) / 1000000;
}

} // namespace

MidiRenderer::MidiRenderer(const FluidSynthLibrary& fluid, const std::string& bankPath)
    : m_fluid(fluid)
{
    m_settings = m_fluid.newSettings();
    if (m_settings == nullptr)
        return;
    m_fluid.settingsSetNum(m_settings, "synth.sample-rate", kSampleRate);
    m_fluid.settingsSetInt(m_settings, "synth.reverb.active", 0);
    m_fluid.settingsSetInt(m_settings, "synth.chorus.active", 0);
    m_fluid.settingsSetInt(m_settings, "synth.polyphony", 64);
    // The default gain leaves a single melody far quieter than a recorded track.
    m_fluid.settingsSetNum(m_settings, "synth.gain", 0.5);
    // Locking the samples in memory needs a privilege the shell does not have, and a failure would be reported.
    m_fluid.settingsSetInt(m_settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = m_fluid.newSynth(m_settings);
    if (synth == nullptr)
        return;
    if (m_fluid.loadBank(synth, bankPath.c_str(), 1) == FLUID_FAILED) {
        m_fluid.deleteSynth(synth);
        return;
    }
    m_synth = synth;
}

MidiRenderer::~MidiRenderer()
{
    if (m_synth != nullptr)
        m_fluid.deleteSynth(m_synth);
    if (m_settings != nullptr)
        m_fluid.deleteSettings(m_settings);
}

void MidiRenderer::Silence()
{
    // Programs and controllers back to their defaults; every voice then fades out within a tenth of a second, which
    // avoids a click (a reset alone lets notes ring on in their release).
    m_fluid.systemReset(m_synth);
    m_fluid.allSoundsOff(m_synth, -1);
}

void MidiRenderer::Start(std::shared_ptr<const midi::MidiFile> song)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_synth == nullptr)
        return;
    Silence();
    m_song = std::move(song);
    m_reader.emplace(m_song->Smf());
    m_hasNext = m_reader->Next(m_next);
    m_frames = 0;
}

void MidiRenderer::Stop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_synth != nullptr)
        Silence();
    m_reader.reset();
    m_song.reset();
    m_hasNext = false;
    m_frames = 0;
}

void MidiRenderer::Dispatch(const midi::Event& event)
{
    const int channel = event.status & 0x0F;
    switch (event.status & 0xF0) {
    case 0x80:
        m_fluid.noteOff(m_synth, channel, event.data1);
        break;
    case 0x90:
        // A note-on of velocity 0 is a note-off, which fluidsynth does itself.
        m_fluid.noteOn(m_synth, channel, event.data1, event.data2);
        break;
    case 0xA0:
        m_fluid.keyPressure(m_synth, channel, event.data1, event.data2);
        break;
    case 0xB0:
        m_fluid.controlChange(m_synth, channel, event.data1, event.data2);
        break;
    case 0xC0:
        m_fluid.programChange(m_synth, channel, event.data1);
        break;
    case 0xD0:
        m_fluid.channelPressure(m_synth, channel, event.data1);
        break;
    case 0xE0:
        m_fluid.pitchBend(m_synth, channel, event.data1 | (event.data2 << 7));
        break;
    default:
        if (event.status == 0xF0 && !event.payload.empty()) {
            // The synthesiser takes the message between F0 and F7. Continuations (F7 events) and meta events make
            // no sound.
            std::string_view body = event.payload;
            if (body.back() == '\xF7')
                body.remove_suffix(1);
            m_fluid.sysex(m_synth, body.data(), static_cast<int>(body.size()), nullptr, nullptr, nullptr, 0);
        }
        break;
    }
}

void MidiRenderer::Render(std::int16_t* samples, int frames)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_synth == nullptr) {
        std::memset(samples, 0, sizeof(std::int16_t) * kChannels * std::max(frames, 0));
        return;
    }
    while (frames > 0) {
        while (m_hasNext && FrameAt(m_next.timeUs) <= m_frames) {
            Dispatch(m_next);
            m_hasNext = m_reader->Next(m_next);
        }
        int chunk = frames;
        if (m_hasNext)
            chunk = static_cast<int>(std::min<std::uint64_t>(chunk, FrameAt(m_next.timeUs) - m_frames));
        m_fluid.writeS16(m_synth, chunk, samples, 0, kChannels, samples, 1, kChannels);
        samples += kChannels * chunk;
        frames -= chunk;
        if (m_song)
            m_frames += chunk;
    }
}

std::uint64_t MidiRenderer::PositionUs() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_song)
        return 0;
    return std::min(m_frames * 1000000 / kSampleRate, m_song->lengthUs);
}

bool MidiRenderer::Playing() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_song && (m_hasNext || m_frames * 1000000 / kSampleRate < m_song->lengthUs);
}

bool MidiRenderer::Quiet() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_synth == nullptr)
        return true;
    const bool playing = m_song && (m_hasNext || m_frames * 1000000 / kSampleRate < m_song->lengthUs);
    return !playing && m_fluid.activeVoices(m_synth) == 0;
}

} // namespace platform::media
