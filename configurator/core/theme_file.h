#pragma once

// Colour themes: a profile file with a [Colors] section of eleven RRR,GGG,BBB keys, the same section and keys a
// configuration file has, so a configuration file (old format included) loads as a theme and saving a theme into
// one replaces only its colour keys. Themes are read and written in place through the profile functions, so
// every other line of the file stays.

#include "common/core/config_format.h"
#include "configurator/core/project_model.h"

#include <array>
#include <string>
#include <string_view>

// ThemeColours are indexed as config_keys::kThemeKeys, the order a new theme file lists its keys in.
inline constexpr int kThemeColours = static_cast<int>(config_keys::kThemeKeys.size());

using ThemeColours = std::array<config::RgbTriple, kThemeColours>;

// Reads the eleven keys of section Colors (names in any case). A missing file, section or key, or a value
// without digits, gives 0 for the components concerned; components are taken from characters 1-3, 5-7 and
// 9-11 of the value and wrap to 8 bits as the shell reads them.
// path is UTF-8 here and below (common/core/atomic_file.h).
ThemeColours LoadThemeFile(const std::string& path);

// Writes the eleven keys into section Colors of path, three digits per component, creating the file or the
// section when missing and keeping every other line. One atomic write; false when it failed (file unchanged).
bool SaveThemeFile(const std::string& path, const ThemeColours& colours);

// The model's colours in theme order, and back.
ThemeColours ThemeFromModel(const ProjectModel& model);
void ApplyTheme(ProjectModel& model, const ThemeColours& colours);

// True when path names a colour theme file: its name ends in ".thm", letters in any case. The name decides, not the
// contents: a theme's [Colors] section is the one a configuration has, so a configuration that holds nothing else
// yet reads like a theme, and it is still the menu its author edits.
bool IsThemeFileName(std::string_view path);

// Index of key in config_keys::kThemeKeys (ASCII case ignored), or -1.
int ThemeKeyIndex(const std::string& key);
