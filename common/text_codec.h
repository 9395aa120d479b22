#pragma once

// The one place where file bytes become Qt strings and back.
//
// Files of this kit are 8-bit text: Windows-1251 from the original Windows tools, UTF-8 from newer editors.
// Decoding takes bytes that are valid UTF-8 as UTF-8 and anything else as Windows-1251. Encoding writes
// Windows-1251 when every character has a form there and those bytes do not form valid UTF-8, and UTF-8 otherwise,
// so nothing typed is ever lost and Decode reads back what Encode made.

#include <QString>

#include <string>
#include <string_view>

namespace text_codec {

QString Decode(std::string_view bytes);
// The bytes as Windows-1251, whatever they are: the texts of a file that is not UTF-8 throughout (TextForm), each
// read as the file means it even when its own bytes happen to form valid UTF-8.
QString DecodeLegacy(std::string_view bytes);
// A text of a Windows-1251 file as UTF-8 bytes, which Decode then reads as they are meant.
std::string LegacyToUtf8(std::string_view bytes);
std::string Encode(const QString& text);

// A name the file format itself spells (a section or a key, config_keys): plain ASCII.
inline QString Name(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// True when the bytes form valid UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);

} // namespace text_codec
