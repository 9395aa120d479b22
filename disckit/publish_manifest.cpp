#include "disckit/publish_manifest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <algorithm>
#include <cctype>

namespace disckit {

namespace {

// Publishing only ever writes at the folder's root or inside its library folder, so a listed path is a plain
// relative one: no root, drive or backslash, and no empty, "." or ".." part. Anything else did not come from
// publishing and is dropped, so it can neither vouch for a file nor be carried into the next manifest.
bool IsPlainRelative(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')))
        return false;
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

PublishManifest ReadManifest(const QString& path)
{
    PublishManifest manifest;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return manifest;
    // A manifest lists a few dozen lines; anything far larger is not one of ours.
    const QByteArray text = file.read(1 << 20);
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const qsizetype space = line.indexOf(' ');
        if (line.startsWith('#') || space <= 0 || space + 1 >= line.size())
            continue;
        const QByteArray key = line.left(space);
        const QString relative = QString::fromUtf8(line.mid(space + 1));
        if (!IsPlainRelative(relative))
            continue;
        if (key == "dir") {
            manifest.folders.insert(relative);
        } else if (key.size() == 64
                   && std::all_of(key.begin(), key.end(), [](char c) { return std::isxdigit(uchar(c)) != 0; })) {
            manifest.files.insert(relative, key.toLower());
        }
    }
    return manifest;
}

QByteArray ManifestText(const PublishManifest& manifest)
{
    QList<QByteArray> lines;
    for (auto it = manifest.files.cbegin(); it != manifest.files.cend(); ++it)
        lines.append(it.value() + ' ' + it.key().toUtf8());
    for (const QString& folder : manifest.folders)
        lines.append("dir " + folder.toUtf8());
    std::sort(lines.begin(), lines.end(), [](const QByteArray& a, const QByteArray& b) {
        // By path first, so each file's hashes stand together.
        const QByteArray pathA = a.mid(a.indexOf(' ') + 1);
        const QByteArray pathB = b.mid(b.indexOf(' ') + 1);
        return pathA != pathB ? pathA < pathB : a < b;
    });
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QByteArray text
        = "# Written by publishing. A later publish replaces these files only while they hold these bytes.\n";
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

QByteArray HashOf(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray HashOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

} // namespace disckit
