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
