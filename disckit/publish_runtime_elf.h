#pragma once

// What the dynamic loader reads from an ELF program or library before it runs it: the libraries it names
// (DT_NEEDED), its run paths (DT_RPATH, DT_RUNPATH) and the symbol versions it asks of each library
// (.gnu.version_r). Read from the file itself, so nothing of it is ever run.
//
// ELF of either class (32 or 64 bits) and either byte order. Anything else, or a file whose tables point outside
// it, is refused with a message: the reader never reads past the file's end, whatever the file holds.

#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>

namespace disckit {

struct ElfDynamic
{
    QStringList needed; // DT_NEEDED, in the file's order
    bool hasRpath = false;
    QString rpath; // DT_RPATH as written ("$ORIGIN/lumirra-lib")
    bool hasRunpath = false;
    QString runpath; // DT_RUNPATH as written
    // Symbol versions asked of each needed library: "libc.so.6" -> {"GLIBC_2.2.5", "GLIBC_2.34"}.
    QMap<QString, QStringList> versionsNeeded;
};

// Reads path's dynamic section. False with error set when path is no regular ELF file, has no dynamic section (a
// static program) or its tables are damaged.
bool ReadElfDynamic(const QString& path, ElfDynamic& dynamic, QString& error);

// The same for a file's bytes; named is the file as the message names it.
bool ParseElfDynamic(QByteArrayView bytes, const QString& named, ElfDynamic& dynamic, QString& error);

// The newest of versions that carry prefix ("GLIBC_", "GLIBCXX_"), without the prefix ("2.34"), compared number by
// number; empty when none does. A version is passed over unless what follows the prefix is numbers joined by single
// dots: "GLIBC_PRIVATE" is, and so are "GLIBC_243." (a dot at the end), "GLIBC_.5", "GLIBC_2..3" and "GLIBC_".
QString NewestVersion(const QStringList& versions, const QString& prefix);

// True when dotted version a is older than b ("2.9" < "2.36"); a missing part counts as 0.
bool VersionOlder(const QString& a, const QString& b);

} // namespace disckit
