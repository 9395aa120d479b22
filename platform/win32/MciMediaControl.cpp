#include "platform/win32/MciMediaControl.h"

#include "platform/win32/win32_text.h"

// windows.h before the headers that build on it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace win32 {

MediaReply MciMediaControl::SendString(const std::string& command)
{
    wchar_t reply[256] = {};
    const MCIERROR error = mciSendStringW(Widen(command).c_str(), reply, UINT(std::size(reply)), nullptr);
    return MediaReply{ int(error), Narrow(reply) };
}

} // namespace win32
