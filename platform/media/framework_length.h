#pragma once

// The length of a sound file that the core cannot read itself (MP3, Ogg, FLAC, ...), asked of GStreamer, the media
// framework under Qt Multimedia, without playing it: its discoverer reads the container and decodes no further
// than it must, and opens no audio output, so measuring makes no sound-system noise.
//
// GStreamer is loaded when first needed (libgstpbutils); without it every answer is Status::Unavailable.

#include <QString>

namespace platform::media {

struct FrameworkLength
{
    enum class Status {
        Measured, // ms holds the length
        NotSound, // no audio stream in the file, or nothing that decodes
        TimedOut, // the framework gave no answer within the time allowed
        Unavailable, // GStreamer is not installed
    };
    Status status = Status::Unavailable;
    qint64 ms = 0;
};

// Blocks until the answer is there, at most timeoutMs. path is native and absolute.
FrameworkLength MeasureWithFramework(const QString& path, int timeoutMs);

} // namespace platform::media
