/*
 * Opens libfluidsynth at run time and fills one table with the addresses of its functions. Callers
 * get the whole table or nullptr, and the outcome of the first attempt, failure included, is kept
 * for the process. Off Unix the answer is nullptr.
 */
#include "platform/media/fluidsynth_library.h"

#include <initializer_list>

#if defined(__unix__)
#include <dlfcn.h>
#endif

namespace platform::media {

namespace {

#if defined(__unix__)
// dlsym gives an untyped address and the type comes from the variable passed in, so a name paired
// with the wrong member of the same kind would compile and go wrong only when called.
template <typename Function> bool Resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

const FluidSynthLibrary* Load()
{
    // 2.2 and later are soname 3; 2.0 and 2.1, soname 2, have the same functions.
    void* handle = nullptr;
    for (const char* soname : { "libfluidsynth.so.3", "libfluidsynth.so.2" }) {
        // RTLD_NOW binds the library's references here, so an unresolved one fails the load
        // instead of a later call; RTLD_LOCAL keeps its symbols from libraries loaded afterwards.
        if ((handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL)) != nullptr)
            break;
    }
    if (handle == nullptr)
        return nullptr;
    static FluidSynthLibrary library;
    decltype(&::fluid_set_log_function) setLog = nullptr;
    // The chain stops at the first missing function, leaving later members null; such a table is
    // not handed out.
    const bool complete = Resolve(handle, "fluid_set_log_function", setLog)
        && Resolve(handle, "new_fluid_settings", library.newSettings)
        && Resolve(handle, "delete_fluid_settings", library.deleteSettings)
        && Resolve(handle, "fluid_settings_setint", library.settingsSetInt)
        && Resolve(handle, "fluid_settings_setnum", library.settingsSetNum)
        && Resolve(handle, "new_fluid_synth", library.newSynth)
        && Resolve(handle, "delete_fluid_synth", library.deleteSynth)
        && Resolve(handle, "fluid_synth_sfload", library.loadBank)
        && Resolve(handle, "fluid_synth_write_s16", library.writeS16)
        && Resolve(handle, "fluid_synth_noteon", library.noteOn)
        && Resolve(handle, "fluid_synth_noteoff", library.noteOff)
        && Resolve(handle, "fluid_synth_key_pressure", library.keyPressure)
        && Resolve(handle, "fluid_synth_cc", library.controlChange)
        && Resolve(handle, "fluid_synth_program_change", library.programChange)
        && Resolve(handle, "fluid_synth_channel_pressure", library.channelPressure)
        && Resolve(handle, "fluid_synth_pitch_bend", library.pitchBend)
        && Resolve(handle, "fluid_synth_sysex", library.sysex)
        && Resolve(handle, "fluid_synth_system_reset", library.systemReset)
        && Resolve(handle, "fluid_synth_all_sounds_off", library.allSoundsOff)
        && Resolve(handle, "fluid_synth_get_active_voice_count", library.activeVoices);
    if (!complete)
        return nullptr; // the handle stays open: unloading a library that may have started threads is not safe
    // LAST_LOG_LEVEL is a bound, not a level. This runs before a caller can create settings or a
    // synthesiser.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        setLog(level, nullptr, nullptr);
    return &library;
}
#else
const FluidSynthLibrary* Load()
{
    return nullptr;
}
#endif

} // namespace

const FluidSynthLibrary* LoadFluidSynth()
{
    // Initialisation of a local static runs once even when threads call together, so Load needs no
    // lock.
    static const FluidSynthLibrary* const library = Load();
    return library;
}

} // namespace platform::media
