#pragma once

// Whether Qt Multimedia has a backend it can load. Qt Multimedia ends the whole process (qFatal) when its first
// media object finds none: the backend plugin is missing, or a library it needs (a GStreamer one) is not on the
// machine. Music is optional for the programs, so QtMediaControl asks here before it makes a media object.

#include <QString>
#include <QStringList>

namespace platform::media {

// True when one of the plugins in the "multimedia" folders under pluginFolders declares backend (its metadata's
// Keys, letter case ignored; an empty backend takes any) and loads with everything it needs.
bool BackendLoads(const QStringList& pluginFolders, const QString& backend);

// BackendLoads for the running program: its library paths and the backend QT_MEDIA_BACKEND names, as Qt Multimedia
// itself looks for them. Asked once; later calls give the same answer. Needs a QCoreApplication.
bool BackendAvailable();

} // namespace platform::media
