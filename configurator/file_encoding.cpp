#include "configurator/file_encoding.h"

#include "common/text_codec.h"

#include <QString>
#include <QStringEncoder>
#include <optional>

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

// The Windows-1251 bytes of a UTF-8 text, when it has an exact form there that reads back as the same text.
std::optional<std::string> LegacyForm(const std::string& text)
{
    if (IsAscii(text))
        return text;
    // Not text_codec::Encode, which writes UTF-8 for Windows-1251 bytes that would pass for UTF-8 alone: in a
    // Windows-1251 file they cannot.
    QStringEncoder legacy("windows-1251", QStringConverter::Flag::Stateless);
    if (!legacy.isValid())
        return std::nullopt;
    const QByteArray encoded = legacy(QString::fromUtf8(text));
    const std::string bytes = encoded.toStdString();
    if (legacy.hasError() || text_codec::LegacyToUtf8(bytes) != text)
        return std::nullopt;
    return bytes;
}

// The texts of a Windows-1251 file held in UTF-8 go back into Windows-1251 when all of them can; a text typed
// meanwhile may be in Windows-1251 already (text_codec::Encode), and then it is not valid UTF-8.
void WriteHeldTexts(ProjectModel& model)
{
    bool fits = true;
    ForEachText(model, [&fits](const std::string& text) {
        fits = fits && (!text_codec::IsValidUtf8(text) || LegacyForm(text).has_value());
    });
    bool ascii = true;
    ForEachText(model, [&](std::string& text) {
        if (fits && text_codec::IsValidUtf8(text))
            text = *LegacyForm(text);
        else if (!fits && !text_codec::IsValidUtf8(text))
            text = text_codec::LegacyToUtf8(text);
        ascii = ascii && IsAscii(text);
    });
    model.textsHeldAsUtf8 = false;
    if (!fits) {
        model.fileForm.validUtf8 = true;
        model.fileForm.ascii = ascii;
    }
}

} // namespace

void HoldTextsAsShown(ProjectModel& model)
{
    if (model.fileForm.TextsAreUtf8() || model.textsHeldAsUtf8)
        return;
    ForEachText(model, [](std::string& text) {
        if (!IsAscii(text))
            text = text_codec::LegacyToUtf8(text);
    });
    model.textsHeldAsUtf8 = true;
}

void MakeOneEncoding(ProjectModel& model)
{
    if (model.textsHeldAsUtf8) {
        WriteHeldTexts(model);
        return;
    }
    // A Windows-1251 file whose texts are not held as shown is in its bytes already (made so by a call before).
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
