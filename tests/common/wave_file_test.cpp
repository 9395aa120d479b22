// Lengths of WAVE files read from their headers, and the files whose length is left to the media framework.

#include "common/core/wave_file.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

std::string Le(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string Chunk(const std::string& id, const std::string& body)
{
    return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string Fmt(int coding, int channels, int rate, int bits)
{
    const int align = channels * ((bits + 7) / 8);
    return Le(coding, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) + Le(bits, 2);
}

// The extensible form: cbSize 22, valid bits, channel mask, then the sub-format GUID, whose first two bytes are the
// coding.
std::string Extensible(int coding, int channels, int rate, int bits)
{
    return Fmt(0xFFFE, channels, rate, bits) + Le(22, 2) + Le(bits, 2) + Le(3, 4) + Le(coding, 2)
        + std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

std::string Wave(const std::string& chunks)
{
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string Data(std::size_t bytes)
{
    return Chunk("data", std::string(bytes, '\x01'));
}

} // namespace

TEST(WaveFile, LengthFromTheHeader)
{
    const struct
    {
        const char* name;
        std::string bytes;
        std::optional<std::int64_t> ms;
    } cases[] = {
        { "16-bit mono at 8 kHz", Wave(Chunk("fmt ", Fmt(1, 1, 8000, 16)) + Data(2 * 20800)), 2600 },
        { "24-bit stereo at 44.1 kHz", Wave(Chunk("fmt ", Fmt(1, 2, 44100, 24)) + Data(6 * 66150)), 1500 },
        { "float", Wave(Chunk("fmt ", Fmt(3, 1, 1000, 32)) + Data(4 * 1234)), 1234 },
        { "mu-law", Wave(Chunk("fmt ", Fmt(7, 1, 8000, 8)) + Data(4000)), 500 },
        { "extensible PCM", Wave(Chunk("fmt ", Extensible(1, 2, 48000, 16)) + Data(4 * 24000)), 500 },
        // A list of odd size before the data, padded to an even size.
        { "chunks before the data", Wave(Chunk("fmt ", Fmt(1, 1, 8000, 8)) + Chunk("LIST", "abc") + Data(8000)), 1000 },
        // Half a frame left over is no frame; 11 frames at 8 kHz are 1.375 ms.
        { "rounded to the millisecond", Wave(Chunk("fmt ", Fmt(1, 1, 8000, 16)) + Data(23)), 1 },
        // A recorder that never wrote the data size: what the file holds counts.
        { "data size left unwritten",
          Wave(Chunk("fmt ", Fmt(1, 1, 8000, 8)) + "data" + Le(0xFFFFFFFF, 4) + std::string(4000, '\x01')), 500 },
        { "ADPCM is left to the media framework", Wave(Chunk("fmt ", Fmt(2, 1, 8000, 4)) + Data(4000)), std::nullopt },
        { "data before the format", Wave(Data(100) + Chunk("fmt ", Fmt(1, 1, 8000, 8))), std::nullopt },
        { "format chunk cut", Wave("fmt " + Le(16, 4) + Fmt(1, 1, 8000, 8).substr(0, 10)), std::nullopt },
        { "no channels", Wave(Chunk("fmt ", Fmt(1, 0, 8000, 16)) + Data(100)), std::nullopt },
        { "no sample rate", Wave(Chunk("fmt ", Fmt(1, 1, 0, 16)) + Data(100)), std::nullopt },
        { "no data chunk", Wave(Chunk("fmt ", Fmt(1, 1, 8000, 16))), std::nullopt },
        { "a MIDI file", "MThd" + std::string(10, '\0'), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wave::WaveLengthMs(c.bytes, c.bytes.size()), c.ms);
    }
}
