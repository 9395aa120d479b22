#pragma once

// What the Windows shell's tests share: a temporary folder whose name has a blank and a Cyrillic letter, access to
// windows as screen readers see them, and pictures made by the system's own encoders.

#include "tests/win32/win32_fakes.h"

#include <string>
#include <windows.h>

namespace win32_test {

// A new folder under the temporary folder, "lumirra тест N\", removed with everything in it when the object goes.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, UTF-8, ending with a backslash.
    const std::string& Path() const { return m_path; }
    std::string Path(const std::string& relative) const { return m_path + relative; }
    // Writes bytes to relative (folders made as needed); the path written.
    std::string Write(const std::string& relative, const std::string& bytes) const;
    std::string MakeFolder(const std::string& relative) const;

private:
    std::string m_path;
};

// The name, role and state screen readers get for hwnd (child 0 is the window itself, n its n-th item).
std::string AccessibleName(HWND hwnd, long child = 0);
long AccessibleRole(HWND hwnd);
long AccessibleState(HWND hwnd);

// The rectangle of a child in its parent's client coordinates; of a top-level window on the screen.
RECT PlaceOf(HWND hwnd);

// Handles the messages waiting for this thread (posted paints, tooltips), at most a few hundred.
void PumpMessages();

// A picture of width x height in the container format (GUID_ContainerFormatPng, ...) made by WIC's encoder, each
// pixel coloured by (x, y); empty when the system has no such encoder.
std::string EncodedPicture(const GUID& container, int width, int height);
// An .ico file holding one 32-bit image of width x height.
std::string IcoPicture(int width, int height);
// A PNG whose header claims width x height pixels, followed by a few bytes of data that are no picture.
std::string PngHeaderOnly(int width, int height);

// A WAV file of silence: mono, 8 bits, 8000 samples a second, milliseconds long.
std::string SilentWav(int milliseconds);

} // namespace win32_test
