#pragma once

// What a published disc with MIDI music carries for it, and only then: libfluidsynth, which the shell loads when it
// first plays MIDI, and the compact General MIDI bank, unless the author's own bank lies beside the configuration
// (lumirra.sf2, see platform/media/sound_bank.h). CollectRuntime (publish_runtime.h) walks libfluidsynth's needs
// with the rules of the rest of the runtime.

#include <QString>

namespace disckit {

// True when track, a file of the disc, begins as a MIDI file does, whatever its name: the shell plays it through
// its synthesiser, not through the media framework. False for a file that is missing or cannot be read.
bool IsMidiTrack(const QString& track);

// What this machine gives for a disc's MIDI music.
struct MidiPart
{
    // What this machine lacks of it; the disc then carries none of it.
    enum class Lack {
        Nothing,
        Synthesiser,
        Bank,
    };
    Lack lack = Lack::Nothing;
    QString synthesiser; // libfluidsynth, as the dynamic loader gives it to a program here
    QString bank; // the compact bank to carry; empty when the author brings one
};

// The part for a disc whose author's bank (beside the configuration) is authorBank, empty for none.
MidiPart MidiPartOf(const QString& authorBank);

// The file name of the bank inside the library folder, where the published shell looks for it.
QString PublishedBankName();

} // namespace disckit
