// The entry point of the media backend plugin (platform/media/media_plugin.h).

#include "platform/media/QtMediaControl.h"
#include "platform/media/media_plugin.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT platform::MediaControl*
lumirra_create_media_control(const platform::QtMediaControl::Options& options)
{
    static_assert(std::is_same_v<decltype(&lumirra_create_media_control), platform::media::CreateMediaControl>);
    return new platform::QtMediaControl(options);
}
