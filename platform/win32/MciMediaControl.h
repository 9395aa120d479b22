#pragma once

#include "platform/win32/win32_services.h"

namespace win32 {

// The media control of Windows itself: every command goes to mciSendStringW unchanged, with a reply buffer and no
// notification window. Wine and Windows play WAV, MIDI and (with the system's codecs) MP3 this way.
class MciMediaControl : public MediaControl
{
public:
    MediaReply SendString(const std::string& command) override;
};

} // namespace win32
