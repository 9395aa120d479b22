#include "disckit/disc_check.h"

#include "common/core/ini_reader.h"
#include "common/core_path.h"
#include "disckit/check_walker.h"
#include "disckit/name_messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace disc_check {

Severity SeverityOf(Kind kind)
{
    // Warnings work on the disc as it is; everything else makes it misbehave.
    switch (kind) {
    case Kind::CaseMismatch:
    case Kind::OutsideDisc:
    case Kind::NotRead:
    case Kind::LongWelcome:
    case Kind::MissingWindowsShell:
    case Kind::QuoteInName:
    case Kind::UnusedButton:
    case Kind::SmallWelcome:
    // A folder or stick holds such names whole; only an image's Joliet tree cuts them, and publishing an image
    // refuses them itself, naming the file.
    case Kind::JolietName:
        return Severity::Warning;
    default:
        return Severity::Error;
    }
}

int Report::ErrorCount() const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [](const Finding& f) { return f.severity == Severity::Error; }));
}

int Report::WarningCount() const
{
    // Relies on there being just two severities: whatever is not an error is a warning.
    return int(findings.size()) - ErrorCount();
}

Report CheckFile(const QString& iniPath, const Options& options)
{
    const QFileInfo info(iniPath);
    DiscChecker checker(info.absolutePath(), info.fileName(), options);
    if (!info.exists())
        return checker.Unreadable(QCoreApplication::translate("disc_check", "The file does not exist."));
    if (!info.isFile())
        return checker.Unreadable(QCoreApplication::translate("disc_check", "This is not a file."));
    // Streamed as the shell reads it, so a huge file is never held whole.
    IniReader reader;
    reader.SetPath(core_path::Encode(info.absoluteFilePath()));
    if (!reader.Load())
        return checker.Unreadable(QCoreApplication::translate("disc_check", "The file cannot be read."));
    ReadTextsAsUtf8(reader);
    Report report = checker.Run(reader);
    disc_names::AddNameFindings(report, info.absolutePath(), info.fileName());
    return report;
}

Report CheckText(const QByteArray& iniBytes, const QString& discRoot, const QString& shownFileName,
                 const Options& options)
{
    IniReader reader;
    reader.LoadFromText(std::string_view(iniBytes.constData(), std::size_t(iniBytes.size())));
    ReadTextsAsUtf8(reader);
    DiscChecker checker(discRoot, shownFileName, options);
    Report report = checker.Run(reader);
    disc_names::AddNameFindings(report, discRoot, shownFileName);
    return report;
}

Report CheckValues(IniReader& reader, const QString& shownFileName)
{
    // The empty disc root and default options do no harm, because RunValuesOnly switches the
    // lookups off.
    DiscChecker checker(QString(), shownFileName, {});
    return checker.RunValuesOnly(reader);
}

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::NotAConfig:
        return "NotAConfig";
    case Kind::MissingSection:
        return "MissingSection";
    case Kind::MissingFile:
        return "MissingFile";
    case Kind::CaseMismatch:
        return "CaseMismatch";
    case Kind::EmptyName:
        return "EmptyName";
    case Kind::OutsideDisc:
        return "OutsideDisc";
    case Kind::FolderWithoutSeparator:
        return "FolderWithoutSeparator";
    case Kind::MisreadValue:
        return "MisreadValue";
    case Kind::TrackLength:
        return "TrackLength";
    case Kind::TrackUnplayable:
        return "TrackUnplayable";
    case Kind::OverLimit:
        return "OverLimit";
    case Kind::NotRead:
        return "NotRead";
    case Kind::DeadButton:
        return "DeadButton";
    case Kind::ButtonGap:
        return "ButtonGap";
    case Kind::BadPicture:
        return "BadPicture";
    case Kind::LongWelcome:
        return "LongWelcome";
    case Kind::MissingWindowsShell:
        return "MissingWindowsShell";
    case Kind::QuoteInName:
        return "QuoteInName";
    case Kind::OutsideWindow:
        return "OutsideWindow";
    case Kind::UnusedButton:
        return "UnusedButton";
    case Kind::SmallWelcome:
        return "SmallWelcome";
    case Kind::WindowsName:
        return "WindowsName";
    case Kind::JolietName:
        return "JolietName";
    }
    return "";
}

QString SeverityText(Severity severity)
{
    return severity == Severity::Error ? QCoreApplication::translate("disc_check", "error")
                                       : QCoreApplication::translate("disc_check", "warning");
}

QString FormatLine(const Finding& finding)
{
    // A finding about the whole file skips both optional parts and reads "lumirra.ini: error:
    // ...".
    QString line = finding.file + QStringLiteral(": ");
    if (!finding.section.isEmpty())
        line += QLatin1Char('[') + finding.section + QStringLiteral("] ");
    if (!finding.key.isEmpty())
        line += finding.key + QStringLiteral(": ");
    return line + SeverityText(finding.severity) + QStringLiteral(": ") + finding.message;
}

} // namespace disc_check
