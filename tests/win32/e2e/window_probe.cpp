// Tells the end-to-end test where things are on the screen, as Windows programs see them.
//
//   window_probe rect TITLE ID    the screen rectangle "left top right bottom" of control ID of the top-level
//                                 window whose title is TITLE; exit 1 when there is none
//
// Wine's screen coordinates are the X server's, so the test can click there with xdotool.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc == 4 && std::wstring(argv[1]) == L"rect") {
        const HWND window = FindWindowW(nullptr, argv[2]);
        const HWND control = window ? GetDlgItem(window, int(std::wcstol(argv[3], nullptr, 10))) : nullptr;
        RECT r{};
        if (control == nullptr || !GetWindowRect(control, &r))
            return 1;
        std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        return 0;
    }
    std::fprintf(stderr, "usage: window_probe rect TITLE ID\n");
    return 2;
}
