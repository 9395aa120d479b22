/*
 * Builds numbered section and key names, interprets flags and word lists by a key's own columns,
 * and searches the key table.
 */
#include "common/core/config_keys.h"

namespace config_keys {

std::string MenuSection(int number)
{
    std::string name(kMenuSectionPrefix);
    name += std::to_string(number);
    return name;
}

std::string ProgramKey(const Key& key, int program)
{
    std::string name(key.name);
    name += std::to_string(program);
    return name;
}

std::string ProgramKey(const legacy::OldKey& key, int program)
{
    std::string name(key.name);
    name += std::to_string(program);
    return name;
}

bool ShellFlag(const Key& key, std::string_view raw)
{
    const bool byDefault = key.shell == "Y";
    // With shell letter "Y" only "N" gives false; with "N" or no letter only "Y" gives true.
    return raw == (byDefault ? "N" : "Y") ? !byDefault : byDefault;
}

bool IsEditorWord(const Key& key, std::string_view word)
{
    if (key.words.empty())
        return true;
    std::string_view rest = key.words;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        // Without a further bar, substr takes the whole remainder, so the last word is compared
        // too.
        if (rest.substr(0, bar) == word)
            return true;
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    return false;
}

const Key* FindGlobalKey(std::string_view section, std::string_view name)
{
    for (const Key* key : kAllKeys) {
        // The scope test keeps menu and program keys out, even when asked for by their section
        // prefix.
        if (key->scope == Scope::Global && key->section == section && key->name == name)
            return key;
    }
    return nullptr;
}

} // namespace config_keys
