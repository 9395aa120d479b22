/*
 * Measures a track by sending four text commands to the media control, with the quoted path itself
 * as the device name, and formats the seconds for storage.
 */
#include "platform/media/track_length.h"

#include "common/core/config_format.h"

namespace platform::media {

int MeasureTrackSeconds(MediaControl& media, const QString& path, bool* measured)
{
    const QString device = QLatin1Char('"') + path + QLatin1Char('"');
    media.SendString(QStringLiteral("open ") + device);
    media.SendString(QStringLiteral("set ") + device + QStringLiteral(" time format ms"));
    const MediaReply length = media.SendString(QStringLiteral("status ") + device + QStringLiteral(" length"));
    // Sent even after a failure, so that a device opened above does not stay open.
    media.SendString(QStringLiteral("close ") + device);
    // The reply counts only when the status succeeded; a failed one leaves the buffer empty, which reads as 0.
    const std::string reply = length.code == 0 ? length.reply.toStdString() : std::string();
    // Lets the caller tell a measured 0 from a failed one.
    if (measured)
        *measured = length.code == 0;
    const int milliseconds = config::TextToInt(reply);
    // Whole seconds, cut off: 185999 gives 185 and 999 gives 0. Negative values also become 0.
    return milliseconds > 0 ? milliseconds / 1000 : 0;
}

QString FormatTrackLength(int seconds)
{
    return QString::fromStdString(config::FormatPadded(seconds, 4));
}

QString MeasureTrackLength(MediaControl& media, const QString& path)
{
    return FormatTrackLength(MeasureTrackSeconds(media, path));
}

} // namespace platform::media
