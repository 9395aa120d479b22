// The editor window: start-up, the tree commands, the current program's fields, the selection prompt, browsing.

#include "common/core/line_limit.h"
#include "configwin_editor_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// The three tables run in parallel: index k holds the controls of target slot k + 1. The ids
// follow no regular step, so they are looked up and not computed. Slot 2 is index 1: edit 1030,
// browse button 1037, "N" button 1047. An id moved in one table alone would pair a field with
// another slot's button.
constexpr std::array<int, 8> kTargetEdits{ 1011, 1030, 1013, 1014, 1049, 1038, 1040, 1051 };
constexpr std::array<int, 8> kTargetBrowse{ 1021, 1037, 1022, 1023, 1029, 1041, 1042, 1052 };
constexpr std::array<int, 8> kTargetNone{ 1043, 1047, 1044, 1045, 1046, 1048, 1050, 1053 };

} // namespace

// Each test drives the window through control ids, as a user would, and then compares the list
// rows and field texts with the model behind the window. Two states are watched: ProgramSaveState
// for edits still in the current program's fields, SaveState for the document. Field edits reach
// the model's tree when 1019 is clicked or the selection prompt is answered with OK. Prompts are
// answered from a queue, so an answer has to be queued before the click that opens the prompt.
class EditorTest : public EditorFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row too, so
    // no row sees the model, texts or recorded prompts left by the one before.
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void startUpState();
    void separatorButtonsMakeSeparators();
    void selectingASeparatorProgramClearsItInTheModel();
    void targetRowsOfUnusedSlotsStayDisabled();
    void deleteAndMoveKeepEveryValue();
    void movesAtTheEdgeOnlyBeepButMarkModified();
    void selectionPrompt_data();
    void selectionPrompt();
    void doubleClickFetchesNames();
    void emptyNamesAndLimitsAreRefused();
    void namesTakeAtMost64Characters();
    void enterDoesNothing();
    void projectPathBrowse_data();
    void projectPathBrowse();
    void directoryAndTargetBrowse_data();
    void directoryAndTargetBrowse();
    void browseNeedsPathAndDirectoryFirst();
    void digitBreakAndNoneButtons();
    void textsLongerThanTheirLineAreRefusedAtTheField();

private:
    // Two sections: "Office" with programs A, B, C and "Games" with X, Y; each program with its own values.
    void BuildTwoSections();
    // Writes into the model's entry directly, past the window's fields: a program already on
    // screen is not redrawn by it. The name is left as it is.
    void SetProgram(int section, int program, const std::string& tag);
};

void EditorTest::SetProgram(int section, int program, const std::string& tag)
{
    // A reference into the tree, so the assignments below change the model itself. With tag "A"
    // the entry gets dir "A\", targets "A1.exe" to "A8.exe", and comments "A one" and "A two".
    ProgramEntry& entry = m_dlg->Model().tree.Program(section, program);
    entry.dir = tag + "\\";
    for (int k = 0; k < 8; ++k)
        entry.targets[k] = tag + std::to_string(k + 1) + ".exe";
    entry.comment1 = tag + " one";
    entry.comment2 = tag + " two";
}

// Leaves "Games" selected in the section list and no program row clicked. Tests that use programs
// at once, without choosing a section, rely on that.
void EditorTest::BuildTwoSections()
{
    AddSection(QStringLiteral("Office"));
    AddSection(QStringLiteral("Games"));
    // A new program goes into the selected section, so the row has to be chosen before the names
    // are added.
    ClickRow(1003, 0);
    for (const char* name : { "A", "B", "C" })
        AddProgram(QString::fromLatin1(name));
    ClickRow(1003, 1);
    for (const char* name : { "X", "Y" })
        AddProgram(QString::fromLatin1(name));
    // The values are filled in after the adding because a new program starts empty. The tag is the
    // program's own letter, 'A' + 1 = "B" for the second one, so a value that ends up in the wrong
    // program can be recognised.
    for (int p = 0; p < 3; ++p)
        SetProgram(0, p, std::string(1, char('A' + p)));
    for (int p = 0; p < 2; ++p)
        SetProgram(1, p, std::string(1, char('X' + p)));
}

void EditorTest::startUpState()
{
    const ProjectModel& model = m_dlg->Model();
    QCOMPARE(model.tree.SectionCount(), 0);
    QCOMPARE(model.SaveState, DocState::Saved);
    QCOMPARE(model.ProgramSaveState, DocState::Saved);
    QCOMPARE(model.UiLanguage, InterfaceLanguage::Russian);
    QVERIFY(model.ProjectPath.empty());
    // The expected path is built with native separators, since the model and the title hold it in
    // that form. On Windows a plain QDir path with forward slashes would not match.
    const QString unnamed = QDir::toNativeSeparators(m_folder->path()) + QDir::separator() + "unnamed.ini";
    QCOMPARE(QString::fromStdString(model.CurrentFile), unnamed);
    QCOMPARE(QString::fromStdString(m_dlg->Reader().Path()), unnamed);
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns the text with the
    // placeholder still in it, so it belongs to the expected value even while nothing is modified.
    QCOMPARE(m_dlg->windowTitle(), "Vexa Config v1.52 - " + unnamed + "[*]");

    QCOMPARE(Text(1122), QStringLiteral("Разделы"));
    QCOMPARE(Text(1065), QStringLiteral("Запустить\n\"Lumirra\""));
    QCOMPARE(Text(1007), QStringLiteral("0"));
    QCOMPARE(Text(1039), QStringLiteral("0"));
    QVERIFY(Items(1003).isEmpty());
    QVERIFY(Items(1004).isEmpty());

    // With no program selected there is nothing to edit: the directory, its browse button, both
    // comments and the save button are off, and so are all 24 controls of the target slots below.
    for (int id : { 1010, 1020, 1012, 1015, 1019 })
        QVERIFY2(!Control(id)->isEnabled(), qPrintable(QString::number(id)));
    for (int k = 0; k < 8; ++k) {
        for (int id : { kTargetEdits[k], kTargetBrowse[k], kTargetNone[k] })
            QVERIFY2(!Control(id)->isEnabled(), qPrintable(QString::number(id)));
    }
    // Digit, "<BR>" and tree buttons are ready.
    for (int id : { 1193, 1202, 1088, 1203, 1089, 1016, 1026, 1036 })
        QVERIFY(Control(id)->isEnabled());
    // Control<CIconButton> gives a null pointer if the control is of another type, hence the test
    // before HasIcon(). The "N" buttons are of the same class but show their letter instead of a
    // picture.
    auto* save = Control<CIconButton>(1019);
    QVERIFY(save && save->HasIcon());
    QVERIFY(Control<CIconButton>(1043) && !Control<CIconButton>(1043)->HasIcon());
    QCOMPARE(Text(1043), QStringLiteral("N"));
    // The template's size in pixels: 526 x 315 dialog units of 6 x 13 base units.
    QCOMPARE(m_dlg->findChild<QWidget*>(QStringLiteral("clientArea"))->size(), QSize(789, 512));
}

void EditorTest::separatorButtonsMakeSeparators()
{
    // The separator button only fills the name entry; the section comes into being with the add
    // button, 1016, which also empties the entry again.
    Click(1188);
    QCOMPARE(Text(1024), QStringLiteral("<SEP>"));
    Click(1016);
    QCOMPARE(Items(1003), QStringList{ "<SEP>" });
    QCOMPARE(m_dlg->Model().tree.SectionName(0), "<SEP>");
    QCOMPARE(Text(1024), QString());
    QCOMPARE(Text(1007), QStringLiteral("1"));
    // The program half needs a selected section to add to, so the new separator section is chosen
    // first.
    ClickRow(1003, 0);
    Click(1189);
    Click(1026);
    QCOMPARE(Items(1004), QStringList{ "<SEP>" });
    QCOMPARE(Text(1039), QStringLiteral("1"));
}

void EditorTest::selectingASeparatorProgramClearsItInTheModel()
{
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("<SEP>"));
    // The lower-case spelling has to be treated as a separator as well, so the comparison with
    // "<SEP>" must ignore case.
    AddProgram(QStringLiteral("<sep>"));
    // Both entries get old values first; without them the emptiness checked below would prove
    // nothing, as new programs are empty anyway.
    SetProgram(0, 0, "old");
    SetProgram(0, 1, "old");
    // The click alone changes the model here, with no save button and no prompt. Directory and
    // comments become empty, while the targets become "N" and not an empty text.
    for (int row : { 0, 1 }) {
        ClickRow(1004, row);
        const ProgramEntry& entry = m_dlg->Model().tree.Program(0, row);
        QCOMPARE(entry.dir, "");
        QCOMPARE(entry.comment1, "");
        QCOMPARE(entry.comment2, "");
        for (const std::string& target : entry.targets)
            QCOMPARE(target, "N");
        QCOMPARE(Text(1011), QStringLiteral("N"));
        QCOMPARE(Text(1010), QString());
    }
}

void EditorTest::targetRowsOfUnusedSlotsStayDisabled()
{
    // A caption of "N" marks button slot 5 (index 4) as unused. It is set before the program is
    // chosen, because choosing the program is what enables the rows.
    m_dlg->Model().Btn[4].caption = "N";
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    for (int k = 0; k < 8; ++k) {
        // For k = 4 the controls 1049, 1029 and 1046 must stay off; the other 21 must be on.
        // Comparing with a flag checks both directions in one loop.
        const bool expected = k != 4;
        for (int id : { kTargetEdits[k], kTargetBrowse[k], kTargetNone[k] })
            QVERIFY2(Control(id)->isEnabled() == expected, qPrintable(QString::number(id)));
    }
    for (int id : { 1010, 1020, 1012, 1015, 1019 })
        QVERIFY(Control(id)->isEnabled());
    // Choosing a section disables the program's controls again.
    ClickRow(1003, 0);
    QVERIFY(!Control(1011)->isEnabled());
    QVERIFY(!Control(1019)->isEnabled());
}

void EditorTest::deleteAndMoveKeepEveryValue()
{
    BuildTwoSections();
    AddSection(QStringLiteral("Tools"));
    // A copy, not a reference: the deletes and moves below shift entries inside the tree, and a
    // reference would show whatever lands in that place.
    const ProgramEntry games0 = m_dlg->Model().tree.Program(1, 0);

    // Delete the middle program of Office: C moves up with all its values.
    ClickRow(1003, 0);
    // Taken before the delete, while C is still at index 2. Afterwards the whole entry, not just
    // its name, must be found at index 1.
    const ProgramEntry c = m_dlg->Model().tree.Program(0, 2);
    ClickRow(1004, 1);
    Click(1027);
    QCOMPARE(Items(1004), (QStringList{ "A", "C" }));
    QCOMPARE(m_dlg->Model().tree.Program(0, 1), c);
    QCOMPARE(Text(1039), QStringLiteral("2"));
    // A program added next starts empty.
    AddProgram(QStringLiteral("D"));
    // D lands at index 2, the place C has just left. If the delete moved C up without clearing its
    // old place, C's directory, comments or targets would turn up here under the new name.
    const ProgramEntry& d = m_dlg->Model().tree.Program(0, 2);
    QCOMPARE(d.name, "D");
    QVERIFY(d.dir.empty() && d.comment1.empty() && d.comment2.empty());
    for (const std::string& target : d.targets)
        QVERIFY(target.empty());

    // Move Games (2 programs) above Office (3 programs), then add to Games: the new program is empty.
    ClickRow(1003, 1);
    // Office holds A, C and D at this point, so the two sections swap different numbers of
    // programs. The counts have to travel with the entries, or Games would show three programs
    // instead of two.
    Click(1031);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Office", "Tools" }));
    // The selection follows the moved section to row 0, which is why the next program is added to
    // Games without another click.
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 0);
    QCOMPARE(m_dlg->Model().tree.ProgramCount(0), 2);
    QCOMPARE(m_dlg->Model().tree.Program(0, 0), games0);
    AddProgram(QStringLiteral("Z"));
    const ProgramEntry& z = m_dlg->Model().tree.Program(0, 2);
    QVERIFY(z.dir.empty() && z.comment1.empty());
    for (const std::string& target : z.targets)
        QVERIFY(target.empty());

    // Delete the second of three sections: the others keep their order and programs; none is selected.
    ClickRow(1003, 1);
    Click(1017);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));
    // Games now has X, Y and Z. The counter field 1039 still reads 0 below, because it shows the
    // selected section's programs and no section is selected after a delete.
    QCOMPARE(m_dlg->Model().tree.ProgramCount(0), 3);
    QCOMPARE(m_dlg->Model().tree.ProgramCount(1), 0);
    QVERIFY(Control<QListWidget>(1003)->selectedItems().isEmpty());
    QVERIFY(Items(1004).isEmpty());
    QCOMPARE(Text(1039), QStringLiteral("0"));
    QCOMPARE(Text(1007), QStringLiteral("2"));
    AddSection(QStringLiteral("New"));
    // The new section takes index 2, which Tools held before the delete moved it up, and must
    // start without programs.
    QCOMPARE(m_dlg->Model().tree.ProgramCount(2), 0);

    // Move a program down: it stays selected at its new place.
    ClickRow(1003, 0);
    ClickRow(1004, 0);
    Click(1034);
    QCOMPARE(Items(1004), (QStringList{ "Y", "X", "Z" }));
    QCOMPARE(Control<QListWidget>(1004)->currentRow(), 1);
    // X went from index 0 to index 1 with every value, the same copy that was compared after the
    // section move.
    QCOMPARE(m_dlg->Model().tree.Program(0, 1), games0);
}

void EditorTest::movesAtTheEdgeOnlyBeepButMarkModified()
{
    BuildTwoSections();
    // Reset by hand, so that the NoSave checked below comes from the steps that follow and not
    // from building the sections.
    m_dlg->Model().SaveState = DocState::Saved;
    ClickRow(1003, 0);
    Click(1031);
    QCOMPARE(Items(1003), (QStringList{ "Office", "Games" }));
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);

    m_dlg->Model().SaveState = DocState::Saved;
    // Row 2 is C, the last program, so moving it down has nowhere to go: the order stays A, B, C,
    // yet the document counts as modified.
    ClickRow(1004, 2);
    Click(1034);
    QCOMPARE(Items(1004), (QStringList{ "A", "B", "C" }));
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
}

// The Russian rows go to another program, the English rows to another section, each with both
// answers. Language and kind of selection are therefore tied together; a new row is needed to test
// another pairing.
void EditorTest::selectionPrompt_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("changeSection");
    QTest::newRow("Russian, OK, other program") << false << true << false;
    QTest::newRow("Russian, Cancel, other program") << false << false << false;
    QTest::newRow("English, OK, other section") << true << true << true;
    QTest::newRow("English, Cancel, other section") << true << false << true;
}

void EditorTest::selectionPrompt()
{
    QFETCH(bool, english);
    QFETCH(bool, ok);
    QFETCH(bool, changeSection);
    BuildTwoSections();
    // A new window starts in Russian, so one run of the switch command gives English.
    if (english)
        m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    ClickRow(1003, 0);
    ClickRow(1004, 0);
    // Copied before typing, to serve as the reference both for the untouched model and for the
    // fields that must survive the prompt.
    const ProgramEntry before = m_dlg->Model().tree.Program(0, 0);
    Type(1038, QStringLiteral("edited.exe")); // target 6
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
    // Nothing reaches the model before the prompt.
    QCOMPARE(m_dlg->Model().tree.Program(0, 0), before);

    // The prompt opens and returns within the click below, so its answer has to be waiting
    // already.
    m_services->prompts.QueueAnswer(ok ? Answer::Ok : Answer::Cancel);
    if (changeSection)
        ClickRow(1003, 1);
    else
        ClickRow(1004, 1);

    QCOMPARE(m_services->prompts.Recorded().size(), 1);
    const FakePrompts::Prompt& prompt = m_services->prompts.Recorded().first();
    QCOMPARE(prompt.buttons, platform::Prompts::Buttons::OkCancel);
    if (english) {
        QCOMPARE(prompt.text, QStringLiteral("Parametrs of current programm is modified. Save it?"));
        QCOMPARE(prompt.caption, QStringLiteral("Save settings"));
    } else {
        QCOMPARE(prompt.text, QStringLiteral("Параметры текущей программы были изменены. Сохранить?"));
        QCOMPARE(prompt.caption, QStringLiteral("Сохранение параметров"));
    }
    // Both answers end the pending edit, by storing it or by dropping it, so the state is Saved
    // either way.
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::Saved);
    const ProgramEntry after = m_dlg->Model().tree.Program(0, 0);
    // Target 6 is index 5. OK stores "edited.exe"; Cancel leaves "A6.exe", the value from
    // BuildTwoSections.
    QCOMPARE(after.targets[5], ok ? "edited.exe" : before.targets[5]);
    // The one field that may differ is put back to its old value, so a single comparison shows
    // that the prompt changed nothing else in the entry.
    ProgramEntry rest = after;
    rest.targets[5] = before.targets[5];
    QCOMPARE(rest, before);

    // The selection went ahead.
    if (changeSection) {
        QCOMPARE(Control<QListWidget>(1003)->currentRow(), 1);
        QCOMPARE(Items(1004), (QStringList{ "X", "Y" }));
    } else {
        QCOMPARE(Control<QListWidget>(1004)->currentRow(), 1);
        // The fields must show the newly chosen program, B, and not the text typed for A.
        QCOMPARE(Text(1038), QStringLiteral("B6.exe"));
    }
}

void EditorTest::doubleClickFetchesNames()
{
    BuildTwoSections();
    // No section is clicked first: Games is still selected from BuildTwoSections, so row 1 is Y.
    ClickRow(1004, 1);
    ClickRow(1004, 1, true);
    QCOMPARE(Text(1025), QStringLiteral("Y"));
    ClickRow(1003, 1, true);
    QCOMPARE(Text(1024), QStringLiteral("Games"));

    // Rename with the fetched names edited.
    Type(1024, QStringLiteral("Fun"));
    // Renaming acts on the selected row and takes the text of the name entry. The row keeps its
    // place and its selection.
    Click(1018);
    QCOMPARE(Items(1003), (QStringList{ "Office", "Fun" }));
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 1);
    Type(1025, QStringLiteral("Why"));
    // No program row has been clicked since the section was double-clicked and renamed, so this
    // also shows that Y is still the row the rename acts on.
    Click(1028);
    QCOMPARE(Items(1004), (QStringList{ "X", "Why" }));
    QCOMPARE(Control<QListWidget>(1004)->currentRow(), 1);
    QCOMPARE(m_dlg->Model().tree.Program(1, 1).name, "Why");
    QCOMPARE(Text(1025), QString());
}

void EditorTest::emptyNamesAndLimitsAreRefused()
{
    struct Case
    {
        int button;
        const char* russian;
    };
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    // A section and a program are selected, so the two rename buttons have a row to work on and
    // the empty name is the sole reason for refusal.
    ClickRow(1004, 0);
    const Case cases[] = { { 1016, "Введите пожалуйста название нового раздела!" },
                           { 1026, "Введите пожалуйста название новой программы!" },
                           { 1018, "Введите пожалуйста новое название раздела!" },
                           { 1028, "Введите пожалуйста новое название программы!" } };
    for (const Case& c : cases) {
        // Reset in each turn, so that every button is seen to mark the document by itself. Even a
        // refused command sets NoSave, though the lists stay as they were.
        m_dlg->Model().SaveState = DocState::Saved;
        m_services->prompts.QueueAnswer(Answer::Ok);
        Click(c.button);
        QCOMPARE(m_services->prompts.Recorded().last().text, QString::fromUtf8(c.russian));
        QCOMPARE(m_services->prompts.Recorded().last().caption, QStringLiteral("Oops!"));
        QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
    }
    QCOMPARE(Items(1003), QStringList{ "S" });
    QCOMPARE(Items(1004), QStringList{ "P" });

    // The 101st section and the 101st program are refused with a message.
    for (int s = 1; s < 100; ++s)
        QCOMPARE(m_dlg->Model().tree.AddSection("s" + std::to_string(s)), TreeEdit::Done);
    for (int p = 1; p < 100; ++p)
        QCOMPARE(m_dlg->Model().tree.AddProgram(0, "p" + std::to_string(p)), TreeEdit::Done);
    m_services->prompts.QueueAnswer(Answer::Ok);
    AddSection(QStringLiteral("one too many"));
    QCOMPARE(m_dlg->Model().tree.SectionCount(), 100);
    QCOMPARE(m_services->prompts.Recorded().last().text,
             QStringLiteral("Нельзя добавить раздел: в меню может быть не больше 100 разделов."));
    m_services->prompts.QueueAnswer(Answer::Ok);
    AddProgram(QStringLiteral("one too many"));
    QCOMPARE(m_dlg->Model().tree.ProgramCount(0), 100);
    QCOMPARE(m_services->prompts.Recorded().last().caption, QStringLiteral("Oops!"));
}

void EditorTest::namesTakeAtMost64Characters()
{
    const QString seventy(70, QLatin1Char('n'));
    for (int id : { 1024, 1025 }) {
        Type(id, seventy);
        // The name entries cut a text that is too long: of 70 letters the first 64 stay.
        QCOMPARE(Text(id), seventy.left(64));
    }
    Click(1016);
    QCOMPARE(m_dlg->Model().tree.SectionName(0), std::string(64, 'n'));
}

void EditorTest::enterDoesNothing()
{
    // Enter on a button ends nothing and presses nothing (the name entries add with it: access_configwin_test).
    Type(1024, QStringLiteral("Office"));
    QTest::keyClick(Control(1063), Qt::Key_Return);
    QTest::keyClick(m_dlg.get(), Qt::Key_Enter);
    QVERIFY(m_dlg->isVisible());
    QVERIFY(Items(1003).isEmpty());
    QCOMPARE(Text(1024), QStringLiteral("Office"));
    QVERIFY(m_services->prompts.Recorded().isEmpty());
}

// The stored path ends in exactly one separator: "D:\Disc" gains one, while "D:\" already has it
// and must not get a second. An empty choice stands for Cancel and leaves the path empty, without
// a lone separator.
void EditorTest::projectPathBrowse_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("projectPath");
    QTest::newRow("drive root") << "D:\\"
                                << "D:\\";
    QTest::newRow("folder on a drive") << "D:\\Disc"
                                       << "D:\\Disc\\";
    QTest::newRow("native folder") << "/media/disc" << QDir::toNativeSeparators("/media/disc/");
    QTest::newRow("native root") << "/" << QDir::toNativeSeparators("/");
    QTest::newRow("cancel") << ""
                            << "";
}

void EditorTest::projectPathBrowse()
{
    QFETCH(QString, chosen);
    QFETCH(QString, projectPath);
    m_services->prompts.QueueFile(chosen);
    Click(1036);
    QCOMPARE(m_services->prompts.Recorded().first().kind, QStringLiteral("PickFolder"));
    QCOMPARE(m_services->prompts.Recorded().first().caption, QStringLiteral("Browse project path to disk folders:"));
    QCOMPARE(QString::fromStdString(m_dlg->Model().ProjectPath), projectPath);
    QCOMPARE(Text(1035), projectPath);
    // Choosing the project path does not count as a change to the document, unlike browsing for a
    // program's directory.
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);
}

// The directory is the chosen file's folder relative to the project:
// "D:\Disc\Soft\Tools\setup.exe" loses "D:\Disc\" and its file name and gives "Soft\Tools\". The
// target is relative to project plus directory. A file right in the project folder gives "\",
// since an empty directory would count as not entered. Results use backslashes even where the
// chosen path has forward slashes.
void EditorTest::directoryAndTargetBrowse_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("fileForDir");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("fileForTarget");
    QTest::addColumn<QString>("target");
    QTest::newRow("subfolder") << "D:\\Disc\\"
                               << "D:\\Disc\\Soft\\Tools\\setup.exe"
                               << "Soft\\Tools\\"
                               << "D:\\Disc\\Soft\\Tools\\doc\\readme.txt"
                               << "doc\\readme.txt";
    QTest::newRow("one backslash") << "D:\\Disc\\"
                                   << "D:\\Disc\\setup.exe"
                                   << "\\"
                                   << "D:\\Disc\\setup.exe"
                                   << "setup.exe";
    QTest::newRow("native paths") << "/media/disc/"
                                  << "/media/disc/soft/viewer/run.sh"
                                  << "soft\\viewer\\"
                                  << "/media/disc/soft/viewer/docs/a b.txt"
                                  << "docs\\a b.txt";
}

void EditorTest::directoryAndTargetBrowse()
{
    QFETCH(QString, project);
    QFETCH(QString, fileForDir);
    QFETCH(QString, dir);
    QFETCH(QString, fileForTarget);
    QFETCH(QString, target);
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    Type(1035, project);
    QCOMPARE(QString::fromStdString(m_dlg->Model().ProjectPath), project);
    // Set back so that the NoSave below is the work of the browse button and not of the steps
    // before it.
    m_dlg->Model().SaveState = DocState::Saved;

    m_services->prompts.QueueFile(fileForDir);
    Click(1020);
    QCOMPARE(m_services->prompts.Recorded().last().folder, project);
    QCOMPARE(m_services->prompts.Recorded().last().filter, QStringLiteral("Directory (*.*)"));
    QCOMPARE(Text(1010), dir);
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);

    m_services->prompts.QueueFile(fileForTarget);
    // The program has not been saved yet, so its entry in the tree still has no directory. The
    // target is worked out from the text now standing in the directory field.
    Click(1037); // slot 2
    QCOMPARE(m_services->prompts.Recorded().last().filter, QStringLiteral("All files (*.*)"));
    QCOMPARE(Text(1030), target);

    Click(1019);
    const ProgramEntry& entry = m_dlg->Model().tree.Program(0, 0);
    QCOMPARE(QString::fromStdString(entry.dir), dir);
    QCOMPARE(QString::fromStdString(entry.targets[1]), target);
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::Saved);

    // A file outside the folder is refused; the target keeps its value.
    m_services->prompts.QueueFile(QStringLiteral("E:\\elsewhere\\x.exe"));
    // The refusal shows a message, which takes this answer after the file has been picked.
    m_services->prompts.QueueAnswer(Answer::Ok);
    Click(1037);
    QCOMPARE(Text(1030), target);
    // Cancel changes nothing.
    m_services->prompts.QueueFile(QString());
    Click(1020);
    QCOMPARE(Text(1010), dir);
}

void EditorTest::browseNeedsPathAndDirectoryFirst()
{
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    m_services->prompts.QueueAnswer(Answer::Ok);
    Click(1020);
    QCOMPARE(m_services->prompts.Recorded().last().text,
             QStringLiteral("Пожалуйста введите сначала путь для Вашего проекта"));
    QCOMPARE(m_services->prompts.Recorded().last().caption, QStringLiteral("Ошибка!"));
    m_services->prompts.QueueAnswer(Answer::Ok);
    // The project path is still empty as well, yet this button asks for the program's folder: it
    // looks at the directory field first.
    Click(1021);
    QCOMPARE(m_services->prompts.Recorded().last().text,
             QStringLiteral("Пожалуйста введите сначала папку для текущей программы."));

    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    m_services->prompts.QueueAnswer(Answer::Ok);
    Click(1020);
    QCOMPARE(m_services->prompts.Recorded().last().text,
             QStringLiteral("Please enter \"Proect path to disk folders\" first!"));
    QCOMPARE(m_services->prompts.Recorded().last().caption, QStringLiteral("Oops!"));
    // A refused browse leaves the program's fields unmodified, so no selection prompt would
    // follow.
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::Saved);
}

// A text whose line in the file would be longer than the reader reads is refused where it is typed or pasted, and
// the author is told how long it may be; the longest text that fits is taken whole and saved whole.
void EditorTest::textsLongerThanTheirLineAreRefusedAtTheField()
{
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    const int commentLimit = int(MaxValueBytes(config_keys::kComment1));
    // The limit is what the line leaves after its key, taken at its longest with a three-digit
    // number: 2047 - 12 - 1 = 2034. sizeof counts the terminating zero of the literal, hence the
    // first - 1.
    QCOMPARE(commentLimit, 2047 - int(sizeof("Comment1_100") - 1) - 1);

    auto* comment = Control<QPlainTextEdit>(1012);
    comment->insertPlainText(QStringLiteral("start "));
    comment->insertPlainText(QString(commentLimit, QLatin1Char('c')));
    QCOMPARE(Text(1012), QStringLiteral("start ")); // refused whole, as a paste into a limited field is
    // 6 + 2028 = 2034 fills the field exactly, so the limit itself is still accepted.
    comment->insertPlainText(QString(commentLimit - 6, QLatin1Char('c')));
    QCOMPARE(Text(1012).size(), commentLimit);
    // Cyrillic letters are one byte each in the file (Windows-1251): as many of them fit.
    auto* comment2 = Control<QPlainTextEdit>(1015);
    // In UTF-8 these letters take two bytes each, 4068 in all, and would be refused; the field has
    // to measure the text in the file's encoding.
    comment2->insertPlainText(QString(commentLimit, QChar(0x0416)));
    QCOMPARE(Text(1015).size(), commentLimit);
    comment2->insertPlainText(QStringLiteral("x"));
    QCOMPARE(Text(1015).size(), commentLimit);

    auto* target = Control<QLineEdit>(kTargetEdits[2]);
    const int targetLimit = int(MaxValueBytes(*config_keys::kTargetKeys[2]));
    target->setFocus();
    // One character too many leaves the field empty. Unlike the name entries, which cut the text
    // at 64, this field takes an insertion whole or not at all.
    target->insert(QString(targetLimit + 1, QLatin1Char('t')));
    QCOMPARE(target->text(), QString());
    target->insert(QString(targetLimit, QLatin1Char('t')));
    QCOMPARE(target->text().size(), targetLimit);
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);

    // What was taken is written whole: the file reads back with the text as typed.
    Click(1019);
    const ProgramEntry& entry = m_dlg->Model().tree.Program(0, 0);
    // The entry's strings are measured in bytes. The letters used here take one byte each, so the
    // sizes equal the field limits.
    QCOMPARE(entry.comment1.size(), std::size_t(commentLimit));
    QCOMPARE(entry.targets[2].size(), std::size_t(targetLimit));
}

void EditorTest::digitBreakAndNoneButtons()
{
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    m_dlg->Model().Msg[3] = "Free <MSG1> text";
    m_dlg->Model().SaveState = DocState::Saved;

    // The digit buttons have consecutive ids, so the offset is the index into Msg: 1193 to 1202
    // add to the first comment, and those from 1203 on to the second. The message goes in as it is
    // written; the "<MSG1>" inside it is not replaced.
    Click(1193 + 3);
    QCOMPARE(Text(1012), QStringLiteral("Free <MSG1> text"));
    Click(1088);
    QCOMPARE(Text(1012), QStringLiteral("Free <MSG1> text<BR>"));
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);
    // The caret stays behind what was added: typing goes on there.
    auto* comment1 = Control<QPlainTextEdit>(1012);
    QCOMPARE(comment1->textCursor().position(), int(Text(1012).size()));
    QTest::keyClicks(comment1, QStringLiteral("more"));
    QCOMPARE(Text(1012), QStringLiteral("Free <MSG1> text<BR>more"));
    // Takes the typed "more" away again, so that the saved comment can be compared with what the
    // buttons made.
    comment1->setPlainText(QStringLiteral("Free <MSG1> text<BR>"));

    // An empty message appends nothing, yet marks both states.
    Click(1019);
    m_dlg->Model().SaveState = DocState::Saved;
    Click(1203 + 5);
    QCOMPARE(Text(1015), QString());
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
    Click(1089);
    QCOMPARE(Text(1015), QStringLiteral("<BR>"));

    Click(1053); // "N" of slot 8
    QCOMPARE(Text(1051), QStringLiteral("N"));
    // Enter in a comment inserts no line break.
    QTest::keyClick(Control(1015), Qt::Key_Return);
    QCOMPARE(Text(1015), QStringLiteral("<BR>"));
    Click(1019);
    const ProgramEntry& entry = m_dlg->Model().tree.Program(0, 0);
    QCOMPARE(entry.comment1, "Free <MSG1> text<BR>");
    QCOMPARE(entry.comment2, "<BR>");
    QCOMPARE(entry.targets[7], "N");
}

// Supplies main() with an application object and runs the slots of the class. The .moc include
// below is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(EditorTest)
#include "CConfigDlgEditing_test.moc"
