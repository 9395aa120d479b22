#include "midi_file.h"

#include "atomic_file.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

namespace midi {

namespace {

std::uint32_t Be(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::uint32_t Le32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

bool IsRmid(std::string_view head)
{
    return head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "RMID";
}

constexpr std::uint64_t kDefaultTempoUs = 500000; // 120 quarter notes a minute until a tempo event says otherwise

// The Standard MIDI File inside a RIFF RMID container: the contents of its "data" chunk.
Error FindRmidData(std::string_view bytes, std::size_t& offset, std::size_t& size)
{
    const std::uint64_t declaredEnd = std::uint64_t(8) + Le32(bytes, 4);
    const std::size_t riffEnd = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), declaredEnd));
    std::size_t at = 12;
    while (at + 8 <= riffEnd) {
        const std::size_t chunkSize = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (chunkSize > bytes.size() - body)
            return Error::Truncated;
        if (bytes.substr(at, 4) == "data") {
            offset = body;
            size = chunkSize;
            return Error::None;
        }
        at = body + chunkSize + (chunkSize & 1); // chunks are padded to an even size
    }
    return declaredEnd > bytes.size() ? Error::Truncated : Error::Malformed;
}

} // namespace

bool LooksLikeMidi(std::string_view head)
{
    return head.substr(0, 4) == "MThd" || IsRmid(head);
}

EventReader::EventReader(std::string_view smf)
    : m_smf(smf)
{
    if (!ReadHeader())
        return;
    for (std::uint32_t t = 0; t < m_tracks.size(); ++t) {
        if (!QueueNext(t))
            return;
    }
}

bool EventReader::Fail(Error error)
{
    if (m_error == Error::None)
        m_error = error;
    m_due = {};
    return false;
}

bool EventReader::ReadHeader()
{
    if (m_smf.substr(0, 4) != "MThd")
        return Fail(Error::NotMidi);
    if (m_smf.size() < 8)
        return Fail(Error::Truncated);
    const std::uint32_t headerSize = Be(m_smf, 4, 4);
    if (headerSize < 6)
        return Fail(Error::Malformed);
    if (headerSize > m_smf.size() - 8)
        return Fail(Error::Truncated);
    const std::uint32_t format = Be(m_smf, 8, 2);
    const std::uint32_t trackCount = Be(m_smf, 10, 2);
    const std::uint32_t division = Be(m_smf, 12, 2);
    if (format == 2)
        return Fail(Error::Unsupported);
    if (format > 2 || trackCount == 0 || (format == 0 && trackCount != 1))
        return Fail(Error::Malformed);

    if (division & 0x8000) {
        // SMPTE: the high byte is minus the frames per second, the low byte the ticks per frame. 29 stands for
        // 30 drop-frame, which runs at 30000/1001 frames per second.
        const int fps = 256 - static_cast<int>(division >> 8);
        const std::uint32_t ticksPerFrame = division & 0xFF;
        if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || ticksPerFrame == 0)
            return Fail(Error::Malformed);
        m_metrical = false;
        m_unitsPerTick = fps == 29 ? 1001000 : 1000000;
        m_scale = std::uint64_t(fps == 29 ? 30 : fps) * ticksPerFrame;
    } else {
        if (division == 0)
            return Fail(Error::Malformed);
        m_unitsPerTick = kDefaultTempoUs;
        m_scale = division;
    }

    // The tracks, in file order; chunks of other types are passed over.
    std::size_t at = 8 + std::size_t(headerSize);
    while (m_tracks.size() < trackCount) {
        if (m_smf.size() - at < 8)
            return Fail(Error::Truncated);
        const std::size_t size = Be(m_smf, at + 4, 4);
        const std::size_t body = at + 8;
        if (size > m_smf.size() - body)
            return Fail(Error::Truncated);
        if (m_smf.substr(at, 4) == "MTrk")
            m_tracks.push_back({ body, body + size, 0, 0 });
        at = body + size;
    }
    return true;
}

bool EventReader::ReadNumber(Track& track, std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (track.pos >= track.end)
            return Fail(Error::Truncated);
        const auto byte = static_cast<std::uint8_t>(m_smf[track.pos++]);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return Fail(Error::Malformed); // a number of more than four bytes
}

bool EventReader::QueueNext(std::uint32_t t)
{
    Track& track = m_tracks[t];
    std::uint32_t delta = 0;
    // A track must close with End of Track: running out of bytes before it means the chunk or the file is short.
    if (!ReadNumber(track, delta))
        return false;
    track.tick += delta;
    m_due.push({ track.tick, t });
    return true;
}

std::uint64_t EventReader::TimeAt(std::uint64_t tick)
{
    // Events come in tick order, so each step is at most one delta time (28 bits) of at most 24-bit units, and
    // m_scaled stays far below 2^64 while the time is within kMaxLengthUs.
    m_scaled += (tick - m_lastTick) * m_unitsPerTick;
    m_lastTick = tick;
    return m_scaled / m_scale;
}

bool EventReader::Next(Event& event)
{
    if (m_due.empty())
        return false;
    const Due due = m_due.top();
    m_due.pop();
    Track& track = m_tracks[due.track];

    event = Event();
    event.timeUs = TimeAt(due.tick);
    if (event.timeUs > kMaxLengthUs)
        return Fail(Error::TooLong);

    if (track.pos >= track.end)
        return Fail(Error::Truncated);
    auto status = static_cast<std::uint8_t>(m_smf[track.pos]);
    if (status < 0x80) {
        if (track.running == 0)
            return Fail(Error::Malformed); // a data byte where a status is due
        status = track.running;
    } else {
        ++track.pos;
    }
    event.status = status;

    bool endOfTrack = false;
    if (status < 0xF0) {
        const std::size_t count = (status & 0xE0) == 0xC0 ? 1 : 2; // program change, channel pressure: one
        if (track.end - track.pos < count)
            return Fail(Error::Truncated);
        event.data1 = static_cast<std::uint8_t>(m_smf[track.pos]);
        event.data2 = count == 2 ? static_cast<std::uint8_t>(m_smf[track.pos + 1]) : 0;
        if ((event.data1 | event.data2) & 0x80)
            return Fail(Error::Malformed);
        track.pos += count;
        track.running = status;
    } else if (status == 0xF0 || status == 0xF7 || status == 0xFF) {
        if (status == 0xFF) {
            if (track.pos >= track.end)
                return Fail(Error::Truncated);
            event.data1 = static_cast<std::uint8_t>(m_smf[track.pos++]);
        }
        std::uint32_t size = 0;
        if (!ReadNumber(track, size))
            return false;
        if (size > track.end - track.pos)
            return Fail(Error::Truncated);
        event.payload = m_smf.substr(track.pos, size);
        track.pos += size;
        track.running = 0; // system exclusive and meta events end a running status
        if (status == 0xFF && event.data1 == 0x2F) {
            endOfTrack = true;
        } else if (status == 0xFF && event.data1 == 0x51 && size == 3 && m_metrical) {
            m_unitsPerTick = Be(event.payload, 0, 3);
        }
    } else {
        return Fail(Error::Malformed); // real-time and common messages have no place in a file
    }

    // Whatever follows End of Track in its chunk is not played.
    if (!endOfTrack && !QueueNext(due.track))
        return false;
    return true;
}

MidiFile ParseMidi(std::string bytes)
{
    MidiFile file;
    file.bytes = std::move(bytes);
    const std::string_view all(file.bytes);
    file.smfSize = all.size();
    if (IsRmid(all)) {
        file.error = FindRmidData(all, file.smfOffset, file.smfSize);
        if (file.error != Error::None)
            return file;
    }
    EventReader reader(file.Smf());
    Event event;
    while (reader.Next(event))
        file.lengthUs = event.timeUs;
    file.error = reader.error();
    if (file.error != Error::None)
        file.lengthUs = 0;
    return file;
}

MidiFile ReadMidiFile(const std::string& path)
{
    MidiFile refused;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileBytes) {
        refused.error = Error::TooLarge;
        return refused;
    }
    std::string bytes;
    struct TooLargeRead
    {
    };
    try {
        // The size can change between the look and the read: the limit holds for what is read.
        const bool read = ReadFileInPieces(path, std::size_t(1) << 16, [&bytes](std::string_view piece) {
            if (piece.size() > kMaxFileBytes - bytes.size())
                throw TooLargeRead();
            bytes.append(piece);
        });
        if (!read) {
            refused.error = Error::Unreadable;
            return refused;
        }
    } catch (const TooLargeRead&) {
        refused.error = Error::TooLarge;
        return refused;
    } catch (const std::bad_alloc&) {
        refused.error = Error::TooLarge;
        return refused;
    }
    return ParseMidi(std::move(bytes));
}

} // namespace midi
