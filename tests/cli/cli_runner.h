#pragma once

// Runs menuforge-cli's command table in-process and collects what it printed.

#include "cli/cli_commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct CliResult
{
    int code;
    QString out;
    QString err;
};

// args are the words after the program name.
inline CliResult RunCli(QStringList args)
{
    args.prepend(QStringLiteral("menuforge-cli"));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = cli::Run(args, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}
