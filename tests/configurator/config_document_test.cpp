/*
 * Runs the document commands (open, open of the old format, save, save as) and the prompt about
 * unsaved changes on real files in a temporary folder, without a window. The commands share three
 * objects: the model with the document and its save states, the reader with the path and keys of
 * the file last read, and the list of messages for the author. What a user would answer comes from
 * callbacks, many of which count their calls, so a test can tell that a question was asked once or
 * not at all. After a command the tests compare its result, the save states and the text of the
 * file on the disc.
 */
#include "common/core/atomic_file.h"
#include "config_test_support.h"
#include "configurator/core/document_commands.h"
#include "configurator/core/project_edit.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Gives a test its own folder with a "tool" folder inside, which plays the program's folder. The
// documents lie one level above it, so a file written into the program's folder by mistake can be
// told from a wanted one.
class ConfigDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A folder name beyond ASCII: the document's paths are UTF-8 on every system.
        m_dir = fs::temp_directory_path()
            / NativePath("config_document_Документы_"
                         + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
                         + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed in the name can repeat between runs, so a folder left by a run that broke off
        // is removed first. Nothing happens when there is none.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "tool");
        model = MakeStartupModel(Folder(m_dir / "tool"));
        // Model and reader must name the same file from the start: here the unnamed.ini of the
        // program folder, which stands for a document without a name.
        reader.SetPath(model.CurrentFile);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Names are written in UTF-8 and pass through a native path, so the result has the form in
    // which the commands store and report paths. Tests can compare it directly with CurrentFile
    // and with a message's arguments.
    std::string Path(const std::string& name) const { return Utf8Path(m_dir / NativePath(name)); }
    // A folder as the model holds it: with the system's separator at the end.
    static std::string Folder(const fs::path& folder) { return Utf8Path(folder / ""); }
    // Reads the whole file as one string, line ends included, because the tests expect \r\n in
    // what is written.
    static std::string Read(const std::string& path)
    {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    }

    ProjectModel model;
    IniReader reader;
    std::vector<Message> messages;
    fs::path m_dir;
};

} // namespace

TEST_F(ConfigDocument, SaveOfANeverNamedDocumentAsksForAName)
{
    model.SaveState = DocState::NoSave;
    int asked = 0;
    SaveSteps steps;
    steps.chooseFile = [&]() -> std::optional<std::string> {
        // The first call is a cancelled file dialog, the second picks new.ini. The count also
        // shows later that a named document asks no more.
        if (++asked == 1)
            return std::nullopt;
        return Path("new.ini");
    };
    // Cancelled: nothing is written anywhere, the tool's folder least of all.
    EXPECT_EQ(SaveDocument(model, reader, steps, messages), SaveResult::Cancelled);
    EXPECT_EQ(model.SaveState, DocState::NoSave);
    EXPECT_FALSE(PathExists(model.ProgramFolder + "unnamed.ini"));

    ASSERT_EQ(SaveDocument(model, reader, steps, messages), SaveResult::Written);
    EXPECT_EQ(model.SaveState, DocState::Saved);
    EXPECT_EQ(model.CurrentFile, Path("new.ini"));
    // The reader moves to the new file together with the model; the two must not part, as later
    // saves use both.
    EXPECT_EQ(reader.Path(), Path("new.ini"));
    EXPECT_NE(Read(Path("new.ini")).find("FlatButtons=N\r\nStyle=N\r\n"), std::string::npos); // Save As order

    // Named now: Save writes there without asking again.
    model.NameBig = "Later";
    ASSERT_EQ(SaveDocument(model, reader, steps, messages), SaveResult::Written);
    // Still 2, although steps carries the chooser in this save as well: a document with a name
    // does not use it.
    EXPECT_EQ(asked, 2);
    EXPECT_NE(Read(Path("new.ini")).find("NameBig=Later"), std::string::npos);
    // The same two keys stand the other way round than after the first write. A document without a
    // name is thus written in Save As order once and in Save order from then on.
    EXPECT_NE(Read(Path("new.ini")).find("Style=N\r\nFlatButtons=N\r\n"), std::string::npos);
    EXPECT_FALSE(PathExists(model.ProgramFolder + "unnamed.ini"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConfigDocument, SaveAsMakesTheChosenFileTheDocumentsFile)
{
    const std::string opened = Path("opened.ini");
    ASSERT_TRUE(WriteFileAtomically(opened, "[Settings]\r\nNameBig=Opened\r\n"));
    ASSERT_EQ(OpenDocument(model, reader, opened, messages), OpenResult::Opened);
    // Opening takes the file's folder as the project folder, with the separator at its end.
    EXPECT_EQ(model.ProjectPath, Folder(m_dir));
    ASSERT_EQ(SaveDocumentAs(model, reader, Path("copy.ini"), messages), SaveResult::Written);
    EXPECT_EQ(model.CurrentFile, Path("copy.ini"));
    EXPECT_EQ(model.ProjectPath, Folder(m_dir));
    model.NameBig = "Changed";
    // Empty steps are enough here: the document has a name and its file was not changed by another
    // program, so there is nothing to ask.
    ASSERT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Written);
    EXPECT_NE(Read(Path("copy.ini")).find("NameBig=Changed"), std::string::npos);
    // Compared whole, so even added keys or another order in the file first opened would be
    // noticed.
    EXPECT_EQ(Read(opened), "[Settings]\r\nNameBig=Opened\r\n");
}

TEST_F(ConfigDocument, CancelledOrFailedSaveAsChangesNothing)
{
    model.SaveState = DocState::NoSave;
    EXPECT_EQ(SaveDocumentAs(model, reader, std::nullopt, messages), SaveResult::Cancelled);
    EXPECT_EQ(model.SaveState, DocState::NoSave);
    EXPECT_TRUE(messages.empty());

    // Both names are taken before the failing call, to show that they move to the new file after a
    // successful write and not before it.
    const std::string target = reader.Path();
    const std::string file = model.CurrentFile;
    // The parent folder does not exist, so the write fails on every system and for every user,
    // root included.
    const std::string bad = Path("no-such-folder/x.ini");
    EXPECT_EQ(SaveDocumentAs(model, reader, bad, messages), SaveResult::Failed);
    EXPECT_EQ(model.SaveState, DocState::NoSave);
    EXPECT_EQ(reader.Path(), target);
    EXPECT_EQ(model.CurrentFile, file);
    EXPECT_EQ(model.documentFile, DocumentFile::Unnamed);
    // The list is compared whole: the failed write gives one message with the path that was tried,
    // and the cancelled call before it gave none.
    EXPECT_EQ(messages, (std::vector<Message>{ { MessageCode::WriteFailed, { bad } } }));
}

TEST_F(ConfigDocument, FailedSaveIsReportedAndLeavesTheOldFile)
{
    const std::string file = Path("menu.ini");
    ASSERT_TRUE(WriteFileAtomically(file, "[Settings]\r\nNameBig=Old\r\n"));
    ASSERT_EQ(OpenDocument(model, reader, file, messages), OpenResult::Opened);
    model.SaveState = DocState::NoSave;
    // Without write permission on the folder no new file can be made in it, while reading menu.ini
    // still works for the check below.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Tries whether the permission has an effect for this user. If the probe is written, the
    // failure has to be brought about in another way further down.
    const bool writable = WriteFileAtomically(Path("probe"), "x"); // root may write anyway
    if (!writable) {
        EXPECT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Failed);
        EXPECT_EQ(model.SaveState, DocState::NoSave);
        EXPECT_EQ(Read(file), "[Settings]\r\nNameBig=Old\r\n");
        EXPECT_EQ(messages.back(), (Message{ MessageCode::WriteFailed, { file } }));
    }
    // Given back in both cases: the second way needs to change the folder, and TearDown() has to
    // empty it.
    fs::permissions(m_dir, fs::perms::owner_all);
    if (writable) {
        // Same failure through a target that is a folder.
        fs::remove(Path("probe"));
        fs::remove(NativePath(file));
        // A folder now stands where the file was, and a file cannot take its place, so the save
        // fails whatever the user's rights are.
        fs::create_directory(NativePath(file));
        EXPECT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Failed);
        EXPECT_EQ(model.SaveState, DocState::NoSave);
    }
}

TEST_F(ConfigDocument, ReadOnlyFileIsNotSavedOver)
{
    // Its owner made it read-only: the save is refused and reported, the file left as it was, as on Windows.
    const std::string file = Path("menu.ini");
    ASSERT_TRUE(WriteFileAtomically(file, "[Settings]\r\nNameBig=Old\r\n"));
    ASSERT_EQ(OpenDocument(model, reader, file, messages), OpenResult::Opened);
    model.NameBig = "New";
    model.SaveState = DocState::NoSave;
    // The file loses its write permission and the folder keeps its own, so a new file could still
    // be moved over this one. The save has to respect the file's permission itself.
    fs::permissions(NativePath(file), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Failed);
    EXPECT_EQ(model.SaveState, DocState::NoSave);
    EXPECT_EQ(Read(file), "[Settings]\r\nNameBig=Old\r\n");
    EXPECT_EQ(messages.back(), (Message{ MessageCode::WriteFailed, { file } }));
#ifndef _WIN32
    // The refused save must not loosen the permissions either. Left out on Windows, where a file
    // has no separate rights for owner, group and others in this form.
    EXPECT_EQ(fs::status(NativePath(file)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#endif
    // Makes the file writable again, so TearDown() can remove it also where a read-only file
    // cannot be deleted.
    fs::permissions(NativePath(file), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ConfigDocument, OpenStartsFromAnEmptyReader)
{
    const std::string first = Path("first.ini");
    const std::string second = Path("second.ini");
    // NameSmall stands in the first file alone. If the reader kept its keys from one file to the
    // next, "Only in first" would turn up in the second document.
    ASSERT_TRUE(WriteFileAtomically(first, "[Settings]\r\nNameBig=First\r\nNameSmall=Only in first\r\n"));
    ASSERT_TRUE(WriteFileAtomically(second, "[Settings]\r\nNameBig=Second\r\n"));
    ASSERT_EQ(OpenDocument(model, reader, first, messages), OpenResult::Opened);
    // Both states are set to unsaved to show that opening resets them. OpenDocument does not ask
    // about changes; that is the part of AskSaveChanges, which the caller runs beforehand.
    model.SaveState = DocState::NoSave;
    model.ProgramSaveState = DocState::NoSave;
    ASSERT_EQ(OpenDocument(model, reader, second, messages), OpenResult::Opened);
    EXPECT_EQ(model.NameBig, "Second");
    EXPECT_EQ(model.NameSmall, "");
    EXPECT_EQ(model.SaveState, DocState::Saved);
    EXPECT_EQ(model.ProgramSaveState, DocState::Saved);
    // -1 means that no section is selected: an index into the earlier document's tree must not
    // live on in the new one.
    EXPECT_EQ(model.currentSection, -1);
    EXPECT_EQ(reader.Path(), second);
}

TEST_F(ConfigDocument, CancelInTheOpenDialogEndsTheCommand)
{
    model.NameBig = "Mine";
    model.SaveState = DocState::NoSave;
    // An empty optional is a cancelled file dialog. Both ways of opening must stop before they
    // touch the model.
    EXPECT_EQ(OpenDocument(model, reader, std::nullopt, messages), OpenResult::Cancelled);
    EXPECT_EQ(OpenLegacyDocument(model, reader, std::nullopt, messages), OpenResult::Cancelled);
    EXPECT_EQ(model.NameBig, "Mine");
    EXPECT_EQ(model.SaveState, DocState::NoSave);
    EXPECT_EQ(model.CurrentFile, model.ProgramFolder + "unnamed.ini");
}

TEST_F(ConfigDocument, OpenOfAMissingFileKeepsTheModelAndRenamesTheDocument)
{
    model.tree.AddSection("Kept");
    model.SaveState = DocState::NoSave;
    // A missing file counts as opened. The document takes its name and the state Saved, but the
    // model keeps its contents, as there is nothing to read over them.
    ASSERT_EQ(OpenDocument(model, reader, Path("absent.ini"), messages), OpenResult::Opened);
    EXPECT_EQ(model.tree.SectionCount(), 1);
    EXPECT_EQ(model.CurrentFile, Path("absent.ini"));
    EXPECT_EQ(model.SaveState, DocState::Saved);
    // The first save creates the file from the model that was kept, so the section is in it.
    ASSERT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Written);
    EXPECT_NE(Read(Path("absent.ini")).find("SecName=Kept"), std::string::npos);
}

// A file that begins with a UTF-8 byte order mark opens whole, and Save with no edit writes it back as it was
// written, mark included.
TEST_F(ConfigDocument, OpenAndSaveKeepAByteOrderMark)
{
    ProjectModel written = MakeStartupModel(Folder(m_dir / "tool"));
    written.NameBig = "Disc";
    written.tree.AddSection("Tools");
    // What the editor writes of a file it read: a file that Save writes unchanged.
    ProjectModel read = MakeStartupModel(Folder(m_dir / "tool"));
    // The text is written, read and written once more, because the first writing need not be the
    // form that a read document gets. The text taken from the second writing can be compared byte
    // for byte after Save.
    config_test::ReadText(read, ConfigFileText(written, WriteOrder::Save));
    const std::string text = std::string(kUtf8Mark) + ConfigFileText(read, WriteOrder::Save);
    const std::string path = Path("marked.ini");
    ASSERT_TRUE(WriteFileAtomically(path, text));
    ASSERT_EQ(OpenDocument(model, reader, path, messages), OpenResult::Opened);
    EXPECT_EQ(model.NameBig, "Disc");
    ASSERT_EQ(model.tree.SectionCount(), 1);
    EXPECT_EQ(model.tree.SectionName(0), "Tools");
    ASSERT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Written);
    // Compares the mark and the whole text, so a lost mark, a doubled one or a changed key would
    // be seen.
    EXPECT_EQ(Read(path), text);
    EXPECT_TRUE(messages.empty());

    // The next file opened is written as it is, without the mark of the one before, also when it does not exist.
    const std::string plain = Path("plain.ini");
    ASSERT_TRUE(WriteFileAtomically(plain, text.substr(kUtf8Mark.size())));
    ASSERT_EQ(OpenDocument(model, reader, plain, messages), OpenResult::Opened);
    ASSERT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Written);
    EXPECT_EQ(Read(plain), text.substr(kUtf8Mark.size()));
    // Opens the marked file again right before the missing one. With no file to read, a mark
    // remembered from before has to be dropped explicitly, or absent.ini would begin with it.
    ASSERT_EQ(OpenDocument(model, reader, path, messages), OpenResult::Opened);
    ASSERT_EQ(OpenDocument(model, reader, Path("absent.ini"), messages), OpenResult::Opened);
    ASSERT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Written);
    EXPECT_FALSE(Read(Path("absent.ini")).starts_with(kUtf8Mark));
}

// A UTF-16 file (either byte order, with or without its mark) reads as no keys: it is not opened, the author is
// told once, and neither the document nor the file changes.
TEST_F(ConfigDocument, Utf16FileIsNotOpened)
{
    const std::string menu = "[Settings]\r\nNameBig=Disc\r\nAmountOfSections=0\r\n";
    for (const bool bigEndian : { false, true }) {
        for (const bool mark : { false, true }) {
            SCOPED_TRACE(std::to_string(bigEndian) + std::to_string(mark));
            // The mark U+FEFF is stored as FE FF in big-endian order and as FF FE in little-endian
            // order.
            std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
            for (const char c : menu) {
                // The text is ASCII, so the high byte of a unit is zero. "[" becomes 5B 00 in
                // little-endian order and 00 5B in big-endian order.
                bytes += bigEndian ? '\0' : c;
                bytes += bigEndian ? c : '\0';
            }
            const std::string path = Path("unicode.ini");
            ASSERT_TRUE(WriteFileAtomically(path, bytes));
            // Set again in each pass, so a change made by one of the four forms cannot hide in the
            // next.
            model.NameBig = "Mine";
            model.SaveState = DocState::NoSave;
            messages.clear();
            EXPECT_EQ(OpenDocument(model, reader, path, messages), OpenResult::Refused);
            EXPECT_EQ(OpenLegacyDocument(model, reader, path, messages), OpenResult::Refused);
            // Two equal messages are expected because two commands ran: one message for each
            // refused open.
            EXPECT_EQ(
                messages,
                (std::vector<Message>{ { MessageCode::Utf16File, { path } }, { MessageCode::Utf16File, { path } } }));
            EXPECT_EQ(model.NameBig, "Mine");
            EXPECT_EQ(model.SaveState, DocState::NoSave);
            EXPECT_EQ(model.CurrentFile, model.ProgramFolder + "unnamed.ini");
            // The file stays in its own encoding; refusing it must not convert or empty it.
            EXPECT_EQ(Read(path), bytes);
        }
    }
}

TEST_F(ConfigDocument, AThemeFileOpensAsANewDocumentWithItsColoursAndIsNeverWritten)
{
    // A theme as the Colors dialog saves one, with a line of its own that a configuration would not keep.
    const std::string theme = "; Sunset, by the disc's author\r\n[Colors]\r\nNameText=255,128,000\r\n"
                              "WindowBkg=010,020,030\r\nButtonsText=001,002,003\r\n";
    // One row for each way a name can meet the theme rule. result selects the checks in the switch
    // below, so a new row with another result needs a branch of its own there.
    const struct
    {
        const char* name;
        std::string file;
        const char* made; // what is at file: "theme" (the theme's text), "nothing" or "folder"
        bool legacy; // through Open old config
        OpenResult result;
    } cases[] = {
        { "a .thm file", "sunset.thm", "theme", false, OpenResult::ThemeApplied },
        { "upper-case .THM", "SUNSET.THM", "theme", false, OpenResult::ThemeApplied },
        { "a .Thm through Open old config", "sunset.Thm", "theme", true, OpenResult::ThemeApplied },
        // The same text in a configuration's name is the menu being edited: the name decides, not the contents.
        { "an .ini holding only [Colors]", "sunset.ini", "theme", false, OpenResult::Opened },
        { "a missing .thm", "gone.thm", "nothing", false, OpenResult::ThemeUnreadable },
        { "a folder named .thm", "folder.thm", "folder", false, OpenResult::ThemeUnreadable },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier document with a project folder, a section, a key of its own and unsaved changes.
        const std::string earlier = Path("earlier.ini");
        ASSERT_TRUE(WriteFileAtomically(
            earlier,
            "[Settings]\r\nNameBig=Earlier\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=Office\r\n"
            "AmountOfProgs=0\r\n[Extra]\r\nMine=kept\r\n"));
        ASSERT_EQ(OpenDocument(model, reader, earlier, messages), OpenResult::Opened);
        // Set after opening, so the theme branch can show that a new document keeps the window's
        // language instead of the start-up model's.
        model.UiLanguage = InterfaceLanguage::English;
        model.SaveState = DocState::NoSave;
        // A copy for the rows in which opening fails, where the names must be the same afterwards.
        const ProjectModel before = model;
        const std::string path = Path(c.file);
        if (std::string_view(c.made) == "theme")
            ASSERT_TRUE(WriteFileAtomically(path, theme));
        else if (std::string_view(c.made) == "folder")
            fs::create_directories(NativePath(path));
        messages.clear();

        const OpenResult result = c.legacy ? OpenLegacyDocument(model, reader, path, messages)
                                           : OpenDocument(model, reader, path, messages);
        // Stops here on a wrong result, since the branches below would then compare against the
        // wrong expectations.
        ASSERT_EQ(result, c.result);
        switch (result) {
        case OpenResult::ThemeApplied: {
            // A new document, as at start-up, in the window's language, that asks to be saved.
            EXPECT_EQ(model.CurrentFile, model.ProgramFolder + "unnamed.ini");
            EXPECT_EQ(model.documentFile, DocumentFile::Unnamed);
            EXPECT_EQ(model.ProjectPath, "");
            EXPECT_EQ(model.tree.SectionCount(), 0);
            EXPECT_EQ(model.NameBig, MakeStartupModel(model.ProgramFolder).NameBig);
            EXPECT_EQ(model.UiLanguage, InterfaceLanguage::English);
            EXPECT_EQ(model.SaveState, DocState::NoSave);
            // The reader has to leave the theme's path, or a later save could be aimed at the
            // theme file.
            EXPECT_EQ(reader.Path(), model.CurrentFile);
            EXPECT_EQ(model.NameText, (config::RgbTriple{ 255, 128, 0 }));
            // Leading zeros are padding and the numbers are decimal: 010,020,030 gives 10, 20, 30.
            // Read as octal they would be 8, 16, 24.
            EXPECT_EQ(model.WindowBkg, (config::RgbTriple{ 10, 20, 30 }));
            EXPECT_EQ(model.ButtonsText, (config::RgbTriple{ 1, 2, 3 }));
            EXPECT_TRUE(messages.empty());
            // Save asks for a name; what it writes has the theme's colours and nothing of the earlier file.
            const std::string saved = Path("from-theme.ini");
            SaveSteps steps;
            steps.chooseFile = [&]() -> std::optional<std::string> { return saved; };
            ASSERT_EQ(SaveDocument(model, reader, steps, messages), SaveResult::Written);
            EXPECT_NE(Read(saved).find("NameText=255,128,000"), std::string::npos);
            // Mine=kept was a key of the earlier file that the model has no field for. Its absence
            // shows that the reader's keys were dropped along with the model's contents.
            EXPECT_EQ(Read(saved).find("Mine=kept"), std::string::npos);
            EXPECT_EQ(Read(saved).find("Office"), std::string::npos);
            EXPECT_EQ(Read(path), theme);
            // Removed so the next row that saves under this name cannot be checked against old
            // output.
            fs::remove(NativePath(saved));
            break;
        }
        case OpenResult::Opened:
            EXPECT_EQ(model.CurrentFile, path);
            EXPECT_EQ(model.NameText, (config::RgbTriple{ 255, 128, 0 }));
            EXPECT_EQ(model.SaveState, DocState::Saved);
            break;
        // Reached with ThemeUnreadable, for the missing file and for the folder, because the
        // result was compared above.
        default:
            // Nothing changed, and the author is told which file could not be read.
            EXPECT_EQ(messages, (std::vector<Message>{ { MessageCode::ThemeUnreadable, { path } } }));
            EXPECT_EQ(model.CurrentFile, before.CurrentFile);
            EXPECT_EQ(model.ProjectPath, before.ProjectPath);
            EXPECT_EQ(model.tree.SectionCount(), 1);
            EXPECT_EQ(model.SaveState, DocState::NoSave);
            EXPECT_EQ(reader.Path(), earlier);
            // The earlier document stays fully usable: the reader still has its path and the key
            // it carries through a save.
            EXPECT_EQ(reader.GetValue("Extra", "Mine"), "kept");
            // A failed open must not leave a file at the missing path, nor turn the folder into
            // one.
            EXPECT_EQ(fs::is_regular_file(NativePath(path)), false);
            break;
        }
        // Copes with a file, a folder or nothing at the path. Where the file system ignores case,
        // sunset.thm and SUNSET.THM are one file, so a leftover would reach the next row.
        fs::remove_all(NativePath(path));
    }
}

TEST_F(ConfigDocument, OpenLegacyKeepsTheProjectPath)
{
    const std::string old = Path("old.inf");
    ASSERT_TRUE(WriteFileAtomically(old, "[Settings]\r\nDiskHeader=Old disc\r\n"));
    // Set before opening and expected to stay: the old format's open keeps the project folder,
    // while OpenDocument replaces it with the file's own.
    model.ProjectPath = "/discs/one/";
    model.SaveState = DocState::NoSave;
    ASSERT_EQ(OpenLegacyDocument(model, reader, old, messages), OpenResult::Opened);
    EXPECT_EQ(model.WindowHeader, "Old disc");
    EXPECT_EQ(model.ProjectPath, "/discs/one/");
    EXPECT_EQ(model.SaveState, DocState::Saved);
    EXPECT_EQ(model.CurrentFile, old);
    ASSERT_EQ(SaveDocument(model, reader, {}, messages), SaveResult::Written);
    // The old key DiskHeader comes back as WindowHeader, in the same old.inf: the document keeps
    // its file and the save writes it in the present format.
    EXPECT_NE(Read(old).find("[Settings]\r\nWindowHeader=Old disc\r\n"), std::string::npos);
}

TEST_F(ConfigDocument, SaveOverAFileChangedByAnotherProgramAsksFirst)
{
    enum class Change { None, Rewritten, Created, Removed };
    // A row says whether the file exists when it is opened, what another program then does to it,
    // and what the author would answer. asks tells if the question is due; answer is without
    // effect in the rows where it is not.
    struct Case
    {
        const char* name;
        bool existsAtOpen;
        Change change;
        DiskChangeAnswer answer;
        bool asks;
        SaveResult result;
        const char* nameBigInFile; // "" when the file must not exist
    };
    const Case cases[] = {
        { "unchanged: written", true, Change::None, DiskChangeAnswer::Keep, false, SaveResult::Written, "Mine" },
        { "changed, keep: nothing written", true, Change::Rewritten, DiskChangeAnswer::Keep, true,
          SaveResult::Cancelled, "Theirs" },
        { "changed, save anyway", true, Change::Rewritten, DiskChangeAnswer::SaveAnyway, true, SaveResult::Written,
          "Mine" },
        { "changed, reload", true, Change::Rewritten, DiskChangeAnswer::Reload, true, SaveResult::Reloaded, "Theirs" },
        { "created by another program, keep", false, Change::Created, DiskChangeAnswer::Keep, true,
          SaveResult::Cancelled, "Theirs" },
        { "removed by another program: written", true, Change::Removed, DiskChangeAnswer::Keep, false,
          SaveResult::Written, "Mine" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("menu.ini");
        fs::remove(NativePath(file));
        // Starts from a fresh model in each row, as a reloaded or saved one would carry its names
        // and states into the next.
        model = MakeStartupModel(model.ProgramFolder);
        if (c.existsAtOpen) {
            ASSERT_TRUE(WriteFileAtomically(file, "[Settings]\r\nNameBig=First\r\n"));
        }
        // Also succeeds for the row whose file does not exist yet. That it was absent has to be
        // remembered, or its later creation could not be noticed.
        ASSERT_EQ(OpenDocument(model, reader, file, messages), OpenResult::Opened);
        model.ProjectPath = "/discs/mine/";
        model.NameBig = "Mine";
        model.SaveState = DocState::NoSave;
        if (c.change == Change::Rewritten || c.change == Change::Created) {
            // The new text is one byte longer than the one opened, 28 against 27, so the change
            // does not show in the time of writing alone.
            ASSERT_TRUE(WriteFileAtomically(file, "[Settings]\r\nNameBig=Theirs\r\n"));
        }
        if (c.change == Change::Removed)
            fs::remove(NativePath(file));
        int asked = 0;
        SaveSteps steps;
        // Counts the question and then returns the row's answer; the comma operator keeps both in
        // one expression.
        steps.askChangedOnDisk = [&] { return ++asked, c.answer; };
        EXPECT_EQ(SaveDocument(model, reader, steps, messages), c.result);
        EXPECT_EQ(asked, c.asks ? 1 : 0);
        EXPECT_NE(Read(file).find(std::string("NameBig=") + c.nameBigInFile), std::string::npos);
        // Keep leaves the changes unsaved, so the author can still save them elsewhere. After a
        // write or a reload, model and file agree.
        EXPECT_EQ(model.SaveState, c.result == SaveResult::Cancelled ? DocState::NoSave : DocState::Saved);
        if (c.result == SaveResult::Reloaded) {
            EXPECT_EQ(model.NameBig, "Theirs");
            EXPECT_EQ(model.ProjectPath, "/discs/mine/"); // not stored in the file: reloading keeps it
        }
        // What was written or reloaded here is known: the next Save asks nothing.
        if (c.result != SaveResult::Cancelled) {
            EXPECT_EQ(SaveDocument(model, reader, steps, messages), SaveResult::Written);
            // The count is the same as after the first save, which means that a save or a reload
            // renews what is remembered about the file.
            EXPECT_EQ(asked, c.asks ? 1 : 0);
        }
    }
}

TEST_F(ConfigDocument, ReloadOfAnOldFormatFileImportsItAgain)
{
    const std::string old = Path("old.inf");
    ASSERT_TRUE(WriteFileAtomically(old, "[Settings]\r\nDiskHeader=First\r\n"));
    ASSERT_EQ(OpenLegacyDocument(model, reader, old, messages), OpenResult::Opened);
    // Changes the file after it was opened, so the save below has a reason to ask and gets Reload
    // as its answer.
    ASSERT_TRUE(WriteFileAtomically(old, "[Settings]\r\nDiskHeader=Second\r\n"));
    SaveSteps steps;
    steps.askChangedOnDisk = [] { return DiskChangeAnswer::Reload; };
    EXPECT_EQ(SaveDocument(model, reader, steps, messages), SaveResult::Reloaded);
    // The value comes from DiskHeader, so the reload has to remember that the file was opened in
    // the old format and import it the same way.
    EXPECT_EQ(model.WindowHeader, "Second");
}

// Tests the decision alone: asking, applying and saving are replaced by functions that count their
// calls, and no file is involved. The purpose decides what a save that did not happen means: it
// stops a command that drops the document and lets one that keeps it go on.
TEST(ConfigAskSaveChanges, AnswersAndWhatTheSaveAsDid)
{
    struct Case
    {
        const char* name;
        DocState state;
        SaveAnswer answer;
        // What the replaced save returns. It has an effect in the rows answered Yes; in the others
        // saves is false and the save must not run.
        SaveResult save;
        PromptPurpose purpose;
        AfterPrompt expected;
        bool asks;
        bool saves;
        DocState stateAfter;
    };
    const auto drops = PromptPurpose::DropsDocument;
    const auto keeps = PromptPurpose::KeepsDocument;
    const Case cases[] = {
        { "saved: no prompt", DocState::Saved, SaveAnswer::Cancel, SaveResult::Written, drops, AfterPrompt::GoOn, false,
          false, DocState::Saved },
        { "yes and written", DocState::NoSave, SaveAnswer::Yes, SaveResult::Written, drops, AfterPrompt::GoOn, true,
          true, DocState::Saved },
        { "yes, save as cancelled, drop stops", DocState::NoSave, SaveAnswer::Yes, SaveResult::Cancelled, drops,
          AfterPrompt::Stop, true, true, DocState::NoSave },
        { "yes, save as failed, drop stops", DocState::NoSave, SaveAnswer::Yes, SaveResult::Failed, drops,
          AfterPrompt::Stop, true, true, DocState::NoSave },
        { "yes, save as cancelled, test run goes on", DocState::NoSave, SaveAnswer::Yes, SaveResult::Cancelled, keeps,
          AfterPrompt::GoOn, true, true, DocState::NoSave },
        { "yes and reloaded", DocState::NoSave, SaveAnswer::Yes, SaveResult::Reloaded, drops, AfterPrompt::GoOn, true,
          true, DocState::Saved },
        // No changes nothing yet: the caller drops the changes only if it really drops the document.
        { "no", DocState::NoSave, SaveAnswer::No, SaveResult::Written, drops, AfterPrompt::GoOn, true, false,
          DocState::NoSave },
        { "no before a test run", DocState::NoSave, SaveAnswer::No, SaveResult::Written, keeps, AfterPrompt::GoOn, true,
          false, DocState::NoSave },
        { "cancel", DocState::NoSave, SaveAnswer::Cancel, SaveResult::Written, keeps, AfterPrompt::Stop, true, false,
          DocState::NoSave },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModel model;
        model.SaveState = c.state;
        // Both states get the same value, because unsaved fields of the current program are a
        // reason to ask just as changes of the document are.
        model.ProgramSaveState = c.state;
        int asked = 0;
        int applied = 0;
        int saved = 0;
        // The three steps in the order of the members: ask, apply the current program's fields,
        // save.
        const SavePromptSteps steps{ [&] { return ++asked, c.answer; },
                                     [&] { ++applied, model.ProgramSaveState = DocState::Saved; },
                                     [&] {
                                         ++saved;
                                         // Acts on the model as the real save does: written or
                                         // reloaded leaves it saved, cancelled or failed leaves it
                                         // as it was. stateAfter is compared against this.
                                         if (c.save == SaveResult::Written || c.save == SaveResult::Reloaded)
                                             model.SaveState = DocState::Saved;
                                         return c.save;
                                     } };
        EXPECT_EQ(AskSaveChanges(model, c.purpose, steps), c.expected);
        EXPECT_EQ(asked, c.asks ? 1 : 0);
        EXPECT_EQ(saved, c.saves ? 1 : 0);
        EXPECT_EQ(applied, c.saves ? 1 : 0); // current-program edits are applied before Save only
        EXPECT_EQ(model.SaveState, c.stateAfter);
    }
}

// Fields typed into the current program but not applied are what the preview shows: Save writes them, and the
// prompt of Exit, New and Open asks while they are there, even after a Save of everything else.
TEST_F(ConfigDocument, UnappliedProgramFieldsAreSavedAndAskedAbout)
{
    const std::string file = Path("typed.ini");
    ASSERT_EQ(OpenDocument(model, reader, file, messages), OpenResult::Opened);
    model.tree.AddSection("S");
    // Section and program are made current because the typed fields are applied to the current
    // program.
    model.currentSection = 0;
    model.tree.AddProgram(0, "P");
    model.currentProgram = 0;
    model.SaveState = DocState::NoSave;
    model.ProgramSaveState = DocState::NoSave;
    ProgramFields typed;
    typed.dir = "soft\\";
    // "N" marks a target that is not used. The first one is then set and appears in the file as
    // Btn1_1, first target of program 1.
    typed.targets.fill("N");
    typed.targets[0] = "setup.exe";
    int applied = 0;
    // Passed to the save commands and to the prompt, so the one counter shows how often the fields
    // were applied, whichever way was taken.
    const auto apply = [&] { ++applied, ApplyProgramSettings(model, typed); };

    for (const bool saveAs : { false, true }) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        // Both states are set back for each pass, since the pass before ended with everything
        // saved and would leave nothing to apply.
        model.ProgramSaveState = DocState::NoSave;
        model.SaveState = DocState::NoSave;
        applied = 0;
        SaveSteps steps;
        steps.applyProgramSettings = apply;
        const std::string target = saveAs ? Path("typed-as.ini") : file;
        // Save As takes the function as an argument of its own, Save takes it from the steps; both
        // must call it before they write.
        const SaveResult result = saveAs ? SaveDocumentAs(model, reader, target, messages, apply)
                                         : SaveDocument(model, reader, steps, messages);
        ASSERT_EQ(result, SaveResult::Written);
        EXPECT_EQ(applied, 1);
        // Finding the typed file name in the output shows the order: applied after the writing, it
        // would be counted but missing here.
        EXPECT_NE(Read(target).find("Btn1_1=setup.exe"), std::string::npos);
        EXPECT_FALSE(HasUnsavedChanges(model));
        // Nothing left to apply: the next Save applies nothing.
        ASSERT_EQ(SaveDocument(model, reader, steps, messages), SaveResult::Written);
        // Still 1: applying sets ProgramSaveState to Saved, and a save calls the function while
        // that state is NoSave.
        EXPECT_EQ(applied, 1);
    }
    // A cancelled Save As applies nothing.
    model.ProgramSaveState = DocState::NoSave;
    applied = 0;
    // The file is chosen before the fields are applied, so a cancelled dialog leaves them as they
    // were typed.
    EXPECT_EQ(SaveDocumentAs(model, reader, std::nullopt, messages, apply), SaveResult::Cancelled);
    EXPECT_EQ(applied, 0);

    // Fields typed after the last Save: the file is written, but the fields are not in it yet.
    model.SaveState = DocState::Saved;
    // The document's own state says Saved and the program's does not. HasUnsavedChanges has to
    // look at both, or these fields would be lost without a question.
    model.ProgramSaveState = DocState::NoSave;
    EXPECT_TRUE(HasUnsavedChanges(model));
    int asked = 0;
    const SavePromptSteps prompt{ [&] { return ++asked, SaveAnswer::Cancel; }, apply,
                                  [] { return SaveResult::Written; } };
    // The prompt appears because of the program's fields alone, and Cancel stops the command that
    // would drop them.
    EXPECT_EQ(AskSaveChanges(model, PromptPurpose::DropsDocument, prompt), AfterPrompt::Stop);
    EXPECT_EQ(asked, 1);
}
