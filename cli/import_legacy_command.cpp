#include "cli/cli_commands.h"
#include "cli/convert_report.h"
#include "configurator/core/config_convert.h"
#include "configurator/core/legacy_import.h"

#include <QFile>

namespace cli {

int ImportLegacy(const QStringList& args, QTextStream& /*out*/, QTextStream& err)
{
    const QStringList& files = args;
    if (files.size() != 2) {
        err << "menuforge-cli: import-legacy takes OLD OUT\n";
        return kExitUsage;
    }
    std::vector<Message> messages;
    const ConvertStatus status
        = ConvertConfigFile(QFile::encodeName(files[0]).toStdString(), QFile::encodeName(files[1]).toStdString(),
                            WriteOrder::Save, ImportLegacyConfig, messages);
    return ReportConversion(status, messages, files[0], files[1], err);
}

} // namespace cli
