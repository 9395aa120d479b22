#pragma once

// The one place where the Windows shell turns bytes into the system's UTF-16 and back.
//
// Everything inside the Win32 layer is UTF-8 (std::string), as the cores are; the wrappers convert to UTF-16 only
// where they call a W function of the system. Configuration values are 8-bit text as the file holds them: DecodeText
// takes bytes that are valid UTF-8 as UTF-8 and anything else as Windows-1251, the rule of common/text_codec, and
// gives UTF-8.

#include <string>
#include <string_view>

namespace win32 {

// UTF-8 to UTF-16. Bytes that are not UTF-8 come out as U+FFFD, so nothing is dropped silently.
std::wstring Widen(std::string_view utf8);
// UTF-16 to UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string Narrow(std::wstring_view wide);

// True when the bytes form valid UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);
// A configuration value as UTF-16: UTF-8 when the bytes are valid UTF-8, Windows-1251 otherwise.
std::wstring DecodeWide(std::string_view bytes);
// The same as UTF-8.
std::string DecodeText(std::string_view bytes);
// The bytes as Windows-1251 whatever they are, as UTF-8: the texts of a file that is not UTF-8 throughout.
std::string LegacyToUtf8(std::string_view bytes);

} // namespace win32
