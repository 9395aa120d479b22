/*
 * Turns a command line into a call to one command's entry point. Run answers help, version and
 * malformed input itself, then looks up the first positional argument in kCommands and returns
 * whatever that command returns. The same table supplies the command list in the help and in two
 * of the error messages, so a command added there is both callable and documented.
 */
#include "cli/cli_commands.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// Every command of the tool: name, synopsis line for the help, entry point (takes the arguments after the name).
struct Command
{
    const char* name;
    // Printed verbatim by CommandsHelp, so it has to begin with the command's name itself.
    const char* synopsis;
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

// Row order is the order shown in the help; lookup stops at the first equal name, so names must be
// unique.
const Command kCommands[] = {
    {"ini-dump", "ini-dump FILE   Print every section and key of FILE as JSON, in file order.", IniDump},
    {"dump", "dump INI [--select S,P] [--screen WxH [--full-screen]]   Print the shell's model of INI as JSON (with program P of section S, and the window's layout on that screen).", Dump},
    {"measure", "measure FILE   Measure a music track and print its stored length (seconds, 4 digits).", Measure},
    {"resave", "resave IN OUT [--save-as]   Read a configuration and write it again as the editor saves it.", Resave},
    {"import-legacy", "import-legacy OLD OUT   Convert an old-format configuration to the current format.", ImportLegacy},
    {"theme-load", "theme-load FILE   Print the eleven theme colours of FILE as JSON {key: [r, g, b]}.", ThemeLoad},
    {"theme-save", "theme-save FILE --color KEY=R,G,B ...   Write theme colours into FILE in place.", ThemeSave},
    {"texture", "texture --type T --size WxH [options] OUT.bmp   Write one surface of a button texture.", Texture},
    {"preview", "preview INI --screen WxH [--full-screen] [--select S,P] OUT.png   Draw the shell's open menu on that screen into a PNG.", Preview},
    {"check", "check DIR_OR_INI [--json]   Report missing files, misread values and limits of a disc (errors: the disc misbehaves, exit 1; warnings: it works but is fragile).", Check},
    {"publish", "publish PROJECT_DIR [--iso OUT.iso] [--label LABEL] [--overwrite] [--shell PATH]   Copy the shell, its libraries and the autorun files into the project; optionally build an ISO image.", Publish},
};

QString CommandsHelp()
{
    QString help = QStringLiteral("Commands:\n");
    for (const Command& command : kCommands)
        help += QStringLiteral("  ") + QLatin1String(command.synopsis) + QLatin1Char('\n');
    return help;
}

} // namespace

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Command-line companion of the menuforge authoring tool.\n\n") +
                                     CommandsHelp());
    // Options after the command name are left for the command: with "check DISC --json" the
    // positional list becomes check, DISC, --json. Otherwise the parser would reject --json as
    // unknown, since only help and version are registered here.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run (see Commands)."));
    parser.addPositionalArgument(QStringLiteral("args"), QStringLiteral("The command's arguments."), "[args...]");

    // parse() reports failure and returns, whereas process() would end the process, and Run must
    // return to callers such as tests. For the same reason help and version are answered by hand
    // below.
    if (!parser.parse(arguments)) {
        err << "menuforge-cli: " << parser.errorText() << "\nTry 'menuforge-cli --help'.\n";
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return kExitOk;
    }
    if (parser.isSet(version)) {
        out << "menuforge-cli " << QStringLiteral(LUMIRRA_VERSION) << '\n';
        return kExitOk;
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        err << "menuforge-cli: no command given\n" << CommandsHelp() << "Try 'menuforge-cli --help'.\n";
        return kExitUsage;
    }
    // Removing the name leaves just the command's own arguments for run().
    const QString command = positional.takeFirst();
    for (const Command& known : kCommands) {
        if (command == QLatin1String(known.name))
            return known.run(positional, out, err);
    }
    err << "menuforge-cli: unknown command '" << command << "'\n" << CommandsHelp();
    return kExitUsage;
}

} // namespace cli
