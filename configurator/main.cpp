/*
 * Starts the editor: options that only print are answered first, then the Qt application is set
 * up, the platform services are gathered into one value and CConfigApp runs on them, its result
 * becoming the exit code. The services are locals declared after the application, and CConfigApp
 * is a temporary, so the editor is destroyed first, then the services, then the application.
 */
#include "common/widgets/first_frame_exit.h"
#include "common/widgets/png_reader.h"
#include "configurator/CConfigApp.h"
#include "platform/QtEnvironment.h"
#include "platform/QtPrompts.h"
#include "platform/QtSystemShell.h"
#include "platform/media/LoadedMediaControl.h"
#include "platform/window_mapping.h"
#include "resources/resources.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kUsage[] = "Usage: menuforge [OPTION]... [FILE]\n"
                          "Edit the autorun menu of a CD, DVD, USB stick or folder: its sections and programs, their\n"
                          "comments and buttons, pictures, music, colours and fonts. FILE is the menu's configuration\n"
                          "(a disc's lumirra.ini) to open; without it the editor starts with a new menu. A colour\n"
                          "theme (*.thm) starts a new menu in its colours, and the theme file is left as it is.\n"
                          "\n"
                          "  -h, --help     show this help and end\n"
                          "      --version  show the version and end\n"
                          "\n"
                          "Qt's own options (-platform NAME, -display DISPLAY, ...) are taken too.\n"
                          "menuforge-cli checks and publishes a menu without a window.\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the toolkit starts, so they print and end with or without a display.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        // The first match decides, so "--help --version" prints the help alone. The scan ends at
        // "--", which lets a file named "--help" be given after it.
        if (std::strcmp(argv[i], "--version") == 0) {
            // Joined at compile time, so LUMIRRA_VERSION has to be a string literal.
            std::fputs("menuforge " LUMIRRA_VERSION "\n", stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    // Has to exist before any widget is made. It also takes Qt's own options out of argc and argv.
    QApplication app(argc, argv);
    platform::KeepShownWindowsMapped();
    InstallFirstFrameExit();
    InstallPngReader();
    InitResources();

    platform::QtSystemShell shell;
    // Qt Multimedia comes with the first track measured or played (platform/media/LoadedMediaControl.h).
    platform::LoadedMediaControl media;
    platform::QtPrompts prompts;
    platform::QtEnvironment environment;
    // Matched by position, so the order has to follow that of Services.
    const platform::Services services{ shell, media, prompts, environment };
    return CConfigApp(services).Run();
}
