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
#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace disckit {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

#if !defined(Q_OS_WIN)
// Removes path when it is a regular file that no build holds locked: one a killed build left.
void RemoveIfAbandoned(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(native.constData());
    ::close(fd);
}
#endif

// What earlier builds of image that were killed left beside it (image + ".XXXXXX.partial"); one that a build still
// running holds is left to it. (On Windows the writer's open file cannot be removed, but a partial file is not held
// between its making and the writer's opening it, so none is touched there.)
void RemoveAbandonedPartials(const QString& image)
{
#if !defined(Q_OS_WIN)
    const QFileInfo info(image);
    static const QRegularExpression tail(QStringLiteral(R"(^\.[A-Za-z0-9]{6}\.partial$)"));
    const QString name = info.fileName();
    const QDir folder = info.absoluteDir();
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.startsWith(name) && tail.match(entry.mid(name.size())).hasMatch())
            RemoveIfAbandoned(folder.filePath(entry));
    }
#else
    Q_UNUSED(image);
#endif
}

// The date every file of an image gets for a reproducible build, from SOURCE_DATE_EPOCH (seconds since 1970, as
// reproducible builds define it); empty when it is not set or not such a number.
QString ReproducibleDate()
{
    static const QRegularExpression seconds(QStringLiteral(R"(^[0-9]{1,12}$)"));
    const QString epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").trimmed();
    return seconds.match(epoch).hasMatch() ? epoch : QString();
}

} // namespace

QStringList XorrisoArguments(const QString& folder, const QString& image, const QString& volumeId,
                             const QStringList& compressed, const QStringList& hiddenFromWindows)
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
            QStringLiteral("-m"), QString::fromLatin1(kSaveTemporaryGlob) };
    // xorriso dates the volume from SOURCE_DATE_EPOCH by itself but copies each file's modification time, and the
    // files a publish writes are new each time: with the variable set every file and folder gets its date, so an
    // unchanged project gives the same image byte for byte.
    const QString date = ReproducibleDate();
    if (!date.isEmpty())
        arguments << QStringLiteral("--set_all_file_dates") << QLatin1Char('=') + date;
    arguments << QStringLiteral("-o") << QFileInfo(image).absoluteFilePath() << QFileInfo(folder).absoluteFilePath();
    // After the emulation's "--", xorriso's own commands, each list ended by "--": the filter goes on every file
    // under the named paths (zlib's usual level 6: level 9 takes three times as long for half a percent).
    static const QRegularExpression plain(QStringLiteral(R"(^[^/*?\[\]]+$)"));
    const auto rootPaths = [&](const QStringList& names) {
        QStringList paths;
        for (const QString& name : names) {
            if (plain.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..")
                && QFileInfo::exists(QDir(folder).filePath(name)))
                paths << QLatin1Char('/') + name;
        }
        return paths;
    };
    QStringList commands;
    if (const QStringList paths = rootPaths(compressed); !paths.isEmpty()) {
        commands << QStringLiteral("-zisofs") << QStringLiteral("level=6:block_size=128k")
                 << QStringLiteral("-set_filter_r") << QStringLiteral("--zisofs") << paths << QStringLiteral("--");
    }
    // Out of the Joliet tree that Windows shows, still in Rock Ridge (and their content in the image).
    if (const QStringList paths = rootPaths(hiddenFromWindows); !paths.isEmpty())
        commands << QStringLiteral("-hide") << QStringLiteral("joliet") << paths << QStringLiteral("--");
    if (!commands.isEmpty())
        arguments << QStringLiteral("--") << commands;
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
                      const QStringList& compressed, const QStringList& hiddenFromWindows,
                      const std::function<void(int)>& progress, const std::function<bool()>& cancelled)
{
    QStringList tail; // the last lines, to explain a failure
    const platform::programs::Run run = platform::programs::Xorriso(
        XorrisoArguments(folder, partial, volumeId, compressed, hiddenFromWindows),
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
                    const QStringList& hiddenFromWindows, const std::function<void(int)>& progress,
                    const std::function<bool()>& cancelled, IsoWriter writer)
{
    RemoveAbandonedPartials(image);
    // A name of its own beside the image, so that no file of the author's is written over or removed; it goes
    // with this object unless it has become the image.
    QTemporaryFile partialFile(QFileInfo(image).absoluteFilePath() + QStringLiteral(".XXXXXX.partial"));
    if (!partialFile.open())
        return { IsoOutcome::Status::Failed, Tr("The image could not be saved as \"%1\".").arg(image) };
#if defined(Q_OS_WIN)
    partialFile.close();
#else
    // Held open and locked while the image is made (the writer writes the same file through a name of its own):
    // the lock goes with this process, so the next build can tell a partial file of a killed one from a live one.
    ::flock(partialFile.handle(), LOCK_EX | LOCK_NB);
#endif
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
        const IsoOutcome outcome
            = RunXorriso(folder, partial, image, volumeId, compressed, hiddenFromWindows, progress, cancelled);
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
    partialFile.close();
    if (progress)
        progress(100);
    return { IsoOutcome::Status::Built, {} };
}

} // namespace disckit
