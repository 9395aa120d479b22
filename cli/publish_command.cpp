/*
 * Reads the command line into a PublishRequest, has disckit::Publish do the work, and reports how
 * it went. Usage errors and --help return before anything is published. Progress, notes and
 * problems go to err, so that out carries just the result or the help text. Any status other than
 * Published gives exit code 1.
 */
#include "cli/cli_commands.h"
#include "disckit/disc_publish.h"
#include "disckit/publish_windows.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// Prints the message with a pointer to --help and returns the usage exit code, so that a caller
// can report and leave in one statement.
int UsageError(QTextStream& err, const QString& message)
{
    err << "menuforge-cli: publish: " << message << "\nTry 'menuforge-cli publish --help'.\n";
    return kExitUsage;
}

} // namespace

int Publish(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes PROJECT_DIR a medium that starts its menu by itself: copies the shell beside the\n"
        "configuration as lumirra with the Qt libraries and plugins it needs (lumirra-lib/, qt.conf),\n"
        "and the Windows shell lumirra.exe when it is found, saves the configuration as lumirra.ini, and\n"
        "writes autorun.inf, lumirra.ico and the autostart file autorun. With --iso, also builds an ISO 9660 image "
        "with Joliet and Rock Ridge names.\n"
        "PROJECT_DIR is a folder (its lumirra.ini, or its only .ini) or a configuration file.\n"
        "Files that publishing did not write are never replaced without --overwrite.\n"
        "The configuration is checked first (as menuforge-cli check does): when the check finds errors,\n"
        "nothing is published without --force."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption iso(QStringLiteral("iso"), QStringLiteral("Also build the image OUT.iso."),
                                 QStringLiteral("OUT.iso"));
    const QCommandLineOption label(QStringLiteral("label"),
                                   QStringLiteral("Volume id of the image (default: the disc's big title, else the "
                                                  "folder's name), reduced to A-Z, 0-9 and _."),
                                   QStringLiteral("LABEL"));
    const QCommandLineOption overwrite(QStringLiteral("overwrite"),
                                       QStringLiteral("Replace files in the way that publishing did not write, and an "
                                                      "existing image."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Publish even when the check finds errors in the configuration."));
    const QCommandLineOption shell(QStringLiteral("shell"),
                                   QStringLiteral("The shell to publish (default: the kit's lumirra, installed in "
                                                  "../lib/menuforge of this program's folder)."),
                                   QStringLiteral("PATH"));
    const QCommandLineOption windowsShell(
        QStringLiteral("windows-shell"),
        QStringLiteral("The Windows shell to publish (default: the kit's lumirra.exe beside the shell, if there "
                       "is one)."),
        QStringLiteral("PATH"));
    parser.addOptions({ iso, label, overwrite, force, shell, windowsShell });
    parser.addPositionalArgument(QStringLiteral("PROJECT_DIR"), QStringLiteral("The project to publish."));
    // The parser takes the first item of its list for the program's name and skips it, and args
    // starts after the command's name. Without the added item, the first real argument would be
    // lost. parse() returns false on an error, where process() would end the process itself.
    if (!parser.parse(QStringList{ QStringLiteral("publish") } + args))
        return UsageError(err, parser.errorText());
    // Handled before the arguments are counted, so that "publish --help" works without a
    // PROJECT_DIR.
    if (parser.isSet(help)) {
        out << parser.helpText();
        return kExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return UsageError(err,
                          positional.isEmpty() ? QStringLiteral("PROJECT_DIR is missing")
                                               : QStringLiteral("only one PROJECT_DIR may be given"));
    // The label is used for the image alone, so giving it without --iso is refused rather than
    // silently ignored.
    if (parser.isSet(label) && !parser.isSet(iso))
        return UsageError(err, QStringLiteral("--label names the volume of an image: give --iso too"));

    disckit::PublishRequest request;
    request.project = positional.first();
    // An option that was not given yields an empty string, here and for the three values below.
    // None of the options declares a default to the parser.
    request.shell = parser.value(shell);
    request.windowsShell = parser.value(windowsShell);
    request.image = parser.value(iso);
    request.label = parser.value(label);
    // The one --overwrite option sets both permissions: for files in the project folder and for an
    // existing image.
    request.overwrite = parser.isSet(overwrite);
    request.overwriteImage = parser.isSet(overwrite);
    request.force = parser.isSet(force);
    request.iconPngs = disckit::DiscIconPngs();

    // Starts below any percentage, so that a first report of 0 is printed too.
    int shown = -1;
    disckit::PublishMonitor monitor;
    // Prints a line only when the number changes: reports of 0, 0 and 5 give two lines, and a new
    // stage at an unchanged percentage is not shown. The lambda holds shown and err by reference,
    // so the monitor must not be used after this function returns.
    monitor.progress = [&](int percent, const QString& stage) {
        if (percent == shown)
            return;
        shown = percent;
        err << percent << "% " << stage << '\n';
        // Flushed at once, so that each line appears while publishing is still running.
        err.flush();
    };
    const disckit::PublishResult result = disckit::Publish(request, monitor);
    if (result.status != disckit::PublishResult::Status::Published) {
        err << "menuforge-cli: publish: " << result.message << '\n';
        for (const QString& line : disckit::ProblemLines(result))
            err << line << '\n';
        // The hint at --force is given only when the check stopped the publishing, since that
        // option does not help with other failures.
        if (result.status == disckit::PublishResult::Status::CheckFailed)
            err << "menuforge-cli: publish: give --force to publish it all the same.\n";
        // Here foreign names what stands in the way, and the hint completes the lines printed
        // above.
        if (!result.foreign.isEmpty())
            err << "menuforge-cli: publish: give --overwrite to replace them.\n";
        return kExitBadInput;
    }
    for (const QString& note : result.notes)
        err << "menuforge-cli: publish: note: " << note << '\n';
    out << "Published " << result.folder << '\n';
    // An empty volume id means there is no image to report, and the line is left out.
    if (!result.volumeId.isEmpty())
        out << "Image " << request.image << " (volume " << result.volumeId << ", SHA-256 " << result.imageSha256
            << ")\n";
    return kExitOk;
}

} // namespace cli
