/*
 * Checks for exactly two paths, then runs the shared file conversion with ImportLegacyConfig as
 * the reading step. The status and the messages gathered on the way go to ReportConversion, whose
 * result is the exit code.
 */
#include "cli/cli_commands.h"
#include "cli/convert_report.h"
#include "common/core_path.h"
#include "configurator/core/config_convert.h"
#include "configurator/core/legacy_import.h"

namespace cli {

int ImportLegacy(const QStringList& args, QTextStream& /*out*/, QTextStream& err)
{
    const QStringList& files = args;
    if (files.size() != 2) {
        err << "menuforge-cli: import-legacy takes OLD OUT\n";
        return kExitUsage;
    }
    std::vector<Message> messages;
    const ConvertStatus status = ConvertConfigFile(core_path::Encode(files[0]), core_path::Encode(files[1]),
                                                   WriteOrder::Save, ImportLegacyConfig, messages);
    return ReportConversion(status, messages, files[0], files[1], err);
}

} // namespace cli
