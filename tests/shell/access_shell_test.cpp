// The shell's windows as a screen reader and a keyboard user meet them: names, roles and states through
// QAccessible, the Tab cycle, arrow keys, Enter and Space, and the focus frame.

#include "platform/QtShellServices.h"
#include "resources/resources.h"
#include "shell/CMenuList.h"
#include "shell/CPicture.h"
#include "shell/CShellDlg.h"
#include "shell/CSplashDlg.h"
#include "shell/CWelcomeDlg.h"
#include "shell/core/layout_pass.h"
#include "tests/support/AccessibilityAudit.h"
#include "tests/support/FakeServices.h"
#include "tests/support/core/recording_services.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

namespace {

constexpr const auto& kSlotIds = kSlotControls;

// Three sections (the second a separator), four slots of the four actions, full-screen and exit buttons.
const char* const kMenu
    = "[Settings]\r\nWindowHeader=Demo\r\nSeparator=-----\r\nFastExit=Y\r\nSelSectionNum=1\r\nAmountOfSections=3\r\n"
      "[Window]\r\nWindowXY=0640,0425\r\nCommentWindowY=65\r\n"
      "[Buttons]\r\nBtn1=Install,011,S\r\nBtn2=Folder,031,O\r\nBtn3=Read,041,T\r\nBtn4=Shot,051,P\r\nBtn5=N\r\n"
      "Btn6=N\r\nBtn7=N\r\nBtn8=N\r\nExitBtn=Exit,023\r\nMaxBtn=Full,021\r\nMinBtn=Window,022\r\n"
      "VisibleFSButton=Y\r\nBtnsXY=0140,0025\r\nBtnsYInterval=5\r\n"
      "[Messages]\r\nWelcomeWindow=N\r\n[Pictures]\r\nStartPic=N\r\nLogotip=N\r\n"
      "[Section_1]\r\nSecName=Tools\r\nAmountOfProgs=2\r\n"
      "Name_1=Tool\r\nDir_1=soft\\\r\nBtn1_1=tool.exe\r\nBtn2_1=Y\r\nBtn3_1=readme.txt\r\nBtn4_1=shot.jpg\r\n"
      "Comment1_1=First one\r\nComment2_1=Second one\r\n"
      "Name_2=Root\r\nDir_2=\r\nBtn1_2=setup.exe\r\nBtn2_2=N\r\nBtn3_2=N\r\nBtn4_2=N\r\nComment1_2=Root\r\n"
      "[Section_2]\r\nSecName=<SEP>\r\nAmountOfProgs=0\r\n"
      "[Section_3]\r\nSecName=Docs\r\nAmountOfProgs=1\r\nName_1=About\r\nDir_1=docs\\\r\nBtn1_1=N\r\n"
      "Btn2_1=N\r\nBtn3_1=about.txt\r\nBtn4_1=N\r\n";

QByteArray Menu(std::initializer_list<std::pair<const char*, const char*>> replacements)
{
    QByteArray text(kMenu);
    for (const auto& [from, to] : replacements) {
        if (!text.contains(from))
            qFatal("menu has no %s", from);
        text.replace(from, to);
    }
    return text;
}

// What a pick in a list changes: the panes, the programs listed and the buttons' states.
struct Picked
{
    QString comment1, comment2;
    QStringList programs;
    QList<bool> enabled;
    friend bool operator==(const Picked&, const Picked&) = default;
};

} // namespace

class AccessShellTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitResources(); }
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void separatorRowsReadAsSeparators();
    void rolesAndStatesAreTheRealOnes();
    void tabFollowsTheVisualOrder_data();
    void tabFollowsTheVisualOrder();
    void arrowKeysActLikeClicks_data();
    void arrowKeysActLikeClicks();
    void enterNeverEndsTheShell_data();
    void enterNeverEndsTheShell();
    void keyboardFocusDrawsTheFrame();
    void listReachedByTabShowsWhereTheKeyboardIs();
    void menuKeyOpensTheWindowMenu_data();
    void menuKeyOpensTheWindowMenu();
    void welcomeWindowIsNamed_data();
    void welcomeWindowIsNamed();
    void enterPressesTheFocusedWelcomeButton_data();
    void enterPressesTheFocusedWelcomeButton();
    void pictureWindowIsNamedByItsFile();

private:
    // Writes menu.ini, starts a window for it and shows it active.
    void StartShell(const QByteArray& text);
    QWidget* Control(int id) const
    {
        QWidget* control = m_shell->Control(id);
        if (!control)
            qFatal("no control %d", id);
        return control;
    }
    QListWidget* List(int id) const { return qobject_cast<QListWidget*>(Control(id)); }
    void ClickRow(int listId, int row);
    Picked State() const;
    void FocusByKeyboard(QWidget* widget);

    std::unique_ptr<QTemporaryDir> m_disc;
    QString m_folder;
    // The Qt services serve the About box's links alone; the shell and its windows take its own services,
    // recording, on the platform's file system.
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<recording::BasicFakeServices<recording::RecordingShell, platform::QtFiles>> m_shellServices;
    std::unique_ptr<CShellDlg> m_shell;
};

void AccessShellTest::init()
{
    m_disc = std::make_unique<QTemporaryDir>();
    QVERIFY(m_disc->isValid());
    m_folder = QDir::toNativeSeparators(m_disc->path()) + QDir::separator();
    m_services = std::make_unique<FakeServices>();
    m_shellServices = std::make_unique<recording::BasicFakeServices<recording::RecordingShell, platform::QtFiles>>();
}

void AccessShellTest::cleanup()
{
    m_shell.reset();
    QCOMPARE(m_services->prompts.PendingAnswers(), 0);
    QCOMPARE(m_shellServices->prompts.unexpected, 0);
    QVERIFY(m_shellServices->prompts.answers.empty());
    m_services.reset();
    m_disc.reset();
}

void AccessShellTest::StartShell(const QByteArray& text)
{
    QFile file(m_disc->filePath(QStringLiteral("menu.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    m_shell
        = std::make_unique<CShellDlg>(m_services->All(), m_shellServices->Session(),
                                      ShellLocation{ m_folder, QStringLiteral("menu.ini"), QStringLiteral("menu") });
    m_shell->SetPictureHook([](const QString&, int) {});
    QVERIFY(m_shell->Start());
    m_shell->show();
    m_shell->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_shell.get()));
}

void AccessShellTest::ClickRow(int listId, int row)
{
    QListWidget* list = List(listId);
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(list->currentRow(), row);
}

Picked AccessShellTest::State() const
{
    Picked state;
    state.comment1 = qobject_cast<QTextEdit*>(Control(1010))->toPlainText();
    state.comment2 = qobject_cast<QTextEdit*>(Control(1011))->toPlainText();
    for (int i = 0; i < List(1001)->count(); ++i)
        state.programs << List(1001)->item(i)->text();
    for (int id : kSlotIds)
        state.enabled << Control(id)->isEnabled();
    return state;
}

void AccessShellTest::FocusByKeyboard(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

void AccessShellTest::everyControlIsNamed_data()
{
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<QStringList>("buttons"); // names of the shown buttons, in windowed mode
    QTest::addColumn<bool>("logo");
    QTest::addColumn<QString>("window");

    QTest::newRow("full menu") << QByteArray(kMenu)
                               << QStringList{ "Install", "Folder", "Read", "Shot", "Full", "Exit" } << false
                               << QStringLiteral("Demo");
    QTest::newRow("logo, one pane") << Menu(
        { { "Logotip=N", "Logotip=logo.png" }, { "[Settings]\r\n", "[Settings]\r\nDoubleCommentWindow=N\r\n" } })
                                    << QStringList{ "Install", "Folder", "Read", "Shot", "Full", "Exit" } << true
                                    << QStringLiteral("Demo");
    // Captions a reader cannot speak: empty, a lone mnemonic, blanks; mnemonics are dropped from the rest.
    QTest::newRow("unspeakable captions")
        << Menu({ { "WindowHeader=Demo", "WindowHeader= " },
                  { "Btn1=Install,", "Btn1=," },
                  { "Btn2=Folder,", "Btn2=&," },
                  { "Btn3=Read,", "Btn3=   ," },
                  { "Btn4=Shot,", "Btn4=," },
                  { "Btn5=N", "Btn5=," },
                  { "ExitBtn=Exit,", "ExitBtn=," },
                  { "MaxBtn=Full,", "MaxBtn=," },
                  { "MinBtn=Window,", "MinBtn=," } })
        << QStringList{ "Run", "Open folder", "Show text", "Show picture", "Button 5", "Full screen", "Exit" } << false
        << QStringLiteral("menu");
    QTest::newRow("mnemonics") << Menu({ { "Btn1=Install,", "Btn1=&Install," }, { "Btn2=Folder,", "Btn2=R&&D," } })
                               << QStringList{ "Install", "R&D", "Read", "Shot", "Full", "Exit" } << false
                               << QStringLiteral("Demo");
}

void AccessShellTest::everyControlIsNamed()
{
    QFETCH(QByteArray, menu);
    QFETCH(QStringList, buttons);
    QFETCH(bool, logo);
    QFETCH(QString, window);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_disc->filePath(QStringLiteral("logo.png"))));
    StartShell(menu);
    ClickRow(1001, 0);

    QCOMPARE(access_audit::Unnamed(m_shell.get()), QStringList());
    QCOMPARE(access_audit::NameOf(m_shell.get()), window);
    for (const QString& name : buttons) {
        const access_audit::Control found = access_audit::Find(m_shell.get(), name);
        QVERIFY2(found.object, qPrintable(name));
        QCOMPARE(found.role, QAccessible::PushButton);
    }
    // A button named for what it does says so in its tooltip too.
    if (buttons.contains(QStringLiteral("Run")))
        QCOMPARE(Control(1002)->toolTip(), QStringLiteral("Run"));
    // The logo stands where the window draws it.
    const access_audit::Control shownLogo = access_audit::Find(m_shell.get(), QStringLiteral("Logo"));
    QCOMPARE(shownLogo.role, logo ? QAccessible::Graphic : QAccessible::NoRole);
    if (logo)
        QCOMPARE(qobject_cast<QWidget*>(shownLogo.object)->geometry(), LogoRect(640));
    QCOMPARE(access_audit::Find(m_shell.get(), QStringLiteral("Comment 2")).object != nullptr, !logo);

    qobject_cast<QPushButton*>(Control(1023))->click();
    // In full screen the button reads the MinBtn caption "Window" or, without one, what it now does: "Window".
    QCOMPARE(access_audit::NameOf(Control(1023)), QStringLiteral("Window"));
    if (logo)
        QCOMPARE(qobject_cast<QWidget*>(shownLogo.object)->geometry(), LogoRect(1024));
    QCOMPARE(access_audit::Unnamed(m_shell.get()), QStringList());
}

void AccessShellTest::separatorRowsReadAsSeparators()
{
    StartShell(Menu({ { "Name_2=Root", "Name_2=<SEP>" } }));
    const auto rowNames = [](QWidget* list) {
        QStringList names;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        for (int i = 0; iface && i < iface->childCount(); ++i) {
            if (iface->child(i)->role() == QAccessible::ListItem)
                names << iface->child(i)->text(QAccessible::Name);
        }
        return names;
    };
    QCOMPARE(rowNames(Control(1000)), (QStringList{ "Tools", "Separator", "Docs" }));
    QCOMPARE(rowNames(Control(1001)), (QStringList{ "Tool", "Separator" }));
    // What the eye sees stays the configured separator.
    QCOMPARE(List(1000)->item(1)->text(), QStringLiteral("-----"));
}

void AccessShellTest::rolesAndStatesAreTheRealOnes()
{
    StartShell(kMenu);
    QWidget* window = m_shell.get();
    for (const char* name : { "Sections", "Programs" }) {
        const access_audit::Control list = access_audit::Find(window, QString::fromLatin1(name));
        QCOMPARE(list.role, QAccessible::List);
        QVERIFY(list.state.focusable && !list.state.disabled);
    }
    for (const char* name : { "Comment 1", "Comment 2" }) {
        const access_audit::Control pane = access_audit::Find(window, QString::fromLatin1(name));
        QCOMPARE(pane.role, QAccessible::EditableText);
        QVERIFY2(pane.state.readOnly && !pane.state.editable, name);
        QVERIFY2(pane.state.focusable && !pane.state.disabled, name);
    }

    // The action buttons are disabled until a program gives them something to do.
    const auto disabled = [window] {
        QList<bool> states;
        for (const char* name : { "Install", "Folder", "Read", "Shot", "Full", "Exit" }) {
            const access_audit::Control button = access_audit::Find(window, QString::fromLatin1(name));
            if (button.role != QAccessible::PushButton)
                qFatal("%s is no push button", name);
            states << bool(button.state.disabled);
        }
        return states;
    };
    QCOMPARE(disabled(), (QList<bool>{ true, true, true, true, false, false }));
    ClickRow(1001, 0);
    QCOMPARE(disabled(), (QList<bool>{ false, false, false, false, false, false }));
    ClickRow(1001, 1);
    QCOMPARE(disabled(), (QList<bool>{ false, true, true, true, false, false }));

    // Enter outside a button does nothing, so no button may be announced as the default one.
    for (const access_audit::Control& control : access_audit::Controls(window))
        QVERIFY2(!control.state.defaultButton, qPrintable(control.where));
}

void AccessShellTest::tabFollowsTheVisualOrder_data()
{
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<bool>("pick"); // a program picked, so that its buttons take the focus
    QTest::addColumn<bool>("switchMode");
    QTest::addColumn<QStringList>("cycle");

    const QStringList lists = { "Sections", "Programs", "Comment 1", "Comment 2" };
    QTest::newRow("windowed") << QByteArray(kMenu) << true << false
                              << lists + QStringList{ "Install", "Folder", "Read", "Shot", "Full", "Exit" };
    QTest::newRow("full screen") << QByteArray(kMenu) << true << true
                                 << lists + QStringList{ "Install", "Folder", "Read", "Shot", "Window", "Exit" };

    // Slots 1 and 6 shown: slot 6 keeps the sixth place while the full-screen and exit buttons follow the count
    // of two shown slots. Windowed, the exit interval of 4 puts them below slot 6 (places 7 and 8); in full
    // screen they come third and fourth, above it.
    const QByteArray gaps = Menu({ { "Btn2=Folder,031,O", "Btn2=N" },
                                   { "Btn3=Read,041,T", "Btn3=N" },
                                   { "Btn4=Shot,051,P", "Btn4=N" },
                                   { "Btn6=N", "Btn6=Browse,031,O\r\nExitBtnInterval=4" },
                                   { "Btn4_1=shot.jpg", "Btn4_1=shot.jpg\r\nBtn6_1=Y" } });
    QTest::newRow("gaps windowed") << gaps << true << false
                                   << lists + QStringList{ "Install", "Browse", "Full", "Exit" };
    QTest::newRow("gaps full screen") << gaps << true << true
                                      << lists + QStringList{ "Install", "Window", "Exit", "Browse" };
    // Hidden (the one section's list, the second pane) and disabled (nothing picked) controls are passed over.
    QTest::newRow("one section, one pane, nothing picked")
        << Menu({ { "AmountOfSections=3", "AmountOfSections=1\r\nDoubleCommentWindow=N" } }) << false << false
        << QStringList{ "Programs", "Comment 1", "Full", "Exit" };
}

void AccessShellTest::tabFollowsTheVisualOrder()
{
    QFETCH(QByteArray, menu);
    QFETCH(bool, pick);
    QFETCH(bool, switchMode);
    QFETCH(QStringList, cycle);
    StartShell(menu);
    if (pick)
        ClickRow(1001, 0);
    if (switchMode)
        qobject_cast<QPushButton*>(Control(1023))->click();
    // The cycle starts where a keyboard user starts: the first list shown.
    FocusByKeyboard(Control(Control(1000)->isVisible() ? 1000 : 1001));
    QCOMPARE(access_audit::TabCycle(m_shell.get()), cycle);
}

void AccessShellTest::arrowKeysActLikeClicks_data()
{
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("from"); // -1: nothing picked, the list reached by Tab
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    const QByteArray noStart = Menu({ { "SelSectionNum=1", "SelSectionNum=7" } });
    QTest::newRow("programs down") << QByteArray(kMenu) << 1001 << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("programs up") << QByteArray(kMenu) << 1001 << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("programs, first key") << QByteArray(kMenu) << 1001 << -1 << int(Qt::Key_Down) << 0;
    QTest::newRow("sections onto the separator") << QByteArray(kMenu) << 1000 << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("sections past the separator") << QByteArray(kMenu) << 1000 << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("sections end") << QByteArray(kMenu) << 1000 << 0 << int(Qt::Key_End) << 2;
    QTest::newRow("sections, first key") << noStart << 1000 << -1 << int(Qt::Key_Down) << 0;
    QTest::newRow("programs, End first") << QByteArray(kMenu) << 1001 << -1 << int(Qt::Key_End) << 1;
    QTest::newRow("sections, End first") << noStart << 1000 << -1 << int(Qt::Key_End) << 2;
}

void AccessShellTest::arrowKeysActLikeClicks()
{
    QFETCH(QByteArray, menu);
    QFETCH(int, list);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    // A program picked first, so that a section change has buttons and panes to clear.
    const auto pickFrom = [&] {
        if (from < 0)
            return;
        ClickRow(1001, 0);
        ClickRow(list, from);
    };
    StartShell(menu);
    pickFrom();
    const Picked before = State();
    // Tabbing in picks nothing: the list only takes the focus.
    FocusByKeyboard(Control(list));
    QCOMPARE(State(), before);
    QCOMPARE(List(list)->currentRow(), from);
    QTest::keyClick(Control(list), Qt::Key(key));
    QCOMPARE(List(list)->currentRow(), to);
    const Picked byKey = State();
    QVERIFY(byKey != before);

    StartShell(menu);
    pickFrom();
    ClickRow(list, to);
    QCOMPARE(byKey, State());
}

void AccessShellTest::enterNeverEndsTheShell_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("calls"); // system shell calls made
    QTest::addColumn<bool>("switched"); // the mode changed
    QTest::addColumn<bool>("ends");

    QTest::newRow("Return on the programs") << 1001 << int(Qt::Key_Return) << 0 << false << false;
    QTest::newRow("Enter on a pane") << 1010 << int(Qt::Key_Enter) << 0 << false << false;
    QTest::newRow("Return on an action") << 1002 << int(Qt::Key_Return) << 1 << false << false;
    QTest::newRow("Return on full screen") << 1023 << int(Qt::Key_Return) << 0 << true << false;
    QTest::newRow("Return on exit") << 1006 << int(Qt::Key_Return) << 0 << false << false;
    QTest::newRow("Enter on exit") << 1006 << int(Qt::Key_Enter) << 0 << false << false;
    QTest::newRow("Space on an action") << 1002 << int(Qt::Key_Space) << 1 << false << false;
    QTest::newRow("Space on exit") << 1006 << int(Qt::Key_Space) << 0 << false << true;
}

void AccessShellTest::enterNeverEndsTheShell()
{
    QFETCH(int, focus);
    QFETCH(int, key);
    QFETCH(int, calls);
    QFETCH(bool, switched);
    QFETCH(bool, ends);
    StartShell(kMenu); // FastExit=Y: a press on exit ends the shell at once
    ClickRow(1001, 0);
    // The exit button had the focus before: the last button focused must not linger as the default.
    FocusByKeyboard(Control(1002));
    FocusByKeyboard(Control(focus));
    QTest::keyClick(Control(focus), Qt::Key(key));
    QCOMPARE(int(m_shellServices->shell.calls.size()), calls);
    QCOMPARE(m_shell->IsFullScreen(), switched);
    QCOMPARE(!m_shell->isVisible(), ends);
    QVERIFY(m_shellServices->prompts.prompts.empty());
}

void AccessShellTest::keyboardFocusDrawsTheFrame()
{
    StartShell(Menu({ { "[Buttons]\r\n", "[Buttons]\r\nStyle=METAL\r\n" } }));
    QWidget* exit = Control(1006);
    // Tab from the full-screen button, the stop before exit.
    FocusByKeyboard(Control(1023));
    const QImage unfocused = exit->grab().toImage();
    QTest::keyClick(Control(1023), Qt::Key_Tab);
    QTRY_VERIFY(exit->hasFocus());
    const QImage focused = exit->grab().toImage();
    // The dotted frame runs 4 pixels inside the edges: its rows differ, the face outside it does not.
    int changed = 0;
    for (int x = 5; x < exit->width() - 5; ++x)
        changed += focused.pixel(x, 4) != unfocused.pixel(x, 4);
    QVERIFY2(changed > (exit->width() - 10) / 3, qPrintable(QString::number(changed)));
    QCOMPARE(focused.pixel(2, exit->height() / 2), unfocused.pixel(2, exit->height() / 2));
    QCOMPARE(focused.pixel(exit->width() / 2, 2), unfocused.pixel(exit->width() / 2, 2));
}

void AccessShellTest::listReachedByTabShowsWhereTheKeyboardIs()
{
    // The frame's dots take the row's text colour: the lists' text over their background, the highlighted text
    // over a picked row.
    StartShell(QByteArray(kMenu) + "[Colors]\r\nProgsWindowsText=000,000,000\r\nProgsWindowsBkg=255,255,255\r\n");
    ClickRow(1000, 0);
    QListWidget* programs = List(1001);
    QCOMPARE(programs->currentRow(), -1);
    // Pixels of the colour along the row's top and left edges (the list is grabbed whole: its viewport alone
    // grabs without the view's painting).
    const auto dots = [programs](int row, QPalette::ColorRole role) {
        const QRect rect = programs->visualItemRect(programs->item(row));
        const QImage image = programs->grab().toImage().copy(rect.translated(programs->viewport()->pos()));
        const QRgb colour = programs->palette().color(role).rgb();
        int count = 0;
        for (int x = 1; x < image.width() - 1; ++x)
            count += image.pixel(x, 0) == colour;
        for (int y = 1; y < image.height() - 1; ++y)
            count += image.pixel(0, y) == colour;
        return count;
    };
    const int enough = programs->visualItemRect(programs->item(0)).width() / 4;
    const int plain = dots(0, QPalette::Text); // a few pixels of the text itself may reach the edge
    QVERIFY(plain < enough);

    QTest::keyClick(List(1000), Qt::Key_Tab);
    QTRY_VERIFY(programs->hasFocus());
    QCOMPARE(programs->currentRow(), -1); // tabbing in picks nothing
    QVERIFY2(dots(0, QPalette::Text) > enough, "no frame where the first arrow key lands");

    // The frame follows the picked row, over its highlight, and goes with the focus.
    QTest::keyClick(programs, Qt::Key_Down);
    QTest::keyClick(programs, Qt::Key_Down);
    QCOMPARE(programs->currentRow(), 1);
    QCOMPARE(dots(0, QPalette::Text), plain);
    QVERIFY2(dots(1, QPalette::HighlightedText) > enough, "no frame on the picked row");
    QTest::keyClick(programs, Qt::Key_Tab);
    QVERIFY(!programs->hasFocus());
    QVERIFY2(dots(1, QPalette::HighlightedText) < enough, "a frame without the focus");
}

void AccessShellTest::menuKeyOpensTheWindowMenu_data()
{
    QTest::addColumn<int>("focus");
    QTest::newRow("sections") << 1000;
    QTest::newRow("programs") << 1001;
    QTest::newRow("exit") << 1006;
}

void AccessShellTest::menuKeyOpensTheWindowMenu()
{
    // The window menu (and its "About ...") has a keyboard path: the menu key, which the window system turns into
    // a keyboard context menu event for the focused control; the control leaves it to the window.
    QFETCH(int, focus);
    StartShell(kMenu);
    FocusByKeyboard(Control(focus));
    QStringList items;
    QTimer::singleShot(0, this, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                items << action->text();
            menu->close();
        }
    });
    QWidget* control = Control(focus);
    const QPoint centre = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, control->mapToGlobal(centre));
    QApplication::sendEvent(control, &event);
    QCOMPARE(items, (QStringList{ "Minimize", "Close", "", "About ..." }));
}

void AccessShellTest::welcomeWindowIsNamed_data()
{
    QTest::addColumn<bool>("licence");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QStringList>("names"); // window, text, accept, decline (empty: not shown)

    QTest::newRow("greeting") << false << QStringLiteral("Hello") << QStringLiteral("Go on") << QString()
                              << QStringList{ "Hello", "Welcome text", "Go on", "" };
    QTest::newRow("licence") << true << QStringLiteral("Terms") << QStringLiteral("&Accept")
                             << QStringLiteral("Decline")
                             << QStringList{ "Terms", "License text", "Accept", "Decline" };
    QTest::newRow("nothing configured") << true << QString() << QString() << QString()
                                        << QStringList{ "License", "License text", "OK", "Cancel" };
}

void AccessShellTest::welcomeWindowIsNamed()
{
    QFETCH(bool, licence);
    QFETCH(QString, header);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QStringList, names);
    CWelcomeDlg::Settings settings;
    settings.text = QStringLiteral("Read me");
    settings.header = header;
    settings.size = QSize(400, 300);
    settings.okCaption = ok;
    settings.cancelCaption = cancel;
    settings.licence = licence;
    CWelcomeDlg dialog(m_shellServices->Session(), settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(access_audit::Unnamed(&dialog), QStringList());
    QCOMPARE(access_audit::NameOf(&dialog), names[0]);
    auto* text = dialog.findChild<QPlainTextEdit*>();
    QVERIFY(text);
    QCOMPARE(access_audit::NameOf(text), names[1]);
    const access_audit::Control pane = access_audit::Find(&dialog, names[1]);
    QCOMPARE(pane.role, QAccessible::EditableText);
    QVERIFY(pane.state.readOnly && !pane.state.disabled);
    QCOMPARE(access_audit::Find(&dialog, names[2]).role, QAccessible::PushButton);
    QCOMPARE(access_audit::Find(&dialog, names[3]).object != nullptr, licence);
}

void AccessShellTest::enterPressesTheFocusedWelcomeButton_data()
{
    QTest::addColumn<int>("focus"); // control number
    QTest::addColumn<int>("result");

    QTest::newRow("decline") << 2 << int(QDialog::Rejected);
    QTest::newRow("accept") << 1 << int(QDialog::Accepted);
    QTest::newRow("text, the accept button being the default") << 1034 << int(QDialog::Accepted);
}

void AccessShellTest::enterPressesTheFocusedWelcomeButton()
{
    QFETCH(int, focus);
    QFETCH(int, result);
    CWelcomeDlg::Settings settings;
    settings.size = QSize(400, 300);
    settings.okCaption = QStringLiteral("Accept");
    settings.cancelCaption = QStringLiteral("Decline");
    settings.licence = true;
    CWelcomeDlg dialog(m_shellServices->Session(), settings);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* target = nullptr;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->property("controlId").toInt() == focus)
            target = child;
    }
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void AccessShellTest::pictureWindowIsNamedByItsFile()
{
    QDir(m_disc->path()).mkpath(QStringLiteral("pics"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_disc->filePath(QStringLiteral("pics/shot1.png"))));
    const struct
    {
        QString path;
        bool noMusic;
        QString name;
    } cases[] = {
        { m_folder + QStringLiteral("pics\\shot1.png"), true, QStringLiteral("shot1.png") },
        { m_folder + QStringLiteral("pics/shot1.png"), false, QStringLiteral("shot1.png") },
        // A picture button of a program with no target names the folder itself.
        { m_folder + QStringLiteral("pics\\"), true, QStringLiteral("Picture") },
    };
    for (const auto& c : cases) {
        // A folder is no picture: its load fails with a message.
        const size_t boxes = m_shellServices->prompts.prompts.size();
        CSplashDlg window(m_shellServices->Session(), c.path, 5, c.noMusic, QString());
        QCOMPARE(m_shellServices->prompts.prompts.size() - boxes, size_t(c.path.endsWith(QLatin1Char('\\')) ? 1 : 0));
        // A picture that did not load leaves a window of no size, which the window system never exposes.
        window.show();
        QVERIFY(window.isVisible());
        QCOMPARE(access_audit::NameOf(&window), c.name);
        QCOMPARE(access_audit::Unnamed(&window), QStringList());
    }
}

QTEST_MAIN(AccessShellTest)
#include "access_shell_test.moc"
