#pragma once

// Standard MIDI Files: their exact length, and their events in playing order with the time of each.
//
// Formats 0 and 1 (one track, or tracks played together) with a metrical time division (ticks per quarter note,
// timed by the tempo changes of any track) or an SMPTE one (frames per second and ticks per frame, where tempo
// changes do not count). Running status, meta events and system-exclusive events (also the F7 form) are read. A
// file may also come wrapped in a RIFF "RMID" container, as .rmi files are.
//
// The length is the time of the last End of Track among the tracks, so a rest written before the end of a track
// counts. A file that is cut short or whose sizes and counts do not match its bytes is refused as a whole, never
// read in part: the media control reports such a file as one it cannot play.
//
// Reading the length of a file (UTF-8 path):
//
//     const midi::MidiFile file = midi::ReadMidiFile(path);
//     if (file.error == midi::Error::None)
//         lengthMs = midi::LengthMs(file);
//
// Playing it: an EventReader over file.Smf() gives every event with its time from the start, tracks merged;
// events at the same tick come in the order of their tracks.

#include <cstddef>
#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

namespace midi {

// Larger files are refused before they are read: a menu's music is far smaller, and a file is held whole.
inline constexpr std::size_t kMaxFileBytes = std::size_t(32) << 20;
// Longer songs are refused: the media control answers lengths in milliseconds as a 32-bit number.
inline constexpr std::uint64_t kMaxLengthUs = std::uint64_t(0x7FFFFFFF) * 1000;

enum class Error {
    None,
    Unreadable, // missing, not a regular file, or unreadable
    TooLarge, // over kMaxFileBytes
    NotMidi, // does not begin as a MIDI file
    Truncated, // a chunk, an event or a track runs past the end of the file or of its chunk
    Malformed, // a header, a time division or an event that no MIDI file holds
    Unsupported, // format 2 (independent sequences)
    TooLong, // lasts longer than kMaxLengthUs
};

// True when head (the first bytes of a file; 12 are enough) begins as a MIDI file does: "MThd", or a RIFF
// container of form "RMID".
bool LooksLikeMidi(std::string_view head);

struct Event
{
    std::uint64_t timeUs = 0; // from the start of the song
    std::uint8_t status = 0; // 0x80..0xEF a channel message, 0xF0 or 0xF7 system exclusive, 0xFF meta
    std::uint8_t data1 = 0; // channel message: first data byte; meta: its type
    std::uint8_t data2 = 0; // channel message: second data byte (0 for program change and channel pressure)
    std::string_view payload; // system exclusive and meta: the bytes after the length, inside the file's bytes
};

// Walks the tracks of a Standard MIDI File (the "MThd" bytes, not a RIFF container) in playing order. The bytes
// must outlive the reader.
class EventReader
{
public:
    explicit EventReader(std::string_view smf);

    // The next event; false after the last End of Track, or at the first fault, which error() then names.
    bool Next(Event& event);
    Error error() const { return m_error; }

private:
    struct Track
    {
        std::size_t pos = 0;
        std::size_t end = 0;
        std::uint64_t tick = 0; // of the event at pos
        std::uint8_t running = 0; // running status, 0 when none
    };
    struct Due
    {
        std::uint64_t tick;
        std::uint32_t track;
        bool operator>(const Due& other) const { return tick != other.tick ? tick > other.tick : track > other.track; }
    };

    bool Fail(Error error);
    bool ReadHeader();
    // Reads the delta time before the next event of track t and queues it; false on a fault.
    bool QueueNext(std::uint32_t t);
    bool ReadNumber(Track& track, std::uint32_t& value);
    std::uint64_t TimeAt(std::uint64_t tick);

    std::string_view m_smf;
    Error m_error = Error::None;
    std::vector<Track> m_tracks;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> m_due;
    // Time is kept exactly as m_scaled / m_scale microseconds; each tick adds m_unitsPerTick.
    std::uint64_t m_scale = 1;
    std::uint64_t m_unitsPerTick = 0;
    std::uint64_t m_scaled = 0;
    std::uint64_t m_lastTick = 0;
    bool m_metrical = true; // tempo changes count
};

struct MidiFile
{
    Error error = Error::None;
    std::uint64_t lengthUs = 0;
    std::string bytes; // the whole file
    std::size_t smfOffset = 0; // where the Standard MIDI File begins in bytes (past a RIFF header)
    std::size_t smfSize = 0;

    std::string_view Smf() const { return std::string_view(bytes).substr(smfOffset, smfSize); }
};

// Checks bytes from end to end and measures them; error says why a file is refused (bytes are kept either way).
MidiFile ParseMidi(std::string bytes);

// ParseMidi of the regular file at path (UTF-8), read only when it is at most kMaxFileBytes long.
MidiFile ReadMidiFile(const std::string& path);

// The length rounded to the nearest millisecond.
inline std::int64_t LengthMs(const MidiFile& file)
{
    return static_cast<std::int64_t>((file.lengthUs + 500) / 1000);
}

} // namespace midi
