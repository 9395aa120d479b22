#include "platform/win32/com_thread.h"

#include <objbase.h>

namespace win32 {

void UseComOnThisThread()
{
    // A failure (the thread is already another kind of apartment) leaves COM as it is, which also serves.
    static const bool initialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    (void)initialised;
}

} // namespace win32
