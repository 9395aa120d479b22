/*
 * Formats icon numbers, padding 11 to "011", and gives the pixel size of each number's picture.
 */
#include "configurator/core/icon_viewer.h"

namespace icon_viewer {

std::string IdText(int number)
{
    std::string text = std::to_string(number);
    return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

int PictureSize(int number)
{
    return number >= 151 && number <= 158 ? 15 : 32;
}

} // namespace icon_viewer
