#pragma once

// Measuring a music track the way the music settings store it.
//
// The configurator's music dialog and `menuforge-cli measure` both call MeasureTrackLength with the chosen
// file's full path and store the result beside the file name:
//
//     const QString length = platform::media::MeasureTrackLength(services.media, chosenPath);

#include "platform/services.h"

#include <QString>

namespace platform::media {

// Sends, one after the other and each exactly as composed,
//     open "path"
//     set "path" time format ms
//     status "path" length
//     close "path"
// and returns the length in whole seconds (milliseconds / 1000, truncated), 0 when the file could not be
// opened or measured: results of the four commands are otherwise ignored, and a failed status reads as no
// reply at all. When measured is given it tells whether the status answered (a track under a second is
// measured, and still 0).
int MeasureTrackSeconds(MediaControl& media, const QString& path, bool* measured = nullptr);

// seconds as the music settings store it: decimal, zero-padded on the left to four digits; five or more digits
// stay as they are ("0007", "0185", "12345").
QString FormatTrackLength(int seconds);

// FormatTrackLength(MeasureTrackSeconds(media, path)).
QString MeasureTrackLength(MediaControl& media, const QString& path);

} // namespace platform::media
