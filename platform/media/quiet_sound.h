#pragma once

// Keeps what the sound system says about itself off the program's standard error.
//
// Qt Multimedia reports a machine without a sound server or card through its logging ("PulseAudioService: ...",
// the qt.multimedia categories); to the user of a menu these are noise, since music is optional and the menu works
// without it. Every other message passes to the handler that was installed before.

namespace platform::media {

// Installs the filter once per process; later calls do nothing.
void QuietSoundSystem();

} // namespace platform::media
