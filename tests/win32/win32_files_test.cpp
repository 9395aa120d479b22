/*
 * Checks the Win32 layer's file readers on real files and the launcher's string building on fixed
 * input. The reader test fills a temporary folder with short, long, sparse and missing targets,
 * then runs both readers through one table of expected status and bytes. The other two tests call
 * static functions of Win32SystemShell that only return strings, so no program is started. Their
 * expected strings are exact, down to doubled blanks and backslashes.
 */
#include "platform/win32/Win32SystemShell.h"
#include "platform/win32/win32_text.h"
#include "shell/core/file_guard.h"
#include "shell/win32/disc_files.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>

namespace {

using win32::FileRead;
using win32_test::TempFolder;

TEST(Win32FilesTest, OnlyRegularFilesAreReadAndTheirLengthIsCheckedFirst)
{
    const TempFolder folder;
    const std::string text = folder.Write("docs\\licence.txt", "first line\r\nsecond line");
    // A hundred bytes over the limit, so that a reader which does not cut the text returns too
    // much and fails.
    const std::string longText(shell::kWelcomeTextLimit + 100, 'w');
    const std::string longer = folder.Write("docs\\long.txt", longText);
    const std::string sparse = folder.Path("huge.jpg");
    {
        // A 4 GB file that takes no room: its length alone must refuse it as a picture.
        const HANDLE file
            = CreateFileW(win32::Widen(sparse).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end;
        // 4LL << 30 is 4294967296, or 2 to the power 32. Its low 32 bits are all zero, so code
        // that looked only at those would take the file for an empty one.
        end.QuadPart = 4LL << 30;
        SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
        SetEndOfFile(file);
        // The file was opened with no sharing, so it must be closed before the readers can open
        // it.
        CloseHandle(file);
    }
    folder.MakeFolder("pics");

    using Reader = FileRead (*)(const std::string&);
    // Both readers have the same signature, so one table can hold cases for either.
    const Reader picture = win32::ReadPictureFile;
    const Reader welcome = win32::ReadWelcomeFile;
    struct Case
    {
        const char* name;
        Reader read;
        std::string path;
        FileRead::Status status;
        std::string bytes;
    };
    // The sparse file appears twice because the rules differ: a picture over its limit is refused
    // with no bytes, while a welcome text is cut and gives its first kWelcomeTextLimit bytes, here
    // zeros. The nul names stand for the NUL device in spite of folder and extension, and must not
    // pass as files.
    const Case cases[] = {
        { "a picture is read whole", picture, text, FileRead::Status::Ok, "first line\r\nsecond line" },
        { "a welcome text is read to its limit", welcome, longer, FileRead::Status::Ok,
          longText.substr(0, shell::kWelcomeTextLimit) },
        { "a 4 GB picture is refused unread", picture, sparse, FileRead::Status::TooLarge, "" },
        { "a 4 GB welcome text gives its start", welcome, sparse, FileRead::Status::Ok,
          std::string(shell::kWelcomeTextLimit, '\0') },
        { "missing", picture, folder.Path("none.txt"), FileRead::Status::CannotOpen, "" },
        { "a folder", welcome, folder.Path("pics"), FileRead::Status::NotRegular, "" },
        { "a device under any folder", picture, folder.Path("nul.png"), FileRead::Status::NotRegular, "" },
        { "a device as welcome text", welcome, folder.Path("docs\\nul.txt"), FileRead::Status::NotRegular, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead read = c.read(c.path);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
        // These two results must also carry a reason; for TooLarge none is asked for here.
        if (c.status == FileRead::Status::CannotOpen || c.status == FileRead::Status::NotRegular) {
            EXPECT_FALSE(read.reason.empty());
        }
    }
    // A refused picture still reports its full length, which does not fit in 32 bits.
    EXPECT_EQ(win32::ReadPictureFile(sparse).size, 4ULL << 30);
}

TEST(Win32FilesTest, SystemShellQuotesOneParameterAndJoinsRelativeTargets)
{
    using Shell = win32::Win32SystemShell;
    struct QuoteCase
    {
        const wchar_t* path;
        const wchar_t* quoted;
    };
    const QuoteCase quotes[] = {
        { L"D:\\soft\\my tool\\", L"\"D:\\soft\\my tool\\\\\"" },
        { L"D:\\soft\\read me.txt", L"\"D:\\soft\\read me.txt\"" },
        { L"D:\\", L"D:\\" },
        { L"\\\\server\\share\\", L"\"\\\\server\\share\\\\\"" },
    };
    for (const QuoteCase& c : quotes)
        EXPECT_EQ(Shell::QuotedParameter(c.path), c.quoted);

    // The folder already ends in a backslash, so the relative target is simply put after it.
    // Targets that begin with a drive or with two backslashes are complete and come back
    // unchanged.
    EXPECT_EQ(Shell::TargetInFolder(L"setup.exe", L"D:\\soft\\tool\\"), L"D:\\soft\\tool\\setup.exe");
    EXPECT_EQ(Shell::TargetInFolder(L"bin\\run me.exe", L"D:\\"), L"D:\\bin\\run me.exe");
    EXPECT_EQ(Shell::TargetInFolder(L"C:\\Windows\\notepad.exe", L"D:\\"), L"C:\\Windows\\notepad.exe");
    EXPECT_EQ(Shell::TargetInFolder(L"\\\\server\\x.exe", L"D:\\"), L"\\\\server\\x.exe");
}

TEST(Win32FilesTest, BrowserFallbackCutsTheRegisteredCommandAtItsPlaceholder)
{
    using Shell = win32::Win32SystemShell;
    const std::wstring target = L"http://www.example.org";
    // The command is cut before the placeholder and its opening quote. The blank that stood there
    // stays and another is added before the address, hence two blanks in a row.
    EXPECT_EQ(Shell::BrowserCommandLine(L"\"C:\\Browser\\browser.exe\" -osint -url \"%1\"", target),
              L"\"C:\\Browser\\browser.exe\" -osint -url  http://www.example.org");
    EXPECT_EQ(Shell::BrowserCommandLine(L"C:\\Browser\\browser.exe %1", target),
              L"C:\\Browser\\browser.exe  http://www.example.org");
    // With no placeholder to cut at, the address follows the whole command after a single blank.
    EXPECT_EQ(Shell::BrowserCommandLine(L"C:\\Browser\\browser.exe", target),
              L"C:\\Browser\\browser.exe http://www.example.org");
    // Beyond 520 characters the fallback is not tried.
    EXPECT_EQ(Shell::BrowserCommandLine(L"browser.exe %1", std::wstring(520, L'x')), L"");
}

} // namespace
