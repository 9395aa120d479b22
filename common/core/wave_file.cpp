/*
 * Walks the chunks of a RIFF header held in memory, remembers frame size and sample rate from the
 * format chunk, and turns the byte count of the first data chunk into milliseconds. It reads no
 * audio, so a bounded piece from the start of the file is enough, while the real file size limits
 * what the data chunk may claim. An empty result means that no length could be derived.
 */
#include "wave_file.h"

#include "atomic_file.h"

#include <algorithm>

namespace wave {

namespace {

// Reads count bytes, at most 4, lowest first: 44 AC 00 00 gives 0xAC44, which is 44100. The caller
// checks that they lie inside the view.
std::uint32_t Le(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kFloat = 3;
constexpr std::uint32_t kALaw = 6;
constexpr std::uint32_t kMuLaw = 7;
constexpr std::uint32_t kExtensible = 0xFFFE;

struct Format
{
    std::uint32_t sampleRate = 0;
    std::uint32_t blockAlign = 0;
};

// The sample rate and frame size of a "fmt " chunk body when its coding is one that is known.
std::optional<Format> ReadFormat(std::string_view fmt)
{
    if (fmt.size() < 16)
        return std::nullopt;
    std::uint32_t coding = Le(fmt, 0, 2);
    const std::uint32_t channels = Le(fmt, 2, 2);
    const std::uint32_t bits = Le(fmt, 14, 2);
    if (coding == kExtensible) {
        // The coding is the first two bytes of the sub-format GUID.
        if (fmt.size() < 26)
            return std::nullopt;
        coding = Le(fmt, 24, 2);
    }
    const bool known = (coding == kPcm && bits >= 8 && bits <= 32) || (coding == kFloat && (bits == 32 || bits == 64))
        || ((coding == kALaw || coding == kMuLaw) && bits == 8);
    Format format{ Le(fmt, 4, 4), Le(fmt, 12, 2) };
    // A frame must hold a sample of every channel, rounded up to whole bytes: 2 channels of 12
    // bits need 4. This also rules out 0, by which the caller divides.
    if (!known || channels == 0 || format.sampleRate == 0 || format.blockAlign < channels * ((bits + 7) / 8))
        return std::nullopt;
    return format;
}

} // namespace

bool LooksLikeWave(std::string_view head)
{
    return head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE";
}

std::optional<std::int64_t> WaveLengthMs(std::string_view head, std::uint64_t fileSize)
{
    if (!LooksLikeWave(head) || fileSize < head.size())
        return std::nullopt;
    std::optional<Format> format;
    std::size_t at = 12;
    // The position never passes the end of head, so the subtraction cannot wrap.
    while (head.size() - at >= 8) {
        const std::string_view id = head.substr(at, 4);
        // Held in 64 bits so that adding the offset to a size near 4 GB does not overflow.
        const std::uint64_t size = Le(head, at + 4, 4);
        const std::uint64_t body = at + 8;
        if (id == "fmt ") {
            if (size > head.size() - body)
                return std::nullopt;
            format = ReadFormat(head.substr(body, size));
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt; // the format must come first
            // With 44100 Hz and 4-byte frames, 88200 bytes make 22050 frames, or 500 ms. Adding
            // half the rate before dividing rounds to the nearest.
            const std::uint64_t frames = std::min(size, fileSize - body) / format->blockAlign;
            return static_cast<std::int64_t>((frames * 1000 + format->sampleRate / 2) / format->sampleRate);
        }
        const std::uint64_t next = body + size + (size & 1); // chunks are padded to an even size
        if (next > head.size())
            return std::nullopt;
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

std::optional<std::int64_t> ReadWaveLengthMs(const std::string& path)
{
    std::string head;
    std::uint64_t size = 0;
    if (!ReadFileHead(path, std::size_t(1) << 16, head, size))
        return std::nullopt;
    return WaveLengthMs(head, size);
}

} // namespace wave
