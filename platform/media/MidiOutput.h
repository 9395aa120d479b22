#pragma once

// The process's one MIDI synthesiser with its audio output: a MidiRenderer pulled by a Qt Multimedia audio sink.
//
// Made on the first MIDI play and kept until the application object goes, so the sound bank is loaded once however
// often tracks change. One song sounds at a time: a play for another owner takes the synthesiser over, and the
// song it ends counts as stopped. The sink runs only while a song or the last notes of one sound.
//
//     if (platform::media::MidiOutput* output = platform::media::MidiOutput::Instance(authorBank))
//         output->Play(this, song, muted);
//
// GUI thread only, like every Qt Multimedia object.

#include "common/core/midi_file.h"

#include <QObject>
#include <QString>
#include <memory>

class QAudioSink;

namespace platform::media {

class MidiRenderer;

class MidiOutput
{
public:
    // The output, made on the first call with the bank FindSoundBank chooses for authorBank and the application's
    // folder. nullptr when there is no application object, no libfluidsynth or no bank that loads.
    static MidiOutput* Instance(const QString& authorBank);

    // Plays song from its start for owner. False when the audio output does not start.
    bool Play(const void* owner, std::shared_ptr<const midi::MidiFile> song, bool muted);
    // Ends owner's song, if it is the one that sounds.
    void Stop(const void* owner);
    bool IsPlaying(const void* owner) const;
    // Time played of owner's song; -1 when it is not the one that sounds.
    qint64 PositionMs(const void* owner) const;

    ~MidiOutput();

private:
    class Source;

    explicit MidiOutput(std::unique_ptr<MidiRenderer> renderer);
    bool StartSink(bool muted);
    void StopSinkWhenQuiet();

    std::unique_ptr<MidiRenderer> m_renderer;
    std::unique_ptr<Source> m_source;
    std::unique_ptr<QAudioSink> m_sink;
    QObject m_context; // queued work runs here, after the sink's pull has returned
    const void* m_owner = nullptr;
};

} // namespace platform::media
