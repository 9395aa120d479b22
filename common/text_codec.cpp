#include "common/text_codec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace text_codec {

namespace {

constexpr const char* kLegacyCodec = "windows-1251";

QByteArrayView View(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(View(bytes));
    return !decoder.hasError();
}

QString Decode(std::string_view bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(View(bytes));
    if (!utf8.hasError())
        return text;
    QStringDecoder legacy(kLegacyCodec, QStringConverter::Flag::Stateless);
    if (!legacy.isValid())
        return text; // no such converter in this Qt build: the UTF-8 reading with replacement characters
    return legacy(View(bytes));
}

QString DecodeLegacy(std::string_view bytes)
{
    QStringDecoder legacy(kLegacyCodec, QStringConverter::Flag::Stateless);
    if (!legacy.isValid())
        return Decode(bytes);
    return legacy(View(bytes));
}

std::string LegacyToUtf8(std::string_view bytes)
{
    return DecodeLegacy(bytes).toStdString();
}

std::string Encode(const QString& text)
{
    QStringEncoder legacy(kLegacyCodec, QStringConverter::Flag::Stateless);
    if (legacy.isValid()) {
        const QByteArray bytes = legacy(text);
        // Converters substitute what they cannot map; a round trip shows whether anything was lost.
        QStringDecoder back(kLegacyCodec, QStringConverter::Flag::Stateless);
        // Windows-1251 bytes that happen to form valid UTF-8 ("\xC4\xB9" is "Д№" there, "Ĺ" in UTF-8) would read
        // back as another text: such a text is written in UTF-8, which reads back as itself.
        if (!legacy.hasError() && QString(back(bytes)) == text && !IsValidUtf8(bytes.toStdString()))
            return bytes.toStdString();
    }
    return text.toUtf8().toStdString();
}

} // namespace text_codec
