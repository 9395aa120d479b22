#include "common/core/line_limit.h"

#include "common/core/ini_reader.h"

#include <string>

namespace {

// The largest program number of a section: the shell and the editor hold at most 100 programs in one.
constexpr int kLargestProgramNumber = 100;

} // namespace

std::size_t MaxValueBytes(std::string_view keyName)
{
    const std::size_t used = keyName.size() + 1; // the key and its "="
    return used >= IniReader::kMaxLineLength ? 0 : IniReader::kMaxLineLength - used;
}

std::size_t MaxValueBytes(const config_keys::Key& key)
{
    if (key.scope == config_keys::Scope::Program)
        return MaxValueBytes(std::string(key.name) + std::to_string(kLargestProgramNumber));
    return MaxValueBytes(key.name);
}
