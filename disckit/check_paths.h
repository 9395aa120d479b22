#pragma once

// Looking up the files a disc's configuration names, the way the shell finds them and the way a case-sensitive
// medium would not.
//
// Stored values keep backslashes ("soft\Tool\setup.exe"). The shell resolves every component that is missing
// with its exact name case-insensitively, so such a disc works here and on Windows; the lookup tells those
// names apart, since tools that copy or burn the disc elsewhere may not be that forgiving.

#include <QHash>
#include <QString>
#include <QStringList>

namespace disc_check {

struct PathLookup
{
    enum class Found { Exact, OtherCase, Missing };
    Found found = Found::Missing;
    QString nativePath; // the path on the file system, with the letter case found there
    QString storedAsFound; // the stored value with the letter case found on the file system
    bool isFolder = false;
    bool isFile = false;
    // Where its symbolic links lead when that is outside the root (the canonical path); empty when it stays inside.
    // A disc keeps a link as a link, so such a file is on the author's machine only.
    QString outsideRoot;
};

// Lookups below one disc root; listings of folders are read once and kept.
class DiscFiles
{
public:
    explicit DiscFiles(const QString& root);

    const QString& Root() const { return m_root; }

    // Finds stored (relative to the root, backslashes or slashes, a trailing separator allowed). An empty value
    // names the root itself.
    PathLookup Find(const QString& stored);

private:
    const QStringList& Entries(const QString& folder);

    QString m_root; // with a trailing '/'
    QString m_canonicalRoot; // the root with its own links resolved, without a trailing '/'
    QHash<QString, QStringList> m_entries;
};

// True when stored names a place the disc does not hold: a drive ("C:\..."), a path from the root of a file
// system ("\tools", "/usr"), a network share ("\\server\share") or one whose ".." climbs above the disc root.
bool LeavesDisc(const QString& stored);

// True for a path from the root of a drive, a file system or a share; LeavesDisc is true for all of them.
bool IsAbsolute(const QString& stored);

// True for values that are addresses rather than files ("http://...", "mailto:...").
bool IsAddress(const QString& stored);

} // namespace disc_check
