/*
 * Turns UTF-8 requests to open documents, folders, text files and addresses into ShellExecuteExW
 * calls and reduces each outcome to one number in the style of the old ShellExecute, where above
 * 32 means started. The requests for documents, folders and text files just compare that number
 * with 32. The one for addresses keeps the number of its first attempt: when that failed, it looks
 * up the command registered for ".htm", starts it with CreateProcessW, and still returns the first
 * number if a step of this second path fails.
 */
#include "platform/win32/Win32SystemShell.h"

#include "platform/win32/com_thread.h"
#include "platform/win32/win32_text.h"

// windows.h before the headers that build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <vector>

namespace win32 {

namespace {

// Counted in UTF-16 units over program, options and target together; a command of exactly 520
// still passes.
constexpr std::size_t kMaxBrowserCommand = 520;

// ShellExecuteEx with the usual show command and no owner. Returns the hInstApp code (above 32 on success).
int Execute(const wchar_t* verb, const std::wstring& file, const std::wstring& parameters, const std::wstring& folder)
{
    // Handlers of some file types are COM objects.
    UseComOnThisThread();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // The start is done by the time the call returns, so nothing is lost when the caller goes away at once.
    info.fMask = SEE_MASK_NOASYNC;
    // A null verb asks for the default action of the file type, which OpenWithDefaultAction relies
    // on.
    info.lpVerb = verb;
    info.lpFile = file.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExW(&info);
    const INT_PTR code = reinterpret_cast<INT_PTR>(info.hInstApp);
    // A successful start must pass the callers' test for more than 32, so a smaller code is
    // replaced by 33.
    if (started)
        return code > 32 ? int(code) : 33;
    if (code > 0 && code <= 32)
        return int(code);
    // ShellExecuteEx reports through the last error; the old codes share their numbers with it where they exist.
    const DWORD error = GetLastError();
    // An error above 32 would read as success, so it becomes SE_ERR_NOASSOC: 2 stays 2, but 1223
    // turns into 31.
    return error > 0 && error <= 32 ? int(error) : SE_ERR_NOASSOC;
}

bool IsAbsolute(const std::wstring& path)
{
    if (path.size() >= 2 && path[1] == L':')
        return true;
    return !path.empty() && (path[0] == L'\\' || path[0] == L'/');
}

// Reads the unnamed value of a key. A missing key, a value that is not text and one that does not
// fit the buffer all give an empty string, so callers need a single test.
std::wstring RegistryDefault(HKEY root, const std::wstring& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return {};
    // The query is told of one element less than there is. The last one stays zero and ends the
    // string even when the stored value has no terminator.
    std::vector<wchar_t> value(MAX_PATH + 1, L'\0');
    DWORD bytes = DWORD((value.size() - 1) * sizeof(wchar_t));
    DWORD type = 0;
    const LONG status
        = RegQueryValueExW(handle, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes);
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return std::wstring(value.data());
}

} // namespace

std::wstring Win32SystemShell::QuotedParameter(const std::wstring& path)
{
    if (path.size() == 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/'))
        return path;
    std::size_t trailing = 0;
    while (trailing < path.size() && path[path.size() - 1 - trailing] == L'\\')
        ++trailing;
    return L"\"" + path + std::wstring(trailing, L'\\') + L"\"";
}

std::wstring Win32SystemShell::TargetInFolder(const std::wstring& target, const std::wstring& workingFolder)
{
    return IsAbsolute(target) ? target : workingFolder + target;
}

std::wstring Win32SystemShell::BrowserCommandLine(const std::wstring& registered, const std::wstring& target)
{
    std::wstring command = registered;
    std::size_t cut = command.find(L"\"%1\"");
    if (cut == std::wstring::npos)
        cut = command.find(L"%1");
    // What follows the placeholder goes too: b.exe -u "%1" -x with the target page.htm becomes
    // b.exe -u, two blanks and page.htm. A command without a placeholder is kept whole.
    if (cut != std::wstring::npos)
        command.erase(cut);
    command += L" ";
    command += target;
    if (command.size() > kMaxBrowserCommand)
        return {};
    return command;
}

bool Win32SystemShell::OpenWithDefaultAction(const std::string& path, const std::string& workingFolder)
{
    const std::wstring folder = Widen(workingFolder);
    return Execute(nullptr, TargetInFolder(Widen(path), folder), {}, folder) > 32;
}

bool Win32SystemShell::BrowseFolder(const std::string& folder)
{
    return Execute(L"open", L"explorer.exe", QuotedParameter(Widen(folder)), {}) > 32;
}

bool Win32SystemShell::EditText(const std::string& file)
{
    return Execute(L"open", L"notepad.exe", QuotedParameter(Widen(file)), {}) > 32;
}

int Win32SystemShell::OpenUrl(const std::string& target)
{
    const std::wstring wide = Widen(target);
    const int first = Execute(L"open", wide, {}, {});
    if (first > 32)
        return first;
    const std::wstring pageClass = RegistryDefault(HKEY_CLASSES_ROOT, L".htm");
    if (pageClass.empty())
        return first;
    const std::wstring registered = RegistryDefault(HKEY_CLASSES_ROOT, pageClass + L"\\shell\\open\\command");
    if (registered.empty())
        return first;
    // Not const, because CreateProcessW may write into the command line it is given.
    std::wstring command = BrowserCommandLine(registered, wide);
    if (command.empty())
        return first;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return first;
    // Closing the handles does not end the browser; it just gives up this program's hold on it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 33;
}

} // namespace win32
