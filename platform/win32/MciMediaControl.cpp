#include "platform/win32/MciMediaControl.h"

#include "platform/win32/win32_text.h"

// windows.h before the headers that build on it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace win32 {

namespace {

using SendStringFunction = MCIERROR(WINAPI*)(LPCWSTR, LPWSTR, UINT, HWND);

// The media library is loaded with the first command, not at start-up: loading it brings up the system's audio
// drivers, which a menu without music never needs (and which make a start from a slow disc slower still).
SendStringFunction SendStringOfSystem()
{
    static const SendStringFunction function = []() -> SendStringFunction {
        const HMODULE library = LoadLibraryW(L"winmm.dll");
        return library
            ? reinterpret_cast<SendStringFunction>(reinterpret_cast<void*>(GetProcAddress(library, "mciSendStringW")))
            : nullptr;
    }();
    return function;
}

} // namespace

MediaReply MciMediaControl::SendString(const std::string& command)
{
    const SendStringFunction send = SendStringOfSystem();
    if (send == nullptr)
        return MediaReply{ int(MCIERR_DEVICE_NOT_INSTALLED), {} };
    wchar_t reply[256] = {};
    const MCIERROR error = send(Widen(command).c_str(), reply, UINT(std::size(reply)), nullptr);
    return MediaReply{ int(error), Narrow(reply) };
}

} // namespace win32
