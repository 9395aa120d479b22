#pragma once

// Test-only: tiny sound files written by the tests themselves.

#include <QString>

namespace media_test {

// 16-bit mono PCM WAV of a 440 Hz tone, 8000 samples per second.
bool WriteWav(const QString& path, int durationMs);

// Format-0 standard MIDI file at 120 beats per minute: one piano note held for durationMs, then end of track.
bool WriteMidi(const QString& path, int durationMs);

} // namespace media_test
