// Drag and drop on the editor's lists: entries dragged to a new place, files and folders dropped as programs.

#include "common/text_codec.h"
#include "configurator/core/config_writer.h"
#include "configwin_editor_fixture.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace {

// These ids find the widgets: Control, Items, ClickRow and Type all take one. The buttons and the
// folder field are looked up further down by bare numbers of the same kind.
constexpr int kSections = 1003;
constexpr int kPrograms = 1004;
constexpr int kProjectPath = 1035;

// Sends the drop a drag from a file manager or from the list itself ends with, at a point of the list.
void Drop(QListWidget* list, QMimeData* data, QPoint at)
{
    // Both events go to the viewport, because an item view takes drags there and reads positions
    // in viewport coordinates, the same ones visualItemRect gives to RowPoint. The enter event
    // comes first, as in a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    // A check that fails inside this helper returns only from the helper: the test is marked
    // failed, but its caller runs on to its own checks.
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
    // The list must never take the entry away itself, as it does after a move.
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
}

} // namespace

// Each test builds a menu with MakeMenu, sends one or more drops and then compares the rows, the
// current row and the text that saving would write. Where a drop changes the menu, undo and redo
// must lead back to exactly the same texts.
class ListDropsTest : public EditorFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not just around each function, so no row
    // sees the menu or the undo history of the row before it.
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void reorderByDropIsTheArrowsMove_data();
    void reorderByDropIsTheArrowsMove();
    void dropOfAnotherListsEntryMovesNothing();
    void droppedFilesBecomePrograms_data();
    void droppedFilesBecomePrograms();
    void droppedFilesRefused_data();
    void droppedFilesRefused();
    void dropOfSeveralFilesIsOneStep();

private:
    // Four sections, the first with four programs, section 1 selected (and program 1 when programs is set).
    void MakeMenu(bool selectProgram);
    // The closing slash matters: tests append relative names directly to this value.
    QString Project() { return m_folder->filePath(QStringLiteral("disc")) + QLatin1Char('/'); }
    // The whole menu as text, made from the model without touching the disc. Comparing it catches
    // a changed field that the lists on screen would not show.
    QString SavedText() { return QString::fromStdString(ConfigFileText(m_dlg->Model(), WriteOrder::Save)); }
    // The half of the row decides the gap: the upper half means before the row, the lower half
    // after it. The point stays a pixel inside the edge. For a row 16 px high at the top of the
    // list, bottom() is 15, so the points are y = 1 and y = 14.
    QPoint RowPoint(QListWidget* list, int row, bool lowerHalf)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        return QPoint(rect.center().x(), lowerHalf ? rect.bottom() - 1 : rect.top() + 1);
    }
};

void ListDropsTest::MakeMenu(bool selectProgram)
{
    for (const char* name : { "A", "B", "C", "D" })
        AddSection(QString::fromLatin1(name));
    // The programs go to the section chosen at that moment, so the first one is clicked before
    // they are added. Tests rely on this when they read them back as Program(0, n).
    ClickRow(kSections, 0);
    for (const char* name : { "p", "q", "r", "s" })
        AddProgram(QString::fromLatin1(name));
    if (selectProgram)
        ClickRow(kPrograms, 0);
}

void ListDropsTest::reorderByDropIsTheArrowsMove_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto"); // the row dropped on
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<int>("to"); // where the entry ends
    QTest::addColumn<QStringList>("order");
    // An entry that moves down leaves a hole above its target, so its final row is the gap less
    // one. Here the gap after row 3 is 4, and the entry ends at 3.
    QTest::newRow("section down, after the last") << kSections << 0 << 3 << true << 3 << QStringList{ "B", "C", "D", "A" };
    QTest::newRow("section up, before the first") << kSections << 3 << 0 << false << 0 << QStringList{ "D", "A", "B", "C" };
    // The gap after row 1 is 2, less one for the entry's own place gives 1: the drop is accepted
    // but changes nothing.
    QTest::newRow("section onto its own lower half") << kSections << 1 << 1 << true << 1 << QStringList{ "A", "B", "C", "D" };
    // The upper half of row 3 is gap 3; with row 1 taken out above it, the entry lands at 2. Moves
    // upward need no such correction.
    QTest::newRow("section down, before the next but one") << kSections << 1 << 3 << false << 2
                                                           << QStringList{ "A", "C", "B", "D" };
    QTest::newRow("program down two") << kPrograms << 0 << 2 << true << 2 << QStringList{ "q", "r", "p", "s" };
    QTest::newRow("program up one") << kPrograms << 2 << 1 << false << 1 << QStringList{ "p", "r", "q", "s" };
    // An onto of -1 names no row: the point lies in the empty space under the last one, and the
    // entry goes to the end.
    QTest::newRow("program below the rows") << kPrograms << 1 << -1 << false << 3 << QStringList{ "p", "r", "s", "q" };
}

void ListDropsTest::reorderByDropIsTheArrowsMove()
{
    QFETCH(int, list);
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(bool, lowerHalf);
    QFETCH(int, to);
    QFETCH(QStringList, order);

    MakeMenu(list == kPrograms);
    auto* view = Control<QListWidget>(list);
    view->setCurrentRow(from);
    const QString before = SavedText();

    const int upId = list == kSections ? 1031 : 1033;
    const int downId = list == kSections ? 1032 : 1034;
    // The model packs the entry in the item views' own format, as it does when a real drag begins.
    // The caller owns the returned object.
    std::unique_ptr<QMimeData> data(view->model()->mimeData({ view->model()->index(from, 0) }));
    // The point for -1 is near the bottom edge of the viewport, so it is below the rows only while
    // four rows leave free space there.
    const QPoint at = onto < 0 ? QPoint(5, view->viewport()->height() - 2) : RowPoint(view, onto, lowerHalf);
    Drop(view, data.get(), at);
    QCOMPARE(Items(list), order);
    QCOMPARE(view->currentRow(), to);
    const QString dropped = SavedText();
    const DocState droppedState = m_dlg->Model().SaveState;
    // The whole drag is one step of the history: one undo takes it back, one redo makes it again.
    if (from != to) {
        // Skipped for the entry dropped on its own place, where there is no move to take back.
        m_dlg->RunMenuCommand(CConfigDlg::kCmdUndo);
        QCOMPARE(SavedText(), before);
        m_dlg->RunMenuCommand(CConfigDlg::kCmdRedo);
        QCOMPARE(SavedText(), dropped);
        QCOMPARE(Items(list), order);
    }

    // The same move through the arrow buttons, in a fresh window with the same menu: the drop must end in the same
    // menu, the same selection and the same state.
    DropWindow();
    MakeWindow();
    MakeMenu(list == kPrograms);
    // The old pointer belonged to the window just dropped, so the list must be looked up again.
    view = Control<QListWidget>(list);
    view->setCurrentRow(from);
    QCOMPARE(SavedText(), before);
    // One click moves the entry one row: from 0 to 3 takes three clicks down, from 3 to 0 three
    // up. When from equals to, nothing is clicked, so a drop in place is compared with doing
    // nothing.
    for (int row = from; row != to; row += to > from ? 1 : -1)
        Click(to > from ? downId : upId);
    QCOMPARE(Items(list), order);
    QCOMPARE(view->currentRow(), to);
    QCOMPARE(SavedText(), dropped);
    QCOMPARE(m_dlg->Model().SaveState, droppedState);
}

void ListDropsTest::dropOfAnotherListsEntryMovesNothing()
{
    MakeMenu(false);
    auto* sections = Control<QListWidget>(kSections);
    auto* programs = Control<QListWidget>(kPrograms);
    const QString before = SavedText();

    // Entries of the item views' format whose row names nothing of the list, and data of no list at all.
    std::unique_ptr<QMimeData> outOfRange(sections->model()->mimeData({ sections->model()->index(3, 0) }));
    // The format starts with the row as a four-byte big-endian number, so byte 3 is its low byte.
    // It holds 3 here, and overwriting it with 40 names a row that a list of four does not have.
    QByteArray bytes = outOfRange->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
    bytes[3] = char(40); // row 40
    outOfRange->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
    Drop(programs, outOfRange.get(), RowPoint(programs, 0, false));
    QMimeData garbage;
    // Two bytes are fewer than the row number alone needs, so reading the entry runs out of data.
    garbage.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray("\x01\x02", 2));
    Drop(sections, &garbage, RowPoint(sections, 0, false));
    QMimeData text;
    text.setText(QStringLiteral("A"));
    Drop(sections, &text, RowPoint(sections, 2, false));

    QCOMPARE(Items(kSections), QStringList({ "A", "B", "C", "D" }));
    QCOMPARE(Items(kPrograms), QStringList({ "p", "q", "r", "s" }));
    QCOMPARE(SavedText(), before);
}

void ListDropsTest::droppedFilesBecomePrograms_data()
{
    QTest::addColumn<QString>("file"); // below the project folder; a trailing "/" makes a folder
    QTest::addColumn<QByteArray>("content"); // "png": a picture
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dir");
    // Counted from 0 as an index into targets, while the comment in the test counts slots from 1:
    // slot 3 here is the fourth button, Btn[3].
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("target");
    // The expected folder is relative to the project, with backslashes and a closing one. A file
    // lying directly in the project folder gives a lone backslash.
    QTest::newRow("Windows program") << "Soft/Tools/setup.exe" << QByteArray("MZ") << false << "setup"
                                     << "Soft\\Tools\\" << 0 << "setup.exe";
    QTest::newRow("script with the execute bit") << "run.sh" << QByteArray("#!/bin/sh\n") << true << "run" << "\\"
                                                 << 0 << "run.sh";
    // A folder is its own dir, and its target is the empty string, which differs from the "N" of
    // the unused slots.
    QTest::newRow("folder") << "Soft/Tools/" << QByteArray() << false << "Tools" << "Soft\\Tools\\" << 1 << "";
    QTest::newRow("text") << "Docs/read me.txt" << QByteArray("Read me\r\n") << false << "read me" << "Docs\\" << 2
                          << "read me.txt";
    // Same kind of content as run.sh: only the missing execute bit moves it from the start slot to
    // the text slot.
    QTest::newRow("script without the execute bit") << "notes.sh" << QByteArray("#!/bin/sh\n") << false << "notes"
                                                    << "\\" << 2 << "notes.sh";
    QTest::newRow("picture") << "Shots/Игра.png" << QByteArray("png") << false << "Игра" << "Shots\\" << 3
                             << "Игра.png";
    QTest::newRow("other document") << "Docs/manual.pdf" << QByteArray("%PDF-1.4\n") << false << "manual"
                                    << "Docs\\" << 0 << "manual.pdf";
}

void ListDropsTest::droppedFilesBecomePrograms()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(QString, name);
    QFETCH(QString, dir);
    QFETCH(int, slot);
    QFETCH(QString, target);

    const QString path = Project() + file;
    if (file.endsWith(QLatin1Char('/')))
        QVERIFY(QDir().mkpath(path));
    else if (content == "png") {
        // QImage::save does not create folders, so the path has to exist first.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path, "PNG"));
    } else
        WriteFile(path, content, executable);

    Type(kProjectPath, Project());
    // Slot 4 shows pictures; the start-up slots start (1), open the folder (2) and show the text (3).
    m_dlg->Model().Btn[3].action = "P";
    MakeMenu(false);
    // A program with unsaved edits: the drop asks about them once, as choosing another program does.
    ClickRow(kPrograms, 1);
    QTest::keyClicks(Control<QLineEdit>(1010), QStringLiteral("Mine\\"));
    // Queued before the drop, since the question comes up while the drop is being handled. With Ok
    // the typed folder must reach program 1, which is checked below.
    m_services->prompts.QueueAnswer(Answer::Ok);

    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    auto* programs = Control<QListWidget>(kPrograms);
    // The point is on the first row, yet new programs are expected at the end: the place of a file
    // drop does not choose their position.
    Drop(programs, &data, RowPoint(programs, 0, false));

    QCOMPARE(Items(kPrograms), QStringList({ "p", "q", "r", "s", name }));
    const ProjectModel& model = m_dlg->Model();
    QCOMPARE(model.tree.Program(0, 1).dir, std::string("Mine\\"));
    const ProgramEntry& added = model.tree.Program(0, 4);
    QCOMPARE(text_codec::Decode(added.name), name);
    QCOMPARE(text_codec::Decode(added.dir), dir);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(text_codec::Decode(added.targets[k]), k == slot ? target : QStringLiteral("N"));
    // The new program is the current one, shown with its fields, and nothing is left unapplied.
    QCOMPARE(programs->currentRow(), 4);
    QCOMPARE(Text(1010), dir);
    // The two states differ on purpose: the program's fields are applied, while the menu now holds
    // a change that has not been saved.
    QCOMPARE(model.ProgramSaveState, DocState::Saved);
    QCOMPARE(model.SaveState, DocState::NoSave);
}

void ListDropsTest::droppedFilesRefused_data()
{
    QTest::addColumn<QString>("project"); // "" for none typed
    QTest::addColumn<QStringList>("files"); // below the temporary folder
    QTest::addColumn<QString>("says");
    QTest::newRow("outside the project") << "disc/" << QStringList{ "elsewhere/setup.exe" }
                                         << "выберите файл внутри папки";
    // One file outside refuses the whole drop; the good one beside it must not be added either.
    QTest::newRow("one of two outside") << "disc/" << QStringList{ "disc/setup.exe", "elsewhere/setup.exe" }
                                        << "выберите файл внутри папки";
    QTest::newRow("the project folder itself") << "disc/" << QStringList{ "disc/" } << "выберите файл внутри папки";
    QTest::newRow("no project folder yet") << "" << QStringList{ "disc/setup.exe" } << "введите сначала путь";
    // Unlike the test of accepted files, nothing here sets a button's action to "P", so the
    // picture has no slot to go to.
    QTest::newRow("no picture button") << "disc/" << QStringList{ "disc/shot.png" } << "буквы действия P";
}

void ListDropsTest::droppedFilesRefused()
{
    QFETCH(QString, project);
    QFETCH(QStringList, files);
    QFETCH(QString, says);
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) {
        const QString path = m_folder->filePath(file);
        if (file.endsWith(QLatin1String(".png"))) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QVERIFY(picture.save(path, "PNG"));
        } else if (!file.endsWith(QLatin1Char('/'))) {
            WriteFile(path, "MZ");
        }
        // For a name ending in a slash no file is written; the folder is only named by its URL.
        urls << QUrl::fromLocalFile(path);
    }
    data.setUrls(urls);
    if (!project.isEmpty())
        Type(kProjectPath, m_folder->filePath(project));
    MakeMenu(false);
    const QString before = SavedText();

    m_services->prompts.QueueAnswer(Answer::Ok);
    auto* programs = Control<QListWidget>(kPrograms);
    Drop(programs, &data, RowPoint(programs, 0, false));
    // The message needs only to contain the expected fragment, while its caption is compared in
    // full.
    const FakePrompts::Prompt& said = m_services->prompts.Recorded().last();
    QVERIFY2(said.text.contains(says), qPrintable(said.text));
    QCOMPARE(said.caption, QStringLiteral("Ошибка!"));
    QCOMPARE(Items(kPrograms), QStringList({ "p", "q", "r", "s" }));
    QCOMPARE(SavedText(), before);
}

// One undo takes a whole drop back, every program it added with its fields; one redo brings them all again.
void ListDropsTest::dropOfSeveralFilesIsOneStep()
{
    WriteFile(Project() + QStringLiteral("Soft/setup.exe"), "MZ");
    WriteFile(Project() + QStringLiteral("Docs/read me.txt"), "Read me\r\n");
    QVERIFY(QDir().mkpath(Project() + QStringLiteral("Tools")));
    Type(kProjectPath, Project());
    MakeMenu(false);
    const QString before = SavedText();

    QMimeData data;
    // The order of the URLs is the order in which the programs must appear.
    data.setUrls({ QUrl::fromLocalFile(Project() + QStringLiteral("Soft/setup.exe")),
                   QUrl::fromLocalFile(Project() + QStringLiteral("Docs/read me.txt")),
                   QUrl::fromLocalFile(Project() + QStringLiteral("Tools")) });
    auto* programs = Control<QListWidget>(kPrograms);
    Drop(programs, &data, RowPoint(programs, 0, false));
    const QStringList dropped{ "p", "q", "r", "s", "setup", "read me", "Tools" };
    QCOMPARE(Items(kPrograms), dropped);
    const QString after = SavedText();
    // The last program added becomes the current one: four old rows and three new ones make it row
    // 6.
    QCOMPARE(programs->currentRow(), 6);
    QCOMPARE(Text(1010), QStringLiteral("Tools\\"));

    m_dlg->RunMenuCommand(CConfigDlg::kCmdUndo);
    QCOMPARE(Items(kPrograms), QStringList({ "p", "q", "r", "s" }));
    QCOMPARE(SavedText(), before);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdRedo);
    QCOMPARE(Items(kPrograms), dropped);
    QCOMPARE(SavedText(), after);
    // Read after the redo, so these checks show that it restores the fields as well as the names.
    const ProjectModel& model = m_dlg->Model();
    QCOMPARE(text_codec::Decode(model.tree.Program(0, 4).dir), QStringLiteral("Soft\\"));
    QCOMPARE(text_codec::Decode(model.tree.Program(0, 4).targets[0]), QStringLiteral("setup.exe"));
    QCOMPARE(text_codec::Decode(model.tree.Program(0, 5).targets[2]), QStringLiteral("read me.txt"));
}

QTEST_MAIN(ListDropsTest)
#include "list_drops_test.moc"
