/*
 * Turns the name problems that FindNameProblems reports into translated sentences. AddNameFindings
 * puts each one into a check report as a finding of its own, while PublishRefusal joins them into
 * a single message. Both prepare the folder with Root and word each problem with Describe, so a
 * name is described alike in the check and in the refusal.
 */
#include "disckit/name_messages.h"

#include "common/core_path.h"
#include "disckit/check_text.h"
#include "disckit/core/disc_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace disc_names {

namespace {

QString Character(char c)
{
    // The cast matters where char is signed: byte 0xE9 would be -23 there and pass for a control
    // character. A tab has no visible form, so it is shown by its number, 9.
    if (static_cast<unsigned char>(c) < 32)
        return disc_check::Tr("a control character (%1)").arg(int(static_cast<unsigned char>(c)));
    return disc_check::Quoted(QString(QLatin1Char(c)));
}

// What is wrong with the one name, after the quoted path.
QString Describe(const NameFinding& finding)
{
    const QString path = disc_check::Quoted(core_path::Decode(finding.path));
    switch (finding.problem) {
    case Problem::ReservedCharacter:
        return disc_check::Tr("%1 holds %2, which Windows file names cannot hold.")
            .arg(path, Character(finding.character));
    case Problem::TrailingDotOrBlank:
        return disc_check::Tr("%1 ends in a dot or a blank, which Windows drops from file names.").arg(path);
    case Problem::DeviceName:
        return disc_check::Tr("%1 is named like a Windows device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), "
                              "which Windows file names cannot be.")
            .arg(path);
    case Problem::LongJolietName:
        return disc_check::Tr("The name of %1 has %2 characters: a disc image holds at most %3 in the names that "
                              "Windows reads, so Windows would see it cut short.")
            .arg(path)
            .arg(finding.length)
            .arg(kJolietNameUnits);
    case Problem::LongJolietPath:
        return disc_check::Tr("The path %1 is %2 bytes long: a disc image holds at most %3 in the paths that Windows "
                              "reads.")
            .arg(path)
            .arg(finding.length)
            .arg(kJolietPathBytes);
    // No sentence for this one: it leaves the switch and yields the quoted path alone.
    case Problem::None:
        break;
    }
    return path;
}

std::string Root(const QString& folder)
{
    return core_path::Encode(QDir(folder).absolutePath());
}

} // namespace

void AddNameFindings(disc_check::Report& report, const QString& discRoot, const QString& shownFile)
{
    // An empty path must stop here, since QDir takes it for the current directory and the scan
    // would run there.
    if (discRoot.isEmpty())
        return;
    for (const NameFinding& found : FindNameProblems(Root(discRoot))) {
        disc_check::Finding finding;
        // Whatever is not one of the two Joliet lengths counts as a Windows name, so a new length
        // problem has to be added here too.
        const bool windows = found.problem != Problem::LongJolietName && found.problem != Problem::LongJolietPath;
        finding.kind = windows ? disc_check::Kind::WindowsName : disc_check::Kind::JolietName;
        finding.severity = disc_check::SeverityOf(finding.kind);
        finding.file = shownFile;
        finding.message = Describe(found)
            + (windows ? disc_check::Tr(" Rename it: the disc cannot carry it to Windows, and publishing refuses it.")
                       : disc_check::Tr(" Shorten it: publishing an image refuses it."));
        report.findings.push_back(std::move(finding));
    }
}

QString PublishRefusal(const QString& root, bool image)
{
    NameScan scan;
    scan.joliet = image;
    // Keeps the message short; with more bad names than this, the rest come up only when
    // publishing is tried again.
    scan.limit = 10;
    const std::vector<NameFinding> found = FindNameProblems(Root(root), scan);
    if (found.empty())
        return {};
    QStringList lines;
    for (const NameFinding& finding : found)
        lines << Describe(finding);
    return QCoreApplication::translate("DiscPublish",
                                       "These files cannot go on the disc as they are named; rename them and publish "
                                       "again:\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}

} // namespace disc_names
