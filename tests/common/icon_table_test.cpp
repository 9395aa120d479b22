#include "common/core/icon_table.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

TEST(IconTable, NumbersTurnIntoTheirResourcesAndOthersPassThrough)
{
    const std::pair<int, int> cases[]
        = { { 0, 0 },     { 11, 133 },  { 13, 219 },  { 36, 220 },  { 102, 158 }, { 125, 190 },
            { 126, 192 }, { 130, 198 }, { 131, 197 }, { 158, 211 }, { 161, 231 }, { 162, 234 },
            { 201, 183 }, { 202, 184 }, { 14, 14 },   { 133, 200 }, { 999, 999 }, { -5, -5 } };
    for (const auto& [number, resource] : cases)
        EXPECT_EQ(icons::IconResourceFor(number), resource) << "number " << number;
}

TEST(IconTable, EveryRowIsFoundAndNamesItsOwnPicture)
{
    // The lookup searches by number: the rows must stay in ascending order, one per number, and no two numbers may
    // show the same picture.
    std::set<int> resources;
    int previous = 0;
    for (const icons::IconEntry& row : icons::IconTable()) {
        EXPECT_GT(row.number, previous) << "row " << row.number;
        previous = row.number;
        EXPECT_EQ(icons::IconResourceFor(row.number), row.resource) << "row " << row.number;
        EXPECT_TRUE(resources.insert(row.resource).second) << "resource " << row.resource << " twice";
    }
}

} // namespace
