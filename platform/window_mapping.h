#pragma once

// Every window the programs show reaches the screen, whatever the X11 window manager does meanwhile.
//
// A window manager that starts at the same moment as the program (a session's autostart) has taken over the
// mapping of windows (SubstructureRedirect) before it answers map requests, and a request that reaches it in that
// time can be lost: the window then exists and Qt counts it as shown, but it is never mapped and nothing shows it
// again (two of three starts of the editor with openbox). So after each top-level window is shown, its map state
// is asked of the X server a few times over about ten seconds (at 0.2, 0.4, 0.8, ... s); while the window is still
// shown for Qt, not minimised, and the server says it is unmapped, the map request is sent again, which the window
// manager, up by then, answers. A window that is mapped, hidden or minimised is left alone; without a window
// manager the first request maps the window at once, and one that starts late or restarts keeps mapped windows
// mapped, so nothing is sent in those cases.
//
// X11 only: on another platform nothing is installed.

namespace platform {

// Installs the watch on the application (once; later calls do nothing). Call after the QApplication exists.
void KeepShownWindowsMapped();

} // namespace platform
