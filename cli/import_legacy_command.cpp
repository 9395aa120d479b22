#include "cli/cli_commands.h"
#include "configurator/core/config_convert.h"
#include "configurator/core/legacy_import.h"

#include <QFile>
#include <QFileInfo>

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
    for (const Message& message : messages) {
        const QString arg = QString::fromStdString(message.args.empty() ? std::string() : message.args.front());
        if (message.code == MessageCode::TooManySections)
            err << "menuforge-cli: warning: AmountOfSections " << arg << " is above 100; 100 sections are read\n";
        else
            err << "menuforge-cli: warning: Section_" << arg << " has more than 100 programs; 100 are read\n";
    }
    switch (status) {
    case ConvertStatus::Ok:
        return kExitOk;
    case ConvertStatus::InputUnreadable:
        err << "menuforge-cli: " << files[0]
            << (QFileInfo::exists(files[0]) ? ": cannot read the file\n" : ": no such file\n");
        return kExitBadInput;
    case ConvertStatus::OutputFailed:
        err << "menuforge-cli: " << files[1] << ": cannot write the file; it was left as it was\n";
        return kExitBadInput;
    }
    return kExitBadInput;
}

} // namespace cli
