#include "common/widgets/first_frame_exit.h"
#include "common/widgets/png_reader.h"
#include "configurator/CConfigApp.h"
#include "platform/QtEnvironment.h"
#include "platform/QtPrompts.h"
#include "platform/QtSystemShell.h"
#include "platform/media/LoadedMediaControl.h"
#include "resources/resources.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallFirstFrameExit();
    InstallPngReader();
    InitResources();

    platform::QtSystemShell shell;
    // Qt Multimedia comes with the first track measured or played (platform/media/LoadedMediaControl.h).
    platform::LoadedMediaControl media;
    platform::QtPrompts prompts;
    platform::QtEnvironment environment;
    const platform::Services services{ shell, media, prompts, environment };
    return CConfigApp(services).Run();
}
