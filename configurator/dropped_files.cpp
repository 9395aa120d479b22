/*
 * Gathers facts about a dropped path from the file system and Qt, and leaves the choice of letter
 * and slot to dropped_paths.
 */
#include "configurator/dropped_files.h"

#include "configurator/core/dropped_paths.h"
#include "platform/QtSystemShell.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace dropped_files {

namespace {

bool IsProgram(const QFileInfo& info)
{
    if (dropped_paths::IsWindowsProgramSuffix(info.suffix().toStdString()))
        return true;
    // Execute permission alone does not make a program: the first four bytes must look like one
    // too.
    if (!info.isExecutable())
        return false;
    QFile file(info.filePath());
    return file.open(QIODevice::ReadOnly) && platform::QtSystemShell::LooksExecutable(file.read(4));
}

} // namespace

char ActionLetterOf(const QString& path)
{
    // Each fact is only looked for when the ones before it do not decide.
    const QFileInfo info(path);
    // At most one fact ends up true, and the order settles overlaps: an executable script may also
    // count as plain text, yet it is a program.
    dropped_paths::Facts facts;
    facts.folder = info.isDir();
    facts.program = !facts.folder && IsProgram(info);
    facts.picture = !facts.folder && !facts.program && !QImageReader::imageFormat(path).isEmpty();
    facts.text = !facts.folder && !facts.program && !facts.picture
        && QMimeDatabase().mimeTypeForFile(info).inherits(QStringLiteral("text/plain"));
    return dropped_paths::ActionLetterOf(facts);
}

std::optional<int> SlotFor(const ProjectModel& model, char letter)
{
    return dropped_paths::SlotFor(model, letter);
}

} // namespace dropped_files
