#include "cli/cli_commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("menuforge-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMIRRA_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = cli::Run(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return code;
}
