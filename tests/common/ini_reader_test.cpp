/*
 * Checks the ini reader from raw text to saved file: how lines split into sections, keys and
 * values, how lookups and failures report, and which form of text was recognised. Most
 * expectations compare a Dump, the reader's whole content as ordered nested vectors, so a wrong
 * order fails as much as a wrong value. Parse gives the result of reading from memory and serves
 * as the reference for reading from disk in pieces. Tests that touch files share a fixture with a
 * folder of its own, and some take rights away there, which has to be undone before the folder can
 * be removed.
 */
#include "common/core/ini_lines.h"
#include "common/core/ini_reader.h"
#include "common/core/line_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

// Everything the reader holds, in its order.
Entries Dump(const IniReader& reader)
{
    Entries entries;
    for (int s = 0; s < reader.SectionCount(); ++s) {
        entries.push_back({reader.SectionName(s), {}});
        for (int k = 0; k < reader.KeyCount(s); ++k)
            entries.back().second.emplace_back(reader.KeyName(s, k), reader.Value(s, k));
    }
    return entries;
}

Entries Parse(std::string_view text)
{
    IniReader reader;
    reader.LoadFromText(text);
    return Dump(reader);
}

// The folder's name is made of the random seed and the test's name, so tests do not meet in one
// folder, but a later run may get the same name again; SetUp therefore deletes what is there
// before creating it.
class IniReaderFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("ini_reader_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // A test may have ended with the folder read-only, and its entries could not be deleted
        // then. The error code overloads keep a failed clean-up from throwing out of TearDown.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = m_dir / name;
        // Binary mode keeps CR and LF as given on every platform. The unnamed stream is destroyed
        // at the end of the statement, so the bytes are in the file before the path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path m_dir;
};

} // namespace

TEST(IniReaderParse, LineRules)
{
    struct Case
    {
        const char* name;
        // A std::string rather than a char pointer, because a row may hold NUL bytes: its length
        // is then passed by hand, 10 for "[S]", LF, "a=x", NUL, "y", LF.
        std::string text;
        Entries expected;
    };
    // Several rows rest on one rule: a line without "=" goes under the empty key and loses its
    // first character. So ";note" gives "note", three blanks give two, and a lone "[" gives an
    // empty value.
    const std::vector<Case> cases = {
        {"blanks around = belong to key and value", "[S]\nName = Disk\n", {{"S", {{"Name ", " Disk"}}}}},
        {"first = splits", "[S]\nA=B=C\n=X\n", {{"S", {{"A", "B=C"}, {"", "X"}}}}},
        {"repeated key keeps first position", "[S]\nKey=1\nOther=o\nKey=2\n", {{"S", {{"Key", "2"}, {"Other", "o"}}}}},
        {"repeated section merges", "[A]\na=1\n[B]\nb=2\n[A]\nc=3\n", {{"A", {{"a", "1"}, {"c", "3"}}}, {"B", {{"b", "2"}}}}},
        {"keys before a header go to the empty section", "k=v\n[S]\nx=y\n", {{"", {{"k", "v"}}}, {"S", {{"x", "y"}}}}},
        {"brackets stripped, blanks kept", "[[Music]]\nm=1\n[ Blank ]\nb=2\n", {{"Music", {{"m", "1"}}}, {" Blank ", {{"b", "2"}}}}},
        {"[] is the empty section", "[]\ne=1\n", {{"", {{"e", "1"}}}}},
        {"header after a blank is a key line", " [Music]\n", {{"", {{"", "[Music]"}}}}},
        {"no comments: ;note is a key line", "[S]\n;note\n", {{"S", {{"", "note"}}}}},
        {"section without keys is not stored", "[Empty]\n[S]\na=1\n", {{"S", {{"a", "1"}}}}},
        {"CR LF and LF read the same", "[S]\r\na=1\r\nb=2\n", {{"S", {{"a", "1"}, {"b", "2"}}}}},
        {"lone CR is data", "[S]\na=1\rb\n", {{"S", {{"a", "1\rb"}}}}},
        {"last line without line feed", "[S]\na=1", {{"S", {{"a", "1"}}}}},
        {"line of blanks is a key line", "[S]\n   \n", {{"S", {{"", "  "}}}}},
        {"a lone [ is a key line", "[\n", {{"", {{"", ""}}}}},
        {"NUL bytes stay data", std::string("[S]\na=x\0y\n", 10), {{"S", {{"a", std::string("x\0y", 3)}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parse(c.text), c.expected);
    }
}

TEST(IniReaderParse, LongLinesAreCutAt2047Characters)
{
    // 2048 characters without "=": two key lines of the empty key, the second ("x") leaving the value "".
    EXPECT_EQ(Parse("[S]\n" + std::string(2048, 'x') + "\n"), (Entries{{"S", {{"", ""}}}}));
    // Exactly 2047 characters still make one line; the value has 2046 because a line without "="
    // drops its first character.
    EXPECT_EQ(Parse("[S]\n" + std::string(2047, 'x') + "\n"), (Entries{{"S", {{"", std::string(2046, 'x')}}}}));

    // A header is only a header when it fits on one line.
    const std::string longHeader = "[" + std::string(2045, 's') + "]";
    // 2045 letters and two brackets make 2047 characters, the longest header that is still
    // recognised.
    EXPECT_EQ(Parse(longHeader + "\nk=v\n").front().first, std::string(2045, 's'));
    // Here the line has 2049 characters. Its first piece has no closing bracket and its second,
    // "s]", no opening one, so both are key lines, and k=v lands in the empty section with them.
    const Entries cut = Parse("[" + std::string(2047, 's') + "]\nk=v\n");
    // Stops the test on a wrong count, since front() of an empty vector is undefined.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut.front().first, "");

    // The CR of CR LF is dropped before counting.
    const std::string exact = "k=" + std::string(2045, 'v');
    // With the CR counted the line would have 2048 characters and be cut, leaving a second key
    // line.
    EXPECT_EQ(Parse(exact + "\r\n"), (Entries{{"", {{"k", std::string(2045, 'v')}}}}));
}

TEST(IniReaderParse, LastPieceOfCutLineIsItsOwnKeyLine)
{
    // "a=" and 2045 letters fill the 2047 characters, so the cut falls right before "b=tail". That
    // rest has its own "=" and becomes a key b instead of going under the empty key.
    const std::string line = "a=" + std::string(2045, 'v') + "b=tail";
    EXPECT_EQ(Parse(line + "\n"), (Entries{{"", {{"a", std::string(2045, 'v')}, {"b", "tail"}}}}));
}

TEST(IniReaderLookup, ValuesAndLastError)
{
    IniReader reader;
    reader.LoadFromText("[Colors]\nNameText=000,128,255\n");
    EXPECT_EQ(reader.LastError(), "");

    // Names are compared with case. A missing section and an empty value both come back as "", and
    // only the last error tells why.
    EXPECT_EQ(reader.GetValue("colors", "NameText"), "");
    EXPECT_EQ(reader.LastError(), IniReader::kErrorNoSection);
    EXPECT_EQ(reader.GetValue("Colors", "nametext"), "");
    EXPECT_EQ(reader.LastError(), IniReader::kErrorNoKey);

    // A success leaves the last error as it was.
    EXPECT_EQ(reader.GetValue("Colors", "NameText"), "000,128,255");
    // The error is still the one of the failed lookup before, so a caller cannot take it as the
    // outcome of the latest call.
    EXPECT_EQ(reader.LastError(), IniReader::kErrorNoKey);

    EXPECT_EQ(reader.FindSection("Colors"), 0);
    EXPECT_EQ(reader.FindSection("Fonts"), -1);
    EXPECT_EQ(reader.FindName(0, "NameText"), 0);
    // An index outside the sections gives -1 as well, so the -1 of a failed FindSection can be
    // passed straight on.
    EXPECT_EQ(reader.FindName(-1, "NameText"), -1);
    EXPECT_EQ(reader.FindName(7, "NameText"), -1);
}

TEST(IniReaderLookup, SetValueWithAndWithoutCreate)
{
    IniReader reader;
    // With create off, neither a missing section nor, further down, a missing key is added; only a
    // value already there is replaced. Left out, the argument means create.
    EXPECT_FALSE(reader.SetValue("S", "k", "v", false));
    EXPECT_EQ(reader.SectionCount(), 0);
    EXPECT_TRUE(reader.SetValue("S", "k", "v"));
    EXPECT_FALSE(reader.SetValue("S", "other", "v", false));
    EXPECT_EQ(reader.KeyCount(0), 1);
    EXPECT_TRUE(reader.SetValue("S", "k", "w", false));
    EXPECT_EQ(reader.GetValue("S", "k"), "w");
    EXPECT_TRUE(reader.SetValue("", "", "empty names"));
    EXPECT_EQ(reader.GetValue("", ""), "empty names");

    reader.SetPath("some.ini");
    reader.Clear();
    EXPECT_EQ(reader.SectionCount(), 0);
    // Clear must also forget the names' old positions: a stale one would point at a section that
    // is gone. Numbering then starts at 0 again, while the path stays.
    EXPECT_EQ(reader.FindSection("S"), -1);
    EXPECT_EQ(reader.Path(), "some.ini");
    EXPECT_TRUE(reader.SetValue("S", "k", "again"));
    EXPECT_EQ(reader.FindName(0, "k"), 0);
}

TEST_F(IniReaderFiles, LoadMergesAndReportsFailures)
{
    IniReader reader;
    reader.SetPath((m_dir / "missing.ini").string());
    EXPECT_FALSE(reader.Load());
    // A missing file fails without an error text, unlike one that exists but cannot be opened, so
    // callers can tell the two apart. Nor does loading create the file.
    EXPECT_EQ(reader.LastError(), "");
    EXPECT_FALSE(fs::exists(m_dir / "missing.ini"));

    reader.SetPath(m_dir.string()); // a folder exists but cannot be read as a file
    EXPECT_FALSE(reader.Load());
    EXPECT_EQ(reader.LastError(), IniReader::kErrorOpen);

    reader.SetPath(Write("empty.ini", ""));
    EXPECT_TRUE(reader.Load());
    EXPECT_EQ(reader.SectionCount(), 0);

    const std::string path = Write("a.ini", "[S]\r\na=1\r\nb=2\r\n");
    reader.SetPath(path);
    ASSERT_TRUE(reader.Load());
    // Loading the same file twice must change nothing: values are replaced in place, not added a
    // second time.
    const Entries once = Dump(reader);
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(Dump(reader), once);

    // Merge: a second file adds to what is held.
    reader.SetPath(Write("b.ini", "[S]\nc=3\na=9\n"));
    ASSERT_TRUE(reader.Load());
    // The key a takes the new value but keeps its first place; c, new in the second file, goes to
    // the end.
    EXPECT_EQ(Dump(reader), (Entries{{"S", {{"a", "9"}, {"b", "2"}, {"c", "3"}}}}));
}

// Load reads the file in pieces: a line split between two of them reads as it does from memory. Blank lines in
// front place the seam at the given offset of the text.
TEST_F(IniReaderFiles, LinesAcrossPieceSeamsReadAsInMemory)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::size_t seam; // offset in text of the first byte of the second piece
    };
    // Longer than a line may be: "c=" and 3000 letters are cut after 2047 characters, and the seam
    // at 1000 falls inside the first of these pieces.
    const std::string longValue(3000, 'v');
    const std::vector<Case> cases = {
        {"seam inside a key", "[S]\r\nName_12=Program\r\n", 7},
        {"seam between CR and LF", "[S]\r\na=1\r\nb=2\r\n", 9},
        {"LF first in the second piece", "[S]\na=1\nb=2\n", 7},
        {"seam inside a header", "[Section_1]\nk=v\n[Section_2]\nk=w\n", 20},
        {"over-long line across the seam", "[S]\nc=" + longValue + "\r\nd=e\r\n", 1000},
        {"2047 characters and CR LF across the seam", "k=" + std::string(2045, 'x') + "\r\nz=1\n", 2047},
        {"last line without LF ends in CR", "[S]\na=1\r\nb=2\r", 12},
        {"last line without LF starts the second piece", "[S]\na=1\nb=2", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.seam, c.text.size());
        // The line feeds and the first seam bytes of the text together fill one chunk exactly.
        // With seam 7 in the first row the second chunk starts inside the key, after "Na". The
        // blank lines store nothing, so the result can be compared with the bare text. The seam
        // must not exceed the chunk size, or the unsigned subtraction wraps.
        const std::string path = Write("seam.ini", std::string(IniReader::kReadChunkSize - c.seam, '\n') + c.text);
        IniReader reader;
        reader.SetPath(path);
        ASSERT_TRUE(reader.Load());
        EXPECT_EQ(Dump(reader), Parse(c.text));
    }
}

TEST_F(IniReaderFiles, UnreadableFileIsReported)
{
    const std::string path = Write("locked.ini", "[S]\na=1\n");
    fs::permissions(path, fs::perms::none);
    // Some accounts, such as root, read a file whatever its permissions; the failure cannot be
    // provoked there, so the test is skipped.
    if (std::ifstream(path).good())
        GTEST_SKIP() << "running with rights that read any file";
    IniReader reader;
    reader.SetPath(path);
    EXPECT_FALSE(reader.Load());
    EXPECT_EQ(reader.LastError(), IniReader::kErrorOpen);
    EXPECT_EQ(reader.SectionCount(), 0);
}

TEST_F(IniReaderFiles, SaveLayoutAndRoundTrip)
{
    IniReader reader;
    reader.SetPath((m_dir / "out.ini").string());
    reader.SetValue("Settings", "NameBig", " Disk ");
    reader.SetValue("Window", "WindowXY", "0640,0480");
    // Set after Window was begun, yet expected under Settings: a key joins its section wherever
    // that stands, and sections are written in the order they were first set.
    reader.SetValue("Settings", "AmountOfSections", "0");
    reader.FindSection("never"); // looking up creates nothing
    ASSERT_TRUE(reader.Save());
    // Lines end in CR LF, a blank line follows each section, the last one too, and the blanks
    // around Disk are kept.
    EXPECT_EQ(ReadBytes(reader.Path()),
              "[Settings]\r\nNameBig= Disk \r\nAmountOfSections=0\r\n\r\n[Window]\r\nWindowXY=0640,0480\r\n\r\n");

    IniReader back;
    back.SetPath(reader.Path());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(Dump(back), Dump(reader));
}

TEST_F(IniReaderFiles, FailedSaveKeepsTheOldFile)
{
    IniReader reader;
    reader.SetValue("S", "k", "v");
    EXPECT_FALSE(reader.Save()); // no path

    reader.SetPath(m_dir.string()); // a folder cannot be replaced
    EXPECT_FALSE(reader.Save());
    EXPECT_TRUE(fs::is_directory(m_dir));

    const std::string path = Write("keep.ini", "old content");
    reader.SetPath(path);
    // Without the write right no entry of the folder can be added or replaced, while its files can
    // still be read and listed.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = reader.Save();
    // Restored before anything is judged, so that a skip or a failure does not leave the folder
    // locked.
    fs::permissions(m_dir, fs::perms::owner_all);
    if (written)
        GTEST_SKIP() << "running with rights that write into read-only folders";
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1) << "temporary file left";
}

// What the text is as a whole: a leading UTF-8 mark is no part of the first line and is written again; UTF-16 in
// either byte order, with or without its mark, is named; UTF-8 validity is judged over the whole text.
TEST(IniReaderForm, MarkEncodingAndUtf16)
{
    struct Case
    {
        const char* name;
        std::string text;
        TextForm expected;
        Entries entries;
    };
    // Arguments come in the order mark, UTF-16 kind, valid UTF-8, ASCII only.
    const auto form = [](bool mark, TextForm::Utf16 utf16, bool utf8, bool ascii) {
        TextForm f;
        f.utf8Mark = mark;
        f.utf16 = utf16;
        f.validUtf8 = utf8;
        f.ascii = ascii;
        return f;
    };
    using U = TextForm::Utf16;
    // The length is given because these literals hold NUL bytes, at the first of which a plain
    // conversion would stop.
    const std::string utf16le("\xFF\xFE[\0S\0]\0\n\0", 10);
    const std::string utf16leBare("[\0S\0]\0\n\0", 8);
    const std::string utf16be("\xFE\xFF\0[\0S\0]\0\n", 10);
    const std::string utf16beBare("\0[\0S\0]\0\n", 8);
    // A leading mark does not count against ASCII, but the same bytes further in do. UTF-16
    // without a mark passes as valid UTF-8 and ASCII, since its bytes here are all below 0x80, so
    // the UTF-16 kind has to be looked at first. The UTF-16 rows take their entries from Parse of
    // the same text and so test only the form.
    const std::vector<Case> cases = {
        {"mark before the first header", "\xEF\xBB\xBF[Settings]\r\nA=1\r\n", form(true, U::No, true, true),
         {{"Settings", {{"A", "1"}}}}},
        {"mark alone", "\xEF\xBB\xBF", form(true, U::No, true, true), {}},
        {"mark inside the text is data", "[S]\n\xEF\xBB\xBF" "a=1\n", form(false, U::No, true, false),
         {{"S", {{"\xEF\xBB\xBF" "a", "1"}}}}},
        {"empty text", "", form(false, U::No, true, true), {}},
        {"UTF-8 throughout", "[S]\na=\xD0\x94\n", form(false, U::No, true, false), {{"S", {{"a", "\xD0\x94"}}}}},
        // "Д№ 1" in Windows-1251 happens to be valid UTF-8 on its own; another value decides for the whole file.
        {"Windows-1251 decided by another line", "[S]\na=\xC4\xB9 1\nb=\xC4\xE0\n", form(false, U::No, false, false),
         {{"S", {{"a", "\xC4\xB9 1"}, {"b", "\xC4\xE0"}}}}},
        {"overlong form is no UTF-8", "[S]\na=\xC0\xAF\n", form(false, U::No, false, false), {{"S", {{"a", "\xC0\xAF"}}}}},
        {"surrogate is no UTF-8", "[S]\na=\xED\xA0\x80\n", form(false, U::No, false, false),
         {{"S", {{"a", "\xED\xA0\x80"}}}}},
        {"sequence cut at the end is no UTF-8", "[S]\na=\xD0", form(false, U::No, false, false), {{"S", {{"a", "\xD0"}}}}},
        {"UTF-16 little endian with mark", utf16le, form(false, U::LittleEndian, false, false), Parse(utf16le)},
        {"UTF-16 little endian without mark", utf16leBare, form(false, U::LittleEndian, true, true), Parse(utf16leBare)},
        {"UTF-16 big endian with mark", utf16be, form(false, U::BigEndian, false, false), Parse(utf16be)},
        {"UTF-16 big endian without mark", utf16beBare, form(false, U::BigEndian, true, true), Parse(utf16beBare)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniReader reader;
        reader.LoadFromText(c.text);
        EXPECT_EQ(reader.Form(), c.expected);
        // Values stay the bytes of the file whatever form was found; nothing is converted.
        EXPECT_EQ(Dump(reader), c.entries);
    }
}

namespace {

// Stands in for the reader behind the line splitter and keeps each call as a line of text, in
// order. Nothing is merged, so repeated keys would show. Names arrive without brackets, which are
// put back here.
struct RecordingSink
{
    void Header(std::string_view name) { lines.push_back("[" + std::string(name) + "]"); }
    void Key(std::string_view key, std::string_view value) { lines.push_back(std::string(key) + "=" + std::string(value)); }
    std::vector<std::string> lines;
};

} // namespace

TEST(IniReaderForm, MarkSplitAcrossPiecesIsStillTheMark)
{
    const std::string text = "\xEF\xBB\xBF[Settings]\r\nA=1\r\n";
    // One byte at a time spreads the mark over three calls, two bytes over two; three hold it
    // exactly, and four bring the first "[" along with it.
    for (std::size_t piece = 1; piece <= 4; ++piece) {
        SCOPED_TRACE(piece);
        RecordingSink sink;
        IniLineSplitter<RecordingSink> splitter(sink, IniReader::kMaxLineLength);
        for (std::size_t at = 0; at < text.size(); at += piece)
            splitter.Feed(std::string_view(text).substr(at, piece));
        splitter.Finish();
        EXPECT_TRUE(splitter.Form().utf8Mark);
        EXPECT_EQ(sink.lines, (std::vector<std::string>{ "[Settings]", "A=1" }));
    }
    // Shorter than a mark: the bytes are the text.
    RecordingSink sink;
    IniLineSplitter<RecordingSink> splitter(sink, IniReader::kMaxLineLength);
    splitter.Feed("\xEF");
    splitter.Feed("\xBB");
    // Two bytes could still be the start of a mark, and no line feed has come; only Finish settles
    // that they are text. The line has no "=", so its first byte is dropped and 0xBB remains.
    splitter.Finish();
    EXPECT_FALSE(splitter.Form().utf8Mark);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "=\xBB" }));
}

TEST_F(IniReaderFiles, MarkIsWrittenAgain)
{
    const std::string text = "\xEF\xBB\xBF[Settings]\r\nA=1\r\n\r\n";
    IniReader reader;
    reader.SetPath(Write("mark.ini", text));
    ASSERT_TRUE(reader.Load());
    EXPECT_TRUE(reader.Form().utf8Mark);
    EXPECT_EQ(Dump(reader), (Entries{{"Settings", {{"A", "1"}}}}));
    // Rebuilt after Clear, as the editor writes a file: the mark stays.
    reader.Clear();
    reader.SetValue("Settings", "A", "1");
    reader.SetPath((m_dir / "out.ini").string());
    ASSERT_TRUE(reader.Save());
    EXPECT_EQ(ReadBytes(reader.Path()), text);

    // A reader that never loaded a file writes no mark.
    IniReader plain;
    plain.SetValue("S", "k", "v");
    EXPECT_EQ(plain.ToText(), "[S]\r\nk=v\r\n\r\n");
}

TEST(IniReaderForm, LongLinesAreNamed)
{
    IniReader reader;
    const std::string comment(2100, 'c');
    reader.LoadFromText("[Section_1]\nName_1=ok\nComment1_1=" + comment + "\n[" + std::string(2050, 'h') +
                        "]\nk=" + std::string(2045, 'v') + "\n");
    // Each entry has the section, the key and the length of the whole line, not of the piece kept.
    // The header counts 2050 letters and two brackets. The line of k has exactly 2047 characters
    // and is not listed.
    const std::vector<IniReader::LongLine> expected = {
        {"Section_1", "Comment1_1", 11 + comment.size()},
        {"Section_1", "", 2052}, // a header cut short: its first piece is a key line of the section before
    };
    EXPECT_EQ(reader.LongLines(), expected);
}

// The longest value a key may hold is the one whose line the reader reads whole; one byte more is cut.
TEST(IniReaderForm, MaxValueBytesKeepsTheLineWhole)
{
    struct Case
    {
        std::string keyName; // the key as written in the file
        std::size_t limit;
    };
    // The limit is 2047 less the key and its "=": 10 + 1 for Comment1_1 leaves 2036. A key of 2046
    // characters leaves nothing, and a longer one must give 0 as well instead of wrapping below
    // zero.
    const std::vector<Case> cases = {
        {"Comment1_1", 2047 - 11}, {"Comment1_100", 2047 - 13}, {"Msg0", 2047 - 5}, {"k", 2045},
        {std::string(2046, 'k'), 0}, {std::string(3000, 'k'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyName.size());
        EXPECT_EQ(MaxValueBytes(c.keyName), c.limit);
        if (c.limit == 0)
            continue;
        for (const std::size_t length : {c.limit, c.limit + 1}) {
            IniReader reader;
            reader.LoadFromText("[S]\r\n" + c.keyName + "=" + std::string(length, 'v') + "\r\n");
            // One byte over the limit, the last "v" falls into a piece of its own under the empty
            // key, so the value read is again limit letters long. Only LongLines shows that
            // something was cut.
            EXPECT_EQ(reader.GetValue("S", c.keyName), std::string(std::min(length, c.limit), 'v'));
            EXPECT_EQ(reader.LongLines().empty(), length == c.limit);
        }
    }
    // A program key holds what fits at the largest program number, wherever the program stands.
    EXPECT_EQ(MaxValueBytes(config_keys::kComment1), MaxValueBytes("Comment1_100"));
    EXPECT_EQ(MaxValueBytes(config_keys::kMsg0), MaxValueBytes("Msg0"));
}
