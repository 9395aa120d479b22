/*
 * Reads the dynamic section of an ELF file straight from its bytes: the libraries it needs, its
 * two kinds of run path and the symbol versions it asks of each library. ReadElfDynamic maps a
 * file and hands the bytes to ParseElfDynamic, which checks the identification bytes and gives
 * ParseDynamic a bounds-checked ElfView. That walks the program headers, then the dynamic entries,
 * then the strings and version records, because each step yields the addresses the next one needs.
 * NewestVersion and VersionOlder work on version names alone and touch no file.
 */
#include "disckit/publish_runtime_elf.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <optional>

namespace disckit {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

constexpr quint64 kLoad = 1; // PT_LOAD
constexpr quint64 kDynamic = 2; // PT_DYNAMIC
// Tags of dynamic entries. Needed names and run paths have offsets into the string table as
// values; the string table and the version needs have virtual addresses, which must go through
// OffsetOf.
constexpr quint64 kNeeded = 1;
constexpr quint64 kStringTable = 5;
constexpr quint64 kStringTableSize = 10;
constexpr quint64 kRpath = 15;
constexpr quint64 kRunpath = 29;
constexpr quint64 kVersionNeeds = 0x6ffffffe;
constexpr quint64 kVersionNeedCount = 0x6fffffff;
// Bounds on counts read from the file, far above what any real object holds, so a crafted count costs nothing.
constexpr quint64 kMostEntries = 1u << 16;

// Reads fixed-size unsigned fields of a mapped file in its byte order. Every read is checked against the end.
class ElfView
{
public:
    // Keeps the pointer without copying, so the bytes must outlive the view.
    ElfView(const uchar* data, quint64 size, bool is64, bool bigEndian)
        : m_data(data)
        , m_size(size)
        , m_is64(is64)
        , m_big(bigEndian)
    {
    }

    bool Is64() const { return m_is64; }

    // The unsigned value of bytes (1, 2, 4 or 8) at offset; false when it does not lie inside the file.
    bool Read(quint64 offset, int bytes, quint64& value) const
    {
        // Compares by subtraction because offset + bytes could wrap: an offset of 2^64 - 2 plus 4
        // would give 2 and seem to lie inside the file.
        if (offset > m_size || quint64(bytes) > m_size - offset)
            return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) {
            // Takes the most significant byte first in either order: the little-endian bytes 34 12
            // (hex) are read from index 1 down to 0 and give 0x1234.
            const quint64 byte = m_data[offset + quint64(m_big ? i : bytes - 1 - i)];
            value = (value << 8) | byte;
        }
        return true;
    }

    // A word of the file's class: 4 bytes in a 32-bit file, 8 in a 64-bit one.
    bool ReadWord(quint64 offset, quint64& value) const { return Read(offset, m_is64 ? 8 : 4, value); }

    // The NUL-ended string at offset, which must end before limit (and before the file's end).
    bool ReadString(quint64 offset, quint64 limit, QString& text) const
    {
        // The caller's limit may lie beyond the file, so the search for the NUL is cut at the
        // file's end.
        limit = std::min(limit, m_size);
        if (offset >= limit)
            return false;
        const uchar* begin = m_data + offset;
        const void* end = memchr(begin, 0, std::size_t(limit - offset));
        if (!end)
            return false;
        text = QFile::decodeName(
            QByteArray(reinterpret_cast<const char*>(begin), qsizetype(static_cast<const uchar*>(end) - begin)));
        return true;
    }

private:
    const uchar* m_data;
    quint64 m_size;
    bool m_is64;
    bool m_big;
};

struct Segment
{
    quint64 offset = 0;
    quint64 address = 0;
    quint64 size = 0; // in the file
};

// The file offset of a virtual address inside one of the loaded segments.
bool OffsetOf(const QList<Segment>& loads, quint64 address, quint64& offset)
{
    // A segment at file offset 0x1000 and address 0x2000 turns address 0x2100 into offset 0x1100.
    // Since size counts only bytes in the file, an address in a segment's zero-filled tail is not
    // found.
    for (const Segment& load : loads) {
        if (address >= load.address && address - load.address < load.size) {
            offset = load.offset + (address - load.address);
            return true;
        }
    }
    return false;
}

// Expects an empty dynamic, since names are appended. On false it may be partly filled, and the
// caller must clear it.
bool ParseDynamic(const ElfView& elf, ElfDynamic& dynamic)
{
    const bool is64 = elf.Is64();
    quint64 phoff = 0, phentsize = 0, phnum = 0;
    // A header entry smaller than its class defines is refused; a larger one is accepted, because
    // the loop steps by phentsize. phnum has two bytes, which already bounds that loop.
    if (!elf.ReadWord(is64 ? 32 : 28, phoff) || !elf.Read(is64 ? 54 : 42, 2, phentsize)
        || !elf.Read(is64 ? 56 : 44, 2, phnum) || phentsize < (is64 ? 56u : 32u))
        return false;
    QList<Segment> loads;
    std::optional<Segment> dynamicSegment;
    for (quint64 i = 0; i < phnum; ++i) {
        const quint64 header = phoff + i * phentsize;
        quint64 type = 0;
        Segment segment;
        // The field positions differ by class: a 64-bit header has its flags right after the type,
        // which moves the offset field from 4 to 8.
        if (!elf.Read(header, 4, type) || !elf.ReadWord(header + (is64 ? 8 : 4), segment.offset)
            || !elf.ReadWord(header + (is64 ? 16 : 8), segment.address)
            || !elf.ReadWord(header + (is64 ? 32 : 16), segment.size))
            return false;
        if (type == kLoad)
            loads.append(segment);
        else if (type == kDynamic)
            dynamicSegment = segment;
    }
    if (!dynamicSegment)
        return false;

    const quint64 entrySize = is64 ? 16 : 8;
    QList<quint64> neededNames;
    quint64 strtab = 0, strsz = 0, rpath = 0, runpath = 0, verneed = 0, verneedNum = 0;
    bool haveStrtab = false, haveVerneed = false;
    // Names are kept as offsets until the loop ends, since the entry that locates the string table
    // may come after those that refer to it.
    for (quint64 i = 0; i < std::min(dynamicSegment->size / entrySize, kMostEntries); ++i) {
        quint64 tag = 0, value = 0;
        if (!elf.ReadWord(dynamicSegment->offset + i * entrySize, tag)
            || !elf.ReadWord(dynamicSegment->offset + i * entrySize + entrySize / 2, value))
            return false;
        if (tag == 0)
            break;
        switch (tag) {
        case kNeeded:
            neededNames.append(value);
            break;
        case kStringTable:
            haveStrtab = true;
            strtab = value;
            break;
        case kStringTableSize:
            strsz = value;
            break;
        case kRpath:
            dynamic.hasRpath = true;
            rpath = value;
            break;
        case kRunpath:
            dynamic.hasRunpath = true;
            runpath = value;
            break;
        case kVersionNeeds:
            haveVerneed = true;
            verneed = value;
            break;
        case kVersionNeedCount:
            verneedNum = value;
            break;
        default:
            break;
        }
    }
    quint64 strings = 0;
    if (!haveStrtab || !OffsetOf(loads, strtab, strings))
        return false;
    // With no size given, or one that wraps, the end becomes the largest value and ReadString's
    // cut at the file's end is the limit that remains.
    const quint64 stringsEnd = strsz > 0 && strings + strsz >= strings ? strings + strsz : ~quint64(0);
    const auto string = [&](quint64 index, QString& text) {
        // Checking index first keeps strings + index from wrapping.
        return index < stringsEnd - strings && elf.ReadString(strings + index, stringsEnd, text);
    };
    for (quint64 index : neededNames) {
        QString name;
        if (!string(index, name))
            return false;
        dynamic.needed.append(name);
    }
    if ((dynamic.hasRpath && !string(rpath, dynamic.rpath))
        || (dynamic.hasRunpath && !string(runpath, dynamic.runpath)))
        return false;

    // Elf_Verneed: version (2), count (2), file (4), aux (4), next (4); Elf_Vernaux: hash (4), flags (2), other (2),
    // name (4), next (4). The same in both classes.
    quint64 entry = 0;
    if (haveVerneed && !OffsetOf(loads, verneed, entry))
        return false;
    for (quint64 i = 0; haveVerneed && i < std::min(verneedNum, kMostEntries); ++i) {
        quint64 count = 0, file = 0, aux = 0, next = 0;
        if (!elf.Read(entry + 2, 2, count) || !elf.Read(entry + 4, 4, file) || !elf.Read(entry + 8, 4, aux)
            || !elf.Read(entry + 12, 4, next))
            return false;
        QString library;
        if (!string(file, library))
            return false;
        // Several records for the same library add to one list.
        QStringList& versions = dynamic.versionsNeeded[library];
        // aux and next count bytes from the start of their own record, not from the start of the
        // table.
        quint64 auxiliary = entry + aux;
        for (quint64 k = 0; k < count; ++k) {
            quint64 name = 0, following = 0;
            QString version;
            if (!elf.Read(auxiliary + 8, 4, name) || !elf.Read(auxiliary + 12, 4, following) || !string(name, version))
                return false;
            versions.append(version);
            // A zero link ends the chain even when count promises more; without this the same
            // record would be read again.
            if (following == 0)
                break;
            auxiliary += following;
        }
        if (next == 0)
            break;
        entry += next;
    }
    return true;
}

} // namespace

bool ReadElfDynamic(const QString& path, ElfDynamic& dynamic, QString& error)
{
    dynamic = ElfDynamic();
    // Only a regular file is opened: a pipe or a device would block or never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = Tr("\"%1\" cannot be read.").arg(path);
        return false;
    }
    const qint64 size = file.size();
    // An empty file or a failed mapping passes on zero bytes and so ends in the "no ELF file"
    // error. The mapping lasts as long as file, which outlives the parse, and the results hold
    // their own copies of the text.
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    return ParseElfDynamic(QByteArrayView(data, data ? size : 0), path, dynamic, error);
}

bool ParseElfDynamic(QByteArrayView bytes, const QString& named, ElfDynamic& dynamic, QString& error)
{
    dynamic = ElfDynamic();
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const quint64 size = quint64(bytes.size());
    static const char magic[] = { '\x7f', 'E', 'L', 'F' };
    // The size test must come first, as it guards the reads of the bytes after it. Byte 4 is the
    // class (1 for 32-bit, 2 for 64-bit), byte 5 the byte order (1 for little-endian, 2 for
    // big-endian).
    if (size < 64 || memcmp(data, magic, 4) != 0 || (data[4] != 1 && data[4] != 2) || (data[5] != 1 && data[5] != 2)) {
        error = Tr("\"%1\" is not a program or library of this system (no ELF file).").arg(named);
        return false;
    }
    const ElfView elf(data, size, data[4] == 2, data[5] == 2);
    if (!ParseDynamic(elf, dynamic)) {
        // Drops what was gathered before the failure, so that a caller never sees half a result.
        dynamic = ElfDynamic();
        error = Tr("\"%1\" is a static or damaged program: its dynamic section cannot be read.").arg(named);
        return false;
    }
    return true;
}

// The prefix must include the underscore, since the rest has to be a dotted number: with "GLIBC_",
// the names GLIBC_2.4, GLIBC_2.34 and GLIBC_PRIVATE give "2.34". Empty when no name fits.
QString NewestVersion(const QStringList& versions, const QString& prefix)
{
    QString newest;
    for (const QString& version : versions) {
        if (!version.startsWith(prefix))
            continue;
        const QString number = version.mid(prefix.size());
        static const QRegularExpression dotted(QStringLiteral(R"(^[0-9]+(\.[0-9]+)*$)"));
        if (!dotted.match(number).hasMatch())
            continue;
        if (newest.isEmpty() || VersionOlder(newest, number))
            newest = number;
    }
    return newest;
}

// Compares part by part as numbers, so 2.4 is older than 2.34, which a text comparison would
// reverse. Missing parts count as 0: 2.34 and 2.34.0 are equal, and neither is older.
bool VersionOlder(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qulonglong x = i < left.size() ? left[i].toULongLong() : 0;
        const qulonglong y = i < right.size() ? right[i].toULongLong() : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

} // namespace disckit
