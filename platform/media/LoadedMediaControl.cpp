/*
 * Finds the media backend library and forwards command strings to the control its entry function
 * creates. The first SendString searches, loads and creates in a single attempt; later calls go
 * straight to that control, or to the error reply if there is none.
 */
#include "platform/media/LoadedMediaControl.h"

#include "platform/media/media_plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

namespace platform {

namespace media {

// The order is the priority, as FindMediaBackend takes the first that exists: the places beside
// the program come before those compiled in through the macros.
QStringList MediaBackendCandidates(const QString& programFolder)
{
    const QDir folder(programFolder);
    QStringList candidates{ folder.filePath(QStringLiteral("lumirra-lib/") + QLatin1String(kMediaBackendFile)),
                            folder.filePath(QLatin1String(kMediaBackendFile)) };
#ifdef LUMIRRA_MEDIA_BACKEND_BUILD_DIR
    candidates << QStringLiteral(LUMIRRA_MEDIA_BACKEND_BUILD_DIR "/") + QLatin1String(kMediaBackendFile);
#endif
#ifdef LUMIRRA_MEDIA_BACKEND_FROM_BINDIR
    candidates << QDir::cleanPath(
        folder.filePath(QStringLiteral(LUMIRRA_MEDIA_BACKEND_FROM_BINDIR "/") + QLatin1String(kMediaBackendFile)));
#endif
    return candidates;
}

QString FindMediaBackend(const QString& programFolder)
{
    // Only existence is tested, so a file that then fails to load does not lead on to the next
    // candidate.
    for (const QString& candidate : MediaBackendCandidates(programFolder)) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace media

LoadedMediaControl::LoadedMediaControl(QtMediaControl::Options options, QString backendPath)
    : m_options(std::move(options))
    , m_backendPath(std::move(backendPath))
{
}

// The control goes first; the plugin stays mapped until the process ends, as the audio threads it started may
// still be winding down.
LoadedMediaControl::~LoadedMediaControl() = default;

MediaReply LoadedMediaControl::SendString(const QString& command)
{
    if (!m_tried) {
        // Set before the attempt, so a failure is neither retried nor logged again with each
        // command.
        m_tried = true;
        const QString path
            = m_backendPath.isEmpty() ? media::FindMediaBackend(QCoreApplication::applicationDirPath()) : m_backendPath;
        // Destroying this local does not unload the library, so the code behind m_backend stays
        // mapped after the block ends.
        QLibrary library(path);
        // Its symbols stay its own: the programs hold copies of the platform layer that are not the plugin's.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // resolve() loads the library on demand and gives null when the load or the symbol lookup
        // fails, so both cases reach the warning, as an empty path does.
        const auto create = path.isEmpty()
            ? nullptr
            : reinterpret_cast<media::CreateMediaControl>(library.resolve(media::kMediaBackendEntry));
        if (create)
            m_backend.reset(create(m_options));
        else
            qWarning("No music: the media backend %s did not load (%s)",
                     qPrintable(path.isEmpty() ? QLatin1String(media::kMediaBackendFile) : path),
                     qPrintable(path.isEmpty() ? QStringLiteral("not found") : library.errorString()));
    }
    if (!m_backend)
        return { kMediaCannotPlay, {} };
    return m_backend->SendString(command);
}

} // namespace platform
