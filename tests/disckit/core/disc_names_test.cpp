// The names a disc can carry to Windows: each rule on its own names, and the walk over a folder that finds them.

#include "common/core/atomic_file.h"
#include "disckit/core/disc_names.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using disc_names::Problem;

struct NameCase
{
    const char* name;
    Problem problem;
    char character = '\0';
};

const NameCase kNames[] = {
    { "setup.exe", Problem::None },
    { "Read me, it's here & now.txt", Problem::None },
    { "semi;colon.txt", Problem::None }, // Windows holds it; only the image's Joliet tree writes "_"
    { "Файл.txt", Problem::None },
    { ".hidden", Problem::None },
    { "a\"b.txt", Problem::ReservedCharacter, '"' },
    { "a<b", Problem::ReservedCharacter, '<' },
    { "a>b", Problem::ReservedCharacter, '>' },
    { "a|b", Problem::ReservedCharacter, '|' },
    { "c:d", Problem::ReservedCharacter, ':' },
    { "star*", Problem::ReservedCharacter, '*' },
    { "what?.txt", Problem::ReservedCharacter, '?' },
    { "back\\slash", Problem::ReservedCharacter, '\\' },
    { "tab\there", Problem::ReservedCharacter, '\t' },
    { "ends.", Problem::TrailingDotOrBlank },
    { "ends ", Problem::TrailingDotOrBlank },
    { "readme.txt.", Problem::TrailingDotOrBlank },
    { "CON", Problem::DeviceName },
    { "con", Problem::DeviceName },
    { "Prn.txt", Problem::DeviceName },
    { "aux.tar.gz", Problem::DeviceName },
    { "NUL .txt", Problem::DeviceName },
    { "com1", Problem::DeviceName },
    { "COM9.log", Problem::DeviceName },
    { "lpt5", Problem::DeviceName },
    { "COM\xC2\xB9", Problem::DeviceName },
    { "LPT\xC2\xB3.txt", Problem::DeviceName },
    { "COM0", Problem::None },
    { "COM10", Problem::None },
    { "LPT", Problem::None },
    { "CONSOLE", Problem::None },
    { "nullify.txt", Problem::None },
    { "my con.txt", Problem::None },
    { "auxiliary", Problem::None },
};

TEST(DiscNames, WindowsRulesForOneName)
{
    for (const NameCase& test : kNames) {
        SCOPED_TRACE(test.name);
        char character = '\0';
        EXPECT_EQ(disc_names::WindowsNameProblem(test.name, &character), test.problem);
        if (test.problem == Problem::ReservedCharacter) {
            EXPECT_EQ(character, test.character);
        }
    }
}

TEST(DiscNames, Utf16UnitsCountWhatJolietStores)
{
    EXPECT_EQ(disc_names::Utf16Units(""), 0u);
    EXPECT_EQ(disc_names::Utf16Units("abc"), 3u);
    EXPECT_EQ(disc_names::Utf16Units("Файл"), 4u); // two bytes each, one unit each
    EXPECT_EQ(disc_names::Utf16Units("€"), 1u); // three bytes
    EXPECT_EQ(disc_names::Utf16Units("\xF0\x9F\x98\x80"), 2u); // beyond the BMP: a surrogate pair
    EXPECT_EQ(disc_names::Utf16Units("a\xD0"), 2u); // a cut sequence counts a unit a byte
    EXPECT_EQ(disc_names::Utf16Units("\xFF\xFE"), 2u);
}

// A folder of its own, removed with what it holds.
class NameTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = std::filesystem::temp_directory_path() / ("disc_names_test-" + std::to_string(std::random_device()()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // Makes the file at relative (UTF-8, "/" between names) with its folders; false when the system refuses.
    bool Make(const std::string& relative)
    {
        const std::filesystem::path path = m_root / NativePath(relative);
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream(path) << "x";
        return std::filesystem::exists(path);
    }
    std::string Root() const { return Utf8Path(m_root); }

    std::filesystem::path m_root;
};

TEST_F(NameTree, LongNamesAndPathsOfTheJolietTree)
{
    const std::string name103 = std::string(99, 'n') + ".txt";
    const std::string name104 = std::string(100, 'n') + ".txt";
    // 103 Cyrillic letters take 206 bytes but 103 units: they fit.
    std::string cyrillic;
    for (int i = 0; i < 103; ++i)
        cyrillic += "ж";
    ASSERT_TRUE(Make("keep/" + name103));
    ASSERT_TRUE(Make("keep/" + cyrillic));
    ASSERT_TRUE(Make("long/" + name104));
    // Paths: "/" + 239 bytes fits, one byte more does not.
    const std::string folders = std::string(100, 'd') + "/" + std::string(100, 'e') + "/";
    const std::string fits = "deep/" + folders + std::string(239 - 5 - 202, 'f');
    const std::string over = "deeper/" + folders + std::string(240 - 7 - 202, 'f');
    ASSERT_EQ(fits.size() + 1, disc_names::kJolietPathBytes);
    ASSERT_TRUE(Make(fits));
    ASSERT_TRUE(Make(over));

    const auto found = disc_names::FindNameProblems(Root());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, over);
    EXPECT_EQ(found[0].problem, Problem::LongJolietPath);
    EXPECT_EQ(found[0].length, 241u);
    EXPECT_EQ(found[1].path, "long/" + name104);
    EXPECT_EQ(found[1].problem, Problem::LongJolietName);
    EXPECT_EQ(found[1].length, 104u);

    // Without an image only the Windows rules count.
    disc_names::NameScan windowsOnly;
    windowsOnly.joliet = false;
    EXPECT_TRUE(disc_names::FindNameProblems(Root(), windowsOnly).empty());
}

#ifndef _WIN32
// Names a Windows folder refuses exist only on other systems.
TEST_F(NameTree, WindowsNamesBelowTheRootAndWhatIsNoPartOfADisc)
{
    ASSERT_TRUE(Make("docs/a:b.txt"));
    ASSERT_TRUE(Make("docs/fine.txt"));
    ASSERT_TRUE(Make("soft/nul.txt/inside.txt")); // a folder named like a device; what it holds is looked at too
    ASSERT_TRUE(Make("soft/nul.txt/what?.txt"));
    ASSERT_TRUE(Make("trailing./x.txt"));
    // The library publishing writes, its working folders and killed saves' leftovers are never on a disc.
    ASSERT_TRUE(Make("lumirra-lib/a:b"));
    ASSERT_TRUE(Make(".lumirra-lib.publishing-Ab12Cd/a:b"));
    ASSERT_TRUE(Make("docs/.a:b.txt.saving-x1Y2z3"));
    // Below the root a folder of that name is the author's own.
    ASSERT_TRUE(Make("docs/lumirra-lib/c|d"));

    const auto found = disc_names::FindNameProblems(Root());
    std::vector<std::pair<std::string, Problem>> got;
    for (const auto& finding : found)
        got.emplace_back(finding.path, finding.problem);
    const std::vector<std::pair<std::string, Problem>> expected = {
        { "docs/a:b.txt", Problem::ReservedCharacter }, { "docs/lumirra-lib/c|d", Problem::ReservedCharacter },
        { "soft/nul.txt", Problem::DeviceName },        { "soft/nul.txt/what?.txt", Problem::ReservedCharacter },
        { "trailing.", Problem::TrailingDotOrBlank },
    };
    EXPECT_EQ(got, expected);
    EXPECT_EQ(found[0].character, ':');

    disc_names::NameScan two;
    two.limit = 2;
    EXPECT_EQ(disc_names::FindNameProblems(Root(), two).size(), 2u);
}
#endif

TEST_F(NameTree, AMissingRootHasNoFindings)
{
    EXPECT_TRUE(disc_names::FindNameProblems(Root() + "/missing").empty());
}

} // namespace
