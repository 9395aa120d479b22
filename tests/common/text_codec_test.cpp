#include "common/text_codec.h"

#include "common/core/atomic_file.h"
#include "common/core_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    // A null QString compares equal to an empty one, so either result passes.
    EXPECT_EQ(text_codec::Decode(""), QString());
    EXPECT_TRUE(text_codec::IsValidUtf8(kUtf8));
    // 0xCF opens a two-byte UTF-8 sequence, but the 0xF0 after it is no continuation byte.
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
                             QStringLiteral("<BR>,000,S"), QStringLiteral("Д№ 1")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text_codec::Decode(text_codec::Encode(text)), text);
    }
}

// Paths are no file text: the cores get them as UTF-8 whatever the characters, never as Windows-1251, and what
// Qt made under such a name is what the core opens.
TEST(CorePath, HandsTheCoresUtf8AndBack)
{
    const QString name = QString::fromUtf8("Привет/Éditions/光盘.ini");
    // The literal is split after \x89 because the "d" that follows would be read as another hex
    // digit.
    EXPECT_EQ(core_path::Encode(name),
              std::string("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82/"
                          "\xC3\x89"
                          "ditions/\xE5\x85\x89\xE7\x9B\x98.ini"));
    EXPECT_EQ(core_path::Decode(core_path::Encode(name)), name);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(kText + QStringLiteral(" 光盘"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/меню.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[S]\r\n");
    file.close();
    std::string text;
    ASSERT_TRUE(ReadWholeFile(core_path::Encode(file.fileName()), text));
    EXPECT_EQ(text, "[S]\r\n");
    // The other direction: the core creates the file and Qt must find it under the same name.
    ASSERT_TRUE(WriteFileAtomically(core_path::Encode(folder + QStringLiteral("/тема.thm")), "[Colors]\r\n"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/тема.thm")));
}

// The texts of a file that is not UTF-8 throughout are Windows-1251, also one whose bytes alone are valid UTF-8.
TEST(TextCodec, TextsOfAWindows1251FileAreWindows1251)
{
    EXPECT_EQ(text_codec::Decode("\xC4\xB9 1"), QStringLiteral("Ĺ 1")); // by itself
    EXPECT_EQ(text_codec::DecodeLegacy("\xC4\xB9 1"), QStringLiteral("Д№ 1"));
    EXPECT_EQ(text_codec::LegacyToUtf8("\xC4\xB9 1"), "\xD0\x94\xE2\x84\x96 1");
    EXPECT_EQ(text_codec::Decode(text_codec::LegacyToUtf8("\xCC\xE5\xED\xFE")), QStringLiteral("Меню"));
    // Typed, such a text is written in UTF-8, which reads back as itself.
    EXPECT_EQ(text_codec::Encode(QStringLiteral("Д№ 1")), "\xD0\x94\xE2\x84\x96 1");
}
