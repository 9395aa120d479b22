#pragma once

// A start-up probe for measuring the programs as a user starts them. When the environment variable
// LUMIRRA_EXIT_AFTER_FIRST_FRAME is set to anything but "" or "0", the program ends right after the first frame
// of its first window has been painted and handed to the window system: it prints
// "first frame: <class of that window>" on standard output and ends at once with exit code 0, running no
// destructors (nothing is written at that point: the probe only ever ends a start-up).
//
// The name of the variable.
inline constexpr const char* kExitAfterFirstFrameVariable = "LUMIRRA_EXIT_AFTER_FIRST_FRAME";

// Call once after the QApplication exists; does nothing unless the variable asks for the probe.
void InstallFirstFrameExit();
