/*
 * Moves the theme's colours between a profile file, a ThemeColours array and the project model.
 * The loops pair index i of the array with entry i of kThemeKeys, which keeps each colour with its
 * key on every path: load then apply, or take from the model then save. Nothing is remembered
 * between calls.
 */
#include "configurator/core/theme_file.h"

#include "common/core/profile_strings.h"

#include <utility>
#include <vector>

namespace {

using config_keys::kThemeKeys;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

} // namespace

ThemeColours LoadThemeFile(const std::string& path)
{
    // One parse of the file for all eleven keys; same result as eleven profile lookups.
    profile::ProfileFile file;
    file.Load(path);
    ThemeColours colours{};
    for (int i = 0; i < kThemeColours; ++i) {
        std::string value;
        const config_keys::Key& key = *kThemeKeys[static_cast<std::size_t>(i)];
        // The fallback text holds no digits, so a missing key reads as 0,0,0 and the loop carries
        // on with the next key.
        if (!file.Get(key.section, key.name, value))
            value = "not ready";
        if (value.size() > 97)
            value.resize(97); // what a 98-character buffer holds
        colours[static_cast<std::size_t>(i)] = config::ReadRgbTriple(value);
    }
    return colours;
}

bool SaveThemeFile(const std::string& path, const ThemeColours& colours)
{
    std::vector<std::pair<std::string, std::string>> keys;
    for (int i = 0; i < kThemeColours; ++i) {
        const config::RgbTriple& c = colours[static_cast<std::size_t>(i)];
        keys.emplace_back(kThemeKeys[static_cast<std::size_t>(i)]->name,
                          config::FormatRgbTriple(c.red, c.green, c.blue));
    }
    return profile::WritePrivateProfileStrings(config_keys::kColors, keys, path);
}

ThemeColours ThemeFromModel(const ProjectModel& model)
{
    ThemeColours colours{};
    // ColourOf gives nullptr for a key that is not a colour; the dereference here and in
    // ApplyTheme relies on kThemeKeys listing colour keys only.
    for (int i = 0; i < kThemeColours; ++i)
        colours[static_cast<std::size_t>(i)] = *ColourOf(model, *kThemeKeys[static_cast<std::size_t>(i)]);
    return colours;
}

void ApplyTheme(ProjectModel& model, const ThemeColours& colours)
{
    for (int i = 0; i < kThemeColours; ++i)
        *ColourOf(model, *kThemeKeys[static_cast<std::size_t>(i)]) = colours[static_cast<std::size_t>(i)];
}

bool IsThemeFileName(std::string_view path)
{
    constexpr std::string_view kExtension = ".thm";
    // Must come before the subtraction below, which is unsigned and would wrap for a shorter path,
    // making substr throw. "a.THM" has 5 characters, so its end is taken from index 1.
    if (path.size() < kExtension.size())
        return false;
    const std::string_view end = path.substr(path.size() - kExtension.size());
    for (std::size_t c = 0; c < kExtension.size(); ++c) {
        if (Lower(end[c]) != kExtension[c])
            return false;
    }
    return true;
}

int ThemeKeyIndex(const std::string& key)
{
    for (int i = 0; i < kThemeColours; ++i) {
        const std::string_view name = kThemeKeys[static_cast<std::size_t>(i)]->name;
        // Equal lengths keep name[c] in range and stop a key from matching a longer name that
        // merely begins with it.
        if (name.size() != key.size())
            continue;
        bool same = true;
        for (std::size_t c = 0; c < key.size() && same; ++c) {
            same = Lower(name[c]) == Lower(key[c]);
        }
        if (same)
            return i;
    }
    return -1;
}
