#include "platform/win32/win32_text.h"

#include <climits>
#include <windows.h>

namespace win32 {

namespace {

constexpr UINT kLegacyCodePage = 1251;

int Length(std::size_t size)
{
    return size > std::size_t(INT_MAX) ? INT_MAX : int(size);
}

std::wstring ToWide(UINT codePage, DWORD flags, std::string_view bytes, bool* valid)
{
    if (valid)
        *valid = true;
    // The system call fails on a zero length, so empty input returns early and counts as valid.
    if (bytes.empty())
        return {};
    const int count = MultiByteToWideChar(codePage, flags, bytes.data(), Length(bytes.size()), nullptr, 0);
    if (count <= 0) {
        if (valid)
            *valid = false;
        return {};
    }
    std::wstring wide(std::size_t(count), L'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), Length(bytes.size()), wide.data(), count);
    return wide;
}

} // namespace

std::wstring Widen(std::string_view utf8)
{
    return ToWide(CP_UTF8, 0, utf8, nullptr);
}

std::string Narrow(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int count = WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), nullptr, 0, nullptr, nullptr);
    if (count <= 0)
        return {};
    std::string utf8(std::size_t(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), utf8.data(), count, nullptr, nullptr);
    return utf8;
}

bool IsValidUtf8(std::string_view bytes)
{
    bool valid = true;
    // MB_ERR_INVALID_CHARS makes the measuring call fail on a malformed sequence, which clears
    // valid; without it bad bytes would be replaced.
    ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, &valid);
    return valid;
}

std::wstring DecodeWide(std::string_view bytes)
{
    bool valid = true;
    std::wstring wide = ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, &valid);
    if (valid)
        return wide;
    return ToWide(kLegacyCodePage, 0, bytes, nullptr);
}

std::string DecodeText(std::string_view bytes)
{
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return Narrow(ToWide(kLegacyCodePage, 0, bytes, nullptr));
}

std::string LegacyToUtf8(std::string_view bytes)
{
    return Narrow(ToWide(kLegacyCodePage, 0, bytes, nullptr));
}

} // namespace win32
