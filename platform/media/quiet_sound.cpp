/*
 * Puts a filter in front of the current Qt message handler, drops messages recognised by category
 * or opening words, and forwards the rest through g_next.
 */
#include "platform/media/quiet_sound.h"

#include <QString>
#include <QtGlobal>
#include <cstring>
#include <mutex>

namespace platform::media {

namespace {

QtMessageHandler g_next = nullptr;

bool FromSoundSystem(const QMessageLogContext& context, const QString& message)
{
    // Compares only the 13 characters of the prefix, so subcategories such as
    // "qt.multimedia.ffmpeg" match too.
    if (context.category != nullptr && std::strncmp(context.category, "qt.multimedia", 13) == 0)
        return true;
    // Qt's PulseAudio client logs without a category of its own.
    return message.startsWith(QLatin1String("PulseAudioService:"));
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A fatal message always passes, as it explains why the process ends.
    if (type != QtFatalMsg && FromSoundSystem(context, message))
        return;
    if (g_next != nullptr)
        g_next(type, context, message);
}

} // namespace

void QuietSoundSystem()
{
    static std::once_flag installed;
    std::call_once(installed, [] { g_next = qInstallMessageHandler(Filter); });
}

} // namespace platform::media
