/*
 * Checks the table of configuration keys against the rules that code using it relies on. The first
 * two tests fix how flag and word values are judged. The third walks the whole table for unique
 * names, working lookups and start-up values that fit their notation, then checks that numbered
 * families are in step with their array positions. The last one covers the names built for menu
 * sections and programs.
 */
#include "common/core/config_keys.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {

namespace keys = config_keys;

// A flag has one letter that changes its meaning and anything else gives its default.
// kDoubleCommentWindow is on unless the value is exactly "N", so "n" and "" leave it on;
// kStartFullScreen is off unless it is exactly "Y".
TEST(ConfigKeys, ShellFlagsTakeTheirLetterUnlessTheOtherIsWritten)
{
    const struct
    {
        const keys::Key* key;
        const char* value;
        bool reads;
    } cases[] = {
        { &keys::kDoubleCommentWindow, "", true },  { &keys::kDoubleCommentWindow, "N", false },
        { &keys::kDoubleCommentWindow, "n", true }, { &keys::kDoubleCommentWindow, "Y", true },
        { &keys::kFlatButtons, "yes", true },       { &keys::kFlatButtons, "N", false },
        { &keys::kStartFullScreen, "", false },     { &keys::kStartFullScreen, "Y", true },
        { &keys::kStartFullScreen, "y", false },    { &keys::kVisibleFSButton, "Y", true },
        { &keys::kVisibleFSButton, "N", false },    { &keys::kVisibleFSButton, "Yes", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(keys::ShellFlag(*c.key, c.value), c.reads) << c.key->name << "=" << c.value;
}

TEST(ConfigKeys, TheEditorKeepsItsWordsExactly)
{
    for (const char* word : { "N", "METAL", "HARDBUMP", "SOFTBUMP", "NOISE" })
        EXPECT_TRUE(keys::IsEditorWord(keys::kStyle, word)) << word;
    // Case and length must match exactly. The values with bars make sure that a piece of a joined
    // word list is not accepted as a word.
    for (const char* word : { "", "metal", "METALL", "NOISE|", "|", "N|METAL" })
        EXPECT_FALSE(keys::IsEditorWord(keys::kStyle, word)) << word;
    // A word key without a list of its own takes any value.
    EXPECT_TRUE(keys::IsEditorWord(keys::kWelcomeFunc, "whatever"));
}

// A row copied without renaming, a family out of step or a start-up value the editor would read back otherwise
// than it writes it would each make one key shadow or misread another.
TEST(ConfigKeys, EveryKeyIsNamedOnceAndStartsAsTheEditorWritesIt)
{
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const keys::Key* key : keys::kAllKeys) {
        SCOPED_TRACE(std::string(key->section) + "/" + std::string(key->name));
        // The insertion reports false when the same section and name came earlier in the table.
        EXPECT_TRUE(seen.insert({ key->section, key->name }).second);
        if (key->scope == keys::Scope::Global) {
            // The pointers are compared, so the lookup has to return this very row and not an
            // equal copy.
            EXPECT_EQ(keys::FindGlobalKey(key->section, key->name), key);
            EXPECT_NE(std::find(keys::kGlobalSections.begin(), keys::kGlobalSections.end(), key->section),
                      keys::kGlobalSections.end());
        } else {
            EXPECT_EQ(key->section, keys::kMenuSectionPrefix);
            // A program's number is appended straight to the name, so the underscore must already
            // be there; in the other menu keys it must be absent. The check needs a name that is
            // not empty.
            EXPECT_EQ(key->name.back() == '_', key->scope == keys::Scope::Program);
        }
        if (key->notation == keys::Notation::Flag) {
            EXPECT_TRUE(key->fresh == "Y" || key->fresh == "N");
            // A flag that keeps its value needs no letter for the empty case.
            EXPECT_TRUE(key->keeps || key->empty == "Y" || key->empty == "N");
        }
        if (key->notation == keys::Notation::Word) {
            EXPECT_TRUE(keys::IsEditorWord(*key, key->fresh));
            EXPECT_TRUE(keys::IsEditorWord(*key, key->empty));
        }
    }
    // Position i must hold number first + i, both in the row's field and in its name, so that code
    // can index the array by number.
    const auto family = [](const auto& members, std::string_view prefix, int first, std::string_view suffix) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const int number = first + static_cast<int>(i);
            EXPECT_EQ(members[i]->number, number);
            EXPECT_EQ(members[i]->name, std::string(prefix) + std::to_string(number) + std::string(suffix));
        }
    };
    family(keys::kButtonKeys, keys::kButtonFamily, 1, "");
    family(keys::kTrackKeys, keys::kTrackFamily, 1, "");
    // Targets share the buttons' prefix and differ only by the underscore, as in "Btn3" and
    // "Btn3_".
    family(keys::kTargetKeys, keys::kButtonFamily, 1, "_");
    // Messages count from 0, the other families from 1.
    family(keys::kMessageKeys, "Msg", 0, "");
}

TEST(ConfigKeys, MenuNamesArePlainDecimal)
{
    EXPECT_EQ(keys::MenuSection(7), "Section_7");
    // The number is written without leading zeros, unlike the padded numbers inside values.
    EXPECT_EQ(keys::ProgramKey(keys::kComment1, 12), "Comment1_12");
    EXPECT_EQ(keys::ProgramKey(keys::kBtn3Target, 1), "Btn3_1");
    EXPECT_EQ(keys::ProgramKey(keys::legacy::kRunFile, 100), "RunFile_100");
}

} // namespace
