#include "cli/cli_commands.h"

#include "cli/json_writer.h"
#include "common/core/ini_reader.h"
#include "common/text_codec.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

namespace cli {

namespace {

const char* const kCommandsHelp = "Commands:\n"
                                  "  ini-dump FILE   Print every section and key of FILE as JSON, in file order.\n";

QString FromBytes(const std::string& bytes)
{
    return text_codec::Decode(bytes);
}

int IniDump(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "menuforge-cli: ini-dump takes exactly one FILE\n";
        return kExitUsage;
    }
    const QString file = args.front();
    IniReader reader;
    reader.SetPath(QFile::encodeName(file).toStdString());
    const bool loaded = reader.Load();

    out << "{\"loaded\": " << (loaded ? "true" : "false") << ", \"lastError\": " << json::Quote(FromBytes(reader.LastError()))
        << ", \"sections\": [";
    for (int s = 0; s < reader.SectionCount(); ++s) {
        out << (s ? ", " : "") << "{\"name\": " << json::Quote(FromBytes(reader.SectionName(s))) << ", \"keys\": [";
        for (int k = 0; k < reader.KeyCount(s); ++k) {
            out << (k ? ", " : "") << '[' << json::Quote(FromBytes(reader.KeyName(s, k))) << ", "
                << json::Quote(FromBytes(reader.Value(s, k))) << ']';
        }
        out << "]}";
    }
    out << "]}\n";

    if (!loaded) {
        const QFileInfo info(file);
        if (!info.exists())
            err << "menuforge-cli: " << file << ": no such file\n";
        else
            err << "menuforge-cli: " << file << ": " << FromBytes(reader.LastError()) << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Command-line companion of the menuforge authoring tool.\n\n") +
                                     QLatin1String(kCommandsHelp));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run (see Commands)."));
    parser.addPositionalArgument(QStringLiteral("args"), QStringLiteral("The command's arguments."), "[args...]");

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
        err << "menuforge-cli: no command given\n" << kCommandsHelp << "Try 'menuforge-cli --help'.\n";
        return kExitUsage;
    }
    const QString command = positional.takeFirst();
    if (command == QLatin1String("ini-dump"))
        return IniDump(positional, out, err);

    err << "menuforge-cli: unknown command '" << command << "'\n" << kCommandsHelp;
    return kExitUsage;
}

} // namespace cli
