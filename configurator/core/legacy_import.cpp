/*
 * Fills the project from old-format keys, first the global settings and then the menu, section by
 * section. Each count is set in the tree before the loop that depends on it, and the messages from
 * reading the counts are gathered in that order and returned.
 */
#include "configurator/core/legacy_import.h"

#include "configurator/core/config_reader.h"

#include <string>

namespace {

namespace keys = config_keys;
namespace old = config_keys::legacy;

// Anything but an exact "Y", including an empty value or "y", becomes "N".
std::string ReadYesOrNo(const std::string& value)
{
    return value == "Y" ? "Y" : "N";
}

} // namespace

std::vector<Message> ImportLegacyConfig(ProjectModel& m, IniReader& r)
{
    std::vector<Message> messages;
    auto get = [&r](const auto& key) { return r.GetValue(key.section, key.name); };

    m.WindowHeader = get(old::kDiskHeader);
    m.NameBig = get(old::kDiskNameBig);
    m.NameSmall = get(old::kDiskNameSmall);
    m.FlatButtons = ReadYesOrNo(get(old::kFlatButtons));
    // Unlike the flags read through ReadYesOrNo, this one keeps the model's value when the text is
    // neither "Y" nor "N".
    const std::string doubleComment = get(keys::kDoubleCommentWindow);
    if (doubleComment == "Y" || doubleComment == "N")
        m.DoubleCommentWindow = doubleComment;
    m.StartFullScreen = ReadYesOrNo(get(old::kStartFullScreen));
    m.VisibleFSButton = ReadYesOrNo(get(old::kVisibleFSButton));
    m.SelSectionNum = get(keys::kSelSectionNum);

    // The old format stores only the sizes; the faces stay.
    for (const keys::Key* font : old::kFontKeys)
        FontOf(m, *font)->size = get(*font);
    // The pointer is used unchecked, so each key in kColorKeys has to be one that ColourOf can
    // resolve; the same holds for kFontKeys and FontOf.
    for (const keys::Key* colour : old::kColorKeys)
        *ColourOf(m, *colour) = config::ReadRgbTriple(get(*colour));

    m.StartPicFile = get(old::kPictureFile);
    m.StartPicTime = LeadingDigits(get(old::kPictureTime));

    MenuTree& tree = m.tree;
    tree.SetSectionCount(ReadSectionCount(r, keys::kAmountOfSections.section, keys::kAmountOfSections.name, messages));
    for (int s = 0; s < tree.SectionCount(); ++s) {
        // The tree counts from 0 and the file from 1, so s = 0 reads menu section 1, and p = 0
        // reads its program 1.
        const std::string section = keys::MenuSection(s + 1);
        tree.SetSectionName(s, r.GetValue(section, keys::kSecName.name));
        tree.SetProgramCount(s, ReadProgramCount(r, section, s + 1, messages));
        for (int p = 0; p < tree.ProgramCount(s); ++p) {
            // This is the stored entry, not a fresh one, so a target that is not assigned below
            // keeps what an earlier load left in this place.
            ProgramEntry& entry = tree.Program(s, p);
            auto program = [&](const auto& key) { return r.GetValue(section, keys::ProgramKey(key, p + 1)); };
            entry.name = program(keys::kName);
            entry.dir = program(keys::kDir);
            entry.targets[0] = program(old::kRunFile);
            entry.targets[2] = program(old::kTxtFile);
            entry.targets[3] = program(old::kRegFile);
            entry.targets[4] = program(old::kOptButt);
            entry.targets[5] = entry.targets[6] = entry.targets[7] = "N";
            entry.comment1 = program(keys::kComment1);
            entry.comment2 = program(keys::kComment2);
        }
    }
    return messages;
}
