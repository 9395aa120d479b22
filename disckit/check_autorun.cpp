// The check of the Windows autostart file: autorun.inf at the disc root, which publishing writes and an author may
// have written by hand, starts a program when Windows plays the disc. When that program is the Windows shell and the
// disc does not hold it, Windows shows an error instead of the menu.

#include "common/text_codec.h"
#include "disckit/check_text.h"
#include "disckit/check_walker.h"

#include <QFile>

namespace disc_check {

namespace {

// autorun.inf is a few lines; anything beyond this is not read.
constexpr qint64 kAutorunLimit = 65536;

// The text of autorun.inf: UTF-16 after its byte order mark, otherwise 8-bit text as the configuration's.
QString AutorunText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE")) {
        QString text;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
            text += QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8)));
        return text;
    }
    return text_codec::Decode(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The program of an open= value: up to the closing quote of a quoted value, else up to the first blank.
QString ProgramOf(QString value)
{
    value = value.trimmed();
    if (value.startsWith(QLatin1Char('"'))) {
        const qsizetype end = value.indexOf(QLatin1Char('"'), 1);
        return end < 0 ? value.mid(1) : value.mid(1, end - 1);
    }
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    return blank < 0 ? value : value.left(blank);
}

} // namespace

void DiscChecker::CheckAutorun()
{
    const PathLookup autorun = m_files.Find(QStringLiteral("autorun.inf"));
    if (autorun.found == PathLookup::Found::Missing || !autorun.isFile)
        return;
    QFile file(autorun.nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    bool inAutorun = false;
    for (const QString& rawLine : AutorunText(file.read(kAutorunLimit)).split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inAutorun = line.compare(QLatin1String("[autorun]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inAutorun || equals < 0 || line.left(equals).trimmed().compare(QLatin1String("open"), Qt::CaseInsensitive))
            continue;
        QString program = ProgramOf(line.mid(equals + 1));
        const QString name
            = program.mid(qMax(program.lastIndexOf(QLatin1Char('\\')), program.lastIndexOf(QLatin1Char('/'))) + 1);
        if (name.compare(QLatin1String("lumirra.exe"), Qt::CaseInsensitive) != 0)
            return;
        if (program.startsWith(QLatin1String(".\\")) || program.startsWith(QLatin1String("./")))
            program = program.mid(2);
        const PathLookup shell = m_files.Find(program);
        if (shell.found != PathLookup::Found::Missing && shell.isFile)
            return;
        Finding finding;
        finding.severity = SeverityOf(Kind::MissingWindowsShell);
        finding.kind = Kind::MissingWindowsShell;
        finding.file = QStringLiteral("autorun.inf");
        finding.section = QStringLiteral("autorun");
        finding.key = QStringLiteral("open");
        finding.message = Tr("autorun.inf starts %1, which the disc does not have, so on Windows its menu does not "
                             "start. Publishing puts the Windows shell there when it finds one.")
                              .arg(Quoted(program));
        m_report.findings.push_back(std::move(finding));
        return;
    }
}

} // namespace disc_check
