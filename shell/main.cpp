#include "common/widgets/first_frame_exit.h"
#include "common/widgets/png_reader.h"
#include "platform/QtEnvironment.h"
#include "platform/QtPrompts.h"
#include "platform/QtSystemShell.h"
#include "platform/media/LoadedMediaControl.h"
#include "platform/media/sound_bank.h"
#include "resources/resources.h"
#include "shell/CShellApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallFirstFrameExit();
    InstallPngReader();
    InitResources();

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
