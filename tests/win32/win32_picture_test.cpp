/*
 * Checks the way of a picture from encoded bytes to the screen: reading the size its header
 * claims, decoding, scaling, loading through CPicture and drawing. Most inputs are encoded on the
 * spot, and some have their headers altered to claim huge sizes. The decoder is judged by its
 * status and pixel buffer, while CPicture is judged by its loaded state, its measures and the
 * message boxes it asks for. Drawing goes to a bitmap in memory whose pixels the test reads back.
 */
#include "platform/win32/picture_decoder.h"
#include "platform/win32/picture_scale.h"
#include "shell/win32/CPicture.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>
#include <wincodec.h>

namespace {

using win32_test::FakeServices;
using win32_test::TempFolder;

// A 40 x 30 picture in each format the shell reads, made by the system's encoders (ICO by hand).
struct FormatCase
{
    const char* name;
    std::string bytes;
};
// Encodes the pictures anew on each call. The system's imaging component can read ICO but has no
// encoder for it, which is why that one comes from a separate helper.
std::vector<FormatCase> EveryFormat()
{
    return {
        { "PNG", win32_test::EncodedPicture(GUID_ContainerFormatPng, 40, 30) },
        { "JPEG", win32_test::EncodedPicture(GUID_ContainerFormatJpeg, 40, 30) },
        { "BMP", win32_test::EncodedPicture(GUID_ContainerFormatBmp, 40, 30) },
        { "GIF", win32_test::EncodedPicture(GUID_ContainerFormatGif, 40, 30) },
        { "TIFF", win32_test::EncodedPicture(GUID_ContainerFormatTiff, 40, 30) },
        { "ICO", win32_test::IcoPicture(40, 30) },
    };
}

TEST(Win32PictureTest, EveryFormatOfTheSystemCodecsDecodesAtItsSize)
{
    for (const FormatCase& c : EveryFormat()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty()) << "the system has no encoder for this format";
        win32::PicturePixels picture;
        ASSERT_EQ(win32::DecodePicture(c.bytes, picture), win32::DecodeStatus::Ok);
        EXPECT_EQ(picture.width, 40);
        EXPECT_EQ(picture.height, 30);
        // Four bytes a pixel with no padding between rows: 40 x 30 x 4 = 4800.
        EXPECT_EQ(picture.bgra.size(), std::size_t(40 * 30 * 4));
    }
}

// The bytes with the size fields of their header replaced (big-endian or little-endian, 2 or 4 bytes each).
std::string WithSize(std::string bytes, std::size_t widthAt, std::size_t heightAt, int size, bool bigEndian,
                     std::uint32_t width, std::uint32_t height)
{
    // The string was taken by value, so the caller's bytes stay as they were. Both fields must lie
    // wholly inside it, as nothing here checks the offsets.
    for (const auto& [at, value] : { std::pair{ widthAt, width }, std::pair{ heightAt, height } }) {
        for (int i = 0; i < size; ++i) {
            // For 60000, which is 0xEA60, a big-endian field of 2 bytes gets EA 60 (shifts 8, 0),
            // and a little-endian field of 4 bytes gets 60 EA 00 00 (shifts 0, 8, 16, 24).
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            bytes[at + std::size_t(i)] = char((value >> shift) & 0xFF);
        }
    }
    return bytes;
}

// Where a baseline JPEG's frame header keeps its height (its width follows).
std::size_t JpegFrameHeight(const std::string& jpeg)
{
    // The scan starts after the two-byte start marker and looks for the frame marker FF C0. The
    // casts matter: where char is signed, a byte FF would compare as -1 and never match. The bound
    // keeps the width, at + 7 and at + 8, inside the string.
    for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
        // Two marker bytes, two length bytes and one precision byte come before the height, hence
        // 5.
        if (static_cast<unsigned char>(jpeg[at]) == 0xFF && static_cast<unsigned char>(jpeg[at + 1]) == 0xC0)
            return at + 5;
    }
    // A found offset is at least 7, so 0 can stand for "no frame header".
    return 0;
}

TEST(Win32PictureTest, HeadersTellTheirSizeWithoutADecoder)
{
    for (const FormatCase& c : EveryFormat()) {
        SCOPED_TRACE(c.name);
        const win32::ClaimedSize size = win32::ClaimedPictureSize(c.bytes);
        EXPECT_EQ(size.width, 40u);
        EXPECT_EQ(size.height, 30u);
    }
    // Both strings begin like a known format but end before its size fields; a width of 0 says
    // that no size could be read.
    EXPECT_EQ(win32::ClaimedPictureSize("GIF8").width, 0u);
    EXPECT_EQ(win32::ClaimedPictureSize(std::string("\xFF\xD8\xFF", 3)).width, 0u);
}

TEST(Win32PictureTest, HostileBytesAreRefusedBeforeAnyPixelIsDecoded)
{
    const std::string jpeg = win32_test::EncodedPicture(GUID_ContainerFormatJpeg, 40, 30);
    const std::size_t frame = JpegFrameHeight(jpeg);
    // With no frame found, the JPEG case below would overwrite the start of the file instead of
    // its size.
    ASSERT_NE(frame, 0u);
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // At four bytes a pixel, 60000 x 60000 would need 14.4 billion bytes, more than 32 bits can
    // count. The JPEG width lies two bytes after the height. The BMP offsets 18 and 22 follow the
    // 14-byte file header and the 4-byte length of the info header.
    const Case claims[] = {
        { "PNG", win32_test::PngHeaderOnly(60000, 60000) },
        { "JPEG", WithSize(jpeg, frame + 2, frame, 2, true, 60000, 60000) },
        { "BMP",
          WithSize(win32_test::EncodedPicture(GUID_ContainerFormatBmp, 40, 30), 18, 22, 4, false, 60000, 60000) },
        { "PNG 2^32 - 1 square", win32_test::PngHeaderOnly(-1, -1) },
    };
    win32::PicturePixels picture;
    for (const Case& c : claims) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(win32::DecodePicture(c.bytes, picture), win32::DecodeStatus::TooLarge);
        // The same object goes through all the claims, and none of them may leave pixels in it.
        EXPECT_TRUE(picture.IsEmpty());
    }
    EXPECT_EQ(win32::DecodePicture("not a picture at all", picture), win32::DecodeStatus::NotAPicture);
    EXPECT_EQ(win32::DecodePicture("", picture), win32::DecodeStatus::NotAPicture);
    const std::string png = win32_test::EncodedPicture(GUID_ContainerFormatPng, 40, 30);
    // Half a PNG still begins with the right signature, so this refusal has to come from the data
    // that is cut off.
    EXPECT_EQ(win32::DecodePicture(png.substr(0, png.size() / 2), picture), win32::DecodeStatus::NotAPicture);
}

TEST(Win32PictureTest, ScalingAveragesWhenShrinkingAndKeepsAPlainColourPlain)
{
    win32::PicturePixels source;
    source.width = 2;
    source.height = 2;
    // Black, white, white, black: the one pixel of a 1 x 1 copy is their average grey.
    source.bgra = { 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255 };
    const win32::PicturePixels one = win32::ScalePicture(source, 1, 1);
    ASSERT_EQ(one.bgra.size(), 4u);
    // The average is (0 + 255 + 255 + 0) / 4 = 127.5, so the expected 128 also fixes the rounding.
    EXPECT_EQ(one.bgra[0], 128);
    EXPECT_EQ(one.bgra[3], 255);

    win32::PicturePixels plain;
    plain.width = 3;
    plain.height = 2;
    for (int i = 0; i < 6; ++i)
        plain.bgra.insert(plain.bgra.end(), { 10, 20, 30, 255 });
    // The sizes cover enlarging both ways, shrinking to one pixel, and stretching the width while
    // the height stays 2. Weights that did not add up exactly would shift the plain colour and
    // show here.
    for (const auto& [w, h] : { std::pair{ 7, 5 }, std::pair{ 1, 1 }, std::pair{ 300, 2 } }) {
        const win32::PicturePixels scaled = win32::ScalePicture(plain, w, h);
        ASSERT_EQ(scaled.bgra.size(), std::size_t(w * h * 4));
        for (std::size_t i = 0; i < scaled.bgra.size(); i += 4)
            ASSERT_EQ(std::vector<int>(scaled.bgra.begin() + i, scaled.bgra.begin() + i + 4),
                      (std::vector<int>{ 10, 20, 30, 255 }));
    }
    EXPECT_TRUE(win32::ScalePicture(plain, 0, 5).IsEmpty());
}

TEST(Win32PictureTest, LoadFileMeasuresAtNinetySixDotsAndTellsEachFailure)
{
    const TempFolder folder;
    FakeServices fakes;
    // One object serves the whole test, so the first failing load must also drop the picture that
    // loaded before it.
    CPicture picture(fakes.prompts);

    ASSERT_TRUE(picture.LoadFile(
        folder.Write("pics\\shot.png", win32_test::EncodedPicture(GUID_ContainerFormatPng, 640, 480))));
    EXPECT_EQ(picture.Width(), 640);
    EXPECT_EQ(picture.Height(), 480);
    // 640 pixels at 96 per inch are 16933 hundredths of a millimetre.
    EXPECT_EQ(picture.HimetricExtent().cx, 16933);
    EXPECT_TRUE(fakes.prompts.prompts.empty());

    struct Case
    {
        const char* name;
        std::string path;
        std::string message; // empty: none
    };
    // A folder with a picture's extension, so the name alone cannot tell it from a file.
    folder.MakeFolder("pics\\folder.png");
    const std::string missing = folder.Path("pics\\missing.png");
    // A path that cannot be read and a picture that is too large each bring up a box, while a file
    // whose bytes are no picture, or that is empty, fails silently.
    const Case cases[] = {
        { "missing", missing, missing + " could not be opened: " },
        { "a folder", folder.Path("pics\\folder.png"), folder.Path("pics\\folder.png") + " could not be opened: " },
        { "a device", folder.Path("pics\\nul.png"), folder.Path("pics\\nul.png") + " could not be opened: " },
        { "claims 60000 x 60000", folder.Write("pics\\huge.png", win32_test::PngHeaderOnly(60000, 60000)),
          "Can not allocate enough memory\t" },
        { "no picture", folder.Write("pics\\text.png", "hello"), "" },
        { "empty", folder.Write("pics\\empty.png", ""), "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.prompts.prompts.clear();
        EXPECT_FALSE(picture.LoadFile(c.path));
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_EQ(picture.Width(), 0);
        if (c.message.empty()) {
            EXPECT_TRUE(fakes.prompts.prompts.empty());
            continue;
        }
        ASSERT_EQ(fakes.prompts.prompts.size(), 1u);
        EXPECT_EQ(fakes.prompts.prompts[0].caption, "CPicture Error");
        // Only the start is compared, because the message for a path that cannot be opened goes on
        // with a reason after the colon.
        EXPECT_EQ(fakes.prompts.prompts[0].text.substr(0, c.message.size()), c.message);
    }
}

TEST(Win32PictureTest, DrawingStretchesTheWholePictureIntoTheRectangle)
{
    FakeServices fakes;
    CPicture picture(fakes.prompts);
    // Blue runs from 0 at the left to 255 at the right, red is 128 everywhere.
    ASSERT_TRUE(picture.LoadFromMemory(win32_test::EncodedPicture(GUID_ContainerFormatPng, 4, 2)));

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 40;
    // A negative height makes the bitmap top-down, so the pixel at column x of row y is pixels[y *
    // 40 + x].
    info.bmiHeader.biHeight = -20;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, target);
    const RECT whole{ 0, 0, 40, 20 };
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Right and bottom are exclusive: the picture covers columns 10 to 29 and rows 5 to 14.
    ASSERT_TRUE(picture.DrawIn(dc, RECT{ 10, 5, 30, 15 }));
    // GDI may hold drawing calls back in a batch, so they must be flushed before the bitmap's
    // memory is read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // Outside the rectangle nothing changed; inside, the picture's blue channel runs from its left to its right.
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFFFFFFu);
    // This pixel is just left of the rectangle's first row, and the next one is just right of its
    // last row.
    EXPECT_EQ(pixels[5 * 40 + 9] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(pixels[14 * 40 + 30] & 0xFFFFFF, 0xFFFFFFu);
    const std::uint32_t left = pixels[10 * 40 + 10];
    const std::uint32_t right = pixels[10 * 40 + 29];
    // Blue is the lowest byte of a pixel and red the third. The blue limits are loose because
    // stretching 4 columns over 20 may blend neighbours; red is the same everywhere and so is
    // compared exactly.
    EXPECT_LT(left & 0xFF, 64u);
    EXPECT_GT(right & 0xFF, 192u);
    EXPECT_EQ((left >> 16) & 0xFF, 128u);
    // The bitmap is still selected into this context and could not be deleted while the context
    // holds it, so the context goes first.
    DeleteDC(dc);
    DeleteObject(target);
    EXPECT_TRUE(fakes.prompts.prompts.empty());
    EXPECT_FALSE(CPicture(fakes.prompts).DrawIn(dc, whole));
}

} // namespace
