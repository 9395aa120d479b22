/*
 * Turns the bytes of a picture file into premultiplied 32-bit pixels in two stages. First, small
 * header readers find the size the file claims, and DecodePicture refuses a claim beyond the limit
 * before COM is touched. Then it builds a chain of WIC objects (stream, decoder, first frame,
 * format converter and, where the orientation asks for it, a rotator), each drawing on the one
 * before, and a single CopyPixels at the end pulls the pixels through. The caller's picture is
 * emptied at the start and filled only on success.
 */
#include "platform/win32/picture_decoder.h"

#include "platform/win32/com_thread.h"

// windows.h before the headers that build on it.
// clang-format off
#include <windows.h>
#include <propvarutil.h>
#include <wincodec.h>
// clang-format on

#include <cstring>

namespace win32 {

namespace {

// Owns one COM reference and releases it on whichever way a function is left. Copying is deleted,
// as two owners would release the same reference twice.
template <typename T> struct ComPtr
{
    T* p = nullptr;
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr()
    {
        if (p)
            p->Release();
    }
    // Gives the raw slot to calls that return an interface through an out parameter. A pointer
    // already held is not released here, so fill a ComPtr only once.
    T** operator&() { return &p; }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// The orientation tag of a JPEG (in its APP1 block) or a TIFF, 1 when there is none.
int Orientation(IWICBitmapFrameDecode* frame)
{
    ComPtr<IWICMetadataQueryReader> reader;
    if (FAILED(frame->GetMetadataQueryReader(&reader)) || !reader)
        return 1;
    for (const wchar_t* query : { L"/app1/ifd/{ushort=274}", L"/ifd/{ushort=274}" }) {
        PROPVARIANT value;
        PropVariantInit(&value);
        // uiVal has a meaning for VT_UI2 alone. Anything else counts as 0, which fails the range
        // test below and leads on to the next query.
        const bool found = SUCCEEDED(reader->GetMetadataByName(query, &value)) && value.vt == VT_UI2;
        const int orientation = found ? value.uiVal : 0;
        PropVariantClear(&value);
        if (orientation >= 1 && orientation <= 8)
            return orientation;
    }
    return 1;
}

// Gives the turn that sets the stored picture upright, not the one it has undergone. 5 and 7 are
// mirrored as well as lying on their side, so they need a quarter turn and a flip.
WICBitmapTransformOptions TransformFor(int orientation)
{
    switch (orientation) {
    case 2:
        return WICBitmapTransformFlipHorizontal;
    case 3:
        return WICBitmapTransformRotate180;
    case 4:
        return WICBitmapTransformFlipVertical;
    case 5:
        return WICBitmapTransformOptions(WICBitmapTransformRotate90 | WICBitmapTransformFlipHorizontal);
    case 6:
        return WICBitmapTransformRotate90;
    case 7:
        return WICBitmapTransformOptions(WICBitmapTransformRotate270 | WICBitmapTransformFlipHorizontal);
    case 8:
        return WICBitmapTransformRotate270;
    default:
        return WICBitmapTransformRotate0;
    }
}

// Starts with the last byte, the highest: 2C 01 gives 0x012C, 300. The cast keeps bytes from 0x80
// up from being sign-extended. There is no bounds check, so callers test the length first.
std::uint32_t Little(std::string_view b, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return value;
}

// The opposite order of Little, with the same precondition: 2C 01 gives 0x2C01, 11265.
std::uint32_t Big(std::string_view b, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return value;
}

ClaimedSize PngSize(std::string_view b)
{
    // 24 bytes reach to the end of the height field at offset 20, so both reads below stay inside.
    if (b.size() < 24 || b.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) || b.substr(12, 4) != "IHDR")
        return {};
    return { Big(b, 16, 4), Big(b, 20, 4) };
}

ClaimedSize JpegSize(std::string_view b)
{
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return {};
    std::size_t at = 2;
    // Goes from segment to segment until a frame header turns up; four bytes are needed for the
    // marker and its length.
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF)
            return {};
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        // These markers stand alone without a length field, so just their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::uint32_t length = Big(b, at + 2, 2);
        // C0 to CF start a frame, except C4, C8 and CC, which serve other purposes. After marker,
        // length and one byte of precision come the height at 5 and then the width at 7, hence the
        // swapped reads.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 9 <= b.size())
            return { Big(b, at + 7, 2), Big(b, at + 5, 2) };
        // DA begins the compressed data, where the walk by lengths ends. A length includes its own
        // two bytes, so less than 2 is malformed; a length of 16 at offset 2 leads to offset 20.
        if (marker == 0xDA || length < 2)
            return {};
        at += 2 + length;
    }
    return {};
}

ClaimedSize GifSize(std::string_view b)
{
    if (b.size() < 10 || (b.substr(0, 6) != "GIF87a" && b.substr(0, 6) != "GIF89a"))
        return {};
    return { Little(b, 6, 2), Little(b, 8, 2) };
}

ClaimedSize BmpSize(std::string_view b)
{
    if (b.size() < 26 || b.substr(0, 2) != "BM")
        return {};
    // The size of the info header tells the layouts apart: 12 is the old one with 16-bit
    // dimensions, the others are read as 32-bit.
    if (Little(b, 14, 4) == 12)
        return { Little(b, 18, 2), Little(b, 20, 2) };
    // A negative height marks rows stored top first, and its magnitude is the size. Widening
    // before the negation keeps -2147483648 from overflowing.
    const auto height = static_cast<std::int32_t>(Little(b, 22, 4));
    return { Little(b, 18, 4), std::uint64_t(height < 0 ? -std::int64_t(height) : height) };
}

ClaimedSize TiffSize(std::string_view b)
{
    if (b.size() < 8)
        return {};
    // The marks contain a zero byte, so their length is given; a plain literal would end at it.
    const bool little = b.substr(0, 4) == std::string_view("II*\0", 4);
    if (!little && b.substr(0, 4) != std::string_view("MM\0*", 4))
        return {};
    const auto read = [&](std::size_t at, int size) { return little ? Little(b, at, size) : Big(b, at, size); };
    const std::uint32_t ifd = read(4, 4);
    // Compared in 64 bits, so that an offset near the 32-bit maximum cannot wrap round and pass.
    if (std::uint64_t(ifd) + 2 > b.size())
        return {};
    const std::uint32_t entries = read(ifd, 2);
    ClaimedSize size;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t at = std::size_t(ifd) + 2 + std::size_t(i) * 12;
        if (at + 12 > b.size())
            break;
        const std::uint32_t tag = read(at, 2);
        const std::uint32_t type = read(at + 2, 2);
        // A 16-bit value (type 3) fills the first two bytes of the four-byte field. Reading all
        // four in a big-endian file would turn 300 into 300 * 65536.
        const std::uint32_t value = type == 3 ? read(at + 8, 2) : read(at + 8, 4);
        if (tag == 256)
            size.width = value;
        else if (tag == 257)
            size.height = value;
    }
    return size;
}

ClaimedSize IcoSize(std::string_view b)
{
    // Type 1 is an icon, 2 a cursor; both share this directory layout.
    if (b.size() < 6 || Little(b, 0, 2) != 0 || (Little(b, 2, 2) != 1 && Little(b, 2, 2) != 2))
        return {};
    ClaimedSize largest;
    const std::uint32_t count = Little(b, 4, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + std::size_t(i) * 16;
        if (entry + 16 > b.size())
            break;
        const std::uint32_t offset = Little(b, entry + 12, 4);
        // One byte cannot hold 256, so a stored 0 stands for it.
        ClaimedSize image{ Little(b, entry, 1) ? Little(b, entry, 1) : 256u,
                           Little(b, entry + 1, 1) ? Little(b, entry + 1, 1) : 256u };
        // An image stored as PNG says its own size.
        if (offset < b.size()) {
            const ClaimedSize png = PngSize(b.substr(offset));
            if (png.width != 0)
                image = png;
        }
        if (image.width * image.height > largest.width * largest.height)
            largest = image;
    }
    return largest;
}

} // namespace

ClaimedSize ClaimedPictureSize(std::string_view bytes)
{
    // A reader answers 0 x 0 for a format that is not its own, so the first other answer is taken.
    for (ClaimedSize (*reader)(std::string_view) : { PngSize, JpegSize, GifSize, BmpSize, TiffSize, IcoSize }) {
        const ClaimedSize size = reader(bytes);
        if (size.width != 0 || size.height != 0)
            return size;
    }
    return {};
}

DecodeStatus DecodePicture(std::string_view bytes, PicturePixels& picture)
{
    picture = PicturePixels{};
    if (bytes.empty() || bytes.size() > kPictureByteLimit)
        return bytes.empty() ? DecodeStatus::NotAPicture : DecodeStatus::TooLarge;
    // Refused before a decoder sees it: Wine's decoders, for one, allocate the whole picture when they open it.
    const ClaimedSize claimed = ClaimedPictureSize(bytes);
    // Divides rather than multiplies, as two 32-bit claims times 4 can exceed 64 bits. The limit
    // allows 67108864 pixels: 8192 x 8192 passes, 8192 x 8193 is refused. The test for width 0
    // also protects the division.
    if (claimed.width != 0 && claimed.height > kPictureByteLimit / 4 / claimed.width)
        return DecodeStatus::TooLarge;
    UseComOnThisThread();
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                                reinterpret_cast<void**>(&factory))))
        return DecodeStatus::NotAPicture;
    // The stream reads the caller's memory without copying it; bytes must stay valid until the WIC
    // objects are released at the return. The limit checked above makes the length fit a DWORD.
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(&stream))
        || FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                               DWORD(bytes.size()))))
        return DecodeStatus::NotAPicture;
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)))
        return DecodeStatus::NotAPicture;
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame)))
        return DecodeStatus::NotAPicture;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0)
        return DecodeStatus::NotAPicture;
    // Checked again with the decoder's own numbers, as a format unknown to the header readers has
    // claimed nothing so far.
    if (std::uint64_t(width) * height * 4 > kPictureByteLimit)
        return DecodeStatus::TooLarge;

    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(&converter))
        || FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom)))
        return DecodeStatus::NotAPicture;
    IWICBitmapSource* source = converter.p;
    ComPtr<IWICBitmapFlipRotator> rotator;
    const WICBitmapTransformOptions transform = TransformFor(Orientation(frame.p));
    // A rotator that cannot be set up is no failure: the picture is then delivered as it is
    // stored.
    if (transform != WICBitmapTransformRotate0 && SUCCEEDED(factory->CreateBitmapFlipRotator(&rotator))
        && SUCCEEDED(rotator->Initialize(converter.p, transform)))
        source = rotator.p;
    // A quarter turn swaps the sides, so the size is asked again: a 4000 x 3000 frame with
    // orientation 6 comes out as 3000 x 4000.
    if (FAILED(source->GetSize(&width, &height)) || width == 0 || height == 0)
        return DecodeStatus::NotAPicture;

    PicturePixels decoded;
    decoded.width = int(width);
    decoded.height = int(height);
    // Memory can run out below the limit too; that is reported as TooLarge instead of leaving as
    // an exception.
    try {
        decoded.bgra.resize(std::size_t(width) * height * 4);
    } catch (...) {
        return DecodeStatus::TooLarge;
    }
    if (FAILED(source->CopyPixels(nullptr, width * 4, UINT(decoded.bgra.size()), decoded.bgra.data())))
        return DecodeStatus::NotAPicture;
    picture = std::move(decoded);
    return DecodeStatus::Ok;
}

} // namespace win32
