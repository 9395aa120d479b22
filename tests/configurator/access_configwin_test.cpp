// The editor window and the About box as a keyboard user and a screen reader meet them: every control named in
// the interface language, real roles and states, Tab by rows, Enter in the name entries, menu mnemonics in both
// languages, and the focus frame of the icon buttons.

#include "common/widgets/CAboutDlg.h"
#include "common/widgets/CLinkLabel.h"
#include "configwin_editor_fixture.h"
#include "tests/support/AccessibilityAudit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// One expected-name row. everyControlNamedInBothLanguages() looks the control up by id and
// compares its spoken name with the text for the language in force.
struct Named
{
    int id;
    // Both texts go through QString::fromUtf8, so this source has to stay saved as UTF-8 or the
    // Russian comparisons break.
    const char* english;
    const char* russian;
};

// What a reader speaks for a sample of controls: icon-only buttons, the "N" and digit buttons, edits and lists by
// their labels, group boxes by their titles.
const Named kNames[] = {
    { 1036, "Browse for the project path", "Выбрать путь проекта" },
    { 1016, "Add section", "Добавить раздел" },
    { 1027, "Delete program", "Удалить программу" },
    { 1032, "Move section down", "Переместить раздел вниз" },
    { 1020, "Browse for the folder", "Выбрать каталог программы" },
    { 1022, "Browse for the target of button 3", "Выбрать файл для кнопки 3" },
    { 1044, "No target for button 3", "Нет файла для кнопки 3" },
    { 1053, "No target for button 8", "Нет файла для кнопки 8" },
    { 1196, "Add message 3 to commentary 1", "Добавить сообщение 3 в комментарий 1" },
    { 1089, "Add a line break to commentary 2", "Добавить перевод строки в комментарий 2" },
    { 1013, "Target of button 3", "Файл для кнопки 3" },
    { 1003, "Sections", "Разделы" },
    { 1004, "Programs in sections", "Программы" },
    { 1024, "Section name", "Имя раздела" },
    { 1039, "Amount of programs in current section", "Количество программ в разделе" },
    { 1012, "Commentary 1", "Комментарий 1" },
    { 1035, "Proect path to disk folders (ENTER FIRST)", "Проектный путь к каталогам (ВВЕСТИ В ПЕРВУЮ ОЧЕРЕДЬ)" },
    { 1019, "Save this settings", "Сохранить настройки программы" },
    { 1118, "Current programm settings", "Настройки текущей программы" },
    { 1123, "Settings", "Настройки" },
};

// The one mnemonic of a menu text, upper-cased; a null character when the text has none or more than one.
QChar Mnemonic(const QString& text)
{
    // Stays a null character until a mnemonic turns up. Later ones overwrite it, which does no
    // harm because the count then rules the result out.
    QChar found;
    int count = 0;
    // Stopping one short keeps text[i + 1] in range. A trailing '&' marks no letter and is not
    // counted, and an empty text skips the loop.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // In "A&&B&C" the pair at index 1 moves i on to 2, so its second '&' is not taken as
        // marking B; the '&' at index 4 then yields C with a count of 1.
        if (text[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        // Upper-casing makes "&s" and "&S" the same key, so the callers' sets catch clashes that
        // differ only in case.
        found = text[i + 1].toUpper();
        ++count;
    }
    // "&A&B" counts 2 and gives a null character, as does a text without a mnemonic, so callers
    // need just one isNull() check for both cases.
    return count == 1 ? found : QChar();
}

// Pixels of row 1 (just inside the hover frame) drawn in the caption colour: the dotted focus rectangle's top.
int FocusFramePixels(CIconButton* button)
{
    const QImage image = button->grab().toImage();
    // rgb() is fully opaque, and pixel() also carries alpha, so only pixels painted solidly in
    // exactly this colour match.
    const QRgb caption = button->palette().color(QPalette::ButtonText).rgb();
    int count = 0;
    // Two columns at each end are left out, so the sides of the frames are not counted. A
    // 30-pixel-wide image is read from x = 2 to x = 27.
    for (int x = 2; x < image.width() - 2; ++x)
        count += image.pixel(x, 1) == caption ? 1 : 0;
    return count;
}

} // namespace

// Each test drives the window built by the fixture through control ids or spoken names, and reads
// results from the widgets, the model or the recording services in m_services. Tests with a
// matching _data() slot run once per row.
class AccessConfigWinTest : public EditorFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, so each starts with a fresh window,
    // in Russian, and nothing carries over from the row before.
    void init() { MakeWindow(); }
    // Runs after failed tests too. After iconButtonShowsKeyboardFocus() it meets an m_dlg that is
    // already empty, so DropWindow() has to go on accepting that.
    void cleanup() { DropWindow(); }

    void everyControlNamedInBothLanguages();
    void rolesAndStates_data();
    void rolesAndStates();
    void tabFollowsTheRows();
    void enterInANameEntryAdds_data();
    void enterInANameEntryAdds();
    void spacePressesTheFocusedIconButton();
    void tabIntoAListPicksNothing_data();
    void tabIntoAListPicksNothing();
    void menuMnemonicsInBothLanguages();
    void menuKeysOpenSettings_data();
    void menuKeysOpenSettings();
    void shortcutsRunTheirCommands_data();
    void shortcutsRunTheirCommands();
    void iconButtonShowsKeyboardFocus_data();
    void iconButtonShowsKeyboardFocus();
    void aboutBoxNamedAndReachable_data();
    void aboutBoxNamedAndReachable();

private:
    // The command is a toggle: it gives English only from the Russian start. A second call brings
    // Russian back, which menuMnemonicsInBothLanguages() makes use of.
    void SwitchToEnglish() { m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage); }
    // The order matters: a program goes into the picked section, so the section row is clicked
    // first, and the program row is clicked last to enable the program pane. Row 0 is right only
    // while both lists start empty.
    void AddSelectedProgram()
    {
        AddSection(QStringLiteral("Tools"));
        ClickRow(1003, 0);
        AddProgram(QStringLiteral("Editor"));
        ClickRow(1004, 0);
    }
};

void AccessConfigWinTest::everyControlNamedInBothLanguages()
{
    // Russian comes first because a new window starts in it; the second pass then needs a single
    // toggle.
    for (bool russian : { true, false }) {
        if (!russian)
            SwitchToEnglish();
        QCOMPARE(access_audit::Unnamed(m_dlg.get()), QStringList());
        for (const Named& n : kNames)
            QCOMPARE(access_audit::NameOf(Control(n.id)), QString::fromUtf8(russian ? n.russian : n.english));
        // A button without a caption of its own is named by its tooltip.
        for (CIconButton* button : m_dlg->findChildren<CIconButton*>()) {
            // Digit and "N" buttons have one-character captions, which say too little, so they are
            // checked along with the icon-only ones. A longer caption such as "Separator" names
            // the button by itself.
            if (button->text().size() > 1)
                continue;
            // Checked ahead of the comparison below, which would pass if the name and the tooltip
            // were both empty.
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
            QCOMPARE(access_audit::NameOf(button), button->toolTip());
        }
        // The two "Separator" buttons share their name; what a reader speaks after it tells them apart.
        const QString sectionSeparator
            = QAccessible::queryAccessibleInterface(Control(1188))->text(QAccessible::Description);
        const QString programSeparator
            = QAccessible::queryAccessibleInterface(Control(1189))->text(QAccessible::Description);
        QCOMPARE(sectionSeparator, Control(1188)->toolTip());
        // The inequality is the point here: equal descriptions would leave the two buttons
        // indistinguishable by ear. The non-empty checks make sure there is a description to speak
        // on both.
        QVERIFY(!sectionSeparator.isEmpty() && !programSeparator.isEmpty() && sectionSeparator != programSeparator);
    }
    // The switch back gives the Russian names again.
    m_dlg->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
    // One sample is enough here, since the whole table was checked in Russian on the first pass;
    // this shows that the names follow the switch in both directions.
    QCOMPARE(access_audit::NameOf(Control(1016)), QStringLiteral("Добавить раздел"));
}

void AccessConfigWinTest::rolesAndStates_data()
{
    // The names are the English ones, because rolesAndStates() switches the language before it
    // searches.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("programSelected");
    QTest::addColumn<int>("role");
    // Disabled and read-only are separate columns because a reader announces them differently: the
    // count fields can be focused and read, while a disabled edit is out of reach.
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("readOnly");
    // Held as int because the role column is an int; the test casts the role it finds in the same
    // way.
    const int edit = QAccessible::EditableText, button = QAccessible::PushButton;
    QTest::newRow("section list") << "Sections" << false << int(QAccessible::List) << false << false;
    QTest::newRow("count: read-only, not disabled") << "Amount of sections" << false << edit << false << true;
    QTest::newRow("comment at start: disabled") << "Commentary 1" << false << edit << true << false;
    QTest::newRow("comment of a program") << "Commentary 2" << true << edit << false << false;
    // This row and the next take the same edit without and with a program, so together they show
    // that picking a program is what enables it.
    QTest::newRow("target at start") << "Target of button 4" << false << edit << true << false;
    QTest::newRow("target of a program") << "Target of button 4" << true << edit << false << false;
    QTest::newRow("none button at start") << "No target for button 2" << false << button << true << false;
    QTest::newRow("digit button stays enabled") << "Add message 0 to commentary 2" << false << button << false << false;
    QTest::newRow("icon button") << "Move program up" << false << button << false << false;
    QTest::newRow("apply at start") << "Save this settings" << false << button << true << false;
}

void AccessConfigWinTest::rolesAndStates()
{
    QFETCH(QString, name);
    QFETCH(bool, programSelected);
    QFETCH(int, role);
    QFETCH(bool, disabled);
    QFETCH(bool, readOnly);
    SwitchToEnglish();
    // Without a program the pane keeps its starting state, which is what the "at start" rows
    // examine.
    if (programSelected)
        AddSelectedProgram();
    const access_audit::Control control = access_audit::Find(m_dlg.get(), name);
    // Stops on a name that matches no control, so the role and state checks below always describe
    // a real widget.
    QVERIFY2(control.object, qPrintable(name));
    QCOMPARE(int(control.role), role);
    // The flags of QAccessible::State are bit-fields, so they are cast to bool to give QCOMPARE
    // two values of one type.
    QCOMPARE(bool(control.state.disabled), disabled);
    QCOMPARE(bool(control.state.readOnly), readOnly);
    // Disabled or not, every one of them is on the Tab path once it is enabled.
    QVERIFY(control.state.focusable);
}

void AccessConfigWinTest::tabFollowsTheRows()
{
    SwitchToEnglish();
    // Tab skips disabled widgets, so a program must be selected for the target and commentary
    // controls to appear in the cycle.
    AddSelectedProgram();
    // The walk starts from the focused control, so this fixes which name comes first in the cycle.
    Control(1035)->setFocus();
    const QStringList cycle = access_audit::TabCycle(m_dlg.get(), 200);

    // The left half, row by row: project path, the two lists, their buttons, the name entries, the counts and
    // the settings group.
    const QStringList left{ "Proect path to disk folders (ENTER FIRST)", "Browse for the project path", "Sections",
                            "Programs in sections", "Add section", "Delete section", "Rename section",
                            "Move section up", "Move section down", "Add program", "Delete program", "Rename program",
                            "Move program up", "Move program down", "Section name",
                            "Programm name (in current section)", "Separator", "Separator", "Amount of sections",
                            "Amount of programs in current section", "Primary settings", "Fonts", "Colors",
                            "Start \"Lumirra\"", "Pictures", "Music",
                            // Then the current program's group, from its top row.
                            "Directory", "Browse for the folder", "Target of button 1",
                            "Browse for the target of button 1", "No target for button 1", "Target of button 2" };
    // Compared by position and not by lookup, because "Separator" occurs twice in a row and a
    // search by name could not tell the two apart.
    QCOMPARE(cycle.mid(0, left.size()), left);

    // The group's bottom rows, and Tab comes round to the start.
    const QStringList bottom{ "Commentary 2",
                              "Add message 0 to commentary 2",
                              "Add message 1 to commentary 2",
                              "Add message 2 to commentary 2",
                              "Add message 3 to commentary 2",
                              "Add message 4 to commentary 2",
                              "Add message 5 to commentary 2",
                              "Add message 6 to commentary 2",
                              "Add message 7 to commentary 2",
                              "Add message 8 to commentary 2",
                              "Add message 9 to commentary 2",
                              "Add a line break to commentary 2",
                              "Save this settings" };
    // Counted back from the end, so the 13 names of the bottom rows are checked without listing
    // everything between them and the left half.
    QCOMPARE(cycle.mid(cycle.size() - bottom.size()), bottom);
    // Focus back on the project path shows that the cycle closed on itself and did not stop part
    // of the way.
    QCOMPARE(QApplication::focusWidget(), Control(1035));
    // Also fails when a name is absent: with both missing, indexOf() gives -1 twice and the
    // comparison is 0 against -1.
    QCOMPARE(cycle.indexOf("No target for button 8") + 1, cycle.indexOf("Commentary 1"));
}

void AccessConfigWinTest::enterInANameEntryAdds_data()
{
    // Each entry is paired with the list it feeds: 1024 adds to the sections in 1003, 1025 to the
    // programs in 1004.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("message"); // empty when the entry is added
    QTest::newRow("section") << 1024 << "Games" << 1003 << "";
    QTest::newRow("program") << 1025 << "Setup" << 1004 << "";
    // The expected prompt is in Russian because the test leaves the window in its starting
    // language.
    QTest::newRow("empty section name") << 1024 << "" << 1003 << "Введите пожалуйста название нового раздела!";
}

void AccessConfigWinTest::enterInANameEntryAdds()
{
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(int, list);
    QFETCH(QString, message);
    // A picked section is needed by the program row. For the section rows it puts one item in the
    // list beforehand, so the test also shows that a new name goes in after the existing ones.
    AddSection(QStringLiteral("Tools"));
    ClickRow(1003, 0);
    const QStringList before = Items(list);
    Type(entry, typed);
    // The answer is queued before the key press because keyClick() delivers the key at once and
    // the prompt comes up while it is being handled.
    if (!message.isEmpty())
        m_services->prompts.QueueAnswer(Answer::Ok);

    QTest::keyClick(Control(entry), Qt::Key_Return);
    // Return has to act on the entry alone; it must not close the window, not even when the name
    // is refused.
    QVERIFY(m_dlg->isVisible());
    if (message.isEmpty()) {
        // For "Games" the list goes from Tools to Tools, Games. The entry must be left empty,
        // ready for the next name.
        QCOMPARE(Items(list), before + QStringList{ typed });
        QCOMPARE(Text(entry), QString());
        QVERIFY(m_services->prompts.Recorded().isEmpty());
    } else {
        // A refused name leaves the list as it was and shows exactly one prompt.
        QCOMPARE(Items(list), before);
        QCOMPARE(m_services->prompts.Recorded().size(), 1);
        QCOMPARE(m_services->prompts.Recorded().first().text, message);
    }
}

void AccessConfigWinTest::spacePressesTheFocusedIconButton()
{
    // Focus and Tab work only in the active window; without the wait, focusWidget() could still be
    // null when the keys are sent.
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    // Typed before focus moves to the button, because the button adds whatever the entry holds
    // when it is pressed.
    Type(1024, QStringLiteral("Games"));
    // From the section list, Tab passes the program list and reaches the add button below them.
    Control(1003)->setFocus();
    // The target is asked for at each step, since the first Tab moves focus from 1003 to 1004 and
    // the second key must go there.
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(1016));
    QTest::keyClick(Control(1016), Qt::Key_Space);
    QCOMPARE(Items(1003), QStringList{ "Games" });
    // The frame must still show after the press, since the button was reached and pressed by
    // keyboard only.
    QVERIFY(FindControl<CIconButton>(m_dlg.get(), 1016)->HasFocusFrame());
}

void AccessConfigWinTest::tabIntoAListPicksNothing_data()
{
    QTest::addColumn<bool>("programs"); // the program list of a picked section, else the section list
    QTest::newRow("sections") << false;
    QTest::newRow("programs of a section") << true;
}

void AccessConfigWinTest::tabIntoAListPicksNothing()
{
    QFETCH(bool, programs);
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    // Adding a section does not pick it, so the section list still has no current row when Tab
    // reaches it.
    AddSection(QStringLiteral("Tools"));
    AddSection(QStringLiteral("Games"));
    if (programs) {
        ClickRow(1003, 0);
        AddProgram(QStringLiteral("Editor"));
        AddProgram(QStringLiteral("Setup"));
    }
    auto* list = Control<QListWidget>(programs ? 1004 : 1003);
    // Remembered before the focus moves, so that a section picked merely by tabbing would show up
    // as a difference.
    const int currentSection = m_dlg->Model().currentSection;

    // Passing through with Tab only moves the focus: no row turns current behind the user's back, so the
    // program pane stays as it was and the first arrow key lands on the first row.
    Control(programs ? 1003 : 1036)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(m_dlg->Model().currentSection, currentSection);
    // 1010 belongs to the program pane and is enabled only with a program picked, so it reveals a
    // selection made by accident.
    QVERIFY(!Control(1010)->isEnabled());

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().first()->text(), programs ? QStringLiteral("Editor") : QStringLiteral("Tools"));
    // Arrowing onto a program enables the pane; arrowing onto a section does not, because no
    // program is picked yet.
    QCOMPARE(Control(1010)->isEnabled(), programs);
    if (!programs)
        QCOMPARE(m_dlg->Model().currentSection, 0);
}

void AccessConfigWinTest::menuMnemonicsInBothLanguages()
{
    for (bool russian : { true, false }) {
        if (!russian)
            SwitchToEnglish();
        // Letters must be unique along the menu bar, and separately within each menu. itemKeys
        // starts empty for every menu, so two menus may use the same letter for their items.
        QSet<QChar> menuKeys;
        for (QAction* menuAction : m_dlg->MenuBar()->actions()) {
            const QChar key = Mnemonic(menuAction->text());
            QVERIFY2(!key.isNull(), qPrintable(menuAction->text()));
            QVERIFY2(!menuKeys.contains(key), qPrintable(menuAction->text()));
            menuKeys.insert(key);
            QSet<QChar> itemKeys;
            for (QAction* item : menuAction->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                const QChar itemKey = Mnemonic(item->text());
                // A null key covers both a missing mnemonic and a doubled one; the message names
                // the offending item.
                QVERIFY2(!itemKey.isNull(), qPrintable(item->text()));
                QVERIFY2(!itemKeys.contains(itemKey), qPrintable(item->text()));
                itemKeys.insert(itemKey);
                // Qt's own reading of the text gives Alt and that letter, Cyrillic ones too.
                QCOMPARE(QKeySequence::mnemonic(item->text()), QKeySequence(Qt::ALT | itemKey.unicode()));
            }
        }
        // A repeated letter has already failed above, so the size of the set equals the number of
        // menus.
        QCOMPARE(menuKeys.size(), 6); // File, Edit, Settings, View, Language, Help
        // Relies on the last entry of the system menu being the one checked, so anything appended
        // after it would be tested in its place.
        const QChar aboutKey = Mnemonic(m_dlg->SystemMenu()->actions().last()->text());
        QVERIFY(!aboutKey.isNull());
    }
    QCOMPARE(m_dlg->MenuBar()->actions().first()->text(), QStringLiteral("&File"));
    // The window is in English by now, so this toggle goes back to Russian despite the helper's
    // name.
    SwitchToEnglish();
    QCOMPARE(m_dlg->MenuBar()->actions().first()->text(), QStringLiteral("&Файл"));
}

void AccessConfigWinTest::menuKeysOpenSettings_data()
{
    // The keys are given in lower case, as typed; press() derives the key code from them.
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("menuKey");
    QTest::addColumn<QString>("itemKey");
    QTest::newRow("Russian: Alt+Н, Г") << false << "н"
                                       << "г";
    QTest::newRow("English: Alt+S, P") << true << "s"
                                       << "p";
}

void AccessConfigWinTest::menuKeysOpenSettings()
{
    QFETCH(bool, english);
    QFETCH(QString, menuKey);
    QFETCH(QString, itemKey);
    if (english)
        SwitchToEnglish();
    // Counts the calls to the replacement dialog below. It is captured by reference, so the
    // replacement may run only while this function does.
    int opened = 0;
    // Replacing the dialog lets the menu command finish at once, with no real window waiting for
    // input.
    m_dlg->SetSettingsDialog(CConfigDlg::SettingsDialog::Primary,
                             [&opened](ProjectModel&, platform::Services, QWidget*) {
                                 ++opened;
                                 return false;
                             });
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));

    // A key's code is its upper-case letter, Cyrillic ones too; QTest words only Latin keys by itself.
    auto press = [](QWidget* to, const QString& letter, Qt::KeyboardModifiers modifiers) {
        // "s" becomes 0x53, which is Qt::Key_S, and "н" becomes 0x041D, the code of its capital.
        // The text argument keeps the letter as typed.
        QTest::sendKeyEvent(QTest::Click, to, Qt::Key(letter.toUpper().at(0).unicode()), letter, modifiers);
    };
    press(m_dlg.get(), menuKey, Qt::AltModifier);
    // Polled, because the menu may open only after further events have been handled.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu->objectName(), QStringLiteral("settingsMenu"));
    // Sent to the open menu and without Alt: inside a popup the letter alone picks the item.
    press(menu, itemKey, Qt::NoModifier);
    QTRY_COMPARE(opened, 1);
}

void AccessConfigWinTest::shortcutsRunTheirCommands_data()
{
    // Key and modifiers are stored as plain int and turned back into Qt types just before the key
    // is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("prompt"); // the file dialog the command shows, or empty
    QTest::addColumn<bool>("helpOpened");
    QTest::addColumn<bool>("windowStays");
    QTest::newRow("Ctrl+O: Open") << int(Qt::Key_O) << int(Qt::ControlModifier) << "OpenFile" << false << true;
    QTest::newRow("Ctrl+Shift+S: Save As")
        << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << "SaveFile" << false << true;
    QTest::newRow("F1: Help") << int(Qt::Key_F1) << 0 << "" << true << true;
    QTest::newRow("Ctrl+Q: Exit") << int(Qt::Key_Q) << int(Qt::ControlModifier) << "" << false << false;
}

void AccessConfigWinTest::shortcutsRunTheirCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, prompt);
    QFETCH(bool, helpOpened);
    QFETCH(bool, windowStays);
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    // An empty file name makes the dialog end as cancelled, so the row tests that the shortcut
    // reaches the command without opening or writing a project.
    if (!prompt.isEmpty())
        m_services->prompts.QueueFile(QString()); // cancelled
    if (helpOpened) {
        // The file is closed at the end of this block, so an empty help page is on disk before F1
        // is pressed.
        QFile page(m_folder->filePath(QStringLiteral("lumirra.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    // Typed from a name entry: the keys work wherever the focus is in the window.
    Control(1024)->setFocus();
    QTest::keyClick(Control(1024), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QTRY_COMPARE(m_dlg->isVisible(), windowStays);
    // Rows without a prompt must record none, so leaving an untouched project with Ctrl+Q has to
    // go through without a question.
    QCOMPARE(m_services->prompts.Recorded().size(), prompt.isEmpty() ? 0 : 1);
    if (!prompt.isEmpty())
        QCOMPARE(m_services->prompts.Recorded().first().kind, prompt);
    // Works both ways: F1 must reach the shell, and the other shortcuts must not.
    QCOMPARE(!m_services->shell.Calls().isEmpty(), helpOpened);
    // Only the end of the path is compared, because the folder differs between runs. value(0)
    // gives an empty string if there is no argument, which fails here instead of reading out of
    // range.
    if (helpOpened)
        QVERIFY(m_services->shell.Calls().first().arguments.value(0).endsWith(QLatin1String("lumirra.htm")));
}

void AccessConfigWinTest::iconButtonShowsKeyboardFocus_data()
{
    // "elsewhere" matches no branch in the test, so focus stays on the edit. The click row is the
    // special one: the button gets focus but must not show the frame.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("framed");
    QTest::newRow("Tab key") << "tab" << true;
    QTest::newRow("focus set in code") << "code" << true;
    QTest::newRow("focus elsewhere") << "elsewhere" << false;
    QTest::newRow("mouse click") << "click" << false;
}

void AccessConfigWinTest::iconButtonShowsKeyboardFocus()
{
    QFETCH(QString, how);
    QFETCH(bool, framed);
    m_dlg.reset(); // a small host of its own: the editor's buttons would act on a click
    QWidget host;
    // Created before the button, which puts it first in Tab order; the "tab" row needs that to
    // land on the button.
    auto* edit = new QLineEdit(&host);
    auto* button = new CIconButton(&host);
    button->LoadIcons(134);
    edit->setGeometry(0, 0, 80, 24);
    button->setGeometry(90, 0, 30, 28);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // The baseline: nothing in that row has the caption colour before focus arrives, so later
    // matches can only come from the frame.
    QCOMPARE(FocusFramePixels(button), 0);

    edit->setFocus();
    if (how == QLatin1String("tab"))
        QTest::keyClick(edit, Qt::Key_Tab);
    else if (how == QLatin1String("code"))
        button->setFocus();
    else if (how == QLatin1String("click"))
        QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(button->hasFocus(), how != QLatin1String("elsewhere"));
    // The flag and the painted pixels are checked separately, so a frame that is reported but not
    // drawn, or the reverse, fails.
    QCOMPARE(button->HasFocusFrame(), framed);
    QCOMPARE(FocusFramePixels(button) > 0, framed);
}

void AccessConfigWinTest::aboutBoxNamedAndReachable_data()
{
    // The enum is passed as int and cast back in the test, so it needs no meta-type registration.
    QTest::addColumn<int>("program");
    QTest::newRow("shell") << int(CAboutDlg::Program::Shell);
    QTest::newRow("configurator, Russian interface") << int(CAboutDlg::Program::Configurator);
}

void AccessConfigWinTest::aboutBoxNamedAndReachable()
{
    QFETCH(int, program);
    CAboutDlg box(m_services->All(), CAboutDlg::Program(program));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(access_audit::Unnamed(&box), QStringList());
    // The title is expected in English in both rows, the Russian interface included.
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(int(access_audit::Find(&box, QStringLiteral("OK")).role), int(QAccessible::PushButton));

    CLinkLabel* web = box.WebLink();
    const access_audit::Control link = access_audit::Find(&box, web->text());
    QCOMPARE(link.object, web);
    QCOMPARE(int(link.role), int(QAccessible::Link));
    // Traversed is how a reader learns that a link was visited, so it must be clear before the
    // first activation; it is checked again after Space.
    QVERIFY(link.state.focusable && link.state.linked && !link.state.traversed);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(web);
    QCOMPARE(iface->text(QAccessible::Description), web->toolTip());

    // It opens on OK; Tab goes through the three links; Space opens the focused one.
    const QStringList cycle = access_audit::TabCycle(&box);
    // The extra parentheses keep the commas in the braces from being read as further arguments of
    // the macro.
    QCOMPARE(cycle, (QStringList{ "OK", box.FirstMailLink()->text(), box.SecondMailLink()->text(), web->text() }));
    web->setFocus();
    QTest::keyClick(web, Qt::Key_Space);
    QCOMPARE(m_services->shell.Calls().size(), 1);
    QCOMPARE(m_services->shell.Calls().last().method, QStringLiteral("OpenUrl"));
    QCOMPARE(m_services->shell.Calls().last().arguments.value(0), web->Target());
    // The link's own flag and the state given to readers must change together; iface is asked
    // afresh because the earlier state was taken before the visit.
    QVERIFY(web->IsVisited());
    QVERIFY(iface->state().traversed);
    // The reader's press action opens a link too.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A visited link opens again on each activation, so the count goes from 1 to 2.
    QCOMPARE(m_services->shell.Calls().size(), 2);
    // Neither Space nor the press action may close the box, which would cut the user off from the
    // other links.
    QVERIFY(box.isVisible());
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(AccessConfigWinTest)
#include "access_configwin_test.moc"
