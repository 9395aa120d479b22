#include "configurator/core/project_model.h"

#include <functional>

FileStamp StampOfText(std::string_view text)
{
    return { true, text.size(), std::hash<std::string_view>{}(text) };
}

ProjectModel MakeStartupModel(const std::string& programFolder)
{
    ProjectModel model;
    model.ProgramFolder = programFolder;
    model.CurrentFile = programFolder + kUnnamedFile;
    return model;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

const std::array<ColourKey, 11> kConfigColourOrder = { {
    { "NameText", &ProjectModel::NameText },
    { "WindowBkg", &ProjectModel::WindowBkg },
    { "ProgsWindowsText", &ProjectModel::ProgsWindowsText },
    { "ProgsWindowsBkg", &ProjectModel::ProgsWindowsBkg },
    { "Comment1Text", &ProjectModel::Comment1Text },
    { "Comment1Bkg", &ProjectModel::Comment1Bkg },
    { "Comment2Text", &ProjectModel::Comment2Text },
    { "Comment2Bkg", &ProjectModel::Comment2Bkg },
    { "ClockDate", &ProjectModel::ClockDate },
    { "ClockTime", &ProjectModel::ClockTime },
    { "ButtonsText", &ProjectModel::ButtonsText },
} };

const std::array<FontKey, 6> kConfigFontOrder = { {
    { "BigNameFont", &ProjectModel::BigNameFont },
    { "SmallNameFont", &ProjectModel::SmallNameFont },
    { "ProgsWindowsFont", &ProjectModel::ProgsWindowsFont },
    { "CommentsFont", &ProjectModel::CommentsFont },
    { "ClockDateFont", &ProjectModel::ClockDateFont },
    { "ClockTimeFont", &ProjectModel::ClockTimeFont },
} };
