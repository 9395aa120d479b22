#include "common/widgets/first_frame_exit.h"
#include "common/widgets/png_reader.h"
#include "platform/QtEnvironment.h"
#include "platform/QtPrompts.h"
#include "platform/QtSystemShell.h"
#include "platform/media/LoadedMediaControl.h"
#include "platform/media/sound_bank.h"
#include "platform/qt_translations.h"
#include "platform/plugin_environment.h"
#include "platform/window_mapping.h"
#include "resources/resources.h"
#include "shell/CShellApp.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kUsage[] = "Usage: lumirra [--help | --version]\n"
                          "Show the autorun menu of the disc this program lies on: the configuration beside it that\n"
                          "bears its name (lumirra.ini beside lumirra). It takes no other argument; menuforge edits\n"
                          "the menu, and menuforge-cli publishes a disc with this program on it.\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the toolkit starts and before any configuration is looked for, with or without a display.
    // Any other argument is ignored, as before: a disc's shell reads nothing but its configuration.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("lumirra " LUMIRRA_VERSION "\n", stdout);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Before Qt reads the environment: a published shell's Qt loads the disc's plugins only.
    platform::KeepPluginsToThePublishedRuntime(platform::RunningProgramFolder());
    QApplication app(argc, argv);
    platform::KeepShownWindowsMapped();
    InstallFirstFrameExit();
    InstallPngReader();
    InitResources();
    // The exit question's Yes and No in the desktop's language.
    platform::InstallQtTranslations();

    platform::QtSystemShell shell;
    // An author's own General MIDI bank lies beside the shell, named like it (lumirra.sf2).
    platform::QtMediaControl::Options mediaOptions;
    mediaOptions.authorBank = platform::media::AuthorBankOf(QCoreApplication::applicationFilePath());
    // Qt Multimedia comes with the first track (platform/media/LoadedMediaControl.h), not at every start.
    platform::LoadedMediaControl media(mediaOptions);
    platform::QtPrompts prompts;
    platform::QtEnvironment environment;
    const platform::Services services{ shell, media, prompts, environment };
    return CShellApp(services).Run();
}
