// Feeds arbitrary bytes to the MIDI and WAVE length readers and checks what must hold for any input: a file
// either parses whole or is refused with a reason and no length; a parsed file's events come in time order within
// the length limit, and the last of them ends at the length; a second walk gives the same events. A broken check
// aborts, so libFuzzer keeps the input.

#include "common/core/midi_file.h"
#include "common/core/wave_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "midi_file_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)wave::WaveLengthMs(bytes, bytes.size());

    const midi::MidiFile file = midi::ParseMidi(bytes);
    Require(file.bytes == bytes, "the bytes are kept as they were");
    if (file.error != midi::Error::None) {
        Require(file.lengthUs == 0, "a refused file has no length");
        return 0;
    }
    Require(midi::LooksLikeMidi(bytes), "a parsed file looks like MIDI");
    Require(file.lengthUs <= midi::kMaxLengthUs, "the length is within the limit");
    Require(file.smfOffset + file.smfSize <= file.bytes.size(), "the MIDI part lies inside the file");

    midi::EventReader first(file.Smf());
    midi::EventReader second(file.Smf());
    midi::Event a;
    midi::Event b;
    std::uint64_t last = 0;
    while (first.Next(a)) {
        Require(second.Next(b), "a second walk has as many events");
        Require(a.timeUs == b.timeUs && a.status == b.status && a.data1 == b.data1 && a.data2 == b.data2
                    && a.payload == b.payload,
                "a second walk gives the same events");
        Require(a.timeUs >= last, "events come in time order");
        Require(a.status >= 0x80, "every event has a status");
        Require(a.payload.data() == nullptr
                    || (a.payload.data() >= file.Smf().data()
                        && a.payload.data() + a.payload.size() <= file.Smf().data() + file.Smf().size()),
                "a payload lies inside the file");
        last = a.timeUs;
    }
    Require(!second.Next(b), "a second walk ends with the first");
    Require(first.error() == midi::Error::None, "a parsed file walks without a fault");
    Require(last == file.lengthUs, "the last event ends at the length");
    return 0;
}
