#pragma once

// The manifest of a published folder: which files publishing wrote there, each with the SHA-256 of the bytes it
// wrote, and which folders it owns whole. One entry a line, "<sha256 hex> <relative path>" or
// "dir <relative path>"; a path may have several hashes (while a publish is under way: the old and the new bytes).
// Lines that are none of these, and paths that are not plain relative ones (absolute, with a drive, a backslash or a
// "..", "." or empty part), are ignored, so a damaged or crafted manifest only makes publishing more careful.

#include <QByteArray>
#include <QMultiHash>
#include <QSet>
#include <QString>

namespace disckit {

struct PublishManifest
{
    QMultiHash<QString, QByteArray> files; // relative path -> hex SHA-256
    QSet<QString> folders;

    // True when path is listed with exactly that hash.
    bool Owns(const QString& path, const QByteArray& hash) const { return files.contains(path, hash); }
};

// The manifest at path; empty when it is missing or unreadable.
PublishManifest ReadManifest(const QString& path);

// The text of manifest, entries sorted so that the file is the same for the same content.
QByteArray ManifestText(const PublishManifest& manifest);

// Hex SHA-256 of data, and of the file at path (empty when it cannot be read).
QByteArray HashOf(const QByteArray& data);
QByteArray HashOfFile(const QString& path);

} // namespace disckit
