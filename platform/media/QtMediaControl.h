#pragma once

// The media control's string commands over Qt Multimedia.
//
// Understood (command words and names ignore case, a quoted token may hold blanks):
//
//     open "file" alias name      open file as device name
//     open "file"                 open file; the device is named by the quoted path itself
//     play name                   start (or resume) playing
//     close name                  stop and forget the device
//     set name time format ms     lengths and positions in milliseconds (also "milliseconds"; the only format)
//     status name length          the length in milliseconds, as decimal text in reply
//
// Paths keep the backslashes the programs build them with and are resolved through platform::paths::Resolve
// (case-insensitive components on a case-sensitive file system). Every command answers at once except status,
// which waits for the file to load, at most Options::loadTimeoutMs. Failures are only codes (MediaError); no
// message is ever shown. Playing needs no sound card: without one the sound goes to GStreamer's null sink,
// positions advance as usual and play answers kNoAudioDevice, since nothing can be heard.
//
// WAV, MP3, Ogg Vorbis and FLAC go through Qt's GStreamer backend; so does MIDI, rendered by GStreamer's
// fluidsynth element with the General MIDI soundfont of the system. On Linux the constructor makes GStreamer
// the Qt Multimedia backend unless QT_MEDIA_BACKEND already says otherwise.
//
// In the shell's main(): platform::QtMediaControl media; and hand it in platform::Services. It needs a
// QCoreApplication, and like every Qt Multimedia object it lives on the GUI thread.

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
    kMediaTimeout = 7, // status gave up waiting for the file to load
    kMediaNoAudioDevice = 8, // play ran, but the machine has no audio output
};

class QtMediaControl final : public MediaControl
{
public:
    struct Options
    {
        bool muted = false; // tests: play without a sound even where a sound card exists
        int loadTimeoutMs = 5000; // longest wait of status for a file to load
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

    MediaReply Open(const QStringList& words);
    MediaReply Play(Device& device);
    MediaReply Status(Device& device, const QStringList& words);
    MediaReply Set(Device& device, const QStringList& words);
    Device* Find(const QString& name) const;
    bool WaitForLoad(Device& device);

    Options m_options;
    // Keyed by the lower-case name. Shared, because a status query waits with events running: a close sent
    // from inside that wait removes the name at once, and the device itself goes when the wait is over.
    std::map<QString, std::shared_ptr<Device>> m_devices;
};

} // namespace platform
