#include "config_test_support.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Random projects in the shape the editor produces: switches Y/N, known styles, three-digit icons, four-digit
// lengths, captions without commas, texts without line breaks, and every value with an empty-value fallback
// non-empty (reading gives such a value its fallback, which is not a change of the written file).
class RandomProject
{
public:
    explicit RandomProject(unsigned seed)
        : m_rng(seed)
    {
    }

    ProjectModel Make()
    {
        ProjectModel m = MakeStartupModel("/opt/menuforge/");
        m.WindowHeader = Text();
        m.NameBig = Text();
        m.NameSmall = Text();
        m.Separator = Text();
        m.DoubleCommentWindow = Flag();
        m.FastExit = Flag();
        m.SelSectionNum = std::to_string(Int(0, 100));
        m.WindowXY = config::FormatXYPair(Int(0, 2000), Int(0, 2000));
        m.WelcomeXY = config::FormatXYPair(Int(0, 2000), Int(0, 2000));
        m.CommentWindowY = std::to_string(Int(0, 300));
        m.StartFullScreen = Flag();
        static const char* const kLetters[] = { "S", "O", "T", "P" };
        for (ButtonSlot& slot : m.Btn) {
            slot.caption = Int(0, 5) == 0 ? "N" : Text(false);
            slot.iconId = config::FormatPadded(Int(0, 999), 3);
            slot.action = kLetters[Int(0, 3)];
            if (slot.caption == "N")
                slot = ButtonSlot{ "N", "000", "S" }; // what an unused slot is read back as
        }
        for (WindowButton* button : { &m.MaxBtn, &m.MinBtn, &m.ExitBtn })
            *button = WindowButton{ Text(), config::FormatPadded(Int(0, 999), 3) };
        m.FlatButtons = Flag();
        static const char* const kStyles[] = { "N", "METAL", "HARDBUMP", "SOFTBUMP", "NOISE" };
        m.Style = kStyles[Int(0, 4)];
        m.VisibleFSButton = Flag();
        m.WelcomeOK = NonEmpty();
        m.WelcomeCancel = NonEmpty();
        m.BtnsXY = config::FormatXYPair(Int(1, 400), Int(1, 100));
        m.BtnsYInterval = std::to_string(Int(0, 50));
        m.ExitBtnInterval = std::to_string(Int(0, 9));
        for (const FontKey& font : kConfigFontOrder)
            m.*font.member = FontSetting{ Text(), std::to_string(Int(0, 999)) };
        for (const ColourKey& colour : kConfigColourOrder)
            m.*colour.member = config::RgbTriple{ Byte(), Byte(), Byte() };
        m.ExitMsg = Text();
        m.WelcomeWindow = Text();
        m.WelcomeHeader = Text();
        m.WelcomeFunc = Int(0, 1) ? "License" : "Normal";
        for (std::string& msg : m.Msg)
            msg = Text();
        m.StartMus = Int(0, 3) == 0 ? "N" : NonEmpty();
        for (MusicTrack& track : m.BkgMus) {
            // An unused slot stores no length.
            track = Int(0, 3) == 0 ? MusicTrack{ "N", "0000" }
                                   : MusicTrack{ Text(), config::FormatPadded(Int(0, 9999), 4) };
        }
        if (Int(0, 3) == 0) {
            m.StartPicFile = "N";
            m.StartPicTime = 0; // not stored with "N"
        } else {
            m.StartPicFile = Text();
            m.StartPicTime = Int(0, 150);
        }
        m.Logotip = Text();
        m.ScreenShotTime = std::to_string(Int(1, 99));

        const int sections = Int(0, 6);
        for (int s = 0; s < sections; ++s) {
            m.tree.AddSection(Int(0, 5) == 0 ? "<SEP>" : NonEmpty());
            const int programs = Int(0, 5);
            for (int p = 0; p < programs; ++p) {
                m.tree.AddProgram(s, NonEmpty());
                ProgramEntry& entry = m.tree.Program(s, p);
                entry.dir = Text();
                for (int k = 0; k < 8; ++k) {
                    std::string target = Int(0, 2) == 0 ? "N" : NonEmpty();
                    if (m.Btn[static_cast<std::size_t>(k)].action == "O" && Int(0, 1))
                        target.clear(); // only an open-folder target may stay empty
                    entry.targets[static_cast<std::size_t>(k)] = target;
                }
                entry.comment1 = Text();
                entry.comment2 = Text();
            }
        }
        return m;
    }

private:
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Int(0, 255)); }
    std::string Flag() { return Int(0, 1) ? "Y" : "N"; }

    std::string Text(bool commas = true)
    {
        // Blanks, "=", brackets, commas and Windows-1251 letters; never a line break.
        static const std::string kAlphabet = std::string("abcXYZ019 =[]<>\\.;\"'") + "\xC0\xE1\xFF\xB8";
        std::string text;
        const int length = Int(0, 12);
        for (int i = 0; i < length; ++i)
            text += kAlphabet[static_cast<std::size_t>(Int(0, static_cast<int>(kAlphabet.size()) - 1))];
        if (commas && Int(0, 4) == 0)
            text.insert(text.size() / 2, ",");
        return text;
    }
    std::string NonEmpty() { return "x" + Text(); }

    std::mt19937 m_rng;
};

// Everything the menu file carries, compared; places beyond the counts are not part of the project.
void ExpectSameProject(const ProjectModel& a, const ProjectModel& b)
{
    EXPECT_EQ(a.WindowHeader, b.WindowHeader);
    EXPECT_EQ(a.NameBig, b.NameBig);
    EXPECT_EQ(a.NameSmall, b.NameSmall);
    EXPECT_EQ(a.Separator, b.Separator);
    EXPECT_EQ(a.DoubleCommentWindow, b.DoubleCommentWindow);
    EXPECT_EQ(a.FastExit, b.FastExit);
    EXPECT_EQ(a.SelSectionNum, b.SelSectionNum);
    EXPECT_EQ(a.WindowXY, b.WindowXY);
    EXPECT_EQ(a.WelcomeXY, b.WelcomeXY);
    EXPECT_EQ(a.CommentWindowY, b.CommentWindowY);
    EXPECT_EQ(a.StartFullScreen, b.StartFullScreen);
    for (std::size_t k = 0; k < a.Btn.size(); ++k) {
        EXPECT_EQ(a.Btn[k].caption, b.Btn[k].caption) << "Btn" << k + 1;
        EXPECT_EQ(a.Btn[k].iconId, b.Btn[k].iconId) << "Btn" << k + 1;
        EXPECT_EQ(a.Btn[k].action, b.Btn[k].action) << "Btn" << k + 1;
    }
    EXPECT_EQ(a.MaxBtn, b.MaxBtn);
    EXPECT_EQ(a.MinBtn, b.MinBtn);
    EXPECT_EQ(a.ExitBtn, b.ExitBtn);
    EXPECT_EQ(a.FlatButtons, b.FlatButtons);
    EXPECT_EQ(a.Style, b.Style);
    EXPECT_EQ(a.VisibleFSButton, b.VisibleFSButton);
    EXPECT_EQ(a.WelcomeOK, b.WelcomeOK);
    EXPECT_EQ(a.WelcomeCancel, b.WelcomeCancel);
    EXPECT_EQ(a.BtnsXY, b.BtnsXY);
    EXPECT_EQ(a.BtnsYInterval, b.BtnsYInterval);
    EXPECT_EQ(a.ExitBtnInterval, b.ExitBtnInterval);
    for (const FontKey& font : kConfigFontOrder)
        EXPECT_EQ(a.*font.member, b.*font.member) << font.key;
    for (const ColourKey& colour : kConfigColourOrder)
        EXPECT_EQ(a.*colour.member, b.*colour.member) << colour.key;
    EXPECT_EQ(a.ExitMsg, b.ExitMsg);
    EXPECT_EQ(a.WelcomeWindow, b.WelcomeWindow);
    EXPECT_EQ(a.WelcomeHeader, b.WelcomeHeader);
    EXPECT_EQ(a.WelcomeFunc, b.WelcomeFunc);
    EXPECT_EQ(a.Msg, b.Msg);
    EXPECT_EQ(a.StartMus, b.StartMus);
    for (std::size_t n = 0; n < a.BkgMus.size(); ++n) {
        EXPECT_EQ(a.BkgMus[n].file, b.BkgMus[n].file) << "BkgMus" << n + 1;
        EXPECT_EQ(a.BkgMus[n].length, b.BkgMus[n].length) << "BkgMus" << n + 1;
    }
    EXPECT_EQ(a.StartPicFile, b.StartPicFile);
    EXPECT_EQ(a.StartPicTime, b.StartPicTime);
    EXPECT_EQ(a.Logotip, b.Logotip);
    EXPECT_EQ(a.ScreenShotTime, b.ScreenShotTime);
    ASSERT_EQ(a.tree.SectionCount(), b.tree.SectionCount());
    for (int s = 0; s < a.tree.SectionCount(); ++s) {
        EXPECT_EQ(a.tree.SectionName(s), b.tree.SectionName(s));
        ASSERT_EQ(a.tree.ProgramCount(s), b.tree.ProgramCount(s));
        for (int p = 0; p < a.tree.ProgramCount(s); ++p)
            EXPECT_TRUE(a.tree.Program(s, p) == b.tree.Program(s, p)) << "section " << s << " program " << p;
    }
}

} // namespace

TEST(ConfigRoundTrip, RandomProjectsReadBackAsWritten)
{
    RandomProject random(20261219u);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ProjectModel written = random.Make();
        const WriteOrder order = round % 2 ? WriteOrder::SaveAs : WriteOrder::Save;
        const std::string text = config_test::WrittenText(written, order);

        ProjectModel read = MakeStartupModel("/opt/menuforge/");
        EXPECT_TRUE(config_test::ReadText(read, text).empty());

        // The two changes reading makes: sizes lose their leading zeros, an empty music file becomes "N".
        for (const FontKey& font : kConfigFontOrder) {
            FontSetting& setting = written.*font.member;
            setting.size = std::to_string(std::stoi(setting.size));
        }
        for (MusicTrack& track : written.BkgMus) {
            if (track.file.empty())
                track.file = "N";
        }
        ExpectSameProject(written, read);

        // Once read, a project is a fixed point: writing and reading it again changes nothing more.
        const std::string second = config_test::WrittenText(read, order);
        ProjectModel again = MakeStartupModel("/opt/menuforge/");
        config_test::ReadText(again, second);
        EXPECT_EQ(config_test::WrittenText(again, order), second);
        if (HasFailure())
            break;
    }
}
