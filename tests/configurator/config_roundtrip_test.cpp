#include "config_test_support.h"

#include <gtest/gtest.h>
#include <random>

namespace {

namespace keys = config_keys;
using keys::Key;
using keys::Notation;

// Random configuration files made from the key table, every key in the shape the editor writes it: switches Y/N,
// the editor's words, three-digit icons and sizes, four-digit lengths, captions of action buttons without commas,
// texts without line breaks, and a value for every key whose empty value reads as something else. A key added to
// the table is generated here without a word more, so a key the reader or the writer misses fails the test.
class RandomFile
{
public:
    explicit RandomFile(unsigned seed)
        : m_rng(seed)
    {
    }

    std::string Make()
    {
        IniReader file;
        const int sections = Int(0, 6);
        std::array<char, 8> actions{};
        for (const Key* key : keys::kAllKeys) {
            if (key->scope != keys::Scope::Global)
                continue;
            const std::string value = key == &keys::kAmountOfSections ? std::to_string(sections) : Value(*key);
            if (key->notation == Notation::ButtonSpec)
                actions[static_cast<std::size_t>(key->number - 1)] = value == "N" ? 'S' : value.back();
            file.SetValue(key->section, key->name, value);
        }
        for (int s = 1; s <= sections; ++s) {
            const std::string section = keys::MenuSection(s);
            const int programs = Int(0, 5);
            file.SetValue(section, keys::kSecName.name,
                          Int(0, 5) == 0 ? std::string(keys::kSeparatorName) : NonEmpty());
            file.SetValue(section, keys::kAmountOfProgs.name, std::to_string(programs));
            for (int p = 1; p <= programs; ++p) {
                for (const Key* key : keys::kAllKeys) {
                    if (key->scope != keys::Scope::Program)
                        continue;
                    std::string value = Text();
                    if (key == &keys::kName)
                        value = NonEmpty();
                    else if (key->notation == Notation::FileOrNone) {
                        value = Int(0, 2) == 0 ? "N" : NonEmpty();
                        // Only an open-folder button's target may stay empty.
                        if (actions[static_cast<std::size_t>(key->number - 1)] == 'O' && Int(0, 1))
                            value.clear();
                    }
                    file.SetValue(section, keys::ProgramKey(*key, p), value);
                }
            }
        }
        return file.ToText();
    }

private:
    std::string Value(const Key& key)
    {
        static const char* const kLetters[] = { "S", "O", "T", "P" };
        switch (key.notation) {
        case Notation::Flag:
            return Int(0, 1) ? "Y" : "N";
        case Notation::Word: {
            if (key.words.empty())
                return Text();
            std::vector<std::string> words;
            for (std::size_t at = 0; at != std::string_view::npos;) {
                const std::size_t bar = key.words.find('|', at);
                words.emplace_back(key.words.substr(at, bar == std::string_view::npos ? bar : bar - at));
                at = bar == std::string_view::npos ? bar : bar + 1;
            }
            return words[static_cast<std::size_t>(Int(0, static_cast<int>(words.size()) - 1))];
        }
        case Notation::Integer:
            return std::to_string(Int(0, 300));
        case Notation::XYPair:
            return config::FormatXYPair(Int(1, 2000), Int(1, 2000));
        case Notation::RgbTriple:
            return config::FormatRgbTriple(Int(0, 255), Int(0, 255), Int(0, 255));
        case Notation::FontSpec:
            return Text() + ',' + config::FormatPadded(Int(0, 999), 3);
        case Notation::ButtonSpec:
            return Int(0, 5) == 0
                ? "N"
                : Text(false) + ',' + config::FormatPadded(Int(0, 999), 3) + ',' + kLetters[Int(0, 3)];
        case Notation::CaptionIcon:
            return Text() + ',' + config::FormatPadded(Int(0, 999), 3);
        case Notation::TrackSpec:
            return Int(0, 3) == 0 ? "N" : NonEmpty() + ',' + config::FormatPadded(Int(0, 9999), 4);
        case Notation::PictureSpec:
            return Int(0, 3) == 0 ? "N" : NonEmpty() + ',' + config::FormatPadded(Int(0, 99), 2);
        case Notation::FileOrNone:
            return Int(0, 3) == 0 ? "N" : key.empty.empty() ? Text() : NonEmpty();
        default:
            return key.empty.empty() ? Text() : NonEmpty();
        }
    }

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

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

// Every key of the table that file holds, with its value; menu keys for every section and program it declares.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& text)
{
    IniReader file;
    file.LoadFromText(text);
    std::vector<std::pair<std::string, std::string>> values;
    auto add = [&](const std::string& section, const std::string& key) {
        values.emplace_back(section + '/' + key,
                            file.FindName(file.FindSection(section), key) < 0 ? std::string("(missing)")
                                                                              : file.GetValue(section, key));
    };
    for (const Key* key : keys::kAllKeys) {
        if (key->scope == keys::Scope::Global)
            add(std::string(key->section), std::string(key->name));
    }
    const int sections
        = config::TextToInt(file.GetValue(keys::kAmountOfSections.section, keys::kAmountOfSections.name));
    for (int s = 1; s <= sections; ++s) {
        const std::string section = keys::MenuSection(s);
        add(section, std::string(keys::kSecName.name));
        add(section, std::string(keys::kAmountOfProgs.name));
        const int programs = config::TextToInt(file.GetValue(section, keys::kAmountOfProgs.name));
        for (int p = 1; p <= programs; ++p) {
            for (const Key* key : keys::kAllKeys) {
                if (key->scope == keys::Scope::Program)
                    add(section, keys::ProgramKey(*key, p));
            }
        }
    }
    return values;
}

} // namespace

TEST(ConfigRoundTrip, RandomFilesReadBackAsWritten)
{
    RandomFile random(20261219u);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string written = random.Make();
        const WriteOrder order = round % 2 ? WriteOrder::SaveAs : WriteOrder::Save;

        ProjectModel read = MakeStartupModel("/opt/menuforge/");
        EXPECT_TRUE(config_test::ReadText(read, written).empty());
        const std::string again = config_test::WrittenText(read, order);
        const auto expected = KeysOf(written);
        const auto actual = KeysOf(again);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(actual[k], expected[k]);

        // Once read, a project is a fixed point: reading what it writes and writing again changes nothing.
        ProjectModel reread = MakeStartupModel("/opt/menuforge/");
        config_test::ReadText(reread, again);
        EXPECT_EQ(config_test::WrittenText(reread, order), again);
        if (HasFailure())
            break;
    }
}

// Every key of the global sections is bound to the model once, in the table's order, so reading and writing reach
// it; a key added to the table without a member fails here and in the round trip above.
TEST(ConfigRoundTrip, TheModelHoldsEveryGlobalKeyInFileOrder)
{
    std::vector<const Key*> global;
    for (const Key* key : keys::kAllKeys) {
        if (key->scope == keys::Scope::Global)
            global.push_back(key);
    }
    std::vector<const Key*> bound;
    for (const ModelKey& model : ModelKeys())
        bound.push_back(model.key);
    EXPECT_EQ(bound, global);
}

// A new project writes exactly the table's start-up column.
TEST(ConfigRoundTrip, NewProjectWritesTheStartupValues)
{
    ProjectModel model = MakeStartupModel("/opt/menuforge/");
    IniReader file;
    file.LoadFromText(config_test::WrittenText(model));
    for (const Key* key : keys::kAllKeys) {
        if (key->scope != keys::Scope::Global)
            continue;
        ASSERT_GE(file.FindName(file.FindSection(key->section), key->name), 0) << key->name;
        EXPECT_EQ(file.GetValue(key->section, key->name), key->fresh) << key->name;
    }
}

// Values written by hand in short or missing: the first save writes them in their notation, with the meaning the
// shell gives them, and every save after it writes the same.
TEST(ConfigRoundTrip, HandWrittenButtonValuesAreStableFromTheFirstSave)
{
    struct Case
    {
        const char* name;
        std::string file; // the [Buttons] lines
        std::vector<std::pair<std::string, std::string>> firstSave; // key, value
    };
    const std::vector<Case> cases = {
        { "no exit button", "ExitBtn=N\n", { { "ExitBtn", "N" } } },
        { "window buttons missing", "", { { "MaxBtn", ",000" }, { "MinBtn", ",000" }, { "ExitBtn", ",000" } } },
        { "window buttons empty or without an icon",
          "MaxBtn=\nMinBtn=Min,\nExitBtn=Exit,7\n",
          { { "MaxBtn", ",000" }, { "MinBtn", "Min,000" }, { "ExitBtn", "Exit,007" } } },
        { "short action buttons",
          "Btn1=n\nBtn2=AB\nBtn3=Setup,11,S\n",
          { { "Btn1", ",000,n" }, { "Btn2", ",000,B" }, { "Btn3", "Setup,000,S" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModel first = MakeStartupModel("/opt/menuforge/");
        config_test::ReadText(first, "[Settings]\nAmountOfSections=0\n[Buttons]\n" + c.file);
        const std::string saved = config_test::WrittenText(first);
        IniReader file;
        file.LoadFromText(saved);
        for (const auto& [key, value] : c.firstSave)
            EXPECT_EQ(file.GetValue(keys::kButtons, key), value) << key;
        std::string previous = saved;
        for (int round = 2; round <= 3; ++round) {
            ProjectModel again = MakeStartupModel("/opt/menuforge/");
            config_test::ReadText(again, previous);
            previous = config_test::WrittenText(again);
            EXPECT_EQ(previous, saved) << "save " << round;
        }
    }
}
