/*
 * Prints the colours of a theme file as one JSON object, keyed by theme key name, each value a
 * [red, green, blue] array. The path is checked and opened once before loading, so problems are
 * reported before any JSON is written.
 */
#include "cli/cli_commands.h"
#include "cli/input_file.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "configurator/core/theme_file.h"

#include <QFile>

namespace cli {

int ThemeLoad(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "menuforge-cli: theme-load takes exactly one FILE\n";
        return kExitUsage;
    }
    const QString& file = args.front();
    // The editor reads a missing theme as black everywhere; a command line tool says what is wrong instead.
    const QString problem = InputFileProblem(file);
    if (!problem.isEmpty()) {
        err << "menuforge-cli: " << file << ": " << problem << '\n';
        return kExitBadInput;
    }
    // InputFileProblem looks only at what the path is, not at whether it may be read.
    // LoadThemeFile hands back just colours, so an unreadable file has to be caught here.
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        err << "menuforge-cli: " << file << ": cannot read the file\n";
        return kExitBadInput;
    }
    probe.close();

    const ThemeColours colours = LoadThemeFile(core_path::Encode(file));
    out << '{';
    // One index serves both tables: entry i of colours belongs to entry i of kThemeKeys, so their
    // orders must agree.
    for (int i = 0; i < kThemeColours; ++i) {
        const config::RgbTriple& c = colours[static_cast<std::size_t>(i)];
        out << (i ? ", " : "") << '"' << text_codec::Name(config_keys::kThemeKeys[static_cast<std::size_t>(i)]->name)
            << "\": [" << c.red << ", " << c.green << ", " << c.blue << ']';
    }
    out << "}\n";
    return kExitOk;
}

} // namespace cli
