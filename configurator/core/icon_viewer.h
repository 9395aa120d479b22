#pragma once

// The icon id viewer: the seventy icon numbers the shell's buttons take, in six columns, each shown beside the
// picture the shell puts on a button with that number. It changes nothing in the project.

#include <array>
#include <string>

namespace icon_viewer {

// The numbers shown, column by column, top to bottom.
inline constexpr std::array<int, 70> kNumbers{
    11,  12,  13,  21,  22,  23,  24,  25,  31,  32,  33,  34, // column 1
    35,  36,  41,  42,  43,  51,  52,  53,  61,  62,  63, // column 2
    102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, // column 3
    115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, // column 4
    128, 129, 130, 131, 132, 133, 134, 135, 136, // column 5
    151, 152, 153, 154, 155, 156, 157, 158, 161, 162, 201, 202, // column 6
};

// A number as the viewer writes it and as a button's icon field takes it: three digits ("011").
std::string IdText(int number);

// The size its picture keeps: 15 x 15 pixels for 151..158, 32 x 32 for the others.
int PictureSize(int number);

} // namespace icon_viewer
