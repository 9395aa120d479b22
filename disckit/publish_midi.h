#pragma once

// What a published disc with MIDI music carries for it, and only then: libfluidsynth, which the shell loads when it
// first plays MIDI, with the libraries it needs that the shell's runtime does not hold already, and the compact
// General MIDI bank, unless the author's own bank lies beside the configuration (lumirra.sf2, see
// platform/media/sound_bank.h).

#include "disckit/publish_runtime.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

namespace disckit {

// True when configuration (the bytes of lumirra.ini in root) names a MIDI track that the shell plays: the start
// tune when a start picture is shown, or a background track when BkgMus1 is not N, whose file in root begins as a
// MIDI file does.
bool DiscHasMidi(const QByteArray& configuration, const QDir& root);

// Appends what MIDI needs to files, each library once by soname (those already in files are not repeated): targets
// are inside the library folder. False with error set (translated) when this machine lacks libfluidsynth or the
// compact bank; files is then unchanged.
bool CollectMidiRuntime(const QDir& root, QList<RuntimeFile>& files, QString& error);

} // namespace disckit
