#include "cli/cli_commands.h"
#include "cli/json_writer.h"
#include "disckit/disc_check.h"
#include "platform/media/QtMediaControl.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace cli {

namespace {

// The configuration a DIR_OR_INI argument names: the file itself, or the folder's lumirra.ini (any letter case),
// or the folder's only .ini file. An empty result with why set when there is none.
QString ConfigOf(const QString& argument, QString& why)
{
    const QFileInfo info(argument);
    if (!info.exists()) {
        why = QStringLiteral("no such file or folder");
        return QString();
    }
    if (!info.isDir())
        return argument;
    // The shell reads lumirra.ini whatever it is: a folder or a pipe of that name is reported, never passed over
    // for another file.
    const QString shellIni = platform::paths::Resolve(argument, QStringLiteral("lumirra.ini"));
    if (QFileInfo(shellIni).exists())
        return shellIni;
    QStringList inis;
    for (const QFileInfo& entry : QDir(argument).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (entry.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
            inis << entry.filePath();
    }
    if (inis.size() == 1)
        return inis.front();
    why = inis.isEmpty()
        ? QStringLiteral("the folder holds no lumirra.ini and no other .ini file")
        : QStringLiteral("the folder holds no lumirra.ini but %1 other .ini files: name one").arg(inis.size());
    return QString();
}

QString Counted(int n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

void PrintJson(const disc_check::Report& report, const QString& file, bool measured, QTextStream& out)
{
    out << "{\"file\": " << json::Quote(file) << ", \"errors\": " << report.ErrorCount()
        << ", \"warnings\": " << report.WarningCount() << ", \"tracksMeasured\": " << (measured ? "true" : "false")
        << ", \"findings\": [";
    bool first = true;
    for (const disc_check::Finding& f : report.findings) {
        // Machine-readable: the words stay English whatever the interface language.
        const char* severity = f.severity == disc_check::Severity::Error ? "error" : "warning";
        out << (first ? "" : ", ") << "{\"severity\": \"" << severity << '"'
            << ", \"kind\": " << json::Quote(QLatin1String(disc_check::KindName(f.kind)))
            << ", \"section\": " << json::Quote(f.section) << ", \"key\": " << json::Quote(f.key)
            << ", \"message\": " << json::Quote(f.message) << ", \"menuSection\": " << f.menuSection
            << ", \"menuProgram\": " << f.menuProgram << '}';
        first = false;
    }
    out << "]}\n";
}

} // namespace

// Checks a disc's configuration and the files it names; prints one line per finding and a summary. Exit 1 when
// there is at least one error (warnings alone give 0), 2 for a usage error.
int Check(const QStringList& args, QTextStream& out, QTextStream& err)
{
    bool asJson = false;
    QStringList paths;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--json")) {
            asJson = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            err << "menuforge-cli: check: unknown option " << arg << '\n';
            return kExitUsage;
        } else {
            paths << arg;
        }
    }
    if (paths.size() != 1) {
        err << "menuforge-cli: check takes exactly one DIR_OR_INI\n";
        return kExitUsage;
    }
    QString why;
    const QString config = ConfigOf(paths.front(), why);
    if (config.isEmpty()) {
        err << "menuforge-cli: " << paths.front() << ": " << why << '\n';
        return kExitBadInput;
    }

    // The media control lives with an application object; without one tracks are not measured.
    std::unique_ptr<platform::QtMediaControl> media;
    if (QCoreApplication::instance())
        media = std::make_unique<platform::QtMediaControl>();
    disc_check::Options options;
    options.media = media.get();
    const disc_check::Report report = disc_check::CheckFile(config, options);

    const QString shown = QFileInfo(config).fileName();
    if (asJson) {
        PrintJson(report, shown, media != nullptr, out);
    } else {
        for (const disc_check::Finding& finding : report.findings)
            out << disc_check::FormatLine(finding) << '\n';
        if (report.findings.empty())
            out << shown << ": no problems found\n";
        else
            out << shown << ": " << Counted(report.ErrorCount(), "error", "errors") << ", "
                << Counted(report.WarningCount(), "warning", "warnings") << '\n';
    }
    if (!media)
        err << "menuforge-cli: track lengths were not measured\n";
    return report.HasErrors() ? kExitBadInput : kExitOk;
}

} // namespace cli
