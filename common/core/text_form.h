#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What a configuration file's bytes are, as a whole: whether it begins with a UTF-8 byte order mark, whether it is
// UTF-16 (which no reader of the kit takes), and whether every byte after the mark forms valid UTF-8. A file is
// decoded by one rule for all its texts: UTF-8 when it is valid UTF-8 throughout, Windows-1251 otherwise.
struct TextForm
{
    enum class Utf16 { No, LittleEndian, BigEndian };

    bool utf8Mark = false; // the file began with EF BB BF, which is no part of its first line
    Utf16 utf16 = Utf16::No;
    bool validUtf8 = true; // every byte after the mark (none at all included) is valid UTF-8
    bool ascii = true; // every byte after the mark is below 0x80: both readings are the same

    bool IsUtf16() const { return utf16 != Utf16::No; }
    // True when the texts are UTF-8; false when they are Windows-1251.
    bool TextsAreUtf8() const { return validUtf8; }
    bool operator==(const TextForm&) const = default;
};

// The UTF-8 byte order mark.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Whether a text that begins with head (its first two bytes are enough) is UTF-16: its byte order mark, or a NUL in
// one of its first two bytes, which no 8-bit configuration holds.
inline TextForm::Utf16 Utf16Of(std::string_view head)
{
    if (head.starts_with("\xFF\xFE") || (head.size() >= 2 && head[0] != '\0' && head[1] == '\0'))
        return TextForm::Utf16::LittleEndian;
    if (head.starts_with("\xFE\xFF") || (head.size() >= 2 && head[0] == '\0' && head[1] != '\0'))
        return TextForm::Utf16::BigEndian;
    return TextForm::Utf16::No;
}

// Checks bytes for valid UTF-8 as they come, in pieces of any size: no overlong forms, no surrogates, nothing
// above U+10FFFF, no sequence cut short at the end.
class Utf8Validator
{
public:
    void Feed(std::string_view bytes)
    {
        for (const char c : bytes)
            Byte(static_cast<unsigned char>(c));
    }
    // True when everything fed so far is valid UTF-8 and no sequence is left open.
    bool Valid() const { return m_valid && m_needed == 0; }
    bool Ascii() const { return m_ascii; }

private:
    void Byte(unsigned char b)
    {
        if (b >= 0x80)
            m_ascii = false;
        if (!m_valid)
            return;
        if (m_needed > 0) {
            if (b < m_low || b > m_high) {
                m_valid = false;
                return;
            }
            m_low = 0x80;
            m_high = 0xBF;
            --m_needed;
            return;
        }
        if (b < 0x80)
            return;
        m_low = 0x80;
        m_high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            m_needed = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_needed = 2;
            if (b == 0xE0)
                m_low = 0xA0; // no overlong form
            else if (b == 0xED)
                m_high = 0x9F; // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_needed = 3;
            if (b == 0xF0)
                m_low = 0x90;
            else if (b == 0xF4)
                m_high = 0x8F; // nothing above U+10FFFF
        } else {
            m_valid = false;
        }
    }

    int m_needed = 0; // continuation bytes still to come
    unsigned char m_low = 0x80; // the range the next continuation byte must lie in
    unsigned char m_high = 0xBF;
    bool m_valid = true;
    bool m_ascii = true;
};
