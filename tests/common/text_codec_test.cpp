#include "common/text_codec.h"

#include <gtest/gtest.h>

namespace {

// "Привет" in Windows-1251 and in UTF-8.
const std::string kCp1251("\xCF\xF0\xE8\xE2\xE5\xF2");
const std::string kUtf8("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
const QString kText = QString::fromUtf8("Привет");

} // namespace

TEST(TextCodec, DecodesBothEncodings)
{
    EXPECT_EQ(text_codec::Decode(kCp1251), kText);
    EXPECT_EQ(text_codec::Decode(kUtf8), kText);
    EXPECT_EQ(text_codec::Decode("plain ASCII"), QStringLiteral("plain ASCII"));
    EXPECT_EQ(text_codec::Decode(""), QString());
    EXPECT_TRUE(text_codec::IsValidUtf8(kUtf8));
    EXPECT_FALSE(text_codec::IsValidUtf8(kCp1251));
}

TEST(TextCodec, EncodesCyrillicAsCp1251AndTheRestAsUtf8)
{
    EXPECT_EQ(text_codec::Encode(kText), kCp1251);
    EXPECT_EQ(text_codec::Encode(QStringLiteral("plain")), "plain");

    // A character with no Windows-1251 form makes the whole text UTF-8.
    const QString mixed = kText + QString::fromUtf8(" 日本");
    EXPECT_EQ(text_codec::Encode(mixed), mixed.toUtf8().toStdString());
}

TEST(TextCodec, RoundTrips)
{
    const QString texts[] = {kText, QString::fromUtf8("Выход,Exit — «ok» №5 €"), QString::fromUtf8("Ελληνικά"),
                             QStringLiteral("<BR>,000,S")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text_codec::Decode(text_codec::Encode(text)), text);
    }
}
