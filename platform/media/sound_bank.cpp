/*
 * Chooses a SoundFont file by trying candidates in a fixed order of preference and returning the
 * first that is a regular file. Nothing is opened or checked for content.
 */
#include "platform/media/sound_bank.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <initializer_list>

namespace platform::media {

namespace {

QString FirstFile(std::initializer_list<const char*> candidates)
{
    for (const char* candidate : candidates) {
        const QString path = QString::fromLatin1(candidate);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace

QString SystemCompactBank()
{
    return FirstFile({ "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/TimGM6mb.sf2" });
}

QString AuthorBankOf(const QString& shellPath)
{
    // completeBaseName drops only the last suffix: "menu.exe" gives "menu.sf2", and "menu.v2.exe"
    // gives "menu.v2.sf2". The path comes back even when no such file exists, so FindSoundBank
    // tests it again.
    const QFileInfo shell(shellPath);
    return paths::Resolve(shell.absolutePath(), shell.completeBaseName() + QStringLiteral(".sf2"));
}

QString FindSoundBank(const QString& authorBank, const QString& shellFolder)
{
    // A missing author's bank is no error; the search simply goes on to the next candidate.
    if (!authorBank.isEmpty() && QFileInfo(authorBank).isFile())
        return authorBank;
    if (!shellFolder.isEmpty()) {
        const QString published = QDir(shellFolder).filePath(QLatin1String(kPublishedBankPath));
        if (QFileInfo(published).isFile())
            return published;
    }
    const QString compact = SystemCompactBank();
    if (!compact.isEmpty())
        return compact;
    // A larger bank sounds the same tunes; it costs memory, but silence would be worse.
    return FirstFile({ "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
                       "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2" });
}

} // namespace platform::media
