/*
 * Turns facts already gathered about a dropped path into a button's action letter, and finds the
 * button slot carrying such a letter, without reading the disk or changing the model.
 */
#include "configurator/core/dropped_paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace dropped_paths {

char ActionLetterOf(const Facts& facts)
{
    // The order decides when several facts hold: a batch file that is both program and text gives
    // 'S', not 'T'.
    if (facts.folder)
        return 'O';
    if (facts.program)
        return 'S';
    if (facts.picture)
        return 'P';
    if (facts.text)
        return 'T';
    return 'S';
}

bool IsWindowsProgramSuffix(std::string_view suffix)
{
    static constexpr std::array<std::string_view, 5> kWindowsPrograms = { "exe", "com", "bat", "cmd", "msi" };
    std::string lower(suffix);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kWindowsPrograms.begin(), kWindowsPrograms.end(), lower) != kWindowsPrograms.end();
}

std::optional<int> SlotFor(const ProjectModel& model, char letter)
{
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        const ButtonSlot& slot = model.Btn[k];
        if (slot.caption != "N" && slot.action == std::string(1, letter))
            return k;
    }
    return std::nullopt;
}

} // namespace dropped_paths
