/*
 * Sorts a dropped path into an action letter and finds the first button slot that can use it. The
 * first matching test decides, so an executable script counts as a program although it is also
 * plain text.
 */
#include "configurator/dropped_files.h"

#include "platform/QtSystemShell.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace dropped_files {

namespace {

bool IsProgram(const QFileInfo& info)
{
    static const QStringList kWindowsPrograms = { "exe", "com", "bat", "cmd", "msi" };
    if (kWindowsPrograms.contains(info.suffix().toLower()))
        return true;
    if (!info.isExecutable())
        return false;
    // An execute bit alone is not enough: the first four bytes must also look executable, and a
    // file that cannot be opened is no program.
    QFile file(info.filePath());
    return file.open(QIODevice::ReadOnly) && platform::QtSystemShell::LooksExecutable(file.read(4));
}

} // namespace

char ActionLetterOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return 'O';
    if (IsProgram(info))
        return 'S';
    if (!QImageReader::imageFormat(path).isEmpty())
        return 'P';
    if (QMimeDatabase().mimeTypeForFile(info).inherits(QStringLiteral("text/plain")))
        return 'T';
    return 'S';
}

std::optional<int> SlotFor(const ProjectModel& model, char letter)
{
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        const ButtonSlot& slot = model.Btn[k];
        if (slot.caption != "N" && slot.action == std::string(1, letter))
            return k;
    }
    return std::nullopt;
}

} // namespace dropped_files
