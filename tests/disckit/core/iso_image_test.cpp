// The image writer: what it writes is read back with xorriso and isoinfo, the readers the published discs are
// checked with, tree by tree (Rock Ridge for Linux, Joliet for Windows).

#include "common/core/atomic_file.h"
#include "disckit/core/iso_image.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using iso_image::ImageResult;

// Lays out small disc folders, has iso_image::WriteImage turn them into an image and compares
// status, progress and errors with what each case expects. SetUp gives every test an empty folder
// of its own, Make fills it, and Request names it along with an image beside it, so the image
// never lies within what it is made of. Off Windows, Output runs the readers through a shell and
// Tree boils a listing down to a set of paths, ready to compare with expected names or with
// xorriso's own image.
class IsoImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_work = fs::temp_directory_path() / ("iso_image_test-" + std::to_string(std::random_device()()));
        fs::remove_all(m_work);
        fs::create_directories(m_work / "disc");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_work, ignored);
    }
    fs::path Make(const std::string& relative, const std::string& bytes)
    {
        const fs::path path = m_work / "disc" / NativePath(relative);
        fs::create_directories(path.parent_path());
        // Binary mode keeps "\n" one byte on Windows. The stream is a temporary, closed at the end
        // of the statement, so the bytes are in the file before an image is made of it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    iso_image::ImageRequest Request()
    {
        iso_image::ImageRequest request;
        request.folder = Utf8Path(m_work / "disc");
        request.image = Utf8Path(m_work / "disc.iso");
        request.volumeId = "TEST_DISC";
        return request;
    }
    fs::path m_work;
};

#ifndef _WIN32
// Gives what the command prints to stdout; its exit status is not looked at and stderr is dropped.
// A reader that is not installed therefore gives an empty string, which shows up only where
// something is expected in the text.
std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, got);
        ::pclose(pipe);
    }
    return text;
}

std::set<std::string> Lines(const std::string& text)
{
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.insert(line);
    return lines;
}

// The paths of one of the image's trees as xorriso reads it: Rock Ridge (what Linux reads) or Joliet (Windows).
std::set<std::string> Tree(const std::string& image, bool joliet)
{
    std::set<std::string> paths;
    // norock: xorriso takes the Rock Ridge names wherever they are, -rockridge off notwithstanding.
    const std::string trees = joliet ? " -read_fs norock -joliet on" : " -joliet off";
    // xorriso carries out its commands in order, so the choice of tree must stand before -indev,
    // which loads the image. The UTF-8 locale lets names such as /Программы come out as they are.
    for (const std::string& line : Lines(Output("LC_ALL=C.UTF-8 xorriso" + trees + " -indev " + image + " -find /"))) {
        // Paths are the lines wholly in single quotes. The root prints as '/', three characters,
        // and falls out; '/a' has four and stays, as /a.
        if (line.size() > 3 && line.front() == '\'' && line.back() == '\'')
            paths.insert(line.substr(1, line.size() - 2));
    }
    return paths;
}
#endif

TEST_F(IsoImage, EveryTreeNamesEveryFileWithItsModes)
{
    const std::string name103 = std::string(99, 'n') + ".txt";
    // 200000 bytes are 97 blocks of 2048 and 1344 bytes more, so reading the file back also shows
    // that the padding of the last block is not taken for content.
    const std::string big(200000, 'z');
    Make("lumirra.ini", "[Settings]\n");
    Make("Ünïcödé.txt", "latin\n");
    Make("Программы/Установка.txt", "cyrillic\n");
    Make("docs/" + name103, "long\n");
    Make("docs/semi;colon.txt", "semi\n");
    Make("lumirra-lib/libbig.so", big);
    Make("lumirra", big);
    Make("autorun", "#!/bin/sh\n");
    fs::create_directories(m_work / "disc" / "empty");
    // Never part of a disc, in any folder.
    Make(".lumirra-lib.publishing-Ab12Cd/x", "half");
    // A leftover's mark ends in exactly six characters: x1Y2z3 has six and is left out, while
    // "kept" below has four and stays.
    Make("docs/.notes.txt.saving-x1Y2z3", "half");
    Make("docs/.notes.txt.saving-kept", "the author's"); // a look-alike is on it
#ifndef _WIN32
    fs::permissions(m_work / "disc" / "lumirra", fs::perms::owner_all);
    fs::permissions(m_work / "disc" / "autorun", fs::perms::owner_all | fs::perms::group_exec);
#endif

    iso_image::ImageRequest request = Request();
    std::vector<int> percents;
    request.progress = [&](int percent) { percents.push_back(percent); };
    const ImageResult result = iso_image::WriteImage(request);
    ASSERT_EQ(result.status, ImageResult::Status::Built) << result.error;
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

#ifndef _WIN32
    const std::string image = Utf8Path(m_work / "disc.iso");
    EXPECT_NE(Output("isoinfo -d -i " + image).find("Volume id: TEST_DISC\n"), std::string::npos);
    const std::set<std::string> rockRidge = {
        "/autorun",
        "/docs",
        "/docs/" + name103,
        "/docs/semi;colon.txt",
        "/docs/.notes.txt.saving-kept",
        "/empty",
        "/lumirra",
        "/lumirra-lib",
        "/lumirra-lib/libbig.so",
        "/lumirra.ini",
        "/Программы",
        "/Программы/Установка.txt",
        "/Ünïcödé.txt",
    };
    EXPECT_EQ(Tree(image, false), rockRidge);
    // Joliet holds the same names whole (the Cyrillic ones too), but for the semicolon it cannot hold.
    std::set<std::string> joliet = rockRidge;
    joliet.erase("/docs/semi;colon.txt");
    joliet.insert("/docs/semi_colon.txt");
    EXPECT_EQ(Tree(image, true), joliet);

    // Modes for a disc read by everyone: the execute bit where the file had one, nothing writable, root's.
    std::map<std::string, std::string> modes;
    std::istringstream listing(Output("xorriso -indev " + image + " -find / -exec lsdl"));
    for (std::string line; std::getline(listing, line);) {
        const std::size_t quote = line.find('\'');
        // The path is between the quotes: with a line of 60 characters and the first quote at 50,
        // 60 - 50 - 2 = 8 characters are taken from 51 on, which leaves the closing quote out.
        if (quote != std::string::npos && line.size() > 10)
            modes[line.substr(quote + 1, line.size() - quote - 2)] = line.substr(0, 10);
        if (quote != std::string::npos) {
            EXPECT_NE(line.find(" 0 "), std::string::npos) << line; // owner and group 0
        }
    }
    // operator[] gives an empty string for a path that was not listed, so a missing entry fails
    // the comparison.
    EXPECT_EQ(modes["/lumirra"], "-r-xr-xr-x");
    EXPECT_EQ(modes["/autorun"], "-r-xr-xr-x");
    EXPECT_EQ(modes["/lumirra.ini"], "-r--r--r--");
    EXPECT_EQ(modes["/empty"], "dr-xr-xr-x");
    EXPECT_EQ(modes["/Программы/Установка.txt"], "-r--r--r--");

    // The same tree, names and modes as xorriso makes of the folder with publishing's options (its image on Linux).
    const std::string peer = Utf8Path(m_work / "peer.iso");
    Output("xorriso -as mkisofs -iso-level 3 -J -joliet-long -r -V TEST_DISC -m '.lumirra-lib.publishing-\?\?\?\?\?\?' "
           "-m '.?*.saving-\?\?\?\?\?\?' -o "
           + peer + " " + request.folder);
    for (const bool joliet : { false, true }) {
        EXPECT_EQ(Tree(image, joliet), Tree(peer, joliet)) << joliet;
    }
    std::istringstream peerListing(Output("xorriso -indev " + peer + " -find / -exec lsdl"));
    for (std::string line; std::getline(peerListing, line);) {
        const std::size_t quote = line.find('\'');
        if (quote != std::string::npos && line.size() > 10) {
            EXPECT_EQ(modes[line.substr(quote + 1, line.size() - quote - 2)], line.substr(0, 10)) << line;
        }
    }
    // Read back, a file is its own bytes.
    const std::string out = Utf8Path(m_work / "extracted");
    // -osirrox on is what allows xorriso to copy files out of an image to the disk.
    Output("xorriso -osirrox on -indev " + image + " -extract /lumirra-lib/libbig.so " + out);
    std::ifstream in(out, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == big);
#endif
}

// A folder past Windows' MAX_PATH is read through the same layer as every file (its "\\?\" form there).
TEST_F(IsoImage, AFolderPastMaxPathIsWritten)
{
    // Three folders of 90 letters and a slash make 273 characters, so with "disc" the path passes
    // 260 wherever the temporary folder is, while no single name is too long.
    std::string deep;
    for (int i = 0; i < 3; ++i)
        deep += std::string(90, char('a' + i)) + "/";
    Make(deep + "disc/readme.txt", "deep\n");
    iso_image::ImageRequest request = Request();
    request.folder = Utf8Path(m_work / "disc" / NativePath(deep + "disc"));
    ASSERT_GT(request.folder.size(), 260u);
    const ImageResult result = iso_image::WriteImage(request);
    ASSERT_EQ(result.status, ImageResult::Status::Built) << result.error;
#ifndef _WIN32
    EXPECT_EQ(Tree(Utf8Path(m_work / "disc.iso"), true), std::set<std::string>{ "/readme.txt" });
#endif
}

TEST_F(IsoImage, CancellingStopsTheImage)
{
    Make("a.bin", std::string(3 << 20, 'a'));
    Make("b.bin", std::string(3 << 20, 'b'));
    iso_image::ImageRequest request = Request();
    int asked = 0;
    // The first two questions get no and the third yes (3 > 2), so the writer must ask at least
    // three times over 6 MiB of files to be stopped.
    request.cancelled = [&] { return ++asked > 2; };
    EXPECT_EQ(iso_image::WriteImage(request).status, ImageResult::Status::Cancelled);
    EXPECT_GT(asked, 2);
}

TEST_F(IsoImage, AMissingFolderOrImageFolderFails)
{
    iso_image::ImageRequest request = Request();
    request.folder = Utf8Path(m_work / "missing");
    ImageResult result = iso_image::WriteImage(request);
    EXPECT_EQ(result.status, ImageResult::Status::Failed);
    EXPECT_NE(result.error.find("missing"), std::string::npos) << result.error;

    request = Request();
    request.image = Utf8Path(m_work / "no-folder" / "disc.iso");
    result = iso_image::WriteImage(request);
    EXPECT_EQ(result.status, ImageResult::Status::Failed);
}

TEST_F(IsoImage, APathTooLongForJolietFailsNamingIt)
{
    // Each name is at most 100 characters, within what Joliet holds in one, so it is the length of
    // the whole path that must be refused.
    const std::string folders = std::string(100, 'd') + "/" + std::string(100, 'e') + "/";
    Make(folders + std::string(40, 'f'), "x"); // "/" and 241 bytes
    const ImageResult result = iso_image::WriteImage(Request());
    EXPECT_EQ(result.status, ImageResult::Status::Failed);
    EXPECT_NE(result.error.find(std::string(40, 'f')), std::string::npos) << result.error;
}

} // namespace
