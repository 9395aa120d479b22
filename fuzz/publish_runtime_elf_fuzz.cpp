// Feeds arbitrary bytes to the ELF reader of publishing, which reads programs and libraries of the author's machine,
// and checks what must hold for any input: a file is either read whole or refused with a message and nothing read;
// a second reading gives the same answer; what it reads are names without a NUL; the newest version it finds among
// a library's versions is numbers and dots and no other of them is newer. A broken check aborts, so libFuzzer keeps
// the input. Seeds: fuzz/make_elf_seeds.py.

#include "disckit/publish_runtime_elf.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "publish_runtime_elf_fuzz: %s\n", what);
        std::abort();
    }
}

bool SameDynamic(const disckit::ElfDynamic& a, const disckit::ElfDynamic& b)
{
    return a.needed == b.needed && a.hasRpath == b.hasRpath && a.rpath == b.rpath && a.hasRunpath == b.hasRunpath
        && a.runpath == b.runpath && a.versionsNeeded == b.versionsNeeded;
}

void CheckNewest(const QStringList& versions, const QString& prefix)
{
    static const QRegularExpression dotted(QStringLiteral(R"(^[0-9]+(\.[0-9]+)*$)"));
    const QString newest = disckit::NewestVersion(versions, prefix);
    if (newest.isEmpty())
        return;
    Require(dotted.match(newest).hasMatch(), "the newest version is numbers and dots");
    Require(versions.contains(prefix + newest), "the newest version is one of the versions");
    for (const QString& version : versions) {
        const QString number = version.mid(prefix.size());
        if (version.startsWith(prefix) && dotted.match(number).hasMatch())
            Require(!disckit::VersionOlder(newest, number), "no version is newer than the newest");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    disckit::ElfDynamic first;
    QString error;
    const bool read = disckit::ParseElfDynamic(bytes, QStringLiteral("input"), first, error);
    if (!read) {
        Require(!error.isEmpty(), "a refused file has a message");
        Require(SameDynamic(first, disckit::ElfDynamic()), "a refused file reads as nothing");
        return 0;
    }
    disckit::ElfDynamic second;
    QString again;
    Require(disckit::ParseElfDynamic(bytes, QStringLiteral("input"), second, again), "a second reading reads it");
    Require(SameDynamic(first, second), "a second reading gives the same answer");

    const auto plain = [](const QString& name) { return !name.contains(QChar(0)); };
    for (const QString& name : first.needed)
        Require(plain(name), "a needed library's name holds no NUL");
    Require(first.hasRpath || first.rpath.isEmpty(), "a run path only when there is one");
    Require(first.hasRunpath || first.runpath.isEmpty(), "a run path only when there is one");
    for (auto it = first.versionsNeeded.cbegin(); it != first.versionsNeeded.cend(); ++it) {
        Require(plain(it.key()), "a library's name holds no NUL");
        for (const char* prefix : { "GLIBC_", "GLIBCXX_", "CXXABI_" })
            CheckNewest(it.value(), QString::fromLatin1(prefix));
    }
    return 0;
}
