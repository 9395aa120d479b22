/*
 * Loads one ini file and prints its sections and keys as a single JSON object, in the reader's
 * index order. The JSON is written even when loading fails, so the outcome shows both in its
 * loaded member and in the exit code.
 */
#include "cli/cli_commands.h"
#include "cli/input_file.h"
#include "cli/json_writer.h"
#include "common/core/ini_reader.h"
#include "common/core_path.h"
#include "common/text_codec.h"

#include <QFile>
#include <QFileInfo>

namespace cli {

namespace {

QString FromBytes(const std::string& bytes)
{
    return text_codec::Decode(bytes);
}

} // namespace

int IniDump(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "menuforge-cli: ini-dump takes exactly one FILE\n";
        return kExitUsage;
    }
    const QString file = args.front();
    IniReader reader;
    reader.SetPath(core_path::Encode(file));
    const bool loaded = reader.Load();

    out << "{\"loaded\": " << (loaded ? "true" : "false") << ", \"lastError\": " << json::Quote(FromBytes(reader.LastError()))
        << ", \"sections\": [";
    for (int s = 0; s < reader.SectionCount(); ++s) {
        out << (s ? ", " : "") << "{\"name\": " << json::Quote(FromBytes(reader.SectionName(s))) << ", \"keys\": [";
        // Each key is a [name, value] pair, not an object member, so order is kept and a name the
        // reader reports twice appears twice.
        for (int k = 0; k < reader.KeyCount(s); ++k) {
            out << (k ? ", " : "") << '[' << json::Quote(FromBytes(reader.KeyName(s, k))) << ", "
                << json::Quote(FromBytes(reader.Value(s, k))) << ']';
        }
        out << "]}";
    }
    out << "]}\n";

    if (!loaded) {
        // InputFileProblem is empty for a regular file; the reader's own error is the reason
        // printed then.
        const QString problem = InputFileProblem(file);
        err << "menuforge-cli: " << file << ": " << (problem.isEmpty() ? FromBytes(reader.LastError()) : problem)
            << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace cli
