// A small Windows program for the end-to-end test: started by the shell's Run button, it writes the folder it was
// started in (its working folder, UTF-8) to cwd.txt beside itself, and ends.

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
    const HANDLE file = CreateFileW(record.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || length <= 0)
        return 1;
    DWORD written = 0;
    WriteFile(file, utf8, DWORD(length - 1), &written, nullptr);
    CloseHandle(file);
    return 0;
}
