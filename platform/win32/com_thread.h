#pragma once

namespace win32 {

// Makes the windows' thread a COM apartment (single-threaded) the first time anything needs COM: picture decoding,
// the system shell's handlers, answers to screen readers. It stays one for the life of the program. Nothing at
// start-up needs COM, so a menu that never uses it never loads it. Call it from the windows' thread only.
void UseComOnThisThread();

} // namespace win32
