#include "common/core/atomic_file.h"
#include "common/core/ini_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

// Paths that exist but are no regular file: a FIFO would block the read until a writer comes and a device
// such as /dev/zero never ends, so both must be refused like a folder, before anything is read.
TEST(ReadWholeFile, RefusesWhatIsNoRegularFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "no FIFOs or /dev/zero here";
#else
    const fs::path dir = fs::temp_directory_path() /
                         ("read_whole_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string fifo = (dir / "config.ini").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        if (!fs::exists(path))
            continue;
        std::string text = "old";
        EXPECT_FALSE(ReadWholeFile(path, text));

        IniReader reader;
        reader.SetValue("S", "k", "v");
        reader.SetPath(path);
        EXPECT_FALSE(reader.Load());
        EXPECT_EQ(reader.LastError(), IniReader::kErrorOpen);
        EXPECT_EQ(reader.GetValue("S", "k"), "v");
    }
    fs::remove_all(dir);
#endif
}

// A file whose read fails is not read, whether the error comes first or part way: the pieces consumed so far are
// not the file, and a configuration cut short must not read as whole. The process's own memory file is a
// regular file whose read at offset 0 (an address never mapped) fails with an I/O error.
TEST(ReadWholeFile, ReadErrorIsAFailure)
{
#ifndef __linux__
    GTEST_SKIP() << "no /proc/self/mem here";
#else
    const std::string path = "/proc/self/mem";
    ASSERT_TRUE(fs::is_regular_file(path));
    std::size_t consumed = 0;
    EXPECT_FALSE(ReadFileInPieces(path, 4096, [&consumed](std::string_view piece) { consumed += piece.size(); }));
    EXPECT_EQ(consumed, 0u);
    std::string text = "old";
    EXPECT_FALSE(ReadWholeFile(path, text));

    IniReader reader;
    reader.SetPath(path);
    EXPECT_FALSE(reader.Load());
    EXPECT_EQ(reader.LastError(), IniReader::kErrorOpen);
#endif
}
