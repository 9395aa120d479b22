#pragma once

// The media backend as a plugin of the programs' own (liblumirra_media_backend.so): QtMediaControl with Qt
// Multimedia, the synthesiser's audio output and everything they load (the sound server's client, GStreamer's
// libraries). The shell and the editor link only LoadedMediaControl (platform/media/LoadedMediaControl.h), which
// loads the plugin on the first media command, so a program that plays nothing never maps Qt Multimedia.

#include "platform/media/QtMediaControl.h"

#include <QString>
#include <QStringList>

namespace platform::media {

// The plugin's file name, as the build makes it and publishing carries it in the shell's library folder.
inline constexpr char kMediaBackendFile[] = "liblumirra_media_backend.so";

// The one symbol the plugin exports: a new QtMediaControl with those options, owned by the caller.
inline constexpr char kMediaBackendEntry[] = "lumirra_create_media_control";
using CreateMediaControl = MediaControl* (*)(const QtMediaControl::Options& options);

// Where a program in programFolder looks for the plugin, in turn: its library folder (lumirra-lib/, a published
// disc), the folder itself, the folder the build made it in, the folder it is installed in.
QStringList MediaBackendCandidates(const QString& programFolder);

// The first of the candidates that exists; empty when none does.
QString FindMediaBackend(const QString& programFolder);

} // namespace platform::media
