/*
 * Tests of the helpers that write, copy and replace whole files and folders. Each test works in
 * its own temporary folder, calls a helper, then reads the result back through Read and, in two of
 * them, lists the folder through Names to catch leftovers. The helpers report success as a bool,
 * so the steps that later checks depend on are ASSERTs and end the test at once.
 */
#include "platform/durable_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace files = platform::files;

namespace {

// An unopenable file gives the marker text rather than empty bytes, so it cannot pass for an empty
// file in a comparison.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList Names(const QTemporaryDir& dir)
{
    // Hidden and system entries are listed too, so a temporary file left behind with a leading dot
    // shows up. Sorting by name gives the order in which the expected lists are written.
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

constexpr QFileDevice::Permissions kReadable
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kProgram
    = kReadable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

TEST(DurableFiles, WritesBytesOrACopyWithTheirPermissionsAndNothingBeside)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("autorun"));
    ASSERT_TRUE(files::WriteFile(target, { "old", {} }, kReadable));
    // The target already exists with other bytes and without execute bits, so this write has to
    // replace both the content and the permissions.
    ASSERT_TRUE(files::WriteFile(target, { "#!/bin/sh\n", {} }, kProgram, QStringLiteral("publishing")));
    EXPECT_EQ(Read(target), "#!/bin/sh\n");
    // The mask drops extra flags such as ReadUser, which Qt reports for the current user beside
    // the owner's.
    EXPECT_EQ(QFile::permissions(target) & kProgram, kProgram);

    const QString copy = dir.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(files::CopyFile(target, copy));
    EXPECT_EQ(Read(copy), "#!/bin/sh\n");
    EXPECT_EQ(QFile::permissions(copy) & kProgram, kProgram);
    EXPECT_EQ(Names(dir), (QStringList{ "autorun", "copy" }));
}

TEST(DurableFiles, ALinkInTheWayIsReplacedNotFollowed)
{
    // An author's link named like a file publishing writes must not carry the write out of the folder.
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    const QString outside = elsewhere.filePath(QStringLiteral("precious.txt"));
    ASSERT_TRUE(files::WriteFile(outside, { "precious", {} }, kReadable));
    const QString link = dir.filePath(QStringLiteral("autorun.inf"));
    ASSERT_TRUE(QFile::link(outside, link));
    ASSERT_TRUE(files::WriteFile(link, { "[autorun]", {} }, kReadable));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(link), "[autorun]");
    EXPECT_EQ(Read(outside), "precious");
}

TEST(DurableFiles, AFailedWriteLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("lumirra"));
    ASSERT_TRUE(files::WriteFile(target, { "shell", {} }, kProgram));
    // A copy of what cannot be read, and a write into a folder that is not there.
    EXPECT_FALSE(files::WriteFile(target, { {}, dir.filePath(QStringLiteral("missing")) }, kProgram));
    EXPECT_FALSE(files::CopyFile(dir.filePath(QStringLiteral("missing")), target));
    EXPECT_FALSE(files::WriteFile(dir.filePath(QStringLiteral("no/such/folder/file")), { "x", {} }, kReadable));
    EXPECT_EQ(Read(target), "shell");
    EXPECT_EQ(Names(dir), QStringList{ "lumirra" });
}

TEST(DurableFiles, AFinishedFileAndAFolderArePutInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("disc.iso"));
    ASSERT_TRUE(files::WriteFile(image, { "older image", {} }, kReadable));
    const QString partial = dir.filePath(QStringLiteral("disc.iso.abc.partial"));
    QFile made(partial);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write("new image") == 9);
    // The 9 bytes may still sit in QFile's buffer; closing writes them out before the file is put
    // in place.
    made.close();
    ASSERT_TRUE(files::PutInPlace(partial, image));
    EXPECT_EQ(Read(image), "new image");

    // The library folder: staged beside the one in use and swapped in whole.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lib/old")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("staged/new")));
    // The staged folder takes over the name lib as a whole: nothing of the former folder is merged
    // in, so lib/old is gone afterwards.
    ASSERT_TRUE(files::SwapFolderIn(dir.filePath(QStringLiteral("staged")), dir.filePath(QStringLiteral("lib"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("lib/new"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("lib/old"))));
}

} // namespace
