#pragma once

#include <QStringList>
#include <QTextStream>

// menuforge-cli's commands, callable without a process so that tests drive them directly.
namespace cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitBadInput = 1, // a file that is missing, unreadable or not what the command needs
    kExitUsage = 2,    // unknown command, missing or extra arguments
};

// arguments are the whole command line, program name first. Output goes to out, messages to err.
int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The commands. Each takes the arguments after its name and returns an ExitCode; each lives in a file of its
// own and is listed in the table of cli_commands.cpp.
int IniDump(const QStringList& args, QTextStream& out, QTextStream& err);
int Dump(const QStringList& args, QTextStream& out, QTextStream& err);
int Measure(const QStringList& args, QTextStream& out, QTextStream& err);
int Resave(const QStringList& args, QTextStream& out, QTextStream& err);
int ImportLegacy(const QStringList& args, QTextStream& out, QTextStream& err);
int ThemeLoad(const QStringList& args, QTextStream& out, QTextStream& err);
int ThemeSave(const QStringList& args, QTextStream& out, QTextStream& err);
int Texture(const QStringList& args, QTextStream& out, QTextStream& err);
// Needs a QApplication (menuforge-cli's main makes one for this command, on the offscreen platform by default).
int Preview(const QStringList& args, QTextStream& out, QTextStream& err);
// Checks a disc's configuration and the files it names; exit 1 when there is an error.
int Check(const QStringList& args, QTextStream& out, QTextStream& err);
// Publishes a project folder as a self-starting medium, optionally with an ISO image (needs xorriso).
int Publish(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace cli
