#pragma once

// Building the disc image of a published folder: ISO 9660 with Joliet (Windows names) and Rock Ridge (POSIX names,
// permissions and the shell's execute bit). On Linux xorriso writes it, which can store the shell and its runtime
// zisofs-compressed and nothing else; on Windows libarchive's writer (disckit/core/iso_image.h), which cannot (it
// compresses all or nothing). Both make the same tree, names and modes.

#include <QString>
#include <QStringList>
#include <functional>

namespace disckit {

// The xorriso arguments that make image from folder with that volume id: mkisofs emulation, ISO level 3 (files of
// 4 GiB and more), Joliet with long names, Rock Ridge with every file readable and the execute bits kept, and
// publishing's leftover working folders left out. Both paths are made absolute so that neither can be read as an
// option.
//
// compressed names entries at the folder's root (files, or folders for every file below them) whose content is
// stored zisofs-compressed: Linux reads such files transparently (every Debian kernel has zisofs), Windows sees
// their compressed bytes, so it is meant for what only Linux reads. hiddenFromWindows names entries at the root
// that the Joliet tree (what Windows shows) leaves out and Rock Ridge keeps. Names that do not exist in folder, or
// that hold a "/" or a wildcard, are left out of both lists.
QStringList XorrisoArguments(const QString& folder, const QString& image, const QString& volumeId,
                             const QStringList& compressed = {}, const QStringList& hiddenFromWindows = {});

// The percentage of one line of xorriso's output ("xorriso : UPDATE :  27.08% done, estimate ..."), or -1.
int XorrisoPercent(const QString& line);

// Who writes the image: libarchive in this process, or the xorriso program.
enum class IsoWriter { Library, Xorriso };

struct IsoOutcome
{
    enum class Status { Built, Cancelled, Failed };
    Status status = Status::Failed;
    QString message; // what went wrong, for Failed
};

// Writes image from folder (compressed as for XorrisoArguments): first under a new name of its own (image +
// ".XXXXXX.partial"), renamed to image when the writer has succeeded, so an image of that name is always whole and no
// other file is touched. progress gets each percentage xorriso reports; cancelled is asked several times a second and,
// when it answers true, the image is stopped and the partial file removed. Either callback may be empty. Any existing
// file named image is replaced only on success. Both writers make the same tree with the same names, modes and
// files; compressed and hiddenFromWindows count for xorriso only (libarchive's writer has no Joliet-only hiding).
IsoOutcome BuildIso(const QString& folder, const QString& image, const QString& volumeId, const QStringList& compressed,
                    const QStringList& hiddenFromWindows, const std::function<void(int)>& progress,
                    const std::function<bool()>& cancelled,
#ifdef _WIN32
                    IsoWriter writer = IsoWriter::Library);
#else
                    IsoWriter writer = IsoWriter::Xorriso);
#endif

} // namespace disckit
