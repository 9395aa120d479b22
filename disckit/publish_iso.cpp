#include "disckit/publish_iso.h"

#include "common/core/atomic_file.h"
#include "common/core_path.h"
#include "disckit/core/iso_image.h"
#include "platform/durable_files.h"
#include "platform/programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace disckit {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

} // namespace

QStringList XorrisoArguments(const QString& folder, const QString& image, const QString& volumeId,
                             const QStringList& compressed)
{
    QStringList arguments
        = { QStringLiteral("-as"), QStringLiteral("mkisofs"), QStringLiteral("-iso-level"), QStringLiteral("3"),
            QStringLiteral("-J"), QStringLiteral("-joliet-long"),
            // Rock Ridge with every file readable by everyone and owned by root, the execute bits kept: a disc is
            // read by users other than its author, so a file private on the author's disk must not be unreadable there.
            QStringLiteral("-r"), QStringLiteral("-V"), volumeId,
            // Working folders of an interrupted publish (.lumirra-lib.publishing-XXXXXX and its -old form): never
            // part of a disc. Exactly that shape, so that no file of the author's is left out.
            QStringLiteral("-m"), QStringLiteral(".lumirra-lib.publishing-??????"), QStringLiteral("-m"),
            QStringLiteral(".lumirra-lib.publishing-?????\?-old"),
            // Nor what a killed save of the author's tools left beside a file (.NAME.saving-XXXXXX), in any folder.
            QStringLiteral("-m"), QString::fromLatin1(kSaveTemporaryGlob), QStringLiteral("-o"),
            QFileInfo(image).absoluteFilePath(), QFileInfo(folder).absoluteFilePath() };
    // After the emulation's "--", xorriso's own commands: the filter goes on every file under the named paths
    // (zlib's usual level 6: level 9 takes three times as long for half a percent).
    static const QRegularExpression plain(QStringLiteral(R"(^[^/*?\[\]]+$)"));
    QStringList paths;
    for (const QString& name : compressed) {
        if (plain.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..")
            && QFileInfo::exists(QDir(folder).filePath(name)))
            paths << QLatin1Char('/') + name;
    }
    if (!paths.isEmpty()) {
        arguments << QStringLiteral("--") << QStringLiteral("-zisofs") << QStringLiteral("level=6:block_size=128k")
                  << QStringLiteral("-set_filter_r") << QStringLiteral("--zisofs") << paths << QStringLiteral("--");
    }
    return arguments;
}

int XorrisoPercent(const QString& line)
{
    static const QRegularExpression done(QStringLiteral(R"(([0-9]{1,3})(?:\.[0-9]+)?% done)"));
    const auto match = done.match(line);
    if (!match.hasMatch())
        return -1;
    return qBound(0, match.captured(1).toInt(), 100);
}

namespace {

// xorriso writing the image to partial; image is the name the user knows, for messages.
IsoOutcome RunXorriso(const QString& folder, const QString& partial, const QString& image, const QString& volumeId,
                      const QStringList& compressed, const std::function<void(int)>& progress,
                      const std::function<bool()>& cancelled)
{
    QStringList tail; // the last lines, to explain a failure
    const platform::programs::Run run = platform::programs::Xorriso(
        XorrisoArguments(folder, partial, volumeId, compressed),
        [&](const QString& line) {
            tail.append(line);
            if (tail.size() > 5)
                tail.removeFirst();
            const int percent = XorrisoPercent(line);
            if (percent >= 0 && progress)
                progress(percent);
        },
        cancelled);
    using End = platform::programs::Run::End;
    if (run.end == End::NotStarted) {
        return { IsoOutcome::Status::Failed,
                 Tr("xorriso could not be started (%1). Install it to build disc images.").arg(run.startError) };
    }
    if (run.end == End::Cancelled)
        return { IsoOutcome::Status::Cancelled, {} };
    if (run.end != End::Finished || run.exitCode != 0) {
        return { IsoOutcome::Status::Failed,
                 Tr("xorriso could not build the image \"%1\":\n%2").arg(image, tail.join(QLatin1Char('\n'))) };
    }
    return { IsoOutcome::Status::Built, {} };
}

} // namespace

IsoOutcome BuildIso(const QString& folder, const QString& image, const QString& volumeId, const QStringList& compressed,
                    const std::function<void(int)>& progress, const std::function<bool()>& cancelled, IsoWriter writer)
{
    // A name of its own beside the image, so that no file of the author's is written over or removed; it goes
    // with this object unless it has become the image.
    QTemporaryFile partialFile(QFileInfo(image).absoluteFilePath() + QStringLiteral(".XXXXXX.partial"));
    if (!partialFile.open())
        return { IsoOutcome::Status::Failed, Tr("The image could not be saved as \"%1\".").arg(image) };
    partialFile.close();
    const QString partial = partialFile.fileName();

    if (writer == IsoWriter::Library) {
        iso_image::ImageRequest request;
        request.folder = core_path::Encode(QFileInfo(folder).absoluteFilePath());
        request.image = core_path::Encode(partial);
        request.volumeId = volumeId.toStdString();
        request.progress = progress;
        request.cancelled = cancelled;
        const iso_image::ImageResult written = iso_image::WriteImage(request);
        if (written.status == iso_image::ImageResult::Status::Cancelled)
            return { IsoOutcome::Status::Cancelled, {} };
        if (written.status != iso_image::ImageResult::Status::Built) {
            return { IsoOutcome::Status::Failed,
                     Tr("The image \"%1\" could not be built:\n%2").arg(image, QString::fromStdString(written.error)) };
        }
    } else {
        const IsoOutcome outcome = RunXorriso(folder, partial, image, volumeId, compressed, progress, cancelled);
        if (outcome.status != IsoOutcome::Status::Built)
            return outcome;
    }
    // The temporary file was made private to its owner; an image is a file like any other.
    partialFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                               | QFileDevice::ReadOther);
    // On the disk before it takes the image's name, so that a crash cannot leave a partial image under it; an
    // existing image is replaced in one step, where QFile::rename would refuse to.
    if (!platform::files::PutInPlace(partial, image))
        return { IsoOutcome::Status::Failed, Tr("The image could not be saved as \"%1\".").arg(image) };
    partialFile.setAutoRemove(false);
    if (progress)
        progress(100);
    return { IsoOutcome::Status::Built, {} };
}

} // namespace disckit
