// A small Windows program for the end-to-end test: started by the shell's Run button, it adds the folder it was
// started in (its working folder, UTF-8) as one line to cwd.txt beside itself, in one write, and ends. Each start
// adds its own line, so a second start shows.

#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    wchar_t folder[MAX_PATH * 4] = {};
    GetCurrentDirectoryW(DWORD(std::size(folder)), folder);
    wchar_t self[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, self, DWORD(std::size(self)));
    std::wstring record = self;
    record.resize(record.find_last_of(L'\\') + 1);
    record += L"cwd.txt";

    char utf8[MAX_PATH * 16] = {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, folder, -1, utf8, int(sizeof(utf8)), nullptr, nullptr);
    if (length <= 0)
        return 1;
    utf8[length - 1] = '\n';
    const HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, utf8, DWORD(length), &written, nullptr);
    CloseHandle(file);
    return 0;
}
