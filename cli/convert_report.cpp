/*
 * Turns the outcome of a conversion into lines on err and an exit code. Warnings come first and
 * don't affect the code: a conversion that succeeded with warnings still returns 0.
 */
#include "cli/convert_report.h"

#include "cli/cli_commands.h"
#include "cli/input_file.h"
#include "common/core/config_keys.h"
#include "common/text_codec.h"

namespace cli {

int ReportConversion(ConvertStatus status, const std::vector<Message>& messages, const QString& in,
                     const QString& out, QTextStream& err)
{
    for (const Message& message : messages) {
        // A message without arguments prints an empty string here instead of reading past the end.
        const QString arg = QString::fromStdString(message.args.empty() ? std::string() : message.args.front());
        if (message.code == MessageCode::TooManySections)
            err << "menuforge-cli: warning: " << text_codec::Name(config_keys::kAmountOfSections.name) << ' ' << arg
                << " is above 100; 100 sections are read\n";
        else
            err << "menuforge-cli: warning: " << text_codec::Name(config_keys::kMenuSectionPrefix) << arg
                << " has more than 100 programs; 100 are read\n";
    }
    switch (status) {
    case ConvertStatus::Ok:
        return kExitOk;
    case ConvertStatus::InputUnreadable: {
        // The file is looked at again only now, after the failure. The answer is empty for a
        // regular file that could not be read, hence the general wording.
        const QString problem = InputFileProblem(in);
        err << "menuforge-cli: " << in << ": " << (problem.isEmpty() ? QStringLiteral("cannot read the file") : problem)
            << '\n';
        return kExitBadInput;
    }
    case ConvertStatus::OutputFailed:
        err << "menuforge-cli: " << out << ": " << OutputFileProblem(out) << "; it was left as it was\n";
        return kExitBadInput;
    }
    // Reached only by a status that has no case above; it counts as a failure.
    return kExitBadInput;
}

} // namespace cli
