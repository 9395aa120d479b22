/*
 * Builds the fixtures the Windows tests run on: COM set up for the whole test run, throw-away
 * folders on disk, window queries through MSAA, and image and sound files made in memory. The
 * pictures come out as byte strings, either encoded by WIC into a memory stream or put together
 * byte by byte with the Put helpers, and a test can save them through a temporary folder. The WIC
 * and accessibility helpers need the COM apartment that the global environment opens before the
 * first test. Paths and texts are UTF-8 here and are widened just before a system call.
 */
#include "tests/win32/win32_test_support.h"

#include "platform/win32/win32_text.h"

#include <algorithm>
#include <atomic>
#include <commctrl.h>
#include <cstdint>
#include <oleacc.h>
#include <vector>
#include <wincodec.h>

namespace win32_test {

namespace {

// COM and the common controls for every test of the program, as main() of the shell sets them up.
class ProgramEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // The bar classes include the tooltip control, the standard ones the buttons and edit
        // fields.
        INITCOMMONCONTROLSEX classes{ sizeof(classes), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES };
        InitCommonControlsEx(&classes);
    }
    void TearDown() override { CoUninitialize(); }
};

// Registration happens while statics are initialised, so it is in place before the tests start.
// GoogleTest owns the object and deletes it; nothing here may.
const ::testing::Environment* const kProgramEnvironment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

// Deletes depth first, because RemoveDirectoryW takes only an empty folder. The argument must end
// with a backslash, as the search pattern and the child paths are made by plain appending. A
// folder that does not exist passes through quietly: the search fails and so does the removal.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Following "." would recurse into the same folder without end, and ".." would climb
            // out and delete the parent's contents.
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path + L"\\");
            } else {
                // DeleteFileW refuses a read-only file, so the attributes are reset first.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        // An open search keeps the folder in use, so it is closed before the folder is removed.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

// Creates each folder that has a backslash after it; the search starts at 3 to skip the root
// "C:\". For "C:\a\b\f.txt" it makes "C:\a" and "C:\a\b" but nothing for the last part. Folders
// that already exist just make the call fail, which is ignored.
void MakeFolders(const std::string& path)
{
    for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
        CreateDirectoryW(win32::Widen(path.substr(0, at)).c_str(), nullptr);
}

// Lowest byte first, as ICO and WAV want it: 0x11223344 becomes 44 33 22 11.
void Put32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, std::uint16_t value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

// Highest byte first, the order of PNG lengths, sizes and checksums.
void PutBig32(std::string& out, std::uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The CRC-32 of PNG chunks, computed bit by bit. Subtracting the low bit from zero gives a mask of
// all ones or all zeros, so the polynomial is applied only when that bit is set. Bytes are read as
// unsigned, since a negative char would spread its sign over the upper bits.
std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Holds one COM reference and gives it up at the end of the scope, also on early returns. It must
// not be copied, or the same reference would be released twice.
template <typename T> struct Released
{
    T* p = nullptr;
    ~Released()
    {
        if (p)
            p->Release();
    }
};

// The caller owns the returned reference; null means the window gave no object.
IAccessible* AccessibleOf(HWND hwnd)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

} // namespace

TempFolder::TempFolder()
{
    // The process id keeps parallel test programs apart and the counter keeps folders within one
    // program apart, giving names that end in "1234-1", "1234-2" and so on.
    static std::atomic<int> counter{ 0 };
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temp);
    m_path = win32::Narrow(temp) + "lumirra \xD1\x82\xD0\xB5\xD1\x81\xD1\x82 " + std::to_string(GetCurrentProcessId())
        + "-" + std::to_string(++counter) + "\\";
    // Process ids come round again, so a folder left by an earlier run may have this very name.
    RemoveTree(win32::Widen(m_path));
    CreateDirectoryW(win32::Widen(m_path).c_str(), nullptr);
}

TempFolder::~TempFolder()
{
    RemoveTree(win32::Widen(m_path));
}

std::string TempFolder::Write(const std::string& relative, const std::string& bytes) const
{
    const std::string path = Path(relative);
    MakeFolders(path);
    // CREATE_ALWAYS empties an existing file, so a test can write the same name again and again.
    const HANDLE file = CreateFileW(win32::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return path;
}

std::string TempFolder::MakeFolder(const std::string& relative) const
{
    const std::string path = Path(relative);
    // The added backslash makes MakeFolders create the last part too; the returned path goes
    // without it.
    MakeFolders(path + "\\");
    return path;
}

std::string AccessibleName(HWND hwnd, long child)
{
    Released<IAccessible> object{ AccessibleOf(hwnd) };
    if (object.p == nullptr)
        return "(no accessible object)";
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    BSTR name = nullptr;
    // A getter may succeed and still leave the name null, so both are tested. A window without a
    // name gives an empty string, which differs from the marker for a missing object.
    if (FAILED(object.p->get_accName(id, &name)) || name == nullptr)
        return {};
    const std::string text = win32::Narrow(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

namespace {

// The integer the window's object answers through getter for itself; -1 when there is none.
long AccessibleNumber(HWND hwnd, HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, VARIANT*))
{
    Released<IAccessible> object{ AccessibleOf(hwnd) };
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = CHILDID_SELF;
    VARIANT answer;
    VariantInit(&answer);
    // The type is checked because a role may also be answered as a string.
    if (object.p == nullptr || FAILED((object.p->*getter)(id, &answer)) || answer.vt != VT_I4)
        return -1;
    return answer.lVal;
}

} // namespace

long AccessibleRole(HWND hwnd)
{
    return AccessibleNumber(hwnd, &IAccessible::get_accRole);
}

long AccessibleState(HWND hwnd)
{
    return AccessibleNumber(hwnd, &IAccessible::get_accState);
}

RECT PlaceOf(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    // Only for a child is GetParent the parent; for a top-level window it can be the owner. The
    // rectangle is mapped as two points, its corners.
    if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void PumpMessages()
{
    MSG msg;
    // The limit ends the loop even when a window keeps producing messages, such as a paint that
    // never validates its area.
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::string EncodedPicture(const GUID& container, int width, int height)
{
    Released<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                                reinterpret_cast<void**>(&factory.p))))
        return {};
    Released<IStream> stream;
    // TRUE ties the memory block to the stream, so the bytes must be copied out before the stream
    // is released.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream.p)))
        return {};
    Released<IWICBitmapEncoder> encoder;
    if (FAILED(factory.p->CreateEncoder(container, nullptr, &encoder.p))
        || FAILED(encoder.p->Initialize(stream.p, WICBitmapEncoderNoCache)))
        return {};
    Released<IWICBitmapFrameEncode> frame;
    if (FAILED(encoder.p->CreateNewFrame(&frame.p, nullptr)) || FAILED(frame.p->Initialize(nullptr))
        || FAILED(frame.p->SetSize(UINT(width), UINT(height))))
        return {};
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The encoder replaces the format with the nearest one it supports, so the pixel layout below
    // follows its answer and not the request.
    frame.p->SetPixelFormat(&format);
    UINT bytesPerPixel = 3;
    if (IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA) || IsEqualGUID(format, GUID_WICPixelFormat32bppBGR)) {
        bytesPerPixel = 4;
    } else if (IsEqualGUID(format, GUID_WICPixelFormat8bppIndexed)) {
        // A palette format (GIF): grey levels.
        Released<IWICPalette> palette;
        if (FAILED(factory.p->CreatePalette(&palette.p))
            || FAILED(palette.p->InitializePredefined(WICBitmapPaletteTypeFixedGray256, FALSE))
            || FAILED(frame.p->SetPalette(palette.p)))
            return {};
        bytesPerPixel = 1;
    } else if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) {
        return {};
    }
    // Rows are rounded up to four bytes: 5 pixels of 3 bytes take 15, stored as 16.
    const UINT stride = (UINT(width) * bytesPerPixel + 3) & ~3u;
    std::vector<BYTE> pixels(std::size_t(stride) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BYTE* p = pixels.data() + std::size_t(y) * stride + std::size_t(x) * bytesPerPixel;
            // Blue, or the grey index in a palette picture, runs from 0 to 255 across the row: a
            // width of 5 gives 0, 63, 127, 191, 255. The max keeps a width of 1 from dividing by
            // zero.
            p[0] = BYTE(x * 255 / std::max(1, width - 1));
            if (bytesPerPixel >= 3) {
                p[1] = BYTE(y * 255 / std::max(1, height - 1));
                p[2] = 128;
            }
            if (bytesPerPixel == 4)
                p[3] = 255;
        }
    }
    // The frame is committed before the encoder; only after both is the file in the stream
    // complete.
    if (FAILED(frame.p->WritePixels(UINT(height), stride, UINT(pixels.size()), pixels.data()))
        || FAILED(frame.p->Commit()) || FAILED(encoder.p->Commit()))
        return {};
    HGLOBAL memory = nullptr;
    GetHGlobalFromStream(stream.p, &memory);
    STATSTG stat{};
    // The length comes from the stream because the memory block can be larger than what was
    // written.
    stream.p->Stat(&stat, STATFLAG_NONAME);
    const void* data = GlobalLock(memory);
    std::string bytes(static_cast<const char*>(data), std::size_t(stat.cbSize.QuadPart));
    GlobalUnlock(memory);
    return bytes;
}

std::string IcoPicture(int width, int height)
{
    std::string image;
    Put32(image, 40);
    Put32(image, std::uint32_t(width));
    // An icon's bitmap header counts the colour rows and the mask rows together, hence twice the
    // height.
    Put32(image, std::uint32_t(height * 2));
    Put16(image, 1);
    Put16(image, 32);
    for (int i = 0; i < 6; ++i)
        Put32(image, 0);
    // Opaque pixels, stored as the bytes 80 40 20 FF (blue, green, red, alpha).
    for (int i = 0; i < width * height; ++i)
        Put32(image, 0xFF204080u);
    // The mask has one bit per pixel in rows of whole 32-bit units: 33 pixels need 8 bytes.
    const int maskStride = ((width + 31) / 32) * 4;
    image.append(std::size_t(maskStride) * height, '\0');
    std::string file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, 1);
    // A size has one byte, in which 0 stands for 256.
    file += char(width % 256);
    file += char(height % 256);
    file += '\0';
    file += '\0';
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, std::uint32_t(image.size()));
    // The image starts after the 6-byte header and one 16-byte directory entry.
    Put32(file, 22);
    return file + image;
}

std::string PngHeaderOnly(int width, int height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header = "IHDR";
    PutBig32(header, std::uint32_t(width));
    PutBig32(header, std::uint32_t(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    // The length counts 4 + 4 + 5 bytes of data without the chunk's name, while the checksum
    // covers both.
    PutBig32(png, 13);
    png += header;
    PutBig32(png, Crc32(header));
    std::string data = "IDAT";
    // Not a zlib stream, yet its checksum is right, so a reader fails on the content and not on a
    // damaged chunk.
    data += std::string(16, '\x55');
    PutBig32(png, 16);
    png += data;
    PutBig32(png, Crc32(data));
    return png;
}

std::string SilentWav(int milliseconds)
{
    // Eight one-byte samples per millisecond: 500 ms give 4000 bytes.
    const std::uint32_t samples = std::uint32_t(8 * milliseconds);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's head, then the samples.
    Put32(wav, 36 + samples);
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1); // PCM
    Put16(wav, 1); // mono
    Put32(wav, 8000);
    Put32(wav, 8000);
    Put16(wav, 1);
    Put16(wav, 8);
    wav += "data";
    Put32(wav, samples);
    // 8-bit PCM is unsigned, so silence is the middle value and not zero.
    wav.append(samples, char(0x80));
    return wav;
}

} // namespace win32_test
