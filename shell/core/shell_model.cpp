#include "shell/core/shell_model.h"

namespace shell {

const std::array<const char*, kFontCount> kFontKeyNames = {
    "BigNameFont", "SmallNameFont", "CommentsFont", "ProgsWindowsFont", "ClockDateFont", "ClockTimeFont",
};

const std::array<const char*, kColorCount> kColorKeyNames = {
    "NameText",     "WindowBkg",   "ProgsWindowsText", "ProgsWindowsBkg", "Comment1Text", "Comment1Bkg",
    "Comment2Text", "Comment2Bkg", "ClockDate",        "ClockTime",       "ButtonsText",
};

int ShellModel::ProgramCount(int sectionNumber) const
{
    if (sectionNumber < 1 || sectionNumber > SectionCount())
        return 0;
    return static_cast<int>(sections[sectionNumber - 1].programs.size());
}

const ProgramEntry* ShellModel::Program(int sectionNumber, int programNumber) const
{
    if (programNumber < 1 || programNumber > ProgramCount(sectionNumber))
        return nullptr;
    return &sections[sectionNumber - 1].programs[programNumber - 1];
}

} // namespace shell
