#pragma once

// Test-only: tiny sound files written by the tests themselves.

#include <QList>
#include <QPair>
#include <QString>

namespace media_test {

// 16-bit mono PCM WAV of a 440 Hz tone, 8000 samples per second.
bool WriteWav(const QString& path, int durationMs);

// Format-0 standard MIDI file at 120 beats per minute: one piano note held for durationMs, then end of track.
bool WriteMidi(const QString& path, int durationMs);

// Format-0 standard MIDI file of one note held through every step of tempos: each step is a number of quarter
// notes at a number of beats per minute, so {{4, 120}, {4, 60}, {8, 240}} lasts 2 + 4 + 2 = 8 seconds.
bool WriteMidiWithTempos(const QString& path, const QList<QPair<int, int>>& quartersAtBpm);

// Sun audio (.au) file of 16-bit mono PCM at 8000 samples per second, silent: a format that the core does not
// measure, so its length comes from the media framework.
bool WriteAu(const QString& path, int durationMs);

} // namespace media_test
