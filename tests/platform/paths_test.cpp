/*
 * Tests of the conversion between stored paths, which use backslashes, and paths of the running
 * system. Resolve runs against real folders in a temporary directory because it takes the spelling
 * of existing components from the disc; the paths given to the other functions need not exist.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace paths = platform::paths;

TEST(PlatformPaths, SeparatorsConvert)
{
#ifndef Q_OS_WIN
    EXPECT_EQ(paths::ToNative(QStringLiteral("soft\\viewer\\")), QStringLiteral("soft/viewer/"));
#endif
    EXPECT_EQ(paths::ToStored(QStringLiteral("soft/viewer/setup.exe")), QStringLiteral("soft\\viewer\\setup.exe"));
}

TEST(PlatformPaths, ResolvesComponentsIgnoringCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Soft/Viewer")));
    QFile file(root + QStringLiteral("/Soft/Viewer/Setup.EXE"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct
    {
        const char* stored;
        QString expected;
    } cases[] = {
        {"Soft\\Viewer\\Setup.EXE", root + "/Soft/Viewer/Setup.EXE"},  // exact
        {"soft\\viewer\\setup.exe", root + "/Soft/Viewer/Setup.EXE"},  // every component differs in case
        {"SOFT\\viewer\\", root + "/Soft/Viewer/"},                    // folder with trailing separator
        {"soft\\missing\\setup.exe", root + "/Soft/missing/setup.exe"}, // kept as written past a missing part
        {"", root + "/"},
        {"soft\\\\viewer", root + "/Soft/Viewer"},                      // doubled separator
    };
    for (const auto& c : cases) {
        // Names the failing row, since one loop runs all six cases.
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(paths::Resolve(root + "/", QString::fromUtf8(c.stored)), c.expected);
    }
}

TEST(PlatformPaths, StoredRelative)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    EXPECT_EQ(paths::StoredRelative(root, root + "/soft/setup.exe"), QStringLiteral("soft\\setup.exe"));
    EXPECT_EQ(paths::StoredRelative(root + "/", root + "/a.txt"), QStringLiteral("a.txt"));
    // The root has to match as a whole folder: "software" begins with the text "soft" but lies
    // outside it, which gives an empty result.
    EXPECT_EQ(paths::StoredRelative(root + "/soft", root + "/software/x"), QString());
    // The root has no name relative to itself, so the result is empty here as well.
    EXPECT_EQ(paths::StoredRelative(root, root), QString());
}
