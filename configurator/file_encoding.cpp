#include "configurator/file_encoding.h"

#include "common/text_codec.h"

#include <QString>

namespace file_encoding {

namespace {

bool IsAscii(const std::string& text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A text typed with characters that Windows-1251 does not have: Encode gave it in UTF-8.
bool NeedsUtf8(const std::string& text)
{
    return !IsAscii(text) && text_codec::IsValidUtf8(text) && text_codec::Encode(QString::fromUtf8(text)) == text;
}

} // namespace

void MakeOneEncoding(ProjectModel& model)
{
    // A file read as Windows-1251 keeps its bytes: none of its texts can be told from one typed in UTF-8.
    if (!model.fileForm.validUtf8)
        return;
    bool utf8 = !model.fileForm.ascii;
    if (!utf8)
        ForEachText(model, [&utf8](std::string& text) { utf8 = utf8 || NeedsUtf8(text); });
    bool ascii = true;
    if (utf8) {
        const bool wasUtf8 = model.fileForm.validUtf8 && !model.fileForm.ascii;
        ForEachText(model, [&](std::string& text) {
            // In a UTF-8 file only what is not UTF-8 was typed in Windows-1251; in a Windows-1251 file only what
            // needs UTF-8 was typed in it.
            const bool legacy = wasUtf8 ? !text_codec::IsValidUtf8(text) : !NeedsUtf8(text);
            if (legacy && !IsAscii(text))
                text = text_codec::LegacyToUtf8(text);
            ascii = ascii && IsAscii(text);
        });
        model.fileForm.validUtf8 = true;
        model.fileForm.ascii = ascii;
    }
}

} // namespace file_encoding
