#pragma once

// The rules of the editor's list of recently used configuration files, newest first, at most kMost of them. The
// view stores the list (the user's settings); these functions decide what it holds. Entries are compared as given:
// the view names each file one way (absolute, native) before it comes here.

#include <cstddef>
#include <string>
#include <vector>

namespace recent_list {

inline constexpr std::size_t kMost = 8;

// A list as read from the store, which may have been edited by hand: empty entries and doubles dropped, the
// first kMost kept.
std::vector<std::string> Cleaned(const std::vector<std::string>& stored);
// file at the front (moved there when it is in the list already), the oldest dropped beyond kMost.
std::vector<std::string> Added(const std::vector<std::string>& list, const std::string& file);
std::vector<std::string> Removed(const std::vector<std::string>& list, const std::string& file);

} // namespace recent_list
