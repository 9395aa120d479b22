// Where the configurator finds its help page, in folders laid out as a build tree, a copied folder and an
// installed tree (install_configurator_test checks the tree that `cmake --install` makes).

#include "configurator/help_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

bool WriteFile(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<html></html>") > 0;
}

// The configurator's folder as the project model keeps it: native separators and one trailing separator.
QString ProgramFolder(const QString& bin)
{
    return QDir::toNativeSeparators(bin) + QDir::separator();
}

struct LayoutCase
{
    const char* name;
    bool pageBeside;
    bool pageInstalled;
    bool expectInstalled;
};

void PrintTo(const LayoutCase& layout, std::ostream* os)
{
    *os << layout.name;
}

class HelpPageLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(HelpPageLayout, OpensThePageBesideTheProgramFirstThenTheInstalledOne)
{
    const LayoutCase& layout = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString folder = ProgramFolder(bin);
    const QString beside = QDir(bin).filePath(help_page::FileName());
    const QString installed = QDir(help_page::InstalledDataFolder(folder)).filePath(help_page::FileName());
    ASSERT_TRUE(installed.startsWith(root.path())) << installed.toStdString();
    if (layout.pageBeside) {
        ASSERT_TRUE(WriteFile(beside));
    }
    if (layout.pageInstalled) {
        ASSERT_TRUE(WriteFile(installed));
    }

    const QString expected = QDir::toNativeSeparators(layout.expectInstalled ? installed : beside);
    EXPECT_EQ(help_page::Locate(folder).toStdString(), expected.toStdString());
}

// Beside the program wins, so a build tree or a folder copied whole never opens some other installed copy; with no
// page anywhere the place beside the program is still the one named, so the opener reports that file.
INSTANTIATE_TEST_SUITE_P(Layouts, HelpPageLayout,
                         ::testing::Values(LayoutCase{ "both", true, true, false },
                                           LayoutCase{ "installedOnly", false, true, true },
                                           LayoutCase{ "besideOnly", true, false, false },
                                           LayoutCase{ "none", false, false, false }),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(HelpPageLayout, AFolderNamedLikeThePageIsNoPage)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(QDir(bin).filePath(help_page::FileName())));
    const QString folder = ProgramFolder(bin);
    const QString installed = QDir(help_page::InstalledDataFolder(folder)).filePath(help_page::FileName());
    ASSERT_TRUE(WriteFile(installed));
    EXPECT_EQ(help_page::Locate(folder).toStdString(), QDir::toNativeSeparators(installed).toStdString());
}

} // namespace
