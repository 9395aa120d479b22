#pragma once

// The General MIDI sound bank the shell plays MIDI music with.
//
// An author who wants the disc's MIDI music to sound as on their own machine puts a SoundFont 2 bank beside the
// shell, named like the shell with ".sf2" (lumirra.sf2 beside lumirra and lumirra.ini). Without one, a published
// disc plays with the compact bank that publishing carries in its library folder (kPublishedBankPath), and a shell
// run from elsewhere with the machine's own.

#include <QString>

namespace platform::media {

// Where publishing puts the compact bank, relative to the shell's folder.
inline constexpr char kPublishedBankPath[] = "lumirra-lib/TimGM6mb.sf2";

// The machine's compact General MIDI bank (Debian's timgm6mb-soundfont), the one publishing carries; empty when it
// is not installed.
QString SystemCompactBank();

// The author's bank of the shell at shellPath: the same name with ".sf2" in its folder, found whatever its letter
// case ("lumirra.sf2" for "lumirra"; "Lumirra.SF2" does as well).
QString AuthorBankOf(const QString& shellPath);

// The first that exists of: authorBank (when given), kPublishedBankPath in shellFolder, SystemCompactBank(), and
// the machine's default General MIDI bank. Empty when there is none.
QString FindSoundBank(const QString& authorBank, const QString& shellFolder);

} // namespace platform::media
