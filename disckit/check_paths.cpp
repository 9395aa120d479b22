/*
 * Resolves stored names against the real folder listings below one root, and classifies names by
 * their text alone. Find walks a value component by component, matching each against the cached
 * listing of the folder reached so far, and asks the file system about type and links only once
 * the whole path is matched. The functions after it touch no disk.
 */
#include "disckit/check_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace disc_check {

namespace {

// Empty parts are dropped, so doubled, leading and trailing separators vanish: "\soft\\Tool\"
// gives soft and Tool. An empty value gives no parts, which leaves Find at the root.
QStringList Components(const QString& stored)
{
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

DiscFiles::DiscFiles(const QString& root)
    : m_root(QDir::fromNativeSeparators(root))
{
    // Must come before the separator is added: an empty root would otherwise become "/", the root
    // of the file system.
    if (m_root.isEmpty())
        m_root = QStringLiteral("./");
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
    m_canonicalRoot = QFileInfo(m_root).canonicalFilePath();
}

const QStringList& DiscFiles::Entries(const QString& folder)
{
    // A listing is kept for the life of the object, so later changes in the folder are not seen.
    // The reference points into the hash and may not survive the next insertion; Find fetches a
    // new one for each component.
    auto found = m_entries.find(folder);
    if (found == m_entries.end()) {
        const QDir dir(folder);
        found = m_entries.insert(folder,
                                 dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
    return *found;
}

PathLookup DiscFiles::Find(const QString& stored)
{
    PathLookup lookup;
    lookup.found = PathLookup::Found::Exact;
    QString current = m_root;
    QStringList asFound;
    for (const QString& part : Components(stored)) {
        // The listings leave out "." and "..", so looking these up would report them as missing.
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            current += part + QLatin1Char('/');
            asFound << part;
            continue;
        }
        // The listing, not QFileInfo::exists, decides: a file system that ignores case would find any spelling.
        const QStringList& entries = Entries(current);
        QString match;
        // An exact name wins over one that differs in case, whatever their order in the listing.
        if (entries.contains(part, Qt::CaseSensitive)) {
            match = part;
        } else {
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
            if (match.isEmpty()) {
                lookup.found = PathLookup::Found::Missing;
                // The path is built from the stored spelling, even for folders already matched;
                // the other fields keep their defaults.
                lookup.nativePath = QDir::cleanPath(m_root + Components(stored).join(QLatin1Char('/')));
                return lookup;
            }
            // Stays set for the rest of the walk: one differing component marks the whole value,
            // even when later ones match exactly.
            lookup.found = PathLookup::Found::OtherCase;
        }
        current += match + QLatin1Char('/');
        asFound << match;
    }
    lookup.nativePath = QDir::cleanPath(current);
    lookup.storedAsFound = asFound.join(QLatin1Char('\\'));
    // Splitting lost the trailing separator, so it is put back here.
    if (!asFound.isEmpty() && (stored.endsWith(QLatin1Char('\\')) || stored.endsWith(QLatin1Char('/'))))
        lookup.storedAsFound += QLatin1Char('\\');
    const QFileInfo info(lookup.nativePath);
    lookup.isFolder = info.isDir();
    lookup.isFile = info.isFile();
    // Every link on the way counts, a folder's as well as the file's own: the canonical path resolves them all.
    const QString canonical = info.canonicalFilePath();
    // The added '/' keeps a neighbour such as "/disc2" from passing as inside "/disc". A root of
    // "/" holds everything, and a link that leads nowhere has no canonical path to compare.
    if (!canonical.isEmpty() && !m_canonicalRoot.isEmpty() && canonical != m_canonicalRoot
        && !canonical.startsWith(m_canonicalRoot + QLatin1Char('/')) && m_canonicalRoot != QLatin1String("/"))
        lookup.outsideRoot = canonical;
    return lookup;
}

bool IsAbsolute(const QString& stored)
{
    if (stored.startsWith(QLatin1Char('\\')) || stored.startsWith(QLatin1Char('/')))
        return true;
    // Needs no separator after the colon, so "C:setup.exe" counts as absolute too.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return drive.match(stored).hasMatch();
}

bool LeavesDisc(const QString& stored)
{
    if (IsAbsolute(stored))
        return true;
    // Tested after every part, not just at the end: "a\..\..\b" goes 1, 0, -1 and leaves the disc,
    // although its last part would bring the depth back to 0.
    int depth = 0;
    for (const QString& part : Components(stored)) {
        if (part == QLatin1String(".."))
            --depth;
        else if (part != QLatin1String("."))
            ++depth;
        if (depth < 0)
            return true;
    }
    return false;
}

bool IsAddress(const QString& stored)
{
    static const QRegularExpression address(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+://|mailto:)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(stored).hasMatch();
}

} // namespace disc_check
