/*
 * Matches the style word by exact, case-sensitive comparison over shared presets, so only the
 * pattern type and, for noise, the granularity differ between styles.
 */
#include "shell/core/texture_style.h"

std::optional<TextureParams> TextureStyleFor(std::string_view styleWord)
{
    TextureParams params;
    params.granularity = 8;
    params.highlight = 10;
    if (styleWord == "METAL")
        params.type = 8;
    else if (styleWord == "HARDBUMP")
        params.type = 7;
    else if (styleWord == "SOFTBUMP")
        params.type = 6;
    else if (styleWord == "NOISE") {
        params.type = 0;
        params.granularity = 33;
    } else
        return std::nullopt;
    return params;
}
