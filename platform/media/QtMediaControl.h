#pragma once

// The media control's string commands over Qt Multimedia.
//
// Understood: the commands of common/core/media_command.h, parsed there; device names ignore case, and status
// length answers in milliseconds, as decimal text in reply. Paths keep the backslashes the
// programs build them with and are resolved through platform::paths::Resolve (case-insensitive components on a
// case-sensitive file system). Failures are only codes (MediaError); no message is ever shown.
//
// MIDI files are read by the core (common/core/midi_file.h), which gives their exact length at open, and play
// through the process's one synthesiser (MidiOutput) with a General MIDI bank loaded once: the author's bank when
// Options::authorBank names one that exists, else the compact bank a published disc carries or the machine's
// (platform/media/sound_bank.h). WAVE files have their length read from their header. Every other format, and the
// playing of WAVE files, is left to the media framework (Qt's GStreamer backend, which the constructor makes the
// Qt Multimedia backend on Linux unless QT_MEDIA_BACKEND already says otherwise); the framework measures without
// playing, so open, set, status and close never open an audio output. status answers at once for MIDI and WAVE
// files and may block up to Options::loadTimeoutMs for others.
//
// Playing needs no sound card: when the machine has no audio output, nothing is decoded or synthesised, the
// position advances with the clock up to the length as if the track sounded, and play answers kMediaNoAudioDevice.
// What the sound system logs is kept off standard error (platform/media/quiet_sound.h).
//
// In the shell's main(): platform::QtMediaControl media(options); and hand it in platform::Services. It needs a
// QCoreApplication, and like every Qt Multimedia object it lives on the GUI thread.

#include "common/core/media_command.h"
#include "platform/services.h"

#include <map>
#include <memory>

namespace platform {

enum MediaError : int {
    kMediaOk = 0,
    kMediaUnknownCommand = 1, // not one of the commands above, or a parameter it does not take
    kMediaMissingParameter = 2,
    kMediaNoSuchDevice = 3, // no device open under that name
    kMediaDuplicateName = 4, // open with a name that is already open
    kMediaFileNotFound = 5, // no regular file at the path
    kMediaCannotPlay = 6, // the file is not something the media system can play
    kMediaTimeout = 7, // status gave up waiting for the media framework
    kMediaNoAudioDevice = 8, // play ran, but the machine has no audio output
};

class QtMediaControl final : public MediaControl
{
public:
    struct Options
    {
        bool muted = false; // tests: play without a sound even where a sound card exists
        int loadTimeoutMs = 5000; // longest wait of status for the media framework
        QString authorBank; // a General MIDI bank to prefer (see sound_bank.h); empty: none
    };

    QtMediaControl();
    explicit QtMediaControl(Options options);
    ~QtMediaControl() override;

    MediaReply SendString(const QString& command) override;

    // Test-only: true while the named device is playing.
    bool IsPlaying(const QString& name) const;
    // Test-only: the named device's position in milliseconds, -1 when it is not open.
    qint64 PositionMs(const QString& name) const;

private:
    struct Device;

    MediaReply Open(const media_command::ParsedCommand& command);
    MediaReply Play(Device& device);
    MediaReply Status(Device& device);
    // Asks the media framework for the length when it is not known yet; 0 or the code of the failure.
    int Measure(Device& device);
    Device* Find(const QString& name) const;

    Options m_options;
    std::map<QString, std::unique_ptr<Device>> m_devices; // keyed by the lower-case name
};

} // namespace platform
