// Times a Windows program's start to its first painted frame, from outside: it starts the program, waits for the
// program's first shown top-level window and then for one pixel of that window's client area to take the colour
// the program paints there, as the screen shows it. Prints "frame <milliseconds>" and ends the program.
//
//   win32_frame_timer PROGRAM FOLDER X Y RED GREEN BLUE
//
// PROGRAM starts in FOLDER; (X, Y) is the pixel in client coordinates. Exit 1 when nothing is painted within 30 s.

#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

namespace {

struct Search
{
    DWORD process;
    HWND window;
};

BOOL CALLBACK FindShown(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && IsWindowVisible(window)) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: win32_frame_timer PROGRAM FOLDER X Y RED GREEN BLUE\n");
        return 2;
    }
    const POINT at{ std::wcstol(argv[3], nullptr, 10), std::wcstol(argv[4], nullptr, 10) };
    const COLORREF wanted
        = RGB(std::wcstol(argv[5], nullptr, 10), std::wcstol(argv[6], nullptr, 10), std::wcstol(argv[7], nullptr, 10));
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";

    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, argv[2], &startup, &process)) {
        std::fprintf(stderr, "win32_frame_timer: cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    const HDC screen = GetDC(nullptr);
    double milliseconds = -1;
    for (;;) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        const double elapsed = double(now.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
        if (elapsed > 30000 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        Search search{ process.dwProcessId, nullptr };
        EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        if (search.window != nullptr) {
            POINT point = at;
            ClientToScreen(search.window, &point);
            if (GetPixel(screen, point.x, point.y) == wanted) {
                milliseconds = elapsed;
                break;
            }
        }
        Sleep(1);
    }
    ReleaseDC(nullptr, screen);
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 5000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (milliseconds < 0) {
        std::fprintf(stderr, "win32_frame_timer: no frame within 30 s\n");
        return 1;
    }
    std::printf("frame %.2f\n", milliseconds);
    return 0;
}
