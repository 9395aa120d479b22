// The editor's live preview: the picture it draws from the project in memory, how it follows edits, and what a
// click on it selects.

#include "cli/cli_commands.h"
#include "configurator/CPreviewDock.h"
#include "configurator/CPreviewPane.h"
#include "configurator/core/config_writer.h"
#include "configwin_editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kSections = 1003;
constexpr int kPrograms = 1004;
constexpr int kProjectPath = 1035;
constexpr int kComment1 = 1012;

} // namespace

class LivePreviewTest : public EditorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QDateTime noon(QDate(2026, 12, 19), QTime(12, 0));
        menu_preview::Renderer::SetClockForTests([noon] { return noon; });
    }
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void pictureIsThePreviewOfTheSavedFile_data();
    void pictureIsThePreviewOfTheSavedFile();
    void pictureFollowsEditsOnceTheyStop();
    void clicksSelectWhatTheControlEdits();
    void paneInBothLanguages();
    void paneMadeWhenFirstShownFromTheMenu();
    void paneTakesTheRoomTheScreenHas_data();
    void paneTakesTheRoomTheScreenHas();

private:
    QString Disc() { return QDir::toNativeSeparators(m_folder->filePath(QStringLiteral("disc"))) + QDir::separator(); }
    // Two sections of three programs in the project folder, each program with a comment and targets.
    void MakeMenu();
    CPreviewDock* OpenPreview()
    {
        CPreviewDock* dock = m_dlg->PreviewDock();
        QAction* item = nullptr;
        for (QAction* action : m_dlg->findChild<QMenu*>(QStringLiteral("viewMenu"))->actions())
            item = action;
        if (item == nullptr)
            return nullptr;
        item->trigger();
        return dock->isVisible() ? dock : nullptr;
    }
    // Clicks the middle of a spot of the picture, where the pane shows it.
    void ClickSpot(CPreviewDock* dock, menu_preview::Spot::Kind kind, int index)
    {
        const menu_preview::Spot* found = nullptr;
        for (const menu_preview::Spot& spot : dock->Picture().spots) {
            if (spot.kind == kind && spot.index == index)
                found = &spot;
        }
        QVERIFY(found);
        CPreviewPane* pane = dock->Pane();
        // The pane at its laid-out size, where a row is some pixels high.
        QTRY_VERIFY_WITH_TIMEOUT(pane->ImageRect().width() >= pane->sizeHint().width(), 5000);
        const QRect shown = pane->ImageRect();
        const QSize image = dock->Picture().image.size();
        const QPoint centre = found->rect.center();
        const QPoint at(shown.left() + (centre.x() * shown.width() + image.width() / 2) / image.width(),
                        shown.top() + (centre.y() * shown.height() + image.height() / 2) / image.height());
        QCOMPARE(pane->ToImage(at).has_value(), true);
        QCOMPARE(menu_preview::Renderer::SpotAt(dock->Picture(), *pane->ToImage(at)), found);
        QTest::mouseClick(pane, Qt::LeftButton, {}, at);
    }
    // The picture the renderer draws now of the project as it stands in the editor.
    QImage Expected(CPreviewDock* dock)
    {
        menu_preview::Request request;
        request.shellFolder = Disc();
        request.configName = QFileInfo(QString::fromStdString(m_dlg->Model().CurrentFile)).fileName();
        ProjectModel saved = m_dlg->ModelAsSaved();
        request.configText = ConfigFileText(saved, WriteOrder::Save);
        request.screen = dock->ScreenSize();
        request.fullScreen = dock->FullScreen();
        request.section = m_dlg->Model().currentSection;
        request.program = m_dlg->Model().currentProgram;
        return menu_preview::Renderer().Draw(request).image;
    }
};

void LivePreviewTest::MakeMenu()
{
    QVERIFY(QDir().mkpath(Disc()));
    Type(kProjectPath, Disc());
    // Captions and a size for the buttons, as the primary settings give them.
    const char* const captions[] = { "Install", "Folder", "Read me" };
    for (int k = 0; k < 3; ++k)
        m_dlg->Model().Btn[k].caption = captions[k];
    m_dlg->Model().BtnsXY = "0150,0032";
    m_dlg->Model().BtnsYInterval = "6";
    AddSection(QStringLiteral("Office"));
    AddSection(QStringLiteral("Games"));
    for (int s = 0; s < 2; ++s) {
        ClickRow(kSections, s);
        for (int p = 0; p < 3; ++p) {
            AddProgram(QStringLiteral("Program %1.%2").arg(s + 1).arg(p + 1));
            ClickRow(kPrograms, p);
            Type(1010, QStringLiteral("Soft\\"));
            QTest::keyClicks(Control<QPlainTextEdit>(kComment1), QStringLiteral("About %1.%2").arg(s + 1).arg(p + 1));
            Type(1011, QStringLiteral("setup.exe"));
            Click(1019);
        }
    }
}

void LivePreviewTest::pictureIsThePreviewOfTheSavedFile_data()
{
    QTest::addColumn<int>("screen"); // row of the pane's screen sizes
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("program");
    QTest::newRow("1024 x 768, windowed, a program") << 0 << false << 1 << 2;
    QTest::newRow("800 x 600, full screen, a program") << 2 << true << 0 << 0;
    QTest::newRow("1920 x 1080, windowed, the first program") << 6 << false << 1 << 0;
}

void LivePreviewTest::pictureIsThePreviewOfTheSavedFile()
{
    QFETCH(int, screen);
    QFETCH(bool, fullScreen);
    QFETCH(int, section);
    QFETCH(int, program);
    MakeMenu();
    CPreviewDock* dock = OpenPreview();
    QVERIFY(dock);
    dock->findChild<QComboBox*>()->setCurrentIndex(screen);
    dock->findChild<QCheckBox*>()->setChecked(fullScreen);
    ClickRow(kSections, section);
    ClickRow(kPrograms, program);
    // An edit not applied yet is in the picture, as Save with its prompt would write it.
    QTest::keyClicks(Control<QPlainTextEdit>(kComment1), QStringLiteral(" - not applied yet"));
    dock->Refresh();
    const QImage shown = dock->Picture().image;
    QVERIFY(!shown.isNull());
    QCOMPARE(dock->Pane()->Image(), shown);

    // Saved into the project folder, the file previews the same, pixel for pixel.
    Click(1019);
    const QString saved = Disc() + QStringLiteral("menu.ini");
    m_services->prompts.QueueFile(saved);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QVERIFY(QFile::exists(saved));
    const QString png = m_folder->filePath(QStringLiteral("preview.png"));
    QStringList args{ saved, QStringLiteral("--screen"),
                      QStringLiteral("%1x%2").arg(dock->ScreenSize().width()).arg(dock->ScreenSize().height()), png };
    if (fullScreen)
        args << QStringLiteral("--full-screen");
    args << QStringLiteral("--select") << QStringLiteral("%1,%2").arg(section + 1).arg(program + 1);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(cli::Preview(args, outStream, errStream), int(cli::kExitOk));
    const QImage fromFile(png);
    QVERIFY(!fromFile.isNull());
    QCOMPARE(fromFile.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}

void LivePreviewTest::pictureFollowsEditsOnceTheyStop()
{
    MakeMenu();
    CPreviewDock* dock = OpenPreview();
    QVERIFY(dock);
    QTRY_VERIFY_WITH_TIMEOUT(!dock->Picture().image.isNull(), 5000);
    ClickRow(kSections, 0);
    ClickRow(kPrograms, 1);
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image, Expected(dock), 5000);

    // Keystrokes in a field: once they stop, the picture shows them, before anything is applied or saved.
    const QImage before = dock->Picture().image;
    QTest::keyClicks(Control<QPlainTextEdit>(kComment1), QStringLiteral(" and more"));
    QCOMPARE(m_dlg->Model().ProgramSaveState, DocState::NoSave);
    QTRY_VERIFY_WITH_TIMEOUT(dock->Picture().image != before, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image, Expected(dock), 5000);

    // A tree edit, a new screen size and the other mode.
    Type(1025, QStringLiteral("Added"));
    Click(1026);
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image, Expected(dock), 5000);
    dock->findChild<QComboBox*>()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image.size(), QSize(640, 480), 5000);
    dock->findChild<QCheckBox*>()->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image, Expected(dock), 5000);
}

void LivePreviewTest::clicksSelectWhatTheControlEdits()
{
    // A screen with room for the pane at its own size beside the editor.
    m_services->environment.SetScreenSize(QSize(1920, 1080));
    MakeMenu();
    CPreviewDock* dock = OpenPreview();
    QVERIFY(dock);
    ClickRow(kSections, 1);
    dock->Refresh();

    // A section's row selects the section, and no program of it.
    ClickSpot(dock, menu_preview::Spot::Kind::Section, 0);
    QCOMPARE(Control<QListWidget>(kSections)->currentRow(), 0);
    QCOMPARE(m_dlg->Model().currentSection, 0);
    QCOMPARE(m_dlg->Model().currentProgram, -1);
    // The picture follows the selection.
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image, Expected(dock), 5000);

    // A program's row selects that program of the section the picture shows, with its fields.
    ClickSpot(dock, menu_preview::Spot::Kind::Program, 1);
    QCOMPARE(Control<QListWidget>(kPrograms)->currentRow(), 1);
    QCOMPARE(m_dlg->Model().currentSection, 0);
    QCOMPARE(m_dlg->Model().currentProgram, 1);
    QCOMPARE(Text(kComment1), QStringLiteral("About 1.2"));
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image, Expected(dock), 5000);

    // An action button opens the primary settings with that button's caption in focus.
    QString focused;
    bool closed = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        QWidget* focus = dialog->focusWidget();
        focused = focus ? focus->property("controlId").toString() : QString();
        static_cast<QDialog*>(dialog)->reject();
        closed = true;
    });
    ClickSpot(dock, menu_preview::Spot::Kind::ActionButton, 0);
    QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);
    QVERIFY(!focused.isEmpty());
    // The caption of slot 1 in the primary settings' template.
    QCOMPARE(focused, QStringLiteral("1067"));
}

void LivePreviewTest::paneInBothLanguages()
{
    CPreviewDock* dock = m_dlg->PreviewDock();
    QMenu* view = m_dlg->findChild<QMenu*>(QStringLiteral("viewMenu"));
    QVERIFY(view);
    QCOMPARE(view->title(), QStringLiteral("&Вид"));
    QCOMPARE(dock->toggleViewAction()->text(), QStringLiteral("&Предпросмотр"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Предпросмотр"));
    QCOMPARE(dock->findChild<QCheckBox*>()->text(), QStringLiteral("&Полный экран"));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    QCOMPARE(view->title(), QStringLiteral("&View"));
    QCOMPARE(dock->toggleViewAction()->text(), QStringLiteral("&Preview"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Preview"));
    QCOMPARE(dock->findChild<QCheckBox*>()->text(), QStringLiteral("&Full screen"));
}

// The pane's controls are made when it is first shown: shown from the View menu, with nothing having asked for them
// before, it is worded in the language of the moment, lists its screens, follows the language and draws the menu.
void LivePreviewTest::paneMadeWhenFirstShownFromTheMenu()
{
    MakeMenu();
    auto* dock = m_dlg->findChild<CPreviewDock*>();
    QVERIFY(dock);
    QVERIFY(!dock->findChild<QCheckBox*>());
    QMenu* view = m_dlg->findChild<QMenu*>(QStringLiteral("viewMenu"));
    QVERIFY(view);
    QCOMPARE(view->actions().size(), 1);
    QAction* item = view->actions().first();
    QCOMPARE(item->text(), QStringLiteral("&Предпросмотр"));
    item->trigger();
    QVERIFY(dock->isVisible());
    QVERIFY(item->isChecked());
    auto* screens = dock->findChild<QComboBox*>();
    QVERIFY(screens);
    QCOMPARE(screens->count(), 7);
    QCOMPARE(dock->ScreenSize(), QSize(1024, 768));
    QCOMPARE(dock->findChild<QCheckBox*>()->text(), QStringLiteral("&Полный экран"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Предпросмотр"));
    QVERIFY(dock->minimumWidth() >= screens->sizeHint().width());
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image, Expected(dock), 5000);

    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    QCOMPARE(dock->findChild<QCheckBox*>()->text(), QStringLiteral("&Full screen"));
    QCOMPARE(item->text(), QStringLiteral("&Preview"));
    // Hidden and shown again, it keeps the controls it made and the screen chosen in them.
    screens->setCurrentIndex(2);
    item->trigger();
    QVERIFY(!dock->isVisible());
    item->trigger();
    QVERIFY(dock->isVisible());
    QCOMPARE(dock->findChild<QComboBox*>(), screens);
    QTRY_COMPARE_WITH_TIMEOUT(dock->Picture().image.size(), QSize(800, 600), 5000);
}

void LivePreviewTest::paneTakesTheRoomTheScreenHas_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("floats");
    QTest::newRow("800 x 600: no room beside the editor") << QSize(800, 600) << true;
    QTest::newRow("1024 x 768: too little room for the pane's controls") << QSize(1024, 768) << true;
    QTest::newRow("1366 x 768: docked, narrower than it likes") << QSize(1366, 768) << false;
    QTest::newRow("1920 x 1080: docked at its size") << QSize(1920, 1080) << false;
}

void LivePreviewTest::paneTakesTheRoomTheScreenHas()
{
    QFETCH(QSize, screen);
    QFETCH(bool, floats);
    m_services->environment.SetScreenSize(screen);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    CPreviewDock* dock = OpenPreview();
    QVERIFY(dock);
    QApplication::processEvents();
    QCOMPARE(dock->isFloating(), floats);
    // Neither the editor nor the pane reaches past the screen.
    QTRY_VERIFY(m_dlg->frameGeometry().width() <= screen.width());
    QVERIFY(dock->frameGeometry().width() <= screen.width());
    // Docked, its controls show whole.
    if (!floats)
        QVERIFY2(dock->width() >= dock->ControlsWidth(),
                 qPrintable(QStringLiteral("%1 < %2").arg(dock->width()).arg(dock->ControlsWidth())));
    // Closed and shown again, it fits as before.
    dock->hide();
    dock->show();
    QApplication::processEvents();
    QCOMPARE(dock->isFloating(), floats);
    QVERIFY(m_dlg->frameGeometry().width() <= screen.width());
}

QTEST_MAIN(LivePreviewTest)
#include "live_preview_test.moc"
