/*
 * Each function builds and returns a new list and leaves its argument alone, so a change takes
 * effect only when the caller keeps the result.
 */
#include "configurator/core/recent_list.h"

#include <algorithm>

namespace recent_list {

std::vector<std::string> Cleaned(const std::vector<std::string>& stored)
{
    std::vector<std::string> list;
    for (const std::string& entry : stored) {
        // Counts the entries kept, not those read, so blanks and doubles before it use up no
        // place.
        if (list.size() == kMost)
            break;
        if (!entry.empty() && std::find(list.begin(), list.end(), entry) == list.end())
            list.push_back(entry);
    }
    return list;
}

std::vector<std::string> Added(const std::vector<std::string>& list, const std::string& file)
{
    std::vector<std::string> added = Removed(list, file);
    added.insert(added.begin(), file);
    if (added.size() > kMost)
        added.resize(kMost);
    return added;
}

std::vector<std::string> Removed(const std::vector<std::string>& list, const std::string& file)
{
    std::vector<std::string> left = list;
    left.erase(std::remove(left.begin(), left.end(), file), left.end());
    return left;
}

} // namespace recent_list
