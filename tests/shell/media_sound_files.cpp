#include "tests/shell/media_sound_files.h"

#include <QFile>
#include <cmath>

namespace media_test {

namespace {

void PutLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutBe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Variable-length quantity of a MIDI delta time.
void PutVarLen(QByteArray& out, quint32 value)
{
    QByteArray bytes;
    bytes.prepend(static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(static_cast<char>((value & 0x7F) | 0x80));
    out.append(bytes);
}

bool Save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

bool WriteWav(const QString& path, int durationMs)
{
    constexpr int kRate = 8000;
    const int samples = kRate * durationMs / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        PutLe(data, static_cast<quint16>(static_cast<qint16>(6000 * std::sin(2 * M_PI * 440 * i / kRate))), 2);

    QByteArray wav("RIFF");
    PutLe(wav, 36 + data.size(), 4);
    wav.append("WAVEfmt ");
    PutLe(wav, 16, 4); // format chunk size
    PutLe(wav, 1, 2); // PCM
    PutLe(wav, 1, 2); // mono
    PutLe(wav, kRate, 4); // sample rate
    PutLe(wav, kRate * 2, 4); // bytes per second
    PutLe(wav, 2, 2); // block align
    PutLe(wav, 16, 2); // bits per sample
    wav.append("data");
    PutLe(wav, data.size(), 4);
    wav.append(data);
    return Save(path, wav);
}

namespace {

// A format-0 file of one middle C held through every step, each a number of ticks at a tempo in microseconds per
// quarter note.
bool WriteHeldNote(const QString& path, int ticksPerBeat, const QList<QPair<quint32, quint32>>& ticksAtTempo)
{
    QByteArray track;
    PutVarLen(track, 0);
    track.append("\x90\x3C\x64", 3); // note on, middle C
    quint32 pending = 0;
    for (const auto& [ticks, microsPerBeat] : ticksAtTempo) {
        PutVarLen(track, pending);
        track.append("\xFF\x51\x03", 3); // tempo
        PutBe(track, microsPerBeat, 3);
        pending = ticks;
    }
    PutVarLen(track, pending);
    track.append("\x80\x3C\x00", 3); // note off
    PutVarLen(track, 0);
    track.append("\xFF\x2F\x00", 3); // end of track

    QByteArray midi("MThd");
    PutBe(midi, 6, 4);
    PutBe(midi, 0, 2); // format 0
    PutBe(midi, 1, 2); // one track
    PutBe(midi, ticksPerBeat, 2);
    midi.append("MTrk");
    PutBe(midi, track.size(), 4);
    midi.append(track);
    return Save(path, midi);
}

} // namespace

bool WriteMidi(const QString& path, int durationMs)
{
    constexpr int kTicksPerBeat = 480;
    constexpr int kMicrosPerBeat = 500000; // 120 beats per minute
    const auto ticks = static_cast<quint32>(static_cast<qint64>(durationMs) * 1000 * kTicksPerBeat / kMicrosPerBeat);
    return WriteHeldNote(path, kTicksPerBeat, { { ticks, kMicrosPerBeat } });
}

bool WriteMidiWithTempos(const QString& path, const QList<QPair<int, int>>& quartersAtBpm)
{
    constexpr int kTicksPerBeat = 96;
    QList<QPair<quint32, quint32>> steps;
    for (const auto& [quarters, bpm] : quartersAtBpm)
        steps.append({ quint32(quarters * kTicksPerBeat), quint32(60000000 / bpm) });
    return WriteHeldNote(path, kTicksPerBeat, steps);
}

bool WriteAu(const QString& path, int durationMs)
{
    constexpr int kRate = 8000;
    const int samples = kRate * durationMs / 1000;
    QByteArray au(".snd");
    PutBe(au, 24, 4); // where the samples begin
    PutBe(au, samples * 2, 4);
    PutBe(au, 3, 4); // 16-bit linear PCM
    PutBe(au, kRate, 4);
    PutBe(au, 1, 4); // mono
    au.append(QByteArray(samples * 2, '\0'));
    return Save(path, au);
}

} // namespace media_test
