// The editor's ways to a file: the recent files of the File menu, the file named on the command line (a colour
// theme among them), and the unsaved-changes mark of the title.

#include "configurator/CConfigApp.h"
#include "configurator/CConfigMenuBar.h"
#include "configurator/recent_files.h"
#include "configwin_editor_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

const QByteArray kMenu = "[Settings]\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName=Tools\r\nAmountOfProgs=0\r\n";

} // namespace

class DocumentFilesTest : public EditorFixture
{
    Q_OBJECT

private slots:
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void recentFilesFollowOpenAndSave();
    void choosingARecentFileOpensIt();
    void recentFileThatCannotBeOpened_data();
    void recentFileThatCannotBeOpened();
    void fileArgument_data();
    void fileArgument();
    void openAtStart_data();
    void openAtStart();
    void aThemeFileOpensAsANewMenuAndStaysAsItWas();
    void titleMarksUnsavedChanges();

private:
    QString Native(const QString& name) { return QDir::toNativeSeparators(m_folder->filePath(name)); }
    // The paths of the Recent files submenu, in order; empty when it shows "(none)".
    QStringList RecentItems(CConfigDlg& window)
    {
        QStringList files;
        for (QAction* action : window.findChild<CConfigMenuBar*>()->RecentMenu()->actions()) {
            if (action->data().isValid())
                files << action->data().toString();
        }
        return files;
    }
    void Open(const QString& path)
    {
        m_services->prompts.QueueFile(path);
        m_dlg->RunMenuCommand(CConfigDlg::kCmdOpen);
    }
    QString CurrentFile() { return QString::fromStdString(m_dlg->Model().CurrentFile); }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void DocumentFilesTest::recentFilesFollowOpenAndSave()
{
    // A fresh store: the submenu says there is nothing, and says it in the interface language.
    QVERIFY(RecentItems(*m_dlg).isEmpty());
    QCOMPARE(m_dlg->findChild<CConfigMenuBar*>()->RecentMenu()->actions().first()->text(), QStringLiteral("(нет)"));

    QStringList files;
    for (int i = 1; i <= 10; ++i) {
        files.prepend(Native(QStringLiteral("menu%1.ini").arg(i)));
        WriteFile(files.first(), kMenu);
    }
    // Opened oldest first: the eight newest stay, newest on top.
    for (int i = files.size() - 1; i >= 0; --i)
        Open(files[i]);
    QCOMPARE(RecentItems(*m_dlg), files.mid(0, 8));

    // Opening one again moves it to the top; the list does not hold it twice.
    Open(files[5]);
    QStringList expected = files.mid(0, 8);
    expected.move(5, 0);
    QCOMPARE(RecentItems(*m_dlg), expected);

    // A name that does not exist yet becomes recent when Save As has written it, not when it is opened.
    const QString created = Native(QStringLiteral("created.ini"));
    Open(created);
    QCOMPARE(RecentItems(*m_dlg), expected);
    AddSection(QStringLiteral("New"));
    m_services->prompts.QueueFile(created);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);
    expected.prepend(created);
    expected.removeLast();
    QCOMPARE(RecentItems(*m_dlg), expected);
    QCOMPARE(m_dlg->findChild<CConfigMenuBar*>()->RecentMenu()->actions().first()->text(), "&1 " + created);

    // The list is the user's, not the window's: the next window starts with it.
    FakeServices services;
    CConfigDlg next(services.All(), m_folder->path());
    QCOMPARE(RecentItems(next), expected);
}

void DocumentFilesTest::choosingARecentFileOpensIt()
{
    const QString first = Native(QStringLiteral("first.ini"));
    const QString second = Native(QStringLiteral("second.ini"));
    WriteFile(first, kMenu);
    WriteFile(second, "[Settings]\r\nAmountOfSections=0\r\n");
    Open(first);
    Open(second);
    AddSection(QStringLiteral("Unsaved"));

    // The unsaved changes are asked about first; Cancel keeps them and opens nothing.
    QMenu* recent = m_dlg->findChild<CConfigMenuBar*>()->RecentMenu();
    m_services->prompts.QueueAnswer(Answer::Cancel);
    recent->actions().at(1)->trigger();
    QCOMPARE(CurrentFile(), second);
    QCOMPARE(Items(1003), QStringList({ QStringLiteral("Unsaved") }));

    m_services->prompts.QueueAnswer(Answer::No);
    recent->actions().at(1)->trigger();
    QCOMPARE(CurrentFile(), first);
    QCOMPARE(Items(1003), QStringList({ QStringLiteral("Tools") }));
    QCOMPARE(RecentItems(*m_dlg), QStringList({ first, second }));
    QCOMPARE(m_dlg->Model().SaveState, DocState::Saved);
}

void DocumentFilesTest::recentFileThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("replacement"); // what is left where the file was: nothing, or a folder
    QTest::newRow("deleted") << QString();
    QTest::newRow("a folder now") << QStringLiteral("folder");
}

void DocumentFilesTest::recentFileThatCannotBeOpened()
{
    QFETCH(QString, replacement);
    const QString kept = Native(QStringLiteral("kept.ini"));
    const QString gone = Native(QStringLiteral("gone.ini"));
    WriteFile(gone, kMenu);
    WriteFile(kept, "[Settings]\r\nAmountOfSections=0\r\n");
    Open(gone);
    Open(kept);
    AddSection(QStringLiteral("Unsaved"));
    QVERIFY(QFile::remove(gone));
    if (!replacement.isEmpty())
        QVERIFY(QDir().mkdir(gone));

    // A clear message, the entry taken off the list (here and in the store), and the document as it was: nothing
    // is asked about its changes, since nothing replaces it.
    m_services->prompts.QueueAnswer(Answer::Ok);
    m_dlg->findChild<CConfigMenuBar*>()->RecentMenu()->actions().at(1)->trigger();
    const FakePrompts::Prompt& said = m_services->prompts.Recorded().last();
    QCOMPARE(said.caption, QStringLiteral("Последние файлы"));
    QVERIFY2(said.text.contains(gone), qPrintable(said.text));
    QCOMPARE(said.icon, platform::Prompts::Icon::Warning);
    QCOMPARE(RecentItems(*m_dlg), QStringList({ kept }));
    QCOMPARE(recent_files::Load(), QStringList({ kept }));
    QCOMPARE(CurrentFile(), kept);
    QCOMPARE(Items(1003), QStringList({ QStringLiteral("Unsaved") }));
    QCOMPARE(m_dlg->Model().SaveState, DocState::NoSave);
}

void DocumentFilesTest::fileArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{ "menuforge" } << QString();
    QTest::newRow("a file") << QStringList{ "menuforge", "disc/menu.ini" } << "disc/menu.ini";
    QTest::newRow("options before it") << QStringList{ "menuforge", "-x", "menu.ini", "other.ini" } << "menu.ini";
    QTest::newRow("a name that looks like an option") << QStringList{ "menuforge", "--", "-menu.ini" } << "-menu.ini";
    QTest::newRow("nothing after --") << QStringList{ "menuforge", "--" } << QString();
}

void DocumentFilesTest::fileArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(CConfigApp::FileArgument(arguments), file);
}

void DocumentFilesTest::openAtStart_data()
{
    QTest::addColumn<QString>("kind"); // "menu", "missing", "folder"
    QTest::addColumn<bool>("opens");
    QTest::newRow("a menu") << "menu" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("a folder") << "folder" << false;
}

void DocumentFilesTest::openAtStart()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    const QString path = Native(QStringLiteral("start.ini"));
    if (kind == QLatin1String("menu"))
        WriteFile(path, kMenu);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    const QString unnamed = CurrentFile();
    if (!opens)
        m_services->prompts.QueueAnswer(Answer::Ok);

    // Named relative to the working folder, as a shell hands it over.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder->path()));
    const bool opened = m_dlg->OpenAtStart(QStringLiteral("start.ini"));
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(opened, opens);
    if (opens) {
        QCOMPARE(CurrentFile(), path);
        QCOMPARE(Items(1003), QStringList({ QStringLiteral("Tools") }));
        QCOMPARE(RecentItems(*m_dlg), QStringList({ path }));
        QVERIFY(m_services->prompts.Recorded().isEmpty());
    } else {
        // The new document stays, and the message names the file and says so.
        QCOMPARE(CurrentFile(), unnamed);
        QVERIFY(Items(1003).isEmpty());
        QVERIFY(RecentItems(*m_dlg).isEmpty());
        const FakePrompts::Prompt& said = m_services->prompts.Recorded().last();
        QVERIFY2(said.text.contains(path) && said.text.contains(QStringLiteral("новым документом")),
                 qPrintable(said.text));
    }
}

void DocumentFilesTest::aThemeFileOpensAsANewMenuAndStaysAsItWas()
{
    // A theme as a file manager hands it over (the package's MIME type offers the editor for *.thm).
    const QByteArray theme = "; Sunset\r\n[Colors]\r\nNameText=255,128,000\r\nWindowBkg=010,020,030\r\n";
    const QString themeFile = Native(QStringLiteral("Sunset.THM"));
    WriteFile(themeFile, theme);
    const QString unnamed = CurrentFile();
    QVERIFY(m_dlg->OpenAtStart(themeFile));

    // A new menu with the theme's colours, bound to no file, that Exit asks about; the theme is no recent menu.
    QCOMPARE(CurrentFile(), unnamed);
    QVERIFY(Items(1003).isEmpty());
    QCOMPARE(m_dlg->Model().NameText, (config::RgbTriple{ 255, 128, 0 }));
    QCOMPARE(m_dlg->Model().WindowBkg, (config::RgbTriple{ 10, 20, 30 }));
    QVERIFY(m_dlg->isWindowModified());
    QVERIFY(RecentItems(*m_dlg).isEmpty());
    QVERIFY(m_services->prompts.Recorded().isEmpty());
    // Taking back the first change made here does not lead to a saved menu: the colours are in no file yet.
    AddSection(QStringLiteral("Office"));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdUndo);
    QVERIFY(Items(1003).isEmpty());
    QVERIFY(m_dlg->isWindowModified());
    m_services->prompts.QueueAnswer(Answer::Cancel);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdExit);
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_services->prompts.Recorded().last().text, QStringLiteral("Файл был изменен. Сохранить?"));

    // Save asks for a name and writes the menu there, not into the theme.
    const QString saved = Native(QStringLiteral("Discs/Sunset/lumirra.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(saved).absolutePath()));
    m_services->prompts.QueueFile(saved);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QCOMPARE(m_services->prompts.Recorded().last().kind, QStringLiteral("SaveFile"));
    QCOMPARE(CurrentFile(), saved);
    QVERIFY(!m_dlg->isWindowModified());
    QVERIFY(Bytes(saved).contains("NameText=255,128,000"));
    QCOMPARE(Bytes(themeFile), theme);

    // Opened through the File menu over a menu of its own, the theme again starts a new menu and is not written.
    Open(themeFile);
    QCOMPARE(CurrentFile(), unnamed);
    QVERIFY(m_dlg->isWindowModified());
    m_services->prompts.QueueFile(Native(QStringLiteral("second.ini")));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);
    QCOMPARE(Bytes(themeFile), theme);
    QCOMPARE(RecentItems(*m_dlg), QStringList({ Native(QStringLiteral("second.ini")), saved }));
}

void DocumentFilesTest::titleMarksUnsavedChanges()
{
    QVERIFY(m_dlg->windowTitle().endsWith(QStringLiteral("[*]")));
    QVERIFY(!m_dlg->isWindowModified());
    AddSection(QStringLiteral("Office"));
    QVERIFY(m_dlg->isWindowModified());

    const QString saved = Native(QStringLiteral("saved.ini"));
    m_services->prompts.QueueFile(saved);
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QVERIFY(!m_dlg->isWindowModified());

    // Typing in a field of the current program marks the project at once, before the field is applied.
    ClickRow(1003, 0);
    AddProgram(QStringLiteral("Zip"));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSave);
    QVERIFY(!m_dlg->isWindowModified());
    ClickRow(1004, 0);
    QVERIFY(!m_dlg->isWindowModified());
    QTest::keyClicks(Control<QLineEdit>(1010), QStringLiteral("Zip"));
    QVERIFY(m_dlg->isWindowModified());
}

QTEST_MAIN(DocumentFilesTest)
#include "document_files_test.moc"
