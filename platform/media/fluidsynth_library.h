#pragma once

// libfluidsynth, loaded when MIDI is first played rather than linked: the shell starts without it, and a published
// disc carries it only when it has MIDI music (disckit/publish_midi.h). Found by its soname through the dynamic
// loader, so a published shell's run path (lumirra-lib/) comes first.
//
//     if (const platform::media::FluidSynthLibrary* fluid = platform::media::LoadFluidSynth())
//         fluid_synth_t* synth = fluid->newSynth(settings);
//
// The library's own log is silenced when it is loaded: its warnings about the machine's sound system would reach
// the program's standard error.

#include <fluidsynth.h>

namespace platform::media {

struct FluidSynthLibrary
{
    decltype(&::new_fluid_settings) newSettings = nullptr;
    decltype(&::delete_fluid_settings) deleteSettings = nullptr;
    decltype(&::fluid_settings_setint) settingsSetInt = nullptr;
    decltype(&::fluid_settings_setnum) settingsSetNum = nullptr;
    decltype(&::new_fluid_synth) newSynth = nullptr;
    decltype(&::delete_fluid_synth) deleteSynth = nullptr;
    decltype(&::fluid_synth_sfload) loadBank = nullptr;
    decltype(&::fluid_synth_write_s16) writeS16 = nullptr;
    decltype(&::fluid_synth_noteon) noteOn = nullptr;
    decltype(&::fluid_synth_noteoff) noteOff = nullptr;
    decltype(&::fluid_synth_key_pressure) keyPressure = nullptr;
    decltype(&::fluid_synth_cc) controlChange = nullptr;
    decltype(&::fluid_synth_program_change) programChange = nullptr;
    decltype(&::fluid_synth_channel_pressure) channelPressure = nullptr;
    decltype(&::fluid_synth_pitch_bend) pitchBend = nullptr;
    decltype(&::fluid_synth_sysex) sysex = nullptr;
    decltype(&::fluid_synth_system_reset) systemReset = nullptr;
    decltype(&::fluid_synth_all_sounds_off) allSoundsOff = nullptr;
    decltype(&::fluid_synth_get_active_voice_count) activeVoices = nullptr;
};

// The library's functions, loaded on the first call and kept for the life of the process; nullptr when the
// library or one of the functions is missing.
const FluidSynthLibrary* LoadFluidSynth();

} // namespace platform::media
