#include "configurator/core/legacy_import.h"

#include "configurator/core/config_reader.h"

#include <string>

namespace {

std::string ReadYesOrNo(const std::string& value)
{
    return value == "Y" ? "Y" : "N";
}

} // namespace

std::vector<Message> ImportLegacyConfig(ProjectModel& m, IniReader& r)
{
    std::vector<Message> messages;

    m.WindowHeader = r.GetValue("Settings", "DiskHeader");
    m.NameBig = r.GetValue("Settings", "DiskNameBig");
    m.NameSmall = r.GetValue("Settings", "DiskNameSmall");
    m.FlatButtons = ReadYesOrNo(r.GetValue("Settings", "FlatButtons"));
    const std::string doubleComment = r.GetValue("Settings", "DoubleCommentWindow");
    if (doubleComment == "Y" || doubleComment == "N")
        m.DoubleCommentWindow = doubleComment;
    m.StartFullScreen = ReadYesOrNo(r.GetValue("Settings", "StartFullScreen"));
    m.VisibleFSButton = ReadYesOrNo(r.GetValue("Settings", "VisibleFSButton"));
    m.SelSectionNum = r.GetValue("Settings", "SelSectionNum");

    // The old format stores only the sizes; the faces stay.
    m.BigNameFont.size = r.GetValue("Fonts", "BigNameFont");
    m.SmallNameFont.size = r.GetValue("Fonts", "SmallNameFont");
    m.CommentsFont.size = r.GetValue("Fonts", "CommentsFont");
    m.ProgsWindowsFont.size = r.GetValue("Fonts", "ProgsWindowsFont");

    static constexpr struct
    {
        const char* key;
        config::RgbTriple ProjectModel::*member;
    } kOldColours[] = {
        { "Comment1Text", &ProjectModel::Comment1Text },
        { "Comment1Bkg", &ProjectModel::Comment1Bkg },
        { "Comment2Text", &ProjectModel::Comment2Text },
        { "Comment2Bkg", &ProjectModel::Comment2Bkg },
        { "ProgsWindowsBkg", &ProjectModel::ProgsWindowsBkg },
        { "ProgsWindowsText", &ProjectModel::ProgsWindowsText },
        { "WindowBkg", &ProjectModel::WindowBkg },
        { "NameText", &ProjectModel::NameText },
        { "ClockDate", &ProjectModel::ClockDate },
        { "ClockTime", &ProjectModel::ClockTime },
    };
    for (const auto& colour : kOldColours)
        m.*colour.member = config::ReadRgbTriple(r.GetValue("Colors", colour.key));

    m.StartPicFile = r.GetValue("Picture", "File");
    m.StartPicTime = LeadingDigits(r.GetValue("Picture", "Time"));

    MenuTree& tree = m.tree;
    tree.SetSectionCount(ReadSectionCount(r, "Settings", "AmountOfSections", messages));
    for (int s = 0; s < tree.SectionCount(); ++s) {
        const std::string section = "Section_" + std::to_string(s + 1);
        tree.SetSectionName(s, r.GetValue(section, "SecName"));
        tree.SetProgramCount(s, ReadProgramCount(r, section, s + 1, messages));
        for (int p = 0; p < tree.ProgramCount(s); ++p) {
            ProgramEntry& entry = tree.Program(s, p);
            const std::string number = std::to_string(p + 1);
            entry.name = r.GetValue(section, "Name_" + number);
            entry.dir = r.GetValue(section, "Dir_" + number);
            entry.targets[0] = r.GetValue(section, "RunFile_" + number);
            entry.targets[2] = r.GetValue(section, "TxtFile_" + number);
            entry.targets[3] = r.GetValue(section, "RegFile_" + number);
            entry.targets[4] = r.GetValue(section, "OptButt_" + number);
            entry.targets[5] = entry.targets[6] = entry.targets[7] = "N";
            entry.comment1 = r.GetValue(section, "Comment1_" + number);
            entry.comment2 = r.GetValue(section, "Comment2_" + number);
        }
    }
    return messages;
}
