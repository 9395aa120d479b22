/*
 * Tells MIDI tracks by their content and finds what this machine can give a disc to play them.
 * MidiPartOf looks for libfluidsynth first, then for the compact bank unless the author has one;
 * when either is lacking, both paths come back empty and lack says which.
 */
#include "disckit/publish_midi.h"

#include "common/core/atomic_file.h"
#include "common/core/midi_file.h"
#include "common/core_path.h"
#include "platform/media/sound_bank.h"

#include <QFile>
#include <QFileInfo>
#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <link.h>
#endif

namespace disckit {

namespace {

// The file the dynamic loader gives for libfluidsynth on this machine, as the shell would load it.
QString InstalledFluidSynth()
{
#if defined(Q_OS_LINUX)
    // Tried in this order, so a machine with both gives libfluidsynth.so.3.
    for (const char* soname : { "libfluidsynth.so.3", "libfluidsynth.so.2" }) {
        void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
        if (handle == nullptr)
            continue;
        link_map* map = nullptr;
        QString path;
        // Copied into path before dlclose, which may unload the library and free the map with its
        // l_name.
        if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr)
            path = QFile::decodeName(map->l_name);
        dlclose(handle);
        if (!path.isEmpty())
            return path;
    }
#endif
    return {};
}

} // namespace

bool IsMidiTrack(const QString& track)
{
    std::string head;
    std::uint64_t size = 0;
    return ReadFileHead(core_path::Encode(track), 12, head, size) && midi::LooksLikeMidi(head);
}

MidiPart MidiPartOf(const QString& authorBank)
{
    MidiPart part;
    part.synthesiser = InstalledFluidSynth();
    if (part.synthesiser.isEmpty()) {
        part.lack = MidiPart::Lack::Synthesiser;
        return part;
    }
    if (!authorBank.isEmpty())
        return part;
    part.bank = platform::media::SystemCompactBank();
    if (part.bank.isEmpty()) {
        // CollectRuntime takes an empty synthesiser as nothing to carry, so the library is not
        // published without a bank.
        part.synthesiser.clear();
        part.lack = MidiPart::Lack::Bank;
    }
    return part;
}

QString PublishedBankName()
{
    return QFileInfo(QString::fromLatin1(platform::media::kPublishedBankPath)).fileName();
}

} // namespace disckit
