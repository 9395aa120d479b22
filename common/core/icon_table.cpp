/*
 * Icon numbers are mapped through one constant table that both functions read, one exposing it
 * whole and the other searching it by halving, so a new row must go in at its place by number or
 * lookups can miss.
 */
#include "common/core/icon_table.h"

#include <algorithm>
#include <array>

namespace icons {

namespace {

// Sorted by number. 130 -> 198 and 131 -> 197 are not in ascending order of resources on purpose.
constexpr std::array<IconEntry, 70> kIconTable = { {
    { 11, 133 },  { 12, 180 },  { 13, 219 },  { 21, 137 },  { 22, 179 },  { 23, 212 },  { 24, 215 },  { 25, 216 },
    { 31, 135 },  { 32, 176 },  { 33, 178 },  { 34, 213 },  { 35, 218 },  { 36, 220 },  { 41, 143 },  { 42, 157 },
    { 43, 214 },  { 51, 155 },  { 52, 181 },  { 53, 182 },  { 61, 136 },  { 62, 177 },  { 63, 217 },  { 102, 158 },
    { 103, 159 }, { 104, 160 }, { 105, 161 }, { 106, 162 }, { 107, 163 }, { 108, 164 }, { 109, 165 }, { 110, 166 },
    { 111, 167 }, { 112, 168 }, { 113, 169 }, { 114, 170 }, { 115, 171 }, { 116, 172 }, { 117, 173 }, { 118, 174 },
    { 119, 175 }, { 120, 185 }, { 121, 186 }, { 122, 187 }, { 123, 188 }, { 124, 189 }, { 125, 190 }, { 126, 192 },
    { 127, 193 }, { 128, 194 }, { 129, 195 }, { 130, 198 }, { 131, 197 }, { 132, 199 }, { 133, 200 }, { 134, 201 },
    { 135, 202 }, { 136, 203 }, { 151, 204 }, { 152, 205 }, { 153, 206 }, { 154, 207 }, { 155, 208 }, { 156, 209 },
    { 157, 210 }, { 158, 211 }, { 161, 231 }, { 162, 234 }, { 201, 183 }, { 202, 184 },
} };

} // namespace

// The span views static storage, so it stays valid and callers free nothing.
std::span<const IconEntry> IconTable()
{
    return kIconTable;
}

// Apply this once only: 11 gives 133, but 133 is itself a row and would give 200.
int IconResourceFor(int iconNumber)
{
    const auto it = std::lower_bound(kIconTable.begin(), kIconTable.end(), iconNumber,
                                     [](const IconEntry& entry, int number) { return entry.number < number; });
    // The end test must come first, since a number above 202 leaves no row to read. For 14 the
    // search stops at row 21, which doesn't match, so 14 comes back.
    if (it != kIconTable.end() && it->number == iconNumber)
        return it->resource;
    return iconNumber;
}

} // namespace icons
