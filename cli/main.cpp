/*
 * Creates the Qt application object, passes the arguments to cli::Run and returns its result. The
 * kind of application depends on the command, so argv is inspected before Qt has parsed anything.
 */
#include "cli/cli_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    // preview draws real windows: it needs the widget toolkit, on the offscreen platform unless one is chosen.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && std::strcmp(argv[1], "preview") == 0) {
        // QApplication picks its platform plugin while it is constructed, so the variable must be
        // set before that.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("menuforge-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMIRRA_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = cli::Run(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return code;
}
