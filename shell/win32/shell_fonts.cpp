#include "shell/win32/shell_fonts.h"

#include "platform/win32/win32_text.h"

#include <algorithm>

namespace {

constexpr int kMaxFontHeight = 999;
constexpr wchar_t kCyrillicSuffix[] = L" Cyr";

} // namespace

HFONT CreateConfiguredFont(const config::FontSpec& spec, int weight, int averageWidth)
{
    std::wstring face = win32::DecodeWide(spec.face);
    BYTE charset = ANSI_CHARSET;
    const std::size_t suffix = std::size(kCyrillicSuffix) - 1;
    if (face.size() > suffix && face.compare(face.size() - suffix, suffix, kCyrillicSuffix) == 0) {
        face.resize(face.size() - suffix);
        charset = RUSSIAN_CHARSET;
    }
    LOGFONTW description{};
    description.lfHeight = std::clamp(spec.height, 0, kMaxFontHeight);
    description.lfWidth = averageWidth;
    description.lfWeight = weight;
    description.lfCharSet = charset;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = PROOF_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    face.resize(std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    std::copy(face.begin(), face.end(), description.lfFaceName);
    return CreateFontIndirectW(&description);
}
