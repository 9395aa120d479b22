/*
 * Reads a configuration with ReadConfigFile and writes it to a second path in one of two write
 * orders. ConvertConfigFile does the work and ReportConversion supplies the exit code.
 */
#include "cli/cli_commands.h"
#include "cli/convert_report.h"
#include "common/core_path.h"
#include "configurator/core/config_convert.h"
#include "configurator/core/config_reader.h"

namespace cli {

int Resave(const QStringList& args, QTextStream& /*out*/, QTextStream& err)
{
    QStringList files = args;
    // Removing the flag wherever it stands, even if repeated, leaves just the paths to be counted.
    const bool saveAs = files.removeAll(QStringLiteral("--save-as")) > 0;
    if (files.size() != 2) {
        err << "menuforge-cli: resave takes IN OUT and optionally --save-as\n";
        return kExitUsage;
    }
    std::vector<Message> messages;
    const ConvertStatus status
        = ConvertConfigFile(core_path::Encode(files[0]), core_path::Encode(files[1]),
                            saveAs ? WriteOrder::SaveAs : WriteOrder::Save, ReadConfigFile, messages);
    return ReportConversion(status, messages, files[0], files[1], err);
}

} // namespace cli
