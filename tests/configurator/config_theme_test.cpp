/*
 * Checks how colour themes are loaded and saved, and the profile-string functions that look up and
 * replace single keys, against real files on disk. Each test works in its own temporary folder, on
 * a copy of a fixture or on a file it creates, so the fixtures stay unchanged. Loading is judged
 * by the resulting colours. Saving is judged by the whole file text, which pins key order, line
 * endings and the lines that must stay untouched.
 */
#include "common/core/atomic_file.h"
#include "common/core/profile_strings.h"
#include "configurator/core/theme_file.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class ConfigTheme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path()
            / ("config_theme_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was stopped before TearDown leaves its folder behind, and copy_file fails
        // when the target already exists, so the folder is emptied first.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string CopyFixture(const std::string& name) const
    {
        const std::string copy = Path(name);
        fs::copy_file(std::string(LUMIRRA_FIXTURES_DIR) + "/configurator/" + name, copy);
        return copy;
    }
    static std::string Read(const std::string& path)
    {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    }

    fs::path m_dir;
};

} // namespace

TEST_F(ConfigTheme, ProfileLookupIgnoresCaseBlanksAndQuotes)
{
    const std::string file = CopyFixture("theme_odd_case.ini");
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    // The odd ones: NameText under Extra must not be mixed up with the one under Colors, a comment
    // line must not be found as a key, and an absent key or section gives the default.
    const Case cases[] = {
        { "Colors", "NameText", "000,000,255" },    { "colors", "windowbkg", "192,192,192" },
        { "Colors", "ButtonsText", "010,020,030" }, { "Settings", "NameBig", "Disc" },
        { "Extra", "NameText", "111,111,111" },     { "Colors", "; the window", "(default)" },
        { "Colors", "ClockTime", "(default)" },     { "Missing", "NameText", "(default)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(profile::GetPrivateProfileString(c.section, c.key, "(default)", file), c.expected);
    }
    // The size counts the terminating zero, as in the Windows call, so 4 leaves room for three
    // characters of 000,000,255.
    EXPECT_EQ(profile::GetPrivateProfileString("Colors", "NameText", "x", file, 4), "000");
    EXPECT_EQ(profile::GetPrivateProfileString("Colors", "NameText", "x", Path("absent.ini")), "x");
}

TEST_F(ConfigTheme, LoadReadsConfigFilesAndOddCase)
{
    const ThemeColours colours = LoadThemeFile(CopyFixture("theme_odd_case.ini"));
    EXPECT_EQ(colours[0], (config::RgbTriple{ 0, 0, 255 })); // nametext, lower case
    EXPECT_EQ(colours[1], (config::RgbTriple{ 192, 192, 192 })); // WINDOWBKG
    // With three-character fields at offsets 0, 4 and 8, the text gives "0,1", "8,0" and nothing,
    // hence 0, 8 and 0.
    EXPECT_EQ(colours[2], (config::RgbTriple{ 0, 8, 0 })); // "0,128,0" read by position
    EXPECT_EQ(colours[10], (config::RgbTriple{ 10, 20, 30 })); // quotes removed
    EXPECT_EQ(colours[8], (config::RgbTriple{ 0, 0, 0 })); // missing key
    EXPECT_EQ(LoadThemeFile(Path("absent.thm")), ThemeColours{});
}

TEST_F(ConfigTheme, SavingIntoAConfigurationReplacesOnlyItsColourKeys)
{
    const std::string file = CopyFixture("theme_odd_case.ini");
    ProjectModel model;
    // All eleven colours are written, not just the two set here. Keys already in the section keep
    // their place and spelling, so nametext stays lower case; the seven absent ones are added at
    // the section's end, before the blank line.
    model.NameText = { 1, 2, 3 };
    model.ClockTime = { 0, 128, 128 };
    ASSERT_TRUE(SaveThemeFile(file, ThemeFromModel(model)));
    EXPECT_EQ(Read(file),
              "; Colour theme kept beside the disc menu\r\n[settings]\r\nNameBig=Disc\r\n\r\n"
              "[ COLORS ]\r\nnametext=001,002,003\r\n; the window\r\nWINDOWBKG=192,192,192\r\n"
              "Comment1Text=000,128,000\r\nButtonsText=000,000,000\r\nComment1Bkg=192,192,192\r\n"
              "Comment2Text=000,000,255\r\nComment2Bkg=192,192,192\r\nProgsWindowsText=000,000,000\r\n"
              "ProgsWindowsBkg=255,255,255\r\nClockDate=000,128,000\r\nClockTime=000,128,128\r\n\r\n"
              "[Extra]\r\nNameText=111,111,111\r\n");

    ProjectModel loaded;
    // A colour that differs from the saved one shows that ApplyTheme really overwrites the model.
    loaded.NameText = { 9, 9, 9 };
    ApplyTheme(loaded, LoadThemeFile(file));
    for (const config_keys::Key* colour : config_keys::kColorKeys)
        EXPECT_EQ(*ColourOf(loaded, *colour), *ColourOf(model, *colour)) << colour->name;
}

TEST_F(ConfigTheme, NewThemeFileListsTheKeysInThemeOrder)
{
    const std::string file = Path("new.thm");
    ThemeColours colours{};
    // Index 9 is the tenth key, ClockTime. Theme order differs from the configuration writer's,
    // which puts the ProgsWindows colours before the Comment ones.
    colours[9] = { 0, 128, 128 };
    ASSERT_TRUE(SaveThemeFile(file, colours));
    EXPECT_EQ(Read(file),
              "[Colors]\r\nNameText=000,000,000\r\nWindowBkg=000,000,000\r\nComment1Text=000,000,000\r\n"
              "Comment1Bkg=000,000,000\r\nComment2Text=000,000,000\r\nComment2Bkg=000,000,000\r\n"
              "ProgsWindowsText=000,000,000\r\nProgsWindowsBkg=000,000,000\r\nClockDate=000,000,000\r\n"
              "ClockTime=000,128,128\r\nButtonsText=000,000,000\r\n");
    EXPECT_EQ(LoadThemeFile(file), colours);
}

TEST_F(ConfigTheme, ProfileWritesKeepLineEndingsAndFailSafely)
{
    const std::string file = Path("unix.ini");
    // The file uses bare LF and its last line has no ending. Adding Z must therefore end the y=2
    // line first, and the new lines must use LF too. Replacing X keeps the key's spelling x.
    ASSERT_TRUE(WriteFileAtomically(file, "[A]\nx=1\n[B]\ny=2"));
    ASSERT_TRUE(profile::WritePrivateProfileString("b", "Z", "3", file));
    ASSERT_TRUE(profile::WritePrivateProfileString("C", "w", "4", file));
    ASSERT_TRUE(profile::WritePrivateProfileString("A", "X", "5", file));
    EXPECT_EQ(Read(file), "[A]\nx=5\n[B]\ny=2\nZ=3\n[C]\nw=4\n");

    EXPECT_FALSE(profile::WritePrivateProfileString("A", "x", "1", Path("no-folder/f.ini")));
    EXPECT_FALSE(profile::WritePrivateProfileString("A", "x", "1", m_dir.string())); // a folder
}
