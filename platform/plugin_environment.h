#pragma once

// What in the environment may point the Qt and the GStreamer of a published shell at code that is not the disc's.
//
// A published disc carries its Qt and Qt's plugins in lumirra-lib/, and a qt.conf beside the shell points Qt
// there. A desktop, an SDK or a sandbox that sets QT_PLUGIN_PATH for its own Qt would otherwise have the disc's
// shell load plugins from that folder too (its platform plugin among them, built against another Qt). So when a
// qt.conf lies beside the running program, the variables of kOutsideCodeVariables are removed from its environment
// before Qt starts: Qt then takes its plugins from the disc only, and GStreamer (the system's own, which the media
// plugin uses) from the system's plugin folder only. README.md lists which variables are removed and which are
// honoured, and why. Programs the menu starts inherit the environment without them.

#include <array>
#include <string>

namespace platform {

// The variables removed: Qt's plugin folders (QT_PLUGIN_PATH, QT_QPA_PLATFORM_PLUGIN_PATH); GStreamer's plugin
// folders, its plugin scanner (a program it runs) and its registry (a list of plugin files to load, kept up to
// date unless GST_REGISTRY_UPDATE=no), each also in its "_1_0" form.
inline constexpr std::array<const char*, 11> kOutsideCodeVariables = {
    "QT_PLUGIN_PATH",      "QT_QPA_PLATFORM_PLUGIN_PATH", "GST_PLUGIN_PATH",
    "GST_PLUGIN_PATH_1_0", "GST_PLUGIN_SYSTEM_PATH",      "GST_PLUGIN_SYSTEM_PATH_1_0",
    "GST_PLUGIN_SCANNER",  "GST_PLUGIN_SCANNER_1_0",      "GST_REGISTRY",
    "GST_REGISTRY_1_0",    "GST_REGISTRY_UPDATE",
};

// The folder of the running program, from the system (/proc/self/exe), with a trailing '/'; empty when the system
// does not say. Usable before the application object exists.
std::string RunningProgramFolder();

// Removes kOutsideCodeVariables from the environment when programFolder holds a qt.conf (a published shell).
// Call first thing in main(), before the application object and before any thread is started. Returns whether it
// did.
bool KeepPluginsToThePublishedRuntime(const std::string& programFolder);

} // namespace platform
