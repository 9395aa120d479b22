// The editor window's commands: language switch, exit flow, New, file commands, test run, View, Help, About,
// and a menu built through the window and read back by the shell's own loader.

#include "common/text_codec.h"
#include "configurator/CConfigApp.h"
#include "configwin_editor_fixture.h"
#include "shell/core/shell_loader.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// Control numbers of the 21 texts the language switch sets, with their English texts.
const std::pair<int, const char*> kEnglishTexts[] = {
    { 1122, "Sections" },
    { 1113, "Programs in sections" },
    { 1114, "Section name" },
    { 1115, "Programm name (in current section)" },
    { 1116, "Amount of sections" },
    { 1117, "Amount of programs in current section" },
    { 1062, "Proect path to disk folders (ENTER FIRST)" },
    { 1118, "Current programm settings" },
    { 1119, "Directory" },
    { 1120, "Commentary 1" },
    { 1121, "Commentary 2" },
    { 1019, "Save this settings" },
    { 1123, "Settings" },
    { 1063, "Primary settings" },
    { 1064, "Fonts" },
    { 1066, "Colors" },
    { 1067, "Pictures" },
    { 1068, "Music" },
    { 1188, "Separator" },
    { 1189, "Separator" },
    { 1065, "Start \"Lumirra\"" },
};

} // namespace

class CommandsTest : public EditorFixture
{
    Q_OBJECT

private slots:
    // Each test function and each data row gets a window of its own, so selections, queued answers
    // and the document's name do not carry over.
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void languageSwitchTwiceGivesBackTheStart();
    void exitFlow_data();
    void exitFlow();
    void newAsksFirstThenStartsASecondInstance();
    void saveNamesTheDocumentAndOpenRenamesIt();
    void cancelledOpenKeepsTheChanges();
    void saveWritesTheTypedProgramFields();
    void saveKeepsOneEncodingForTheWholeFile();
    void windows1251TextsShowAsTheFileMeansThem();
    void openAndSaveOfMarkedAndUtf16Files();
    void saveAfterAnotherProgramChangedTheFile();
    void openTellsWhichValuesReadOtherwise();
    void openOldConfigImportsIntoTheWindow();
    void testRun_data();
    void testRun();
    void testRunOffersTheShippedShell();
    void viewHelpAndWizard();
    void settingsDialogsHandBackTheirValues();
    void aboutFromMenuHidesTheWindow();
    void menuBuiltInTheWindowReadsBackInTheShell();
    void closingTheAboutBoxKeepsTheProgramRunning();

private:
    // Texts of the 21 controls, the menu bar and its items, in order.
    QStringList Snapshot();
    void Trigger(int how);
    // Paths take the platform's separators because the title, the prompts and the recorded calls
    // are compared as whole strings.
    QString Native(const QString& name) { return QDir::toNativeSeparators(m_folder->filePath(name)); }
};

// Flattens the visible texts into one list, so two states of the window can be compared at once.
// Order counts: a menu item that moved shows up as well as one that was reworded.
QStringList CommandsTest::Snapshot()
{
    QStringList texts;
    // Only the number is used here; the English text belongs to the comparison after the first
    // switch.
    for (const auto& [id, english] : kEnglishTexts)
        texts << Text(id);
    // Each entry of the menu bar is expected to carry a submenu, since menu() is dereferenced
    // without a check.
    for (QAction* menu : m_dlg->MenuBar()->actions()) {
        texts << menu->text();
        // An item becomes "text|command|enabled", with 1 or 0 at the end, so a command bound to
        // the wrong item or a changed greyed state is caught too. An item without a commandId
        // property counts as 0.
        for (QAction* item : menu->menu()->actions())
            texts << QStringLiteral("%1|%2|%3")
                         .arg(item->text())
                         .arg(item->property("commandId").toInt())
                         .arg(item->isEnabled());
    }
    return texts;
}

void CommandsTest::languageSwitchTwiceGivesBackTheStart()
{
    // With a section present and selected, the test can also show that switching rebuilds neither
    // the list nor its selection.
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    const QStringList start = Snapshot();
    // The language belongs to the interface and not to the document, so switching must not make
    // the project count as changed.
    const DocState saveState = m_dlg->Model().SaveState;

    // The Russian start: its Language menu offers English and greys Russian.
    QCOMPARE(m_dlg->MenuAction(CConfigDlg::kCmdSwitchLanguage)->text(), QStringLiteral("&English"));
    QAction* russian = m_dlg->MenuAction(CConfigDlg::kCmdRussianCurrent);
    // The pointer is tested first because a command absent from the menu gives null, as the check
    // further down for the Russian item shows.
    QVERIFY(russian && !russian->isEnabled());
    QCOMPARE(russian->text(), QStringLiteral("&Русский"));
    QCOMPARE(m_dlg->MenuAction(CConfigDlg::kCmdOpenOld)->text(), QStringLiteral("Открыть с&тарый *.inf"));
    QCOMPARE(m_dlg->MenuAction(CConfigDlg::kCmdHelp)->text(), QStringLiteral("&Просмотр файла помощи"));
    QCOMPARE(m_dlg->MenuBar()->actions().last()->text(), QStringLiteral("&Помощь"));
    QVERIFY(!m_dlg->MenuAction(CConfigDlg::kCmdWizard)->isEnabled());

    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    QCOMPARE(m_dlg->Model().UiLanguage, InterfaceLanguage::English);
    for (const auto& [id, english] : kEnglishTexts)
        QCOMPARE(Text(id), QString::fromUtf8(english));
    QCOMPARE(m_dlg->MenuAction(CConfigDlg::kCmdSwitchLanguage)->text(), QStringLiteral("&Русский"));
    QAction* english = m_dlg->MenuAction(CConfigDlg::kCmdEnglishCurrent);
    QVERIFY(english && !english->isEnabled());
    QCOMPARE(english->text(), QStringLiteral("&English"));
    // The greyed item is replaced, not reworded: each language has its own "current" command, and
    // the other one leaves the menu.
    QVERIFY(m_dlg->MenuAction(CConfigDlg::kCmdRussianCurrent) == nullptr);
    QCOMPARE(m_dlg->MenuAction(CConfigDlg::kCmdOpenOld)->text(), QStringLiteral("Open ol&d config"));
    QCOMPARE(m_dlg->MenuAction(CConfigDlg::kCmdHelp)->text(), QStringLiteral("&Help"));
    QCOMPARE(m_dlg->MenuAction(CConfigDlg::kCmdAbout)->text(), QStringLiteral("&About"));
    QVERIFY(!m_dlg->MenuAction(CConfigDlg::kCmdWizard)->isEnabled());
    // What the language does not touch.
    QCOMPARE(Text(1106), QStringLiteral("Button 1"));
    QCOMPARE(Text(1043), QStringLiteral("N"));
    QCOMPARE(Text(1007), QStringLiteral("1"));
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 0);
    QCOMPARE(m_dlg->Model().SaveState, saveState);

    // Messages are worded when shown.
    m_services->prompts.QueueAnswer(Answer::Ok);
    // The section name is still empty, so the add button answers with a message. Its English
    // wording shows that the text is picked at that moment and not when the window was built.
    Click(1016);
    QCOMPARE(m_services->prompts.Recorded().last().text, QStringLiteral("Please enter name of new section first!"));

    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    QCOMPARE(m_dlg->Model().UiLanguage, InterfaceLanguage::Russian);
    // Comparing the whole snapshot covers texts, item order, command numbers and greyed states
    // after the round trip.
    QCOMPARE(Snapshot(), start);
}

// The menu case triggers the action itself and does not call RunMenuCommand, so the link from the
// item to its command is tested along with the exit.
void CommandsTest::Trigger(int how)
{
    switch (how) {
    case 0:
        QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
        break;
    case 1:
        m_dlg->close();
        break;
    default:
        m_dlg->MenuAction(CConfigDlg::kCmdExit)->trigger();
        break;
    }
}

// An answer of -1 means that no question may appear. saveAsWrites matters only for Yes, where it
// decides whether the Save As dialog returns a path or is cancelled.
void CommandsTest::exitFlow_data()
{
    QTest::addColumn<int>("how"); // 0 Esc, 1 close box, 2 File Exit
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // Yes, No, Cancel
    QTest::addColumn<bool>("saveAsWrites");
    QTest::addColumn<bool>("closes");
    // Esc is pressed to leave a list or a field; it never ends the editor, modified or not.
    QTest::newRow("Esc, nothing modified") << 0 << false << -1 << false << false;
    QTest::newRow("Esc, modified") << 0 << true << -1 << false << false;
    QTest::newRow("close box, nothing modified") << 1 << false << -1 << false << true;
    QTest::newRow("close box, Cancel") << 1 << true << int(Answer::Cancel) << false << false;
    QTest::newRow("File Exit, No") << 2 << true << int(Answer::No) << false << true;
    QTest::newRow("File Exit, Yes, Save As cancelled keeps the changes")
        << 2 << true << int(Answer::Yes) << false << false;
    QTest::newRow("close box, Yes, Save As written") << 1 << true << int(Answer::Yes) << true << true;
}

void CommandsTest::exitFlow()
{
    QFETCH(int, how);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, saveAsWrites);
    QFETCH(bool, closes);
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    // Adding the section and the program marked the project as changed. It is set back by hand so
    // that the "nothing modified" rows start clean.
    m_dlg->Model().SaveState = DocState::Saved;
    const QString saved = Native(QStringLiteral("saved.ini"));
    // The typed text is left in the field without pressing the button that applies it, so the Yes
    // rows can show that saving picks it up. This field is target 6, index 5 in the model.
    if (modified)
        Type(1038, QStringLiteral("typed.exe")); // target 6
    if (answer >= 0)
        m_services->prompts.QueueAnswer(Answer(answer));
    // The file is queued only for Yes, since No and Cancel do not lead to the Save As dialog. An
    // empty path cancels it.
    if (answer == int(Answer::Yes))
        m_services->prompts.QueueFile(saveAsWrites ? saved : QString());

    Trigger(how);
    // A closed window still exists and can be questioned, so its visibility tells whether the exit
    // went through.
    QCOMPARE(m_dlg->isVisible(), !closes);
    if (answer >= 0) {
        const FakePrompts::Prompt& prompt = m_services->prompts.Recorded().first();
        QCOMPARE(prompt.text, QStringLiteral("Файл был изменен. Сохранить?"));
        QCOMPARE(prompt.caption, QStringLiteral("Выход"));
        QCOMPARE(prompt.buttons, platform::Prompts::Buttons::YesNoCancel);
    } else {
        // This branch also covers Esc on a changed project, which must neither close the window
        // nor ask.
        QVERIFY(m_services->prompts.Recorded().isEmpty());
    }
    // The document has no name yet, so Yes has to go through Save As, which makes it the second
    // recorded prompt.
    if (answer == int(Answer::Yes)) {
        const FakePrompts::Prompt& dialog = m_services->prompts.Recorded().at(1);
        QCOMPARE(dialog.kind, QStringLiteral("SaveFile"));
        QCOMPARE(dialog.filter, QStringLiteral("Inf files (*.ini)"));
        QCOMPARE(dialog.defaultSuffix, QStringLiteral("ini"));
        // Yes applied the program's unapplied edits first.
        QCOMPARE(m_dlg->Model().tree.Program(0, 0).targets[5], "typed.exe");
        QCOMPARE(QFile::exists(saved), saveAsWrites);
        // A cancelled Save As leaves the project unsaved, and that is why the window stays open in
        // that row; closing would lose the changes the user asked to keep.
        QCOMPARE(m_dlg->Model().SaveState, saveAsWrites ? DocState::Saved : DocState::NoSave);
    }
}

void CommandsTest::newAsksFirstThenStartsASecondInstance()
{
    AddSection(QStringLiteral("S"));
    // The question comes before the second window, which would cover it: Cancel starts nothing.
    m_services->prompts.QueueAnswer(Answer::Cancel);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdNew);
    // The fake shell records each call, so an empty list means that no second instance was
    // started.
    QVERIFY(m_services->shell.Calls().isEmpty());
    QVERIFY(m_dlg->isVisible());

    // Yes with the Save As dialog cancelled keeps the unsaved project open, and starts nothing either.
    m_services->prompts.QueueAnswer(Answer::Yes);
    // Yes comes first and the empty path second, in the order in which the command asks for them.
    m_services->prompts.QueueFile(QString());
    m_dlg->RunMenuCommand(CConfigDlg::kCmdNew);
    QVERIFY(m_services->shell.Calls().isEmpty());
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);

    m_services->prompts.QueueAnswer(Answer::No);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdNew);
    // The new instance is this same program, started with an empty second argument. The test run
    // passes a working folder there.
    const QList<FakeSystemShell::Call> started{ { QStringLiteral("StartProcess"),
                                                  { QCoreApplication::applicationFilePath(), QString() } } };
    QCOMPARE(m_services->shell.Calls(), started);
    // After No, the old window closes once the new instance has been started, so the user is not
    // left with two.
    QVERIFY(!m_dlg->isVisible());
}

void CommandsTest::saveNamesTheDocumentAndOpenRenamesIt()
{
    const QString unnamed = Native(QStringLiteral("unnamed.ini"));
    // The title names a file that does not exist yet. "[*]" is Qt's placeholder for the modified
    // mark, and windowTitle() returns it unexpanded.
    QCOMPARE(m_dlg->windowTitle(), "Vexa Config v1.52 - " + unnamed + "[*]");
    AddSection(QStringLiteral("Office"));
    // A document that was never named is saved through Save As, never beside the program.
    const QString first = Native(QStringLiteral("first.ini"));
    m_services->prompts.QueueFile(first);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QCOMPARE(m_services->prompts.Recorded().last().kind, QStringLiteral("SaveFile"));
    QVERIFY(QFile::exists(first));
    // The suggested name must not be used silently: only the path chosen in the dialog may be
    // written.
    QVERIFY(!QFile::exists(unnamed));
    QCOMPARE(m_dlg->windowTitle(), "Vexa Config v1.52 - " + first + "[*]");
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);

    // Save As makes the new file the document's file: the title and later Saves follow it.
    const QString second = Native(QStringLiteral("second.ini"));
    m_services->prompts.QueueFile(second);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);
    QCOMPARE(m_dlg->windowTitle(), "Vexa Config v1.52 - " + second + "[*]");
    // This change makes the project unsaved again, so the Open below has to ask first.
    AddSection(QStringLiteral("Games"));

    // Open: the document takes the file's name and folder; the captions label the target rows. Yes in the
    // unsaved-changes prompt of a named document saves it, with no dialog.
    QByteArray other = "[Settings]\r\nAmountOfSections=1\r\n[Buttons]\r\nBtn1=Setup,011,S\r\nBtn2=N\r\n"
                       "[Section_1]\r\nSecName=Tools\r\nAmountOfProgs=1\r\nName_1=Zip\r\n";
    const QString otherPath = Native(QStringLiteral("other.ini"));
    WriteFile(otherPath, other);
    // Only one path is queued. If Yes opened a Save As dialog for this named document, that dialog
    // would take the path meant for Open.
    m_services->prompts.QueueAnswer(Answer::Yes);
    m_services->prompts.QueueFile(otherPath);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    QCOMPARE(m_services->prompts.Recorded().size(), 4); // Save, Save As, the question, Open
    // The new section must be in the second file and not in the first, which proves that Save
    // followed the document to its new name.
    QFile written(second);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("SecName=Games"));
    QFile firstFile(first);
    QVERIFY(firstFile.open(QIODevice::ReadOnly));
    QVERIFY(!firstFile.readAll().contains("SecName=Games"));
    QCOMPARE(m_dlg->windowTitle(), "Vexa Config v1.52 - " + otherPath + "[*]");
    QVERIFY(m_services->prompts.Recorded().last().anyName);
    // The project path becomes the folder of the opened file, with a separator at the end so that
    // names can be appended to it.
    QCOMPARE(Text(1035), QDir::toNativeSeparators(m_folder->path()) + QDir::separator());
    QCOMPARE(Items(1003), QStringList{ "Tools" });
    // No section is selected after opening, so the program list stays empty although the file has
    // one program.
    QVERIFY(Control<QListWidget>(1003)->selectedItems().isEmpty());
    QVERIFY(Items(1004).isEmpty());
    // The caption is the first part of "Setup,011,S"; a button stored as plain N shows N.
    QCOMPARE(Text(1106), QStringLiteral("Setup"));
    QCOMPARE(Text(1107), QStringLiteral("N"));
    QCOMPARE(Text(1007), QStringLiteral("1"));
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);

    // Cancel in the Open dialog changes nothing.
    m_services->prompts.QueueFile(QString());
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    QCOMPARE(m_dlg->windowTitle(), "Vexa Config v1.52 - " + otherPath + "[*]");
}

// The programs decode a file by one rule for all its texts, so Save writes one encoding: a UTF-8 file stays UTF-8
// when Cyrillic is typed into it (Windows-1251 has those letters), a Windows-1251 file keeps its bytes, and a new
// file with a character Windows-1251 lacks is UTF-8 throughout.
void CommandsTest::saveKeepsOneEncodingForTheWholeFile()
{
    const auto fileText = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto typeSection = [this](const QString& name) {
        Control<QLineEdit>(1024)->setText(name); // key clicks cannot type Cyrillic
        Click(1016);
    };
    // UTF-8: the section typed in Cyrillic is written in UTF-8 like the rest.
    const QString utf8Path = Native(QStringLiteral("utf8.ini"));
    WriteFile(utf8Path, "[Settings]\r\nNameBig=\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA\r\nAmountOfSections=0\r\n");
    m_services->prompts.QueueFile(utf8Path);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    typeSection(QStringLiteral("Игры"));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QByteArray written = fileText(utf8Path);
    QVERIFY(text_codec::IsValidUtf8(written.toStdString()));
    QVERIFY(written.contains("NameBig=\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA\r\n"));
    QVERIFY(written.contains("SecName=\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\r\n"));

    // Windows-1251, with a text whose bytes alone happen to be valid UTF-8: Save with no edit writes the same bytes.
    const QString legacyPath = Native(QStringLiteral("legacy.ini"));
    m_services->prompts.QueueFile(legacyPath);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);
    WriteFile(legacyPath,
              QByteArray(fileText(legacyPath))
                  .replace("NameBig=\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA", "NameBig=\xC4\xB9 1")
                  .replace("SecName=\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B", "SecName=\xC8\xE3\xF0\xFB"));
    const QByteArray legacy = fileText(legacyPath);
    m_services->prompts.QueueFile(legacyPath);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    m_dlg->Model().SaveState = DocState::NoSave;
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    // The same lines, Save putting Style before FlatButtons where Save As put it after.
    const auto sortedLines = [](const QByteArray& text) {
        QList<QByteArray> lines = text.split('\n');
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    QCOMPARE(sortedLines(fileText(legacyPath)), sortedLines(legacy));
    typeSection(QStringLiteral("Ещё"));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QVERIFY(fileText(legacyPath).contains("SecName=\xC5\xF9\xB8\r\n"));
    QVERIFY(fileText(legacyPath).contains("NameBig=\xC4\xB9 1\r\n"));
}

// A Windows-1251 file shows each text as the file means it, one whose bytes alone form valid UTF-8 too; Save with no
// edit writes its bytes back, 0x98 (no character) included, and a text Windows-1251 cannot hold makes the whole
// file UTF-8.
void CommandsTest::windows1251TextsShowAsTheFileMeansThem()
{
    const auto fileText = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto open = [this](const QString& path) {
        m_services->prompts.QueueFile(path);
        m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    };
    const auto save = [this] {
        m_dlg->Model().SaveState = DocState::NoSave;
        m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    };
    const QString path = Native(QStringLiteral("cp1251.ini"));
    WriteFile(path,
              "[Settings]\r\nAmountOfSections=3\r\n[Section_1]\r\nSecName=\xC4\xB9 1\r\nAmountOfProgs=1\r\n"
              "Name_1=\xC4\xB9 2\r\nBtn1_1=\xC4\xB9.exe\r\n"
              "[Section_2]\r\nSecName=\xC8\xE3\xF0\xFB\r\nAmountOfProgs=0\r\n[Section_3]\r\nSecName=\x98\x88\r\n"
              "AmountOfProgs=0\r\n");
    const QStringList shown{ QStringLiteral("Д№ 1"), QStringLiteral("Игры"), QStringLiteral("\u0098€") };
    open(path);
    QCOMPARE(Items(1003), shown);
    const auto showsProgram = [this] {
        ClickRow(1003, 0);
        QCOMPARE(Items(1004), QStringList{ QStringLiteral("Д№ 2") });
        ClickRow(1004, 0);
        QCOMPARE(Text(1011), QStringLiteral("Д№.exe"));
    };
    showsProgram();

    // The first Save writes the hand-written file in the editor's order, still in Windows-1251.
    save();
    const QByteArray first = fileText(path);
    for (const char* line : { "SecName=\xC4\xB9 1\r\n", "Name_1=\xC4\xB9 2\r\n", "Btn1_1=\xC4\xB9.exe\r\n",
                              "SecName=\xC8\xE3\xF0\xFB\r\n", "SecName=\x98\x88\r\n" })
        QVERIFY2(first.contains(line), line);
    QCOMPARE(Items(1003), shown);
    QCOMPARE(Items(1004), QStringList{ QStringLiteral("Д№ 2") });
    QCOMPARE(Text(1011), QStringLiteral("Д№.exe"));
    open(path);
    showsProgram();
    QCOMPARE(Items(1003), shown);
    save();
    QCOMPARE(fileText(path), first);

    // A section typed with the same letters is written in Windows-1251 like the rest.
    Control<QLineEdit>(1024)->setText(QStringLiteral("Д№ 3"));
    Click(1016);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QVERIFY(fileText(path).contains("SecName=\xC4\xB9 3\r\n"));
    QCOMPARE(Items(1003), shown + QStringList(QStringLiteral("Д№ 3")));

    // A section typed with a letter Windows-1251 lacks: every text of the file is written in UTF-8.
    Control<QLineEdit>(1024)->setText(QStringLiteral("Ĺ"));
    Click(1016);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    const QByteArray written = fileText(path);
    QVERIFY(text_codec::IsValidUtf8(written.toStdString()));
    for (const char* line : { "SecName=\xD0\x94\xE2\x84\x96 1\r\n", "SecName=\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\r\n",
                              "SecName=\xC2\x98\xE2\x82\xAC\r\n", "SecName=\xC4\xB9\r\n",
                              "Name_1=\xD0\x94\xE2\x84\x96 2\r\n", "SecName=\xD0\x94\xE2\x84\x96 3\r\n" })
        QVERIFY2(written.contains(line), line);
    open(path);
    const QStringList added{ QStringLiteral("Д№ 3"), QStringLiteral("Ĺ") };
    QCOMPARE(Items(1003), shown + added);
    showsProgram();
}

// A file that begins with a UTF-8 byte order mark opens as its menu and is saved with the mark; a UTF-16 file is
// not opened, with one message, and the document stays as it was.
void CommandsTest::openAndSaveOfMarkedAndUtf16Files()
{
    const QString marked = Native(QStringLiteral("marked.ini"));
    WriteFile(marked,
              "\xEF\xBB\xBF[Settings]\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=Tools\r\n"
              "AmountOfProgs=0\r\n");
    m_services->prompts.QueueFile(marked);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    QCOMPARE(Items(1003), QStringList{ "Tools" });
    m_dlg->Model().SaveState = DocState::NoSave;
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QFile file(marked);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.startsWith("\xEF\xBB\xBF[Settings]\r\n"));
    QVERIFY(saved.contains("SecName=Tools"));

    const QString unicode = Native(QStringLiteral("unicode.ini"));
    const QByteArray utf16("\xFF\xFE[\0S\0e\0t\0t\0i\0n\0g\0s\0]\0\r\0\n\0", 26);
    WriteFile(unicode, utf16);
    const int before = m_services->prompts.Recorded().size();
    m_services->prompts.QueueFile(unicode);
    m_services->prompts.QueueAnswer(Answer::Ok);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    QCOMPARE(m_services->prompts.Recorded().size(), before + 2); // the Open dialog and one message
    QVERIFY(m_services->prompts.Recorded().last().text.contains(QStringLiteral("UTF-16")));
    QVERIFY(m_services->prompts.Recorded().last().text.contains(QStringLiteral("ANSI or UTF-8")));
    QVERIFY(m_dlg->windowTitle().contains(marked));
    QCOMPARE(Items(1003), QStringList{ "Tools" });
    QFile untouched(unicode);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), utf16);
}

void CommandsTest::cancelledOpenKeepsTheChanges()
{
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    // This edit is not applied to the program, so two kinds of change are pending: the document's
    // and the program's. Both have to survive the cancelled Open.
    Type(1011, QStringLiteral("setup.exe"));
    // No, then Cancel in the file dialog: nothing was opened, so nothing was given up.
    m_services->prompts.QueueAnswer(Answer::No);
    m_services->prompts.QueueFile(QString());
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    // Answering No must not clear the flags by itself. They may be given up only when another file
    // really replaces the project.
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);
    QCOMPARE(Text(1011), QStringLiteral("setup.exe"));
    // Exit still asks about them.
    m_services->prompts.QueueAnswer(Answer::Cancel);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdExit);
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_services->prompts.Recorded().last().text, QStringLiteral("Файл был изменен. Сохранить?"));
}

void CommandsTest::saveWritesTheTypedProgramFields()
{
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("disc")));
    const QString project = Native(QStringLiteral("disc")) + QDir::separator();
    Type(1035, project);
    AddSection(QStringLiteral("S"));
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("P"));
    ClickRow(1004, 0);
    Type(1011, QStringLiteral("setup.exe"));
    // Typed but not applied: the preview shows it, so Save writes it, and nothing is left unsaved.
    const QString path = project + QStringLiteral("typed.ini");
    m_services->prompts.QueueFile(path);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    // A document never named is saved into the project, not beside the tool.
    QCOMPARE(m_services->prompts.Recorded().last().kind, QStringLiteral("SaveFile"));
    QCOMPARE(QDir::cleanPath(m_services->prompts.Recorded().last().folder), QDir::cleanPath(project));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Btn1_1=setup.exe"));
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::Saved);
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);
    QVERIFY(!m_dlg->isWindowModified());
    const qsizetype prompts = m_services->prompts.Recorded().size();
    m_dlg->RunMenuCommand(CConfigDlg::kCmdExit);
    QCOMPARE(m_services->prompts.Recorded().size(), prompts);
    QVERIFY(!m_dlg->isVisible());
}

void CommandsTest::saveAfterAnotherProgramChangedTheFile()
{
    const QString path = Native(QStringLiteral("menu.ini"));
    WriteFile(path, "[Settings]\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=Mine\r\nAmountOfProgs=0\r\n");
    m_services->prompts.QueueFile(path);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    // The window now holds an unsaved change, and the write below replaces the file behind its
    // back, so the two versions conflict.
    AddSection(QStringLiteral("Added here"));
    const QByteArray theirs
        = "[Settings]\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=Theirs\r\nAmountOfProgs=0\r\n";
    WriteFile(path, theirs);
    // Opens the file anew on each call, so it sees what is on disk at that moment. If the file
    // cannot be opened the result is empty, which fails the comparisons.
    auto fileText = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // Keep: nothing is written, the changes stay.
    m_services->prompts.QueueChoice(2);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    const FakePrompts::Prompt& asked = m_services->prompts.Recorded().last();
    QCOMPARE(asked.kind, QStringLiteral("Choose"));
    QVERIFY(asked.text.contains(path));
    QCOMPARE(asked.choices, (QStringList{ "&Загрузить заново", "&Все равно сохранить", "&Оставить" }));
    // An exact comparison, since Keep must leave the other program's bytes untouched.
    QCOMPARE(fileText(), theirs);
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);

    // Reload: the window shows the file as the other program left it.
    m_services->prompts.QueueChoice(0);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    // "Added here" is gone: reloading gives up this window's changes in favour of the file.
    QCOMPARE(Items(1003), QStringList{ "Theirs" });
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);

    // Save anyway replaces it; what this window wrote is then known, and the next Save asks nothing.
    WriteFile(path, "[Settings]\r\nAmountOfSections=0\r\n");
    AddSection(QStringLiteral("Mine again"));
    m_services->prompts.QueueChoice(1);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QVERIFY(fileText().contains("SecName=Mine again"));
    // No choice is queued for this Save. It passes only if the window remembered its own write and
    // does not take it for another program's change.
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QCOMPARE(m_services->prompts.PendingAnswers(), 0);
}

void CommandsTest::openTellsWhichValuesReadOtherwise()
{
    const QString path = Native(QStringLiteral("hand.ini"));
    // Two values are written so that the menu reads them otherwise: a font size of two digits and
    // a colour part above 255. The size 022 has the three digits expected, so it serves as the
    // value that must not be named.
    WriteFile(path,
              "[Settings]\r\nAmountOfSections=0\r\n[Fonts]\r\nBigNameFont=Arial,56\r\n"
              "SmallNameFont=Arial,022\r\n[Colors]\r\nNameText=300,000,000\r\n");
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    m_services->prompts.QueueFile(path);
    m_services->prompts.QueueAnswer(Answer::Ok);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    const FakePrompts::Prompt& told = m_services->prompts.Recorded().last();
    QCOMPARE(told.kind, QStringLiteral("Message"));
    QVERIFY2(told.text.contains(QLatin1String("[Fonts] BigNameFont:")), qPrintable(told.text));
    QVERIFY2(told.text.contains(QLatin1String("Arial,056")), qPrintable(told.text)); // how to write it
    QVERIFY2(told.text.contains(QLatin1String("[Colors] NameText:")), qPrintable(told.text));
    QVERIFY2(!told.text.contains(QLatin1String("SmallNameFont")), qPrintable(told.text));
    // This is what the warning is about: the size 56, not padded to 056, is read as 0.
    QCOMPARE(m_dlg->Model().BigNameFont.size, "0");

    // A file written as the menu reads it opens without a word.
    const QString clean = Native(QStringLiteral("clean.ini"));
    WriteFile(clean, "[Settings]\r\nAmountOfSections=0\r\n[Fonts]\r\nBigNameFont=Arial,056\r\n");
    m_services->prompts.QueueFile(clean);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    // The last prompt is the file dialog itself, so no message followed it.
    QCOMPARE(m_services->prompts.Recorded().last().kind, QStringLiteral("OpenFile"));
}

void CommandsTest::openOldConfigImportsIntoTheWindow()
{
    m_dlg->Model().tree.SetSectionCount(0);
    const QString old = Native(QStringLiteral("old.inf"));
    WriteFile(old,
              "[Settings]\r\nDiskHeader=Old disc\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=Tools\r\n"
              "AmountOfProgs=1\r\nName_1=Zip\r\nRunFile_1=setup.exe\r\nTxtFile_1=readme.txt\r\n");
    AddSection(QStringLiteral("Unsaved"));
    // Unsaved changes are offered for saving first; Cancel ends the command.
    m_services->prompts.QueueAnswer(Answer::Cancel);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpenOld);
    QCOMPARE(Items(1003), QStringList{ "Unsaved" });

    m_services->prompts.QueueAnswer(Answer::No);
    m_services->prompts.QueueFile(old);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpenOld);
    // The old format's own .inf files are listed.
    QVERIFY2(m_services->prompts.Recorded().last().filter.contains(QLatin1String("*.inf")),
             qPrintable(m_services->prompts.Recorded().last().filter));
    QCOMPARE(m_dlg->windowTitle(), "Vexa Config v1.52 - " + old + "[*]");
    QCOMPARE(Items(1003), QStringList{ "Tools" });
    QCOMPARE(Text(1007), QStringLiteral("1"));
    ClickRow(1003, 0);
    ClickRow(1004, 0);
    QCOMPARE(Text(1011), QStringLiteral("setup.exe"));
    QCOMPARE(Text(1013), QStringLiteral("readme.txt"));
    QCOMPARE(Text(1038), QStringLiteral("N"));
    QCOMPARE(m_dlg->Model().WindowHeader, "Old disc");
    // The project path is not the old file's business.
    QCOMPARE(Text(1035), QString());
}

void CommandsTest::testRun_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("starts");
    QTest::newRow("saved project") << false << -1 << true;
    QTest::newRow("No starts at once") << true << int(Answer::No) << true;
    // Unlike Exit and New, the test run goes ahead when the Save As is cancelled; only Cancel in
    // the question itself stops it.
    QTest::newRow("Yes, Save As cancelled, still starts") << true << int(Answer::Yes) << true;
    QTest::newRow("Cancel starts nothing") << true << int(Answer::Cancel) << false;
}

void CommandsTest::testRun()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, starts);
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("disc")));
    const QString project = Native(QStringLiteral("disc")) + QDir::separator();
    const QString shell = project + CConfigDlg::ShellExecutableName();
    // The content does not matter, since the fake shell only records the start. The file has to
    // exist, or the command would go on to offer a copy of the shipped shell.
    WriteFile(shell, "shell");
    // The path alone raises no question: the "saved project" row queues no answer and still
    // expects the start.
    Type(1035, project);
    if (modified)
        AddSection(QStringLiteral("S"));
    if (answer >= 0)
        m_services->prompts.QueueAnswer(Answer(answer));
    if (answer == int(Answer::Yes))
        m_services->prompts.QueueFile(QString());

    Click(1065);
    if (!starts) {
        QVERIFY(m_services->shell.Calls().isEmpty());
        return;
    }
    // The shell of the project folder, no arguments, the configurator's folder as working folder.
    const QString programFolder = QDir::toNativeSeparators(m_folder->path()) + QDir::separator();
    // The shell comes from the project folder but runs with the configurator's folder as its
    // working folder. Swapping the two folders would fail here.
    const QList<FakeSystemShell::Call> started{ { QStringLiteral("StartProcess"), { shell, programFolder } } };
    QCOMPARE(m_services->shell.Calls(), started);
    if (answer == int(Answer::No)) {
        // The changes were not saved, and are still there: Exit asks about them again.
        QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
        m_services->prompts.QueueAnswer(Answer::Cancel);
        m_dlg->RunMenuCommand(CConfigDlg::kCmdExit);
        QVERIFY(m_dlg->isVisible());
        // The exit question used up the queued Cancel, so it was really asked.
        QCOMPARE(m_services->prompts.PendingAnswers(), 0);
    }
}

void CommandsTest::testRunOffersTheShippedShell()
{
    // No project path: the message is English in the Russian interface too.
    m_services->prompts.QueueAnswer(Answer::Ok);
    // Without a project path there is nowhere to look for a shell, so this check has to come
    // before the search for the file.
    Click(1065);
    QCOMPARE(m_services->prompts.Recorded().last().text,
             QStringLiteral("Please enter \"Proect path to disk folders\" first!"));
    QCOMPARE(m_services->prompts.Recorded().last().caption, QStringLiteral("Oops!"));

    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("disc")));
    const QString project = Native(QStringLiteral("disc")) + QDir::separator();
    Type(1035, project);
    // Neither the project nor the configurator's folder has a shell: say so, start nothing.
    m_services->prompts.QueueAnswer(Answer::Ok);
    Click(1065);
    // The message has to name the missing file, because the name depends on the function and is
    // not spelled out in the test.
    QVERIFY(m_services->prompts.Recorded().last().text.contains(CConfigDlg::ShellExecutableName()));
    QVERIFY(m_services->shell.Calls().isEmpty());

    // The configurator's folder has one: No copies nothing, Yes copies it and starts the copy.
    WriteFile(Native(CConfigDlg::ShellExecutableName()), "shipped shell");
    m_services->prompts.QueueAnswer(Answer::No);
    Click(1065);
    QCOMPARE(m_services->prompts.Recorded().last().buttons, platform::Prompts::Buttons::YesNo);
    // No must leave the project folder as it was and start nothing, even though the configurator's
    // own shell could have been started.
    QVERIFY(!QFile::exists(project + CConfigDlg::ShellExecutableName()));
    QVERIFY(m_services->shell.Calls().isEmpty());

    m_services->prompts.QueueAnswer(Answer::Yes);
    Click(1065);
    const QString copy = project + CConfigDlg::ShellExecutableName();
    QFile copied(copy);
    // Reading the bytes back shows a real copy and not just an empty file with the right name.
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("shipped shell"));
    QCOMPARE(m_services->shell.Calls().size(), 1);
    // The copy in the project folder is started, not the file it was made from.
    QCOMPARE(m_services->shell.Calls().first().arguments.first(), copy);
}

void CommandsTest::viewHelpAndWizard()
{
    // The View dialog is cancelled first, and nothing may be handed to the shell.
    m_services->prompts.QueueFile(QString());
    m_dlg->RunMenuCommand(CConfigDlg::kCmdView);
    QCOMPARE(m_services->prompts.Recorded().last().filter, QStringLiteral("Файл настройки (*.ini);;Все файлы (*.*)"));
    QVERIFY(m_services->shell.Calls().isEmpty());

    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    // The path has spaces and has to arrive as one argument, neither split nor changed.
    const QString file = QStringLiteral("/some where/menu file.ini");
    m_services->prompts.QueueFile(file);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdView);
    // The filter keeps its Russian wording after the switch to English, unlike the messages and
    // the menu.
    QCOMPARE(m_services->prompts.Recorded().last().filter, QStringLiteral("Файл настройки (*.ini);;Все файлы (*.*)"));
    // Help: a missing page is named; a page no program opens is told as such, not passed over.
    const QString page = QDir::toNativeSeparators(m_folder->path()) + QDir::separator() + "lumirra.htm";
    m_services->prompts.QueueAnswer(Answer::Ok);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdHelp);
    QCOMPARE(m_services->prompts.Recorded().last().text, "The help page \"" + page + "\" is missing.");
    // Creating the page between two Help commands shows that its presence is checked each time and
    // not remembered.
    WriteFile(page, "<html></html>");
    m_dlg->RunMenuCommand(CConfigDlg::kCmdHelp);
    const QString url = QUrl::fromLocalFile(page).toString();
    // The whole list is compared, so it also shows that the cancelled View and the Help with its
    // page missing reached nothing.
    const QList<FakeSystemShell::Call> calls{ { QStringLiteral("EditText"), { file } },
                                              { QStringLiteral("OpenUrl"), { url } } };
    QCOMPARE(m_services->shell.Calls(), calls);
    // From here on the fake reports failure, which stands for a system with no program for such
    // pages.
    m_services->shell.SetResult(false);
    m_services->prompts.QueueAnswer(Answer::Ok);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdHelp);
    QVERIFY(m_services->prompts.Recorded().last().text.startsWith("No program could open the help page"));
    QCOMPARE(m_services->prompts.Recorded().last().icon, platform::Prompts::Icon::Warning);

    // The Wizard item is greyed; should its command arrive all the same, it only says so.
    m_services->prompts.QueueAnswer(Answer::Ok);
    // Calls the command directly, because triggering a disabled QAction does nothing.
    m_dlg->RunMenuCommand(CConfigDlg::kCmdWizard);
    QCOMPARE(m_services->prompts.Recorded().last().text, QStringLiteral("Function is under construction."));
    QCOMPARE(m_services->prompts.Recorded().last().caption, QStringLiteral("Menuforge"));
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);
}

void CommandsTest::settingsDialogsHandBackTheirValues()
{
    bool ok = false;
    int runs = 0;
    // A function takes the place of the real dialog, so no modal window opens. It captures local
    // variables by reference and may be called only while this test runs.
    m_dlg->SetSettingsDialog(CConfigDlg::SettingsDialog::Primary,
                             [&](ProjectModel& model, platform::Services, QWidget* parent) {
                                 ++runs;
                                 // A wrong parent makes it report Cancel, and the checks after the
                                 // second run then fail.
                                 if (parent != m_dlg.get())
                                     return false;
                                 if (ok)
                                     model.Btn[2].caption = "Read me";
                                 return ok;
                             });
    Click(1063);
    QCOMPARE(runs, 1);
    // The function returned false, so the project must not be marked as changed.
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);
    // The row labels show the captions once the dialog has closed, cancelled or not.
    QCOMPARE(Text(1108), QString());

    ok = true;
    // The first run came from the button and this one from the menu; the counter shows that both
    // reach the same dialog.
    m_dlg->RunMenuCommand(CConfigDlg::kCmdPrimarySettings);
    QCOMPARE(runs, 2);
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
    // Btn[2] feeds the label 1108, just as the first two buttons feed 1106 and 1107. The label has
    // to be refreshed for the new caption to show.
    QCOMPARE(Text(1108), QStringLiteral("Read me"));
}

void CommandsTest::aboutFromMenuHidesTheWindow()
{
    // Starts as true, so the first check fails if the box is never examined. It is false again
    // before the second part, which expects true.
    bool mainVisibleDuringBox = true;
    QString boxTitle;
    // The About command does not return while its box is open, so the closing is queued beforehand
    // and runs inside the box's own event loop. Visibility is read before Esc, since afterwards
    // the window is back.
    auto closeBox = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            boxTitle = box->windowTitle();
            mainVisibleDuringBox = m_dlg->isVisible();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    };
    closeBox();
    m_dlg->RunMenuCommand(CConfigDlg::kCmdAbout);
    QCOMPARE(boxTitle, QStringLiteral("About"));
    QVERIFY(!mainVisibleDuringBox);
    QVERIFY(m_dlg->isVisible());

    // The system menu's item leaves the window visible.
    QAction* item = m_dlg->SystemMenu()->actions().last();
    QCOMPARE(item->property("commandId").toInt(), int(CConfigDlg::kSysCmdAbout));
    QCOMPARE(item->text(), QStringLiteral("&О программе Menuforge..."));
    closeBox();
    item->trigger();
    QVERIFY(mainVisibleDuringBox);
}

void CommandsTest::menuBuiltInTheWindowReadsBackInTheShell()
{
    // Creates the whole chain of folders, so the paths picked below lie inside the project.
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("disc/soft/viewer")));
    const QString project = Native(QStringLiteral("disc")) + QDir::separator();
    Type(1035, project);
    m_dlg->Model().Btn[0] = { "Setup", "011", "S" };
    m_dlg->Model().Btn[1] = { "Folder", "021", "O" };
    // This text comes back at the end of the program's first comment, after a "<BR>".
    m_dlg->Model().Msg[0] = "Shared text";

    AddSection(QStringLiteral("Graphics"));
    // The separator button only fills in the name; the next click adds it as a section. In the
    // other order the add button would ask for a name first.
    Click(1188);
    Click(1016);
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("Viewer"));
    // Typing cannot reach Cyrillic keys offscreen; the entry takes the text as a paste would.
    Control<QLineEdit>(1025)->setText(QStringLiteral("Кириллица"));
    // The second program is added before the first is selected again, so the shell also gets a
    // name outside ASCII.
    Click(1026);
    ClickRow(1004, 0);
    // One path is queued for each of the two buttons, just before its click.
    m_services->prompts.QueueFile(project + QDir::toNativeSeparators("soft/viewer/setup.exe"));
    Click(1020);
    m_services->prompts.QueueFile(project + QDir::toNativeSeparators("soft/viewer/setup.exe"));
    Click(1021);
    for (int id : { 1044, 1045, 1046, 1048, 1050, 1053 })
        Click(id);
    // The folder is typed with backslashes whatever the platform, and the shell is expected to
    // give it back in that form, with the target holding just the file name.
    Type(1010, QStringLiteral("soft\\viewer\\"));
    QTest::keyClicks(Control(1012), QStringLiteral("Looks at pictures."));
    Click(1088);
    Click(1193);
    // Applies the fields to the selected program, so that Save As writes them.
    Click(1019);

    const QString ini = project + "lumirra.ini";
    m_services->prompts.QueueFile(ini);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);

    // The file is read by the shell's own loader and not by the editor's, so a key that the two
    // sides spell or format differently fails here.
    const shell::LoadResult loaded = shell::LoadShellConfig(ini.toStdString(), "lumirra.ini", "lumirra");
    // Checked before the model is looked at, since a fatal load gives nothing worth comparing.
    QVERIFY(!loaded.fatal);
    const shell::ShellModel& model = loaded.model;
    QCOMPARE(model.SectionCount(), 2);
    QCOMPARE(model.sections[0].title, "Graphics");
    QCOMPARE(model.sections[1].title, "----------------"); // the separator shows the Separator text
    QCOMPARE(int(model.sections[0].programs.size()), 2);
    const shell::ProgramEntry& viewer = model.sections[0].programs[0];
    QCOMPARE(viewer.name, "Viewer");
    QCOMPARE(viewer.folder, "soft\\viewer\\");
    QCOMPARE(viewer.targets[0], "setup.exe");
    QCOMPARE(viewer.targets[1], "");
    QCOMPARE(viewer.targets[2], "N");
    QCOMPARE(viewer.comment1, "Looks at pictures.<BR>Shared text");
    // Names are held as encoded bytes. The ASCII ones above compare directly, but this one has to
    // be decoded first.
    QCOMPARE(text_codec::Decode(model.sections[0].programs[1].name), QStringLiteral("Кириллица"));
}

void CommandsTest::closingTheAboutBoxKeepsTheProgramRunning()
{
    // The whole program: the About command hides the editor while its box is open. Closing the box, the only
    // window shown then, must leave the editor running with the project in it.
    m_dlg->hide();
    bool editorShownAgain = false;
    bool ranAfterTheBox = false;
    // Queued before Run(), which blocks until the program ends; the steps start once its event
    // loop is turning.
    QTimer::singleShot(0, [&] {
        CConfigDlg* editor = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The fixture's window is still among the top-level widgets though hidden, so it is
            // left out by address; the cast drops menus and other windows.
            if (window != m_dlg.get() && qobject_cast<CConfigDlg*>(window))
                editor = static_cast<CConfigDlg*>(window);
        }
        QVERIFY(editor);
        // Queued before the command for the same reason as above: the command blocks until this
        // closes the box.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        editor->RunMenuCommand(CConfigDlg::kCmdAbout);
        editorShownAgain = editor->isVisible();
        // Exit waits for another turn of the event loop. Had closing the box ended the loop, this
        // would not run and ranAfterTheBox would stay false. The editor pointer is copied because
        // the local variable is gone by then.
        QTimer::singleShot(0, [&ranAfterTheBox, editor] {
            ranAfterTheBox = true;
            editor->RunMenuCommand(CConfigDlg::kCmdExit);
        });
    });
    CConfigApp(m_services->All()).Run();
    QVERIFY(editorShownAgain);
    QVERIFY(ranAfterTheBox);
    // This setting belongs to the whole application, so it is put back to Qt's default for
    // whatever runs next in this process.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

QTEST_MAIN(CommandsTest)
#include "CConfigDlgCommands_test.moc"
