#include "disckit/publish_midi.h"

#include "common/core/atomic_file.h"
#include "common/core/config_format.h"
#include "common/core/ini_reader.h"
#include "common/core/midi_file.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "platform/media/sound_bank.h"
#include "platform/paths.h"
#include "shell/core/music_clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <link.h>
#endif

namespace disckit {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

bool IsMidiFile(const QDir& root, const std::string& stored)
{
    if (stored.empty())
        return false;
    const QString path = platform::paths::Resolve(root.absolutePath(), text_codec::Decode(stored));
    std::string head;
    std::uint64_t size = 0;
    return ReadFileHead(core_path::Encode(path), 12, head, size) && midi::LooksLikeMidi(head);
}

// The file the dynamic loader gives for libfluidsynth on this machine, as the shell would load it.
QString InstalledFluidSynth()
{
#if defined(Q_OS_LINUX)
    for (const char* soname : { "libfluidsynth.so.3", "libfluidsynth.so.2" }) {
        void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
        if (handle == nullptr)
            continue;
        link_map* map = nullptr;
        QString path;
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

bool DiscHasMidi(const QByteArray& configuration, const QDir& root)
{
    IniReader reader;
    reader.LoadFromText(std::string_view(configuration.constData(), std::size_t(configuration.size())));
    shell::MusicSettings settings;
    settings.startMus = reader.GetValue("Music", "StartMus");
    for (int k = 0; k < shell::kBackgroundSlots; ++k)
        settings.bkgMus[k] = reader.GetValue("Music", "BkgMus" + std::to_string(k + 1));
    const shell::MusicPlaylist playlist = shell::BuildMusicPlaylist(settings);
    // The start tune plays only with the start picture.
    if (!config::IsNotUsed(reader.GetValue("Pictures", "StartPic")) && IsMidiFile(root, playlist.startTunePath))
        return true;
    if (playlist.backgroundOff)
        return false;
    for (int k = 0; k < shell::kBackgroundSlots; ++k) {
        if (playlist.hasFile[k] && IsMidiFile(root, playlist.paths[k]))
            return true;
    }
    return false;
}

bool CollectMidiRuntime(const QDir& root, QList<RuntimeFile>& files, QString& error)
{
    const QString fluid = InstalledFluidSynth();
    if (fluid.isEmpty()) {
        error = Tr("The disc has MIDI music, but libfluidsynth, which plays it, is not installed on this machine: "
                   "the disc does not carry it, and its MIDI music plays only where it is installed.");
        return false;
    }
    QList<LoadedLibrary> libraries;
    if (!ListDependencies(fluid, libraries, error))
        return false;
    const bool ownBank = QFileInfo(platform::media::AuthorBankOf(root.filePath(QStringLiteral("lumirra")))).isFile();
    const QString bank = ownBank ? QString() : platform::media::SystemCompactBank();
    if (!ownBank && bank.isEmpty()) {
        error = Tr("The disc has MIDI music, but the compact General MIDI bank that publishing carries "
                   "(timgm6mb-soundfont) is not installed on this machine: put a bank of your own beside the "
                   "configuration as lumirra.sf2, or install it and publish again.");
        return false;
    }

    QSet<QString> taken;
    for (const RuntimeFile& file : files)
        taken.insert(file.target);
    QList<RuntimeFile> added;
    const auto add = [&](const QString& source, const QString& target) {
        if (!taken.contains(target)) {
            taken.insert(target);
            added.append({ QFileInfo(source).canonicalFilePath(), target });
        }
    };
    add(fluid, QFileInfo(fluid).fileName());
    for (const LoadedLibrary& library : libraries) {
        if (IsSystemLibrary(library.soname))
            continue;
        if (library.path.isEmpty()) {
            error = Tr("\"%1\" needs %2, which is not installed on this machine.")
                        .arg(QFileInfo(fluid).fileName(), library.soname);
            return false;
        }
        add(library.path, library.soname);
    }
    if (!bank.isEmpty())
        add(bank, QString::fromLatin1(platform::media::kPublishedBankPath).section(QLatin1Char('/'), 1));
    files.append(added);
    return true;
}

} // namespace disckit
