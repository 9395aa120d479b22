#pragma once

// The programs' media control: the QtMediaControl of the media backend plugin (platform/media/media_plugin.h),
// loaded when the first media command comes, which is when the first track is opened. Until then the process maps
// none of Qt Multimedia and the libraries it brings, which most discs never need.
//
// Without the plugin (or when it does not load) every command answers kMediaCannotPlay and the program goes on
// silent; the reason is logged once.
//
// In main(): platform::LoadedMediaControl media(options); and hand it in platform::Services. Like QtMediaControl it
// needs a QCoreApplication and lives on the GUI thread, and it goes before the application object does.

#include "platform/media/QtMediaControl.h"

#include <memory>

namespace platform {

class LoadedMediaControl final : public MediaControl
{
public:
    // backendPath: the plugin to load; empty: media::FindMediaBackend of the running program's folder.
    explicit LoadedMediaControl(QtMediaControl::Options options = {}, QString backendPath = {});
    ~LoadedMediaControl() override;

    MediaReply SendString(const QString& command) override;

    // True once the plugin has been loaded (tests).
    bool Loaded() const { return m_backend != nullptr; }

private:
    QtMediaControl::Options m_options;
    QString m_backendPath;
    bool m_tried = false;
    std::unique_ptr<MediaControl> m_backend;
};

} // namespace platform
