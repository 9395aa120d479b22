#pragma once

// The length of a RIFF WAVE file from its header, without decoding it.
//
// Known for the codings the media framework plays everywhere: integer PCM of 8 to 32 bits, IEEE float, A-law and
// mu-law, also in the extensible form. The length is the data chunk's frames at the sample rate; a data chunk that
// claims more than the file holds (a recording cut short, or one that left its size unwritten) counts what is
// there. Any other coding, or a header that does not add up, gives no length, so that the caller can ask the
// media framework instead.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wave {

// True when head (the first 12 bytes of a file are enough) begins as a RIFF WAVE file does.
bool LooksLikeWave(std::string_view head);

// The length in milliseconds, rounded to the nearest, of the WAVE file whose first bytes are head and whose whole
// size is fileSize. head must reach past the data chunk's header (the first 64 KB are plenty).
std::optional<std::int64_t> WaveLengthMs(std::string_view head, std::uint64_t fileSize);

// The same for the regular file at path (UTF-8).
std::optional<std::int64_t> ReadWaveLengthMs(const std::string& path);

} // namespace wave
