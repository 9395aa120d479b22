// The cores' files on the system they run on: UTF-8 paths beyond ASCII, the atomic save against other programs
// that hold the file, killed saves and symbolic links. The same cases run on Linux and, built for Windows, under
// Wine.

#include "common/core/atomic_file.h"
#include "common/core/native_file.h"
#include "common/core/ini_reader.h"
#include "common/core/profile_strings.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The cores' own profile functions, not the system's.
#undef GetPrivateProfileString
#undef WritePrivateProfileString
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Waits up to five seconds for done().
template <typename Done> bool WaitFor(Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

#ifdef _WIN32
std::wstring Wide(const std::string& utf8)
{
    return NativePath(utf8).wstring();
}

// A handle of another program reading the file, sharing it as given.
HANDLE OpenForReading(const std::string& path, DWORD share)
{
    return ::CreateFileW(Wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

bool UnderWine()
{
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Wine starts a Linux program given by its path (not its Windows path); it gives no handle to wait on, so what the
// program does is awaited by its effect.
bool RunOnLinux(const wchar_t* program, std::wstring commandLine, const std::function<bool()>& done)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        return false;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return WaitFor(done);
}

// The Linux path that Wine gives path.
std::wstring LinuxPath(const std::string& path)
{
    using UnixName = char*(__cdecl*)(const wchar_t*);
    // Through void (*)(), the one function type that any other converts to without a warning.
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(Wide(path).c_str()) : nullptr;
    if (!name)
        return {};
    const std::wstring onLinux = NativePath(name).wstring();
    ::HeapFree(::GetProcessHeap(), 0, name);
    return onLinux;
}
#endif

class AtomicFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path()
            / ("atomic_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        SetSaveInterruptForTesting({});
        RemoveSymbolicLinks();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // The UTF-8 path of relative (UTF-8, '/' between folders) inside the test's folder, in the system's form.
    std::string At(const std::string& relative) const
    {
        return Utf8Path((m_dir / NativePath(relative)).make_preferred());
    }
    static std::string Read(const std::string& path)
    {
        std::string text;
        return ReadWholeFile(path, text) ? text : "<unreadable>";
    }
    static void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories(NativePath(path).parent_path());
        ASSERT_TRUE(WriteFileAtomically(path, text)) << path;
    }
    // The names in folder as the file system lists them, sorted.
    static std::vector<std::string> Names(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(NativePath(folder)))
            names.push_back(Utf8Path(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Temporaries(const std::string& folder)
    {
        std::vector<std::string> names = Names(folder);
        std::erase_if(names, [](const std::string& name) { return !IsSaveTemporaryName(name); });
        return names;
    }

    // Makes link a symbolic link to target (relative to link's folder); false where the system makes none.
    bool MakeSymbolicLink(const std::string& target, const std::string& link)
    {
        m_links.push_back(link);
#ifdef _WIN32
        std::wstring wideTarget = Wide(target);
        std::replace(wideTarget.begin(), wideTarget.end(), L'/', L'\\');
        if (::CreateSymbolicLinkW(Wide(link).c_str(), wideTarget.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
            && PathExists(link)) {
            return true;
        }
        // Wine's CreateSymbolicLinkW reports success and makes nothing. Its file system follows Linux links, so
        // Linux's ln makes one.
        const std::wstring linuxLink = LinuxPath(link);
        return UnderWine() && !linuxLink.empty()
            && RunOnLinux(L"Z:\\bin\\ln", L"/bin/ln -s " + Wide(target) + L" " + linuxLink,
                          [&] { return PathExists(link); });
#else
        std::error_code ec;
        fs::create_symlink(target, link, ec);
        return !ec;
#endif
    }

    // The links themselves, not what they point to. (Wine removes the file a Linux link points to in its place, and
    // the runtime's remove_all never ends on such a link there.)
    void RemoveSymbolicLinks()
    {
#ifdef _WIN32
        if (m_links.empty() || !UnderWine())
            return;
        std::wstring command = L"/bin/rm -f";
        for (const std::string& link : m_links)
            command += L" " + LinuxPath(link);
        const fs::path marker = m_dir / "links-removed";
        command += L" " + LinuxPath(Utf8Path(marker));
        std::ofstream(marker).put('x');
        RunOnLinux(L"Z:\\bin\\rm", command, [&] { return !fs::exists(marker); });
#else
        for (const std::string& link : m_links)
            ::unlink(link.c_str());
#endif
        m_links.clear();
    }

    fs::path m_dir;
    std::vector<std::string> m_links;
};

} // namespace

TEST_F(AtomicFile, SavesAndLoadsUnderNamesBeyondAscii)
{
    struct Case
    {
        const char* script;
        std::string folder;
        std::string file;
    };
    const std::vector<Case> cases = {
        { "Cyrillic", "Диск с программами", "Меню.ini" },
        { "accented", "Éditions à côté", "menü déjà vu.ini" },
        { "CJK", "光盘 ディスク 디스크", "菜单.ini" },
        { "all in one path", "Диск/Édition/光盘", "ёжик é 光.thm" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string folder = At(c.folder);
        fs::create_directories(NativePath(folder));
        const std::string path = Utf8Path(NativePath(folder) / NativePath(c.file));

        ASSERT_TRUE(WriteFileAtomically(path, "[S]\r\nk=v\r\n"));
        // The name on the disk is the name given, and nothing else was left beside it.
        EXPECT_EQ(Names(folder), std::vector<std::string>{ c.file });
        EXPECT_TRUE(PathExists(path));
        EXPECT_TRUE(PathExists(folder));
        EXPECT_EQ(Read(path), "[S]\r\nk=v\r\n");

        IniReader reader;
        reader.SetPath(path);
        ASSERT_TRUE(reader.Load());
        EXPECT_EQ(reader.GetValue("S", "k"), "v");
        reader.SetValue("S", "k", "saved by the reader");
        ASSERT_TRUE(reader.Save());

        ASSERT_TRUE(profile::WritePrivateProfileString("S", "k", "w", path));
        EXPECT_EQ(profile::GetPrivateProfileString("S", "k", "missing", path), "w");
        EXPECT_EQ(Names(folder), std::vector<std::string>{ c.file });
    }
}

// Past Windows' MAX_PATH (260) every call goes through the "\\?\" form; the plain form fails there.
TEST_F(AtomicFile, SavesReadsAndReplacesPastMaxPath)
{
    std::string relative;
    for (const char* part : { "Программы и диски ", "second folder of the disc ", "third folder of the disc " })
        relative += std::string(part) + std::string(60, 'x') + "/";
    const std::string folder = At(relative);
    const std::string path = folder + std::string(40, 'f') + ".ini";
    ASSERT_GT(NativePath(path).native().size(), 300u);
    std::error_code error;
    fs::create_directories(NativePath(folder), error);
    ASSERT_FALSE(error) << error.message();

    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    EXPECT_TRUE(PathExists(path));
    EXPECT_EQ(Read(path), "first");
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(Read(path), "second");

    const std::string moved = folder + std::string(40, 'm') + ".ini";
    ASSERT_TRUE(RenameReplacing(path, moved));
    EXPECT_FALSE(PathExists(path));
    EXPECT_EQ(Read(moved), "second");
    // What the saves left beside the file, found through the same layer: nothing.
    EXPECT_TRUE(native_file::NamesStartingWith(folder, "." + std::string(40, 'f')).empty());
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(ListFolder(folder, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, std::string(40, 'm') + ".ini");
    EXPECT_EQ(entries[0].type, FolderEntry::Type::File);
    EXPECT_EQ(entries[0].size, 6u);
    EXPECT_GT(entries[0].modified, 1600000000); // after 2020
}

#ifdef _WIN32
// Wine takes long paths in their plain form too, so the round trip above passes there either way; what Windows
// needs is the form the layer hands the system.
TEST(NativeFile, LongPathsTakeThePrefixedForm)
{
    const std::string longName(250, 'x');
    struct Case
    {
        std::string path;
        std::wstring expected; // empty: as given
    };
    const std::vector<Case> cases = {
        { "C:\\short\\file.ini", {} },
        { "relative\\" + longName, {} }, // joined to a folder later, so never made whole here
        { "C:\\disc\\" + longName, L"\\\\?\\C:\\disc\\" + std::wstring(250, L'x') },
        { "C:/disc/./sub/../" + longName, L"\\\\?\\C:\\disc\\" + std::wstring(250, L'x') },
        { "\\\\server\\share\\" + longName, L"\\\\?\\UNC\\server\\share\\" + std::wstring(250, L'x') },
        { "\\\\?\\C:\\disc\\" + longName, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 24));
        bool valid = false;
        const std::wstring got = native_file::ToFileSystem(c.path, valid);
        EXPECT_TRUE(valid);
        std::wstring given;
        ASSERT_TRUE(native_file::ToWide(c.path, given));
        EXPECT_EQ(got, c.expected.empty() ? given : c.expected);
    }
    bool valid = true;
    EXPECT_TRUE(native_file::ToFileSystem("C:\\\xff" + longName, valid).empty());
    EXPECT_FALSE(valid);
}
#endif

TEST_F(AtomicFile, KilledSaveLeavesATemporaryThatTheNextSaveRemoves)
{
    const std::string path = At("menu.ini");
    Write(path, "old");
    // Look-alikes that are no temporary of a save, and temporaries of saves of other files (menu, other.ini).
    const std::vector<std::string> others
        = { ".menu.ini.saving-old", ".menu.ini.saving-Ab12Cd.bak", "menu.ini.saving-Ab12Cd", ".menu.saving-Ab12Cd",
            ".other.ini.saving-Ab12Cd" };
    for (const std::string& name : others)
        Write(At(name), "x");

    std::string killed;
    SetSaveInterruptForTesting([&killed](const std::string& temporary) {
        killed = temporary;
        return false;
    });
    EXPECT_FALSE(WriteFileAtomically(path, "half-way"));
    SetSaveInterruptForTesting({});
    EXPECT_EQ(Read(path), "old");
    const std::string killedName = killed.substr(killed.find_last_of("/\\") + 1);
    EXPECT_EQ(killedName.rfind(".menu.ini.saving-", 0), 0u) << killedName;
    EXPECT_EQ(Temporaries(Utf8Path(m_dir)),
              (std::vector<std::string>{ killedName, ".menu.saving-Ab12Cd", ".other.ini.saving-Ab12Cd" }));

    ASSERT_TRUE(WriteFileAtomically(path, "good"));
    EXPECT_EQ(Read(path), "good");
    std::vector<std::string> expected = others;
    expected.push_back("menu.ini");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Utf8Path(m_dir)), expected);
}

TEST_F(AtomicFile, TemporaryOfASaveStillUnderWayIsLeftToIt)
{
    const std::string path = At("menu.ini");
    Write(path, "old");
    std::mutex mutex;
    std::condition_variable changed;
    bool paused = false;
    bool resume = false;
    std::string pausedTemporary;
    // The first save (the thread's) stops between writing its temporary and renaming it until the second is done.
    SetSaveInterruptForTesting([&](const std::string& temporary) {
        std::unique_lock lock(mutex);
        if (paused)
            return true;
        pausedTemporary = temporary;
        paused = true;
        changed.notify_all();
        changed.wait_for(lock, 10s, [&] { return resume; });
        return true;
    });
    bool firstSaved = false;
    std::thread first([&] { firstSaved = WriteFileAtomically(path, "first"); });
    bool wasPaused = false;
    {
        std::unique_lock lock(mutex);
        wasPaused = changed.wait_for(lock, 5s, [&] { return paused; });
    }
    EXPECT_TRUE(wasPaused);
    EXPECT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(Read(path), "second");
    EXPECT_TRUE(PathExists(pausedTemporary)) << "a save under way lost its temporary";
    {
        std::unique_lock lock(mutex);
        resume = true;
        changed.notify_all();
    }
    first.join();
    EXPECT_TRUE(firstSaved);
    EXPECT_EQ(Read(path), "first");
    EXPECT_EQ(Temporaries(Utf8Path(m_dir)), std::vector<std::string>{});
}

TEST_F(AtomicFile, SaveWhileAnotherProgramReadsTheFile)
{
    const std::string path = At("menu.ini");
    Write(path, "old");
#ifdef _WIN32
    // With and without delete sharing: saved, or refused with the old file whole; never a temporary left. Which of
    // the two is not the save's to decide, so it is not asserted: Windows replaces a file that another program
    // holds open with delete sharing only where the file system renames with POSIX semantics (NTFS since Windows 10
    // 1607); Wine, and older systems, refuse to replace a file while any handle is open, and the save reports it
    // after its retries.
    for (const DWORD share :
         { DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE), DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) }) {
        SCOPED_TRACE(share & FILE_SHARE_DELETE ? "with delete sharing" : "without delete sharing");
        const HANDLE reader = OpenForReading(path, share);
        ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        const std::string before = Read(path);
        const bool saved = WriteFileAtomically(path, "new " + std::to_string(share));
        EXPECT_EQ(Read(path), saved ? "new " + std::to_string(share) : before);
        EXPECT_EQ(Temporaries(Utf8Path(m_dir)), std::vector<std::string>{});
        ::CloseHandle(reader);
    }
    ASSERT_TRUE(WriteFileAtomically(path, "after"));
    EXPECT_EQ(Read(path), "after");
#else
    const int reader = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(Read(path), "new");
    // The reader goes on with the file it opened.
    char seen[8] = {};
    EXPECT_EQ(::read(reader, seen, sizeof(seen)), 3);
    EXPECT_EQ(std::string(seen), "old");
    ::close(reader);
    EXPECT_EQ(Temporaries(Utf8Path(m_dir)), std::vector<std::string>{});
#endif
    // The cores' own reading never stands in the way of a save.
    const std::string beforeReading = Read(path);
    bool tried = false;
    bool savedWhileReading = false;
    ASSERT_TRUE(ReadFileInPieces(path, 1, [&](std::string_view) {
        if (!std::exchange(tried, true))
            savedWhileReading = WriteFileAtomically(path, "saved while read");
    }));
#ifndef _WIN32
    EXPECT_TRUE(savedWhileReading);
#else
    // The cores read with every sharing right given, so where Windows replaces an open file at all (see above) the
    // save goes through; elsewhere it is refused and the file read stays whole, as asserted below.
#endif
    EXPECT_EQ(Read(path), savedWhileReading ? "saved while read" : beforeReading);
}

TEST_F(AtomicFile, ReaderThatLetsGoDuringTheRetriesDoesNotFailTheSave)
{
    const std::string path = At("menu.ini");
    Write(path, "old");
#ifdef _WIN32
    const HANDLE reader = OpenForReading(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // Let go as soon as the save's temporary is there: its rename is then refused at least once, or waits.
    std::thread lettingGo([&] {
        WaitFor([&] { return !Temporaries(Utf8Path(m_dir)).empty(); });
        std::this_thread::sleep_for(100ms);
        ::CloseHandle(reader);
    });
    const bool saved = WriteFileAtomically(path, "new");
    lettingGo.join();
    EXPECT_TRUE(saved);
#else
    GTEST_SKIP() << "POSIX renames over a file that others hold open at once: a save has no retries to wait out "
                    "(SaveWhileAnotherProgramReadsTheFile holds a reader through a save here)";
#endif
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(Temporaries(Utf8Path(m_dir)), std::vector<std::string>{});
}

TEST_F(AtomicFile, SaveThroughASymbolicLinkWritesItsTargetAndKeepsTheLink)
{
    // ASCII names: under Wine the link is made by a Linux program, whose command line Wine may not pass beyond it.
    const std::string target = At("real/menu.ini");
    Write(target, "old");
    fs::create_directories(NativePath(At("links")));
    // A link in another folder, relative, and a link to that link.
    const std::string link = At("links/link.ini");
    const std::string chain = At("links/chain.ini");
    if (!MakeSymbolicLink("../real/menu.ini", link) || !MakeSymbolicLink("link.ini", chain))
        GTEST_SKIP() << "no symbolic links here";

    ASSERT_TRUE(WriteFileAtomically(chain, "through the chain"));
    EXPECT_EQ(Read(target), "through the chain");
    EXPECT_EQ(Read(link), "through the chain");
    ASSERT_TRUE(WriteFileAtomically(link, "through the link"));
    // Had a link been replaced by a plain file, the target would have kept its old bytes.
    EXPECT_EQ(Read(target), "through the link");
    EXPECT_EQ(Read(chain), "through the link");
    EXPECT_EQ(Names(At("real")), std::vector<std::string>{ "menu.ini" });
    EXPECT_EQ(Names(At("links")), (std::vector<std::string>{ "chain.ini", "link.ini" }));
    // That both are still links shows above on every system: a link made a plain file would have kept the target
    // from changing. Asked directly, only POSIX can tell: Wine shows a Linux link as the file it points to (no
    // reparse point), and a Windows test run may not make links of its own (that takes a privilege or Developer
    // Mode). A dangling link needs the same, and Wine can only tell that a link was made by what it points to.
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chain));
    // A link to a file not there yet makes the file and stays a link.
    const std::string dangling = At("links/new.ini");
    ASSERT_TRUE(MakeSymbolicLink("../real/new.ini", dangling));
    ASSERT_TRUE(WriteFileAtomically(dangling, "made"));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(Read(At("real/new.ini")), "made");
#endif
}

TEST_F(AtomicFile, RefusedSaveKeepsTheOldFileAndLeavesNothing)
{
    const std::string kept = At("kept.ini");
    Write(kept, "old content");
    fs::create_directories(NativePath(At("folder")));
    struct Case
    {
        const char* name;
        std::string path;
    };
    std::vector<Case> cases = {
        { "no path", "" },
        { "a folder at the path", At("folder") },
        { "a missing folder", At("no such folder/x.ini") },
        { "a NUL inside the name", kept + std::string(1, '\0') + "x" },
    };
#ifdef _WIN32
    cases.push_back({ "text that is no UTF-8", At("kept") + "\xC0\xAF.ini" });
    // Windows replaces no read-only file.
    const std::string readOnly = At("read-only.ini");
    Write(readOnly, "old content");
    ASSERT_TRUE(::SetFileAttributesW(Wide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    cases.push_back({ "a read-only file", readOnly });
#else
    // A file its owner made read-only is refused as Windows refuses it, though a rename would go around its mode
    // (and the superuser could write it): directly, and at the end of a link.
    const std::string readOnly = At("read-only.ini");
    Write(readOnly, "old content");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string program = At("read-only.sh");
    Write(program, "old content");
    ASSERT_EQ(::chmod(program.c_str(), 0555), 0);
    fs::create_symlink(NativePath(readOnly), NativePath(At("link.ini")));
    cases.push_back({ "a file of mode 444", readOnly });
    cases.push_back({ "a file of mode 555", program });
    cases.push_back({ "a link to a file of mode 444", At("link.ini") });
#endif
    const std::vector<std::string> before = Names(Utf8Path(m_dir));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WriteFileAtomically(c.path, "new"));
        EXPECT_EQ(Names(Utf8Path(m_dir)), before);
        EXPECT_EQ(Read(kept), "old content");
    }
    EXPECT_TRUE(IsReadOnlyFile(readOnly));
    EXPECT_EQ(Read(readOnly), "old content");
    EXPECT_FALSE(IsReadOnlyFile(kept));
    EXPECT_FALSE(IsReadOnlyFile(At("folder")));
    EXPECT_FALSE(IsReadOnlyFile(At("missing.ini")));
#ifdef _WIN32
    ::SetFileAttributesW(Wide(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    EXPECT_TRUE(IsReadOnlyFile(At("link.ini")));
    EXPECT_EQ(Read(program), "old content");
    struct stat st
    {
    };
    ASSERT_EQ(::stat(readOnly.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
#endif
}

TEST_F(AtomicFile, ReplacedFileKeepsItsPermissions)
{
    const std::string path = At("menu.ini");
    Write(path, "old");
#ifdef _WIN32
    ASSERT_TRUE(::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_TRUE(::GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(Read(path), "new");
#else
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Writable by its owner alone, and by nobody else: written, and the mode stays.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "newer"));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Read(path), "newer");
#endif
}

TEST_F(AtomicFile, RenameReplacingPutsFilesAndFoldersInPlace)
{
    Write(At("new.bin"), "new");
    Write(At("old.bin"), "old");
    ASSERT_TRUE(RenameReplacing(At("new.bin"), At("old.bin")));
    EXPECT_EQ(Read(At("old.bin")), "new");
    EXPECT_FALSE(PathExists(At("new.bin")));

    Write(At("staged/lib.so"), "staged");
    Write(At("library/lib.so"), "in use");
    // A folder moves to a free name only; one with content in the way stays, and so does the folder to move.
    EXPECT_FALSE(RenameReplacing(At("staged"), At("library")));
    EXPECT_EQ(Read(At("library/lib.so")), "in use");
    EXPECT_EQ(Read(At("staged/lib.so")), "staged");
    ASSERT_TRUE(RenameReplacing(At("staged"), At("Библиотека")));
    EXPECT_EQ(Read(At("Библиотека/lib.so")), "staged");
    EXPECT_FALSE(RenameReplacing(At("missing"), At("elsewhere")));
}

TEST(SaveTemporaryName, HasOneShape)
{
    struct Case
    {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        { ".lumirra.ini.saving-Ab12Cd", true },      { ".x.saving-000000", true },
        { ".ёжик.thm.saving-zzzzzz", true },         { "lumirra.ini.saving-Ab12Cd", false },
        { ".lumirra.ini.saving-Ab12C", false },      { ".lumirra.ini.saving-Ab12Cd1", false },
        { ".lumirra.ini.saving-Ab_2Cd", false },     { "..saving-Ab12Cd", false },
        { ".lumirra.ini.publishing-Ab12Cd", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSaveTemporaryName(c.name), c.temporary) << c.name;
}
