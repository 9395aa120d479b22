#include "cli/cli_commands.h"
#include "cli/input_file.h"
#include "platform/media/QtMediaControl.h"
#include "platform/media/track_length.h"
#include "platform/paths.h"

#include <QCoreApplication>

namespace cli {

// Runs the music settings' four measuring commands on FILE and prints the length as it would be stored. A file
// that cannot be measured prints the stored 0000 and fails, so scripts notice.
int Measure(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "menuforge-cli: measure takes exactly one FILE\n";
        return kExitUsage;
    }
    const QString file = args.front();
    const QString problem = InputFileProblem(platform::paths::Resolve(QString(), file));
    if (!problem.isEmpty()) {
        err << "menuforge-cli: " << file << ": " << problem << '\n';
        return kExitBadInput;
    }
    if (!QCoreApplication::instance()) {
        err << "menuforge-cli: measure needs an application object\n";
        return kExitBadInput;
    }
    platform::QtMediaControl media;
    bool measured = false;
    const int seconds = platform::media::MeasureTrackSeconds(media, file, &measured);
    out << platform::media::FormatTrackLength(seconds) << '\n';
    if (!measured) {
        err << "menuforge-cli: " << file << ": not a track the media system can play\n";
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace cli
