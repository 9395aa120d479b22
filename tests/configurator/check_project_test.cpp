// Check project: the File menu item in both languages, the findings of the project in memory (unsaved edits
// included) in the check dialog, and a double click or Enter on a finding selecting its section and program.

#include "configurator/CCheckDlg.h"
#include "configwin_editor_fixture.h"
#include "tests/support/AccessibilityAudit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTreeWidget>

// Qt Test runs init() before and cleanup() after each slot, so a test starts with a window of its
// own and must not count on what another one left. Controls are found by number. In the main
// window 1003 lists the sections, 1004 the programs of the current section, 1010 and 1011 take a
// program's folder and file, and 1035 the project folder. In the check dialog 2101 is the summary,
// 2102 the findings, 2104 the close button and 2106 the picked finding's whole message.
class CheckProjectTest : public EditorFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { DropWindow(); }

    void menuItemAfterViewInBothLanguages();
    void findingsOfTheProjectInMemory();
    void doubleClickAndEnterSelectTheEntry();
    void globalFindingOpensItsSettings();
    void cleanProjectSaysSo();
    void withoutProjectFolderChecksBesideTheSavedFile();
    void dialogFollowsTheLanguage();
    void checkAskedForDuringACheckWaitsForIt();
    void everyFindingOfTheFixtureInRussian();

private:
    // Runs the menu action itself, so the item's connection is tested too. Gives null when the
    // item or the dialog is missing or the dialog does not become active, which is why callers
    // test the pointer before using it. The wait matters for the tests that send keys to the list.
    CCheckDlg* OpenCheck()
    {
        QAction* item = m_dlg->MenuAction(CConfigDlg::kCmdCheckProject);
        if (!item)
            return nullptr;
        item->trigger();
        // Found by type among the window's children. A second call therefore returns the dialog
        // that is already there, which findingsOfTheProjectInMemory relies on to compare the two
        // pointers.
        auto* dlg = m_dlg->findChild<CCheckDlg*>();
        if (dlg && !QTest::qWaitForWindowActive(dlg))
            return nullptr;
        return dlg;
    }
    QTreeWidget* Rows(CCheckDlg* dlg) { return FindControl<QTreeWidget>(dlg, 2102); }
    // Finds a finding by its place: column 2 is the section and column 3 the key, while 0 holds
    // the severity, 1 the file and 4 the message. The first match wins; no match gives null. After
    // a recheck, look the row up again instead of keeping the old pointer.
    QTreeWidgetItem* RowOf(CCheckDlg* dlg, const QString& section, const QString& key)
    {
        QTreeWidget* rows = Rows(dlg);
        // The list pointer is part of the loop condition, so a dialog without the list ends in
        // null and a failed QVERIFY, not in a crash.
        for (int i = 0; rows && i < rows->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = rows->topLevelItem(i);
            if (row->text(2) == section && row->text(3) == key)
                return row;
        }
        return nullptr;
    }
    // Two sections of two programs; program 2 of section 2 starts a file that is not on the disc.
    void BuildMenu();
};

void CheckProjectTest::init()
{
    MakeWindow();
    // A disc folder with one program's files; nothing else of the default project needs a file.
    QDir(m_folder->path()).mkpath(QStringLiteral("disc/soft"));
    // Opening for writing creates the file, and the temporary closes it at the end of the
    // statement. An empty file will do, since the tests need its name on the disc and not its
    // contents.
    QFile(m_folder->filePath(QStringLiteral("disc/soft/run.exe"))).open(QIODevice::WriteOnly);
    ProjectModel& model = m_dlg->Model();
    // "N" stands for nothing set, so the check has no file to look for here. cleanProjectSaysSo
    // depends on this start giving no findings.
    model.WelcomeWindow = "N";
    for (ButtonSlot& slot : model.Btn)
        slot.caption = "N";
    // Has to follow the loop, which has just put "N" into the caption of each slot and would wipe
    // this one button.
    model.Btn[0] = { "Run", "021", "S" };
    Type(1035, QDir::toNativeSeparators(m_folder->filePath(QStringLiteral("disc"))) + QDir::separator());
}

// Leaves Tools as Section_1 and Games as Section_2, each with First and Second. Of the four
// programs three start soft\run.exe, which init() put on the disc; the fourth, Btn1_2 of
// Section_2, starts soft\gone.exe and is the one finding of an untouched menu.
void CheckProjectTest::BuildMenu()
{
    for (const QString& section : { QStringLiteral("Tools"), QStringLiteral("Games") }) {
        AddSection(section);
        // A new section is the last row. It has to be made current before programs are added, or
        // they would go to another section.
        ClickRow(1003, Items(1003).size() - 1);
        for (const QString& program : { QStringLiteral("First"), QStringLiteral("Second") }) {
            AddProgram(program);
            ClickRow(1004, Items(1004).size() - 1);
            Type(1010, QStringLiteral("soft\\"));
            Type(1011,
                 section == QLatin1String("Games") && program == QLatin1String("Second") ? QStringLiteral("gone.exe")
                                                                                         : QStringLiteral("run.exe"));
            // Pressed after the fields are typed and before the next program is added.
            // findingsOfTheProjectInMemory types into 1011 without this click to get an edit that
            // is not applied.
            Click(1019);
        }
    }
    // Ends on the first section, so a later jump to Section_2 is a visible change of row.
    ClickRow(1003, 0);
}

void CheckProjectTest::menuItemAfterViewInBothLanguages()
{
    // Check project, then Publish, between View and the separator before Exit.
    const struct
    {
        const char* check;
        const char* publish;
    } kTexts[] = { { "П&роверить проект", "Оп&убликовать..." }, { "&Check project", "&Publish..." } };
    // The window starts in Russian and the switch at the end of the body brings the second pass to
    // English, so the order of kTexts must match. The actions are fetched anew in both passes,
    // which holds even if the switch builds the menu again.
    for (const auto& expected : kTexts) {
        QAction* item = m_dlg->MenuAction(CConfigDlg::kCmdCheckProject);
        QAction* publish = m_dlg->MenuAction(CConfigDlg::kCmdPublish);
        QVERIFY(item);
        QVERIFY(publish);
        QCOMPARE(item->text(), QString::fromUtf8(expected.check));
        QCOMPARE(publish->text(), QString::fromUtf8(expected.publish));
        const QList<QAction*> file = m_dlg->MenuBar()->actions().first()->menu()->actions();
        const int at = file.indexOf(item);
        // Covers two cases: -1 when the item is not in the File menu, and 0 when nothing precedes
        // it, where file[at - 1] below would be out of range.
        QVERIFY(at > 0);
        QCOMPARE(file[at - 1], m_dlg->MenuAction(CConfigDlg::kCmdView));
        // value() gives null past the end of the list, so a missing neighbour fails the comparison
        // instead of reading out of range.
        QCOMPARE(file.value(at + 1), publish);
        QVERIFY(file.value(at + 2) && file[at + 2]->isSeparator());
        m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    }
}

void CheckProjectTest::findingsOfTheProjectInMemory()
{
    BuildMenu();
    // An edit of the current program that is not applied yet counts as it would be saved.
    ClickRow(1004, 1);
    // The disc holds run.exe, so this name differs in case alone. That is reported as a warning,
    // while the absent gone.exe is an error.
    Type(1011, QStringLiteral("RUN.EXE"));
    CCheckDlg* dlg = OpenCheck();
    QVERIFY(dlg);
    // Btn1_2 is the first target of the second program, counted from 1: here Second in Games.
    QTreeWidgetItem* missing = RowOf(dlg, QStringLiteral("Section_2"), QStringLiteral("Btn1_2"));
    QVERIFY(missing);
    QCOMPARE(missing->text(0), QStringLiteral("ошибка"));
    QVERIFY(missing->text(4).contains(QLatin1String("soft\\gone.exe")));
    QCOMPARE(missing->text(1), QStringLiteral("unnamed.ini"));
    QTreeWidgetItem* otherCase = RowOf(dlg, QStringLiteral("Section_1"), QStringLiteral("Btn1_2"));
    QVERIFY(otherCase);
    QCOMPARE(otherCase->text(0), QStringLiteral("предупреждение"));
    QCOMPARE(Rows(dlg)->topLevelItemCount(), 2);
    QVERIFY(FindControl<QLabel>(dlg, 2101)->text().contains(QLatin1String("1")));
    // Nothing was saved by checking.
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);
    // The project has no name yet, so a save made by the check would have left this file.
    QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("unnamed.ini"))));
    QCOMPARE(access_audit::Unnamed(dlg), QStringList());
    // Dropping the edit drops its finding on the next check; the dialog is the same one.
    Type(1011, QStringLiteral("run.exe"));
    QCOMPARE(OpenCheck(), dlg);
    // Of the two findings the upper-case name is gone and gone.exe remains.
    QCOMPARE(Rows(dlg)->topLevelItemCount(), 1);
}

void CheckProjectTest::doubleClickAndEnterSelectTheEntry()
{
    BuildMenu();
    CCheckDlg* dlg = OpenCheck();
    QVERIFY(dlg);
    QTreeWidget* rows = Rows(dlg);
    QTreeWidgetItem* missing = RowOf(dlg, QStringLiteral("Section_2"), QStringLiteral("Btn1_2"));
    QVERIFY(missing);
    // Fixes the starting point: without it the row 1 expected after the double click could have
    // been current all along.
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 0);

    QSignalSpy spy(dlg, &CCheckDlg::entryActivated);
    // A single click picks the row and selects nothing in the window.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(missing).center());
    QCOMPARE(spy.count(), 0);
    // The picked row's message is shown whole, however narrow its column.
    QTRY_COMPARE(FindControl<QLabel>(dlg, 2106)->text(), missing->text(4));
    QVERIFY(FindControl<QLabel>(dlg, 2106)->isVisible());
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(missing).center());
    QTRY_COMPARE(spy.count(), 1);
    // Findings count from 1 and the lists from 0, so Section_2 and Btn1_2 both become row 1. The
    // model's indexes must agree with the lists, and the file field must show the program
    // selected.
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 1);
    QCOMPARE(Control<QListWidget>(1004)->currentRow(), 1);
    QCOMPARE(m_dlg->Model().currentSection, 1);
    QCOMPARE(m_dlg->Model().currentProgram, 1);
    QCOMPARE(Text(1011), QStringLiteral("gone.exe"));
    QVERIFY(Control(1011)->isEnabled());

    // Back to another entry by hand, then Enter on the finding.
    ClickRow(1003, 0);
    QCOMPARE(Items(1004), (QStringList{ "First", "Second" }));
    // The key goes to the focused widget and acts on its current item, so both are set before it
    // is sent. Return is tested here and the keypad's Enter in globalFindingOpensItsSettings.
    rows->setCurrentItem(missing);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Return);
    QTRY_COMPARE(Control<QListWidget>(1003)->currentRow(), 1);
    QCOMPARE(Control<QListWidget>(1004)->currentRow(), 1);
    QCOMPARE(Text(1011), QStringLiteral("gone.exe"));
}

void CheckProjectTest::globalFindingOpensItsSettings()
{
    m_dlg->Model().Logotip = "pics\\logo.png";
    QStringList opened;
    // Puts a function in place of the Pictures dialog, so no window waits for input. It notes the
    // call, clears the missing picture as an author would, and returns true to report a change.
    m_dlg->SetSettingsDialog(CConfigDlg::SettingsDialog::Pictures, [&opened](ProjectModel& model, auto, QWidget*) {
        opened << QStringLiteral("Pictures");
        model.Logotip = "N";
        return true;
    });
    CCheckDlg* dlg = OpenCheck();
    QVERIFY(dlg);
    QTreeWidgetItem* logo = RowOf(dlg, QStringLiteral("Pictures"), QStringLiteral("Logotip"));
    QVERIFY(logo);
    QTreeWidget* rows = Rows(dlg);
    rows->setCurrentItem(logo);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Enter);
    // The list must hold exactly one entry, so settings opened twice for one key press would fail.
    QTRY_COMPARE(opened, QStringList{ "Pictures" });
    // The list is checked again after the settings were changed.
    QCOMPARE(rows->topLevelItemCount(), 0);
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
}

void CheckProjectTest::cleanProjectSaysSo()
{
    CCheckDlg* dlg = OpenCheck();
    QVERIFY(dlg);
    QCOMPARE(Rows(dlg)->topLevelItemCount(), 0);
    QVERIFY(dlg->LastReport().findings.empty());
    // With no findings there is no picked row, so the label for its message is hidden.
    QVERIFY(!FindControl<QLabel>(dlg, 2106)->isVisible());
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    QTRY_VERIFY(FindControl<QLabel>(dlg, 2101)->text().startsWith(QLatin1String("No problems found")));
    QVERIFY(FindControl<QLabel>(dlg, 2101)->text().contains(QDir::toNativeSeparators(m_folder->filePath("disc"))));
}

void CheckProjectTest::withoutProjectFolderChecksBesideTheSavedFile()
{
    // Saved elsewhere with no project folder: the disc is the saved file's folder, not the configurator's.
    Type(1035, QString());
    const QString elsewhere = m_folder->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // The answer is queued before the command runs, because Save As asks for the file while it is
    // running.
    m_services->prompts.QueueFile(QDir(elsewhere).filePath(QStringLiteral("menu.ini")));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);
    CCheckDlg* dlg = OpenCheck();
    QVERIFY(dlg);
    // The folder lies inside m_folder, so the test looks for the longer path; the name of the
    // parent alone would not match. On failure the label's text is printed.
    QVERIFY2(FindControl<QLabel>(dlg, 2101)->text().contains(QDir::toNativeSeparators(elsewhere)),
             qPrintable(FindControl<QLabel>(dlg, 2101)->text()));
}

void CheckProjectTest::dialogFollowsTheLanguage()
{
    m_dlg->Model().Logotip = "pics\\logo.png";
    CCheckDlg* dlg = OpenCheck();
    QVERIFY(dlg);
    QTreeWidgetItem* row = RowOf(dlg, QStringLiteral("Pictures"), QStringLiteral("Logotip"));
    QVERIFY(row);
    // Kept to show that the finding's message is made anew in the other language, not just the
    // headings and buttons.
    const QString russian = row->text(4);
    QCOMPARE(FindControl<QPushButton>(dlg, 2104)->text(), QStringLiteral("&Закрыть"));
    QCOMPARE(Rows(dlg)->headerItem()->text(4), QStringLiteral("Сообщение"));

    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    // Waits, because the dialog may take up the new language after the command has returned. The
    // checks below rely on this wait.
    QTRY_COMPARE(FindControl<QPushButton>(dlg, 2104)->text(), QStringLiteral("&Close"));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Check project"));
    QCOMPARE(Rows(dlg)->headerItem()->text(4), QStringLiteral("Message"));
    row = RowOf(dlg, QStringLiteral("Pictures"), QStringLiteral("Logotip"));
    QVERIFY(row);
    QCOMPARE(row->text(0), QStringLiteral("error"));
    QCOMPARE(row->text(4), QStringLiteral("The file \"pics\\logo.png\" does not exist on the disc."));
    QVERIFY(row->text(4) != russian);
    QCOMPARE(FindControl<QLabel>(dlg, 2106)->text(), Rows(dlg)->currentItem()->text(4));
    QCOMPARE(access_audit::Unnamed(dlg), QStringList());
}

void CheckProjectTest::checkAskedForDuringACheckWaitsForIt()
{
    // A language switch sent while a check runs must not start a second check on the same media devices.
    int depth = 0;
    int deepest = 0;
    int runs = 0;
    CCheckDlg* dlg = nullptr;
    const auto runner = [&] {
        ++runs;
        // depth is 1 inside a single run and back at 0 after it. A run started from within another
        // would make it 2, and deepest would keep that value.
        deepest = std::max(deepest, ++depth);
        // The event is sent from the second run alone. The third run, which it causes, sends none,
        // so the chain ends there.
        if (runs == 2) {
            QEvent languageChange(QEvent::LanguageChange);
            QCoreApplication::sendEvent(dlg, &languageChange);
        }
        disc_check::Report report;
        disc_check::Finding finding;
        // The number in the message tells which run filled the list.
        finding.message = QStringLiteral("run %1").arg(runs);
        report.findings.push_back(finding);
        --depth;
        return report;
    };
    CCheckDlg check(runner);
    dlg = &check;
    // The first call makes run 1. The second makes run 2, which receives the language change, and
    // run 3 follows once run 2 has returned: three runs, none inside another, with the last report
    // shown.
    check.Recheck();
    check.Recheck();
    QCOMPARE(deepest, 1);
    QCOMPARE(runs, 3);
    QCOMPARE(Rows(dlg)->topLevelItem(0)->text(4), QStringLiteral("run 3"));
}

void CheckProjectTest::everyFindingOfTheFixtureInRussian()
{
    // The window starts in Russian: every message the fixture disc draws, and a covered button, has its text.
    QVERIFY(m_dlg->MenuAction(CConfigDlg::kCmdCheckProject)->text().startsWith(QStringLiteral("П")));
    disc_check::Report report = disc_check::CheckFile(QStringLiteral(LUMIRRA_FIXTURES_DIR "/check-disc/lumirra.ini"));
    // Checks a text held in memory, with the folder and file name passed beside it, for a finding
    // the fixture disc does not draw.
    const disc_check::Report covered = disc_check::CheckText(
        "[Settings]\nFastExit=Y\n[Window]\nWindowXY=0640,0425\n[Buttons]\nBtn1=A,011,S\nBtn2=N\nBtn3=N\nBtn4=N\n"
        "Btn5=N\nBtn6=N\nBtn7=N\nBtn8=N\nExitBtn=Exit,011\nExitBtnInterval=-1\nBtnsXY=0140,0025\n",
        m_folder->path(), QStringLiteral("x.ini"));
    report.findings.insert(report.findings.end(), covered.findings.begin(), covered.findings.end());
    // Without a lower limit an empty report would pass the loop below with nothing looked at.
    QVERIFY(report.findings.size() > 20);
    static const QRegularExpression cyrillic(QStringLiteral("[а-яА-Я]"));
    // One Cyrillic letter is enough, since a Russian message may also carry file names and keys in
    // Latin letters.
    for (const disc_check::Finding& finding : report.findings)
        QVERIFY2(finding.message.contains(cyrillic), qPrintable(disc_check::FormatLine(finding)));
}

// Makes the application object that widgets need and runs the slots. The generated file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(CheckProjectTest)
#include "check_project_test.moc"
