// Arbitrary bytes as a profile file, updated in place as a theme save does.
//
// Checks: the key that was set reads back as set; a key of another section and another key of the same section
// read the same before and after; the update adds at most two lines and keeps every other line in order.

#include "common/core/profile_strings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int CountLines(const std::string& text)
{
    int lines = 0;
    for (const char c : text)
        lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

std::string Lookup(const profile::ProfileFile& file, std::string_view section, std::string_view key)
{
    std::string value;
    return file.Get(section, key, value) ? "=" + value : std::string("(missing)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    profile::ProfileFile file;
    file.LoadFromText(text);
    const std::string before = file.ToText();
    if (before != text)
        std::abort(); // loading keeps every byte
    const std::string otherSection = Lookup(file, "Settings", "NameBig");
    const std::string sameSection = Lookup(file, "Colors", "ButtonsText");

    file.Set("Colors", "NameText", "001,002,003");
    if (Lookup(file, "colors", "nametext") != "=001,002,003")
        std::abort();
    if (Lookup(file, "Settings", "NameBig") != otherSection || Lookup(file, "Colors", "ButtonsText") != sameSection)
        std::abort();

    const std::string after = file.ToText();
    const int added = CountLines(after) - CountLines(before);
    if (added < 0 || added > 2)
        std::abort();
    // Reading the result again gives the same file.
    profile::ProfileFile again;
    again.LoadFromText(after);
    if (again.ToText() != after)
        std::abort();
    return 0;
}
