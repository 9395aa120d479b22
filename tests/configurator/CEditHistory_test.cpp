// Undo and redo in the editor window: every kind of change taken back to the bytes last saved, done again, the
// unmodified state following the history, the selection showing what changed, the keys and the Edit menu's texts.

#include "configwin_editor_fixture.h"
#include "dialogs_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace {

using Change = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Change)

class EditHistoryTest : public EditorFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        MakeWindow();
        if (QTest::currentTestFailed())
            return;
        BuildProject();
    }
    void cleanup() { DropWindow(); }

    void everyChangeUndoesToTheSavedBytes_data();
    void everyChangeUndoesToTheSavedBytes();
    void undoShowsTheChangedEntry();
    void unappliedFieldsAreTheFirstUndo();
    void keysReachTheHistoryWhenAFieldHasNothingToUndo();
    void openStartsANewHistory();
    void editMenuInBothLanguages();

private:
    QString Native(const QString& name) const { return QDir::toNativeSeparators(m_folder->filePath(name)); }

    QByteArray FileBytes() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Save() { m_dlg->RunMenuCommand(CConfigDlg::kCmdSave); }
    void Undo() { m_dlg->RunMenuCommand(CConfigDlg::kCmdUndo); }
    void Redo() { m_dlg->RunMenuCommand(CConfigDlg::kCmdRedo); }
    QAction* UndoAction() const { return m_dlg->MenuAction(CConfigDlg::kCmdUndo); }
    QAction* RedoAction() const { return m_dlg->MenuAction(CConfigDlg::kCmdRedo); }
    bool Modified() const { return m_dlg->Model().SaveState == DocState::NoSave; }

    // Games (Alpha with a folder, target and comment; Beta) and Tools (Gamma), saved as menu.ini.
    void BuildProject()
    {
        AddSection(QStringLiteral("Games"));
        AddSection(QStringLiteral("Tools"));
        ClickRow(1003, 0);
        AddProgram(QStringLiteral("Alpha"));
        AddProgram(QStringLiteral("Beta"));
        ClickRow(1004, 0);
        Type(1010, QStringLiteral("alpha\\"));
        Type(1011, QStringLiteral("alpha.exe"));
        QTest::keyClicks(Control<QPlainTextEdit>(1012), QStringLiteral("First game"));
        Click(1019);
        ClickRow(1003, 1);
        AddProgram(QStringLiteral("Gamma"));
        m_path = Native(QStringLiteral("menu.ini"));
        m_services->prompts.QueueFile(m_path);
        m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);
        // Save As writes the keys in an order of its own; every later write is a Save.
        Save();
        QVERIFY(!Modified());
    }

    // Presses a key where the author's focus is.
    void Press(QWidget* focus, int key, Qt::KeyboardModifiers modifiers)
    {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    QString m_path;
};

void EditHistoryTest::everyChangeUndoesToTheSavedBytes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("redoText");

    auto row = [](const char* name, Change change, const char* undo, const char* redo) {
        QTest::newRow(name) << change << QString::fromUtf8(undo) << QString::fromUtf8(redo);
    };
    row(
        "add section", [this] { AddSection(QStringLiteral("Music")); }, "&Отменить добавление раздела",
        "&Повторить добавление раздела");
    row(
        "add program",
        [this] {
            ClickRow(1003, 0);
            AddProgram(QStringLiteral("Delta"));
        },
        "&Отменить добавление программы", "&Повторить добавление программы");
    row(
        "rename section",
        [this] {
            ClickRow(1003, 1);
            Type(1024, QStringLiteral("Utilities"));
            Click(1018);
        },
        "&Отменить переименование раздела", "&Повторить переименование раздела");
    row(
        "rename program",
        [this] {
            ClickRow(1003, 0);
            ClickRow(1004, 1);
            Type(1025, QStringLiteral("Bravo"));
            Click(1028);
        },
        "&Отменить переименование программы", "&Повторить переименование программы");
    row(
        "delete section",
        [this] {
            ClickRow(1003, 0);
            Click(1017);
        },
        "&Отменить удаление раздела", "&Повторить удаление раздела");
    row(
        "delete program",
        [this] {
            ClickRow(1003, 0);
            ClickRow(1004, 0);
            Click(1027);
        },
        "&Отменить удаление программы", "&Повторить удаление программы");
    row(
        "move section",
        [this] {
            ClickRow(1003, 1);
            Click(1031);
        },
        "&Отменить перемещение раздела", "&Повторить перемещение раздела");
    row(
        "move program",
        [this] {
            ClickRow(1003, 0);
            ClickRow(1004, 0);
            Click(1034);
        },
        "&Отменить перемещение программы", "&Повторить перемещение программы");
    row(
        "program fields",
        [this] {
            ClickRow(1003, 0);
            ClickRow(1004, 0);
            Type(1010, QStringLiteral("elsewhere\\"));
            Control<QPlainTextEdit>(1012)->clear();
            Click(1019);
        },
        "&Отменить изменение настроек программы", "&Повторить изменение настроек программы");
    row(
        "settings dialog",
        [this] {
            m_dlg->SetSettingsDialog(CConfigDlg::SettingsDialog::Fonts, [](ProjectModel& model, auto, QWidget*) {
                model.BigNameFont = { "Arial", "030" };
                model.ClockTimeFont.face = "Courier";
                return true;
            });
            Click(1064);
        },
        "&Отменить изменение шрифтов", "&Повторить изменение шрифтов");
    row(
        "theme loaded in the colors dialog",
        [this] {
            const QString theme = Native(QStringLiteral("night.thm"));
            QFile file(theme);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Colors]\r\nWindowBkg=010,020,030\r\nNameText=200,210,220\r\n");
            file.close();
            dialogs_test::WhenModalShown([this, theme](QDialog* dialog) {
                m_services->prompts.QueueFile(theme);
                dialogs_test::ClickControl(dialog, 1096);
                dialogs_test::ClickControl(dialog, 1);
            });
            Click(1066);
            QVERIFY(dialogs_test::AllDriversRan());
        },
        "&Отменить изменение цветов", "&Повторить изменение цветов");
}

// Save, change, undo: the project is unmodified and saves the same bytes. Redo makes the change again, as a Save
// shows; undo then leaves the project modified, since the file now holds the change, and saves the first bytes.
// The unmodified state always follows the step last saved.
void EditHistoryTest::everyChangeUndoesToTheSavedBytes()
{
    QFETCH(Change, change);
    QFETCH(QString, undoText);
    QFETCH(QString, redoText);
    const QByteArray saved = FileBytes();
    QVERIFY(saved.contains("SecName=Games"));

    change();
    QVERIFY(Modified());
    QCOMPARE(UndoAction()->text(), undoText);
    QVERIFY(UndoAction()->isEnabled());

    Undo();
    QVERIFY(!Modified());
    QCOMPARE(RedoAction()->text(), redoText);
    QVERIFY(RedoAction()->isEnabled());
    Save();
    QCOMPARE(FileBytes(), saved);

    Redo();
    QVERIFY(Modified());
    QCOMPARE(UndoAction()->text(), undoText);
    QVERIFY(!RedoAction()->isEnabled());
    Save();
    const QByteArray changed = FileBytes();
    QVERIFY(changed != saved);

    Undo();
    QVERIFY(Modified());
    Save();
    QCOMPARE(FileBytes(), saved);
    // The file holds the first bytes again: the change is unsaved once more.
    Redo();
    QVERIFY(Modified());
    Undo();
    QVERIFY(!Modified());
}

// After undo and redo the lists select what the step changed and the program's fields show it.
void EditHistoryTest::undoShowsTheChangedEntry()
{
    ClickRow(1003, 0);
    ClickRow(1004, 0);
    Type(1010, QStringLiteral("moved\\"));
    Click(1019);
    ClickRow(1003, 1);
    QCOMPARE(Text(1010), QString());
    const QString rowLabel = Text(1106);

    Undo();
    QCOMPARE(Text(1106), rowLabel);
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 0);
    QCOMPARE(Items(1004), (QStringList{ "Alpha", "Beta" }));
    QCOMPARE(Control<QListWidget>(1004)->currentRow(), 0);
    QCOMPARE(Text(1010), QStringLiteral("alpha\\"));
    QCOMPARE(Text(1012), QStringLiteral("First game"));
    QVERIFY(Control<QLineEdit>(1010)->isEnabled());

    Redo();
    QCOMPARE(Control<QListWidget>(1004)->currentRow(), 0);
    QCOMPARE(Text(1010), QStringLiteral("moved\\"));

    // A section deleted and brought back is selected, with its programs; no program is current.
    ClickRow(1003, 0);
    Click(1017);
    QCOMPARE(Items(1003), QStringList{ "Tools" });
    Undo();
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 0);
    QCOMPARE(Items(1004), (QStringList{ "Alpha", "Beta" }));
    QVERIFY(!Control<QLineEdit>(1010)->isEnabled());
    QCOMPARE(m_dlg->Model().currentProgram, -1);
}

// Fields typed in but not applied: undo takes them back as one step, without a question, and redo applies them.
void EditHistoryTest::unappliedFieldsAreTheFirstUndo()
{
    const QByteArray saved = FileBytes();
    ClickRow(1003, 0);
    ClickRow(1004, 1);
    Type(1010, QStringLiteral("beta\\"));
    Type(1030, QStringLiteral("beta.exe"));
    QCOMPARE(UndoAction()->text(), QStringLiteral("&Отменить изменение настроек программы"));
    QVERIFY(!RedoAction()->isEnabled());

    Undo();
    QCOMPARE(Text(1010), QString());
    QCOMPARE(Text(1030), QString());
    QVERIFY(!Modified());
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::Saved);
    Save();
    QCOMPARE(FileBytes(), saved);

    Redo();
    QCOMPARE(Text(1010), QStringLiteral("beta\\"));
    QCOMPARE(Text(1030), QStringLiteral("beta.exe"));
    QCOMPARE(m_dlg->Model().tree.Program(0, 1).dir, "beta\\");
    // No question was asked: the fake prompts fail the test on a prompt that has no queued answer.
}

// Ctrl+Z in a text field takes back its own typing first; once the field has none, Ctrl+Z and both redo keys act on
// the project. A name entry emptied by Add has nothing to take back.
void EditHistoryTest::keysReachTheHistoryWhenAFieldHasNothingToUndo()
{
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    auto* sectionEntry = Control<QLineEdit>(1024);
    sectionEntry->setFocus();
    QTest::keyClicks(sectionEntry, QStringLiteral("Music"));
    QTest::keyClick(sectionEntry, Qt::Key_Return);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools", "Music" }));

    Press(sectionEntry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));
    QCOMPARE(Control<QListWidget>(1003)->selectedItems().first()->text(), QStringLiteral("Tools"));
    Press(sectionEntry, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools", "Music" }));
    Press(Control<QListWidget>(1003), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));
    Press(Control<QListWidget>(1003), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools", "Music" }));

    // Typing in the entry, then Ctrl+Z: the entry takes its typing back and the menu stays.
    QTest::keyClicks(sectionEntry, QStringLiteral("Films"));
    Press(sectionEntry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(sectionEntry->text(), QString());
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools", "Music" }));
    Press(sectionEntry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));

    // The same in a comment of the current program.
    ClickRow(1003, 0);
    ClickRow(1004, 0);
    auto* comment = Control<QPlainTextEdit>(1015);
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("Second"));
    Press(comment, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(comment->toPlainText(), QString());
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));
    // Then the latest step, Tools' Gamma, is taken back, and Tools is shown.
    Press(comment, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Control<QListWidget>(1003)->currentRow(), 1);
    QVERIFY(Items(1004).isEmpty());
}

void EditHistoryTest::openStartsANewHistory()
{
    AddSection(QStringLiteral("Music"));
    QVERIFY(UndoAction()->isEnabled());
    m_services->prompts.QueueAnswer(Answer::No); // leave the unsaved change
    m_services->prompts.QueueFile(m_path);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));
    QVERIFY(!UndoAction()->isEnabled());
    QVERIFY(!RedoAction()->isEnabled());
    QCOMPARE(UndoAction()->text(), QStringLiteral("&Отменить"));
    Undo();
    QCOMPARE(Items(1003), (QStringList{ "Games", "Tools" }));
    QVERIFY(!Modified());
}

void EditHistoryTest::editMenuInBothLanguages()
{
    auto editMenuTitle = [this] {
        for (QAction* menu : m_dlg->MenuBar()->actions()) {
            if (menu->menu() && menu->menu()->actions().contains(UndoAction()))
                return menu->text();
        }
        return QString();
    };
    ClickRow(1003, 1);
    Type(1024, QStringLiteral("Utilities"));
    Click(1018);
    Undo();
    QCOMPARE(editMenuTitle(), QStringLiteral("П&равка"));
    QCOMPARE(UndoAction()->text(), QStringLiteral("&Отменить добавление программы"));
    QCOMPARE(RedoAction()->text(), QStringLiteral("&Повторить переименование раздела"));

    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    QCOMPARE(editMenuTitle(), QStringLiteral("&Edit"));
    QCOMPARE(UndoAction()->text(), QStringLiteral("&Undo add program"));
    QCOMPARE(RedoAction()->text(), QStringLiteral("&Redo rename section"));
    QCOMPARE(UndoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(
        RedoAction()->shortcuts(),
        (QList<QKeySequence>{ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) }));
    Redo();
    Redo();
    QCOMPARE(RedoAction()->text(), QStringLiteral("&Redo"));
    QVERIFY(!RedoAction()->isEnabled());
}

QTEST_MAIN(EditHistoryTest)
#include "CEditHistory_test.moc"
