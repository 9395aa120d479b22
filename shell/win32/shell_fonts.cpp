#include "shell/win32/shell_fonts.h"

#include "platform/win32/win32_text.h"

#include <algorithm>

namespace {

constexpr int kMaxFontHeight = 999;
constexpr wchar_t kCyrillicSuffix[] = L" Cyr";

// The free faces with the metrics of the classic Windows ones, for a system that has only those (Wine on a Linux
// desktop): text keeps its width in the fixed layout.
struct Substitute
{
    const wchar_t* face;
    const wchar_t* metricTwin;
};
constexpr Substitute kSubstitutes[] = {
    { L"Arial", L"Liberation Sans" },
    { L"Arial Black", L"Liberation Sans" },
    { L"Times New Roman", L"Liberation Serif" },
    { L"Courier New", L"Liberation Mono" },
};

// Enumerates fonts of this name in every character set. The callback runs at the first match, sets
// the flag through its LPARAM and returns 0 to stop.
bool FaceInstalled(const std::wstring& face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // copy adds no terminator; the zeroed structure and the limit of 31 characters leave one.
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    const HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

} // namespace

std::wstring InstalledFace(const std::wstring& face)
{
    for (const Substitute& substitute : kSubstitutes) {
        // Fonts are enumerated only after a name matches. When the twin is missing too, the
        // requested name is kept.
        if (_wcsicmp(face.c_str(), substitute.face) == 0 && !FaceInstalled(face)
            && FaceInstalled(substitute.metricTwin))
            return substitute.metricTwin;
    }
    return face;
}

HFONT CreateConfiguredFont(const config::FontSpec& configured, int weight, int averageWidth)
{
    std::wstring face = win32::DecodeWide(configured.face);
    BYTE charset = ANSI_CHARSET;
    const std::size_t suffix = std::size(kCyrillicSuffix) - 1;
    if (face.size() > suffix && face.compare(face.size() - suffix, suffix, kCyrillicSuffix) == 0) {
        face.resize(face.size() - suffix);
        charset = RUSSIAN_CHARSET;
    }
    LOGFONTW description{};
    // Negative: a character height (the cell without its internal leading), as the font mapper reads it.
    description.lfHeight = std::clamp(configured.height, -kMaxFontHeight, kMaxFontHeight);
    description.lfWidth = averageWidth;
    description.lfWeight = weight;
    description.lfCharSet = charset;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = PROOF_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    face = InstalledFace(face);
    face.resize(std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    std::copy(face.begin(), face.end(), description.lfFaceName);
    return CreateFontIndirectW(&description);
}
