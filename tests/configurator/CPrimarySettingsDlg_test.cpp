// The primary settings dialog driven offscreen: opening values, slot and switch rules, the style cycle, macro
// navigation, the welcome buttons, the checks on OK, languages, and what reaches the model.

#include "configurator/CPrimarySettingsDlg.h"
#include "dialogs_test_support.h"
#include "tests/support/FakeServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using dialogs_test::TypeInto;

// Runs the dialog against a fixture model: a test puts values into m_model, calls Open, works
// controls by their numeric ids, and then reads the edits, the prompts recorded by the fakes or,
// after ApplyTo, the model. Values a test needs at opening have to be set before Open. An answer
// has to be queued before the click that raises a prompt, and a driver for a modal dialog before
// the call that shows it. runCopiesBackOnlyOnOk leaves Open aside and goes through the static Run,
// which shows the dialog and reports whether it was accepted.
class TestPrimarySettingsDlg : public QObject, protected dialogs_test::DialogFixture<CPrimarySettingsDlg>
{
    Q_OBJECT

private:
    QAbstractButton* Button(int id) { return FindControl<QAbstractButton>(m_dialog.get(), id); }
    // Works by key events, so the text passes the same limits as a user's typing; setText would go
    // round a validator.
    void Replace(int id, const QString& text)
    {
        QLineEdit* edit = Edit(id);
        QVERIFY2(edit != nullptr, qPrintable(QString::number(id)));
        // The old text has to go first: a field already at its limit, such as 1135 with its nine
        // characters, refuses further keys.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Gives the button size nine characters, the length OK lets through, and a value other than
    // the 0140,0025 the dialog opens with.
    void FillSizes() { Replace(1135, QStringLiteral("0120,0030")); }

private slots:
    // Qt Test calls this before each test function and each data row, and cleanup after it, so a
    // test can change m_model without setting it back.
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void opensWithTheProjectValues()
    {
        // "N" as a caption marks a slot as not in use. Index 4 is slot 5, and its controls lie
        // four past those of slot 1: box 1038 + 4 = 1042, caption 1067 + 4 = 1071, icon 1079 + 4 =
        // 1083.
        m_model.Btn[4].caption = "N";
        m_model.VisibleFSButton = "N";
        Open();
        QCOMPARE(Edit(1098)->text(), QStringLiteral("0640,0425"));
        QCOMPARE(Edit(1099)->text(), QStringLiteral("0500,0400"));
        QCOMPARE(Edit(1135)->text(), QStringLiteral("0140,0025"));
        QCOMPARE(Edit(1136)->text(), QStringLiteral("5"));
        QCOMPARE(Edit(1137)->text(), QStringLiteral("1"));
        QCOMPARE(Edit(1003)->text(), QStringLiteral("----------------"));
        QCOMPARE(Edit(1073)->text(), QStringLiteral("S"));
        QCOMPARE(Edit(1074)->text(), QStringLiteral("O"));
        QCOMPARE(Edit(1075)->text(), QStringLiteral("T"));
        QCOMPARE(Edit(1195)->text(), QStringLiteral("0"));
        QVERIFY(FindControl<QCheckBox>(m_dialog.get(), 1052)->isChecked()); // DoubleCommentWindow "Y"
        QVERIFY(!FindControl<QCheckBox>(m_dialog.get(), 1050)->isChecked());
        // Slot 5 is not in use: box clear, caption and icon disabled; the others are open.
        QVERIFY(!FindControl<QCheckBox>(m_dialog.get(), 1042)->isChecked());
        QVERIFY(!Edit(1071)->isEnabled());
        QVERIFY(!Edit(1083)->isEnabled());
        QVERIFY(FindControl<QCheckBox>(m_dialog.get(), 1038)->isChecked());
        QVERIFY(Edit(1067)->isEnabled());
        // Without the full-screen button its caption and icon edits are off; the exit button's never are.
        for (int id : { 1096, 1100, 1101, 1102 })
            QVERIFY2(!Edit(id)->isEnabled(), qPrintable(QString::number(id)));
        QVERIFY(Edit(1103)->isEnabled());
        QVERIFY(Edit(1104)->isEnabled());
    }

    // Clearing the box overwrites the caption with "N"; setting it again leaves the caption empty
    // and does not bring "Readme" back. The icon id and the letter come through both clicks.
    void slotInUseBoxKeepsIconAndLetter()
    {
        // All three fields are filled, so a click that lost the icon or the letter would show.
        // Index 2 uses box 1040, caption 1069, icon 1081 and letter 1075.
        m_model.Btn[2] = { "Readme", "021", "T" };
        Open();
        auto* box = FindControl<QCheckBox>(m_dialog.get(), 1040);
        box->click();
        QCOMPARE(Edit(1069)->text(), QStringLiteral("N"));
        QVERIFY(!Edit(1069)->isEnabled());
        QVERIFY(!Edit(1081)->isEnabled());
        box->click();
        QCOMPARE(Edit(1069)->text(), QString());
        QVERIFY(Edit(1069)->isEnabled());
        QVERIFY(Edit(1081)->isEnabled());
        QCOMPARE(Edit(1081)->text(), QStringLiteral("021"));
        QCOMPARE(Edit(1075)->text(), QStringLiteral("T"));
    }

    void actionButtonsSetTheirSlotsLetter()
    {
        // One row for each slot, its columns in the order of codes. For example buttons[1][3] is
        // 1125 and has to put "P" into letters[1], which is 1074. The ids are written out because
        // they do not run on evenly: the letters jump from 1077 to 1112.
        const int buttons[8][4] = { { 1066, 1072, 1078, 1124 }, { 1084, 1085, 1086, 1125 }, { 1087, 1088, 1089, 1126 },
                                    { 1090, 1091, 1092, 1127 }, { 1093, 1094, 1095, 1128 }, { 1115, 1116, 1117, 1129 },
                                    { 1118, 1119, 1120, 1130 }, { 1121, 1122, 1123, 1131 } };
        const int letters[8] = { 1073, 1074, 1075, 1076, 1077, 1112, 1113, 1114 };
        const QString codes[4] = { QStringLiteral("S"), QStringLiteral("O"), QStringLiteral("T"), QStringLiteral("P") };
        Open();
        for (int k = 0; k < 8; ++k) {
            // Goes from "P" down to "S". Slot 1 opens with "S", so a first click on its "S" button
            // would change nothing and show nothing.
            for (int a = 3; a >= 0; --a) {
                Click(buttons[k][a]);
                QCOMPARE(Edit(letters[k])->text(), codes[a]);
            }
            // Only its own row changed: the next slot still has its opening letter.
            if (k < 7)
                QCOMPARE(Edit(letters[k + 1])->text(), QString::fromStdString(m_model.Btn[k + 1].action));
        }
        QCOMPARE(Button(1066)->text(), QStringLiteral("Start"));
        QCOMPARE(Button(1124)->text(), QStringLiteral("Pic"));
    }

    void styleButtonCyclesThroughTheStyles()
    {
        Open();
        // The order matters, as each click is compared with the next entry. The list holds for the
        // style the fixture's model opens with; starting from HARDBUMP, the first click would have
        // to give SOFTBUMP.
        const QStringList expected{ "METAL", "HARDBUMP", "SOFTBUMP", "NOISE", "N" };
        for (const QString& style : expected) {
            Click(1149);
            QCOMPARE(Edit(1143)->text(), style);
        }
        // Typing cannot change the style, which leaves the button as the user's way to do it.
        QVERIFY(Edit(1143)->isReadOnly());
    }

    // The match with the known styles is by exact case: "metal" is not "METAL", and the click
    // keeps the text as it is instead of starting the cycle over.
    void styleOutsideTheCycleStays()
    {
        m_model.Style = "metal";
        Open();
        Click(1149);
        QCOMPARE(Edit(1143)->text(), QStringLiteral("metal"));
    }

    // Edit 1195 shows the index and edit 1132 the message at that index. The index stops at 0 and
    // at 9 without wrapping, and a typed message is kept when the user moves away from it.
    void macroNavigationKeepsEachMessage()
    {
        // A text in the last message lets the test tell by content, too, that the end was reached.
        m_model.Msg[9] = "last";
        Open();
        Click(1064); // "<" at 0
        QCOMPARE(Edit(1195)->text(), QStringLiteral("0"));
        for (int i = 0; i < 4; ++i)
            Click(1141);
        QCOMPARE(Edit(1195)->text(), QStringLiteral("4"));
        TypeInto(Edit(1132), QStringLiteral("Fourth"));
        // Moves from 4 to 5, whose message is empty; "Fourth" must not be carried along. The step
        // back then has to find it at 4.
        Click(1141);
        QCOMPARE(Edit(1132)->text(), QString());
        Click(1064);
        QCOMPARE(Edit(1132)->text(), QStringLiteral("Fourth"));
        // From 4, eight steps would lead to 12; the index stays at 9.
        for (int i = 0; i < 8; ++i)
            Click(1141);
        QCOMPARE(Edit(1195)->text(), QStringLiteral("9"));
        QCOMPARE(Edit(1132)->text(), QStringLiteral("last"));

        FillSizes();
        Click(1);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // The messages typed in the dialog are looked for in the model only after this call.
        m_dialog->ApplyTo(m_model);
        QCOMPARE(m_model.Msg[4], std::string("Fourth"));
        QCOMPARE(m_model.Msg[9], std::string("last"));
        // Message 5 was shown on the way but not typed in, so it has to stay empty.
        QCOMPARE(m_model.Msg[5], std::string());
    }

    // Button 1142 writes "N" over both the window name and the header but leaves edit 1140 alone,
    // while 1200 and 1201 set just that edit. The name and header are filled beforehand so that
    // the change is visible.
    void welcomeButtons()
    {
        m_model.WelcomeWindow = "hello.txt";
        m_model.WelcomeHeader = "Hello";
        Open();
        Click(1200);
        QCOMPARE(Edit(1140)->text(), QStringLiteral("License"));
        Click(1142);
        QCOMPARE(Edit(1138)->text(), QStringLiteral("N"));
        QCOMPARE(Edit(1139)->text(), QStringLiteral("N"));
        QCOMPARE(Edit(1140)->text(), QStringLiteral("License"));
        Click(1201);
        QCOMPARE(Edit(1140)->text(), QStringLiteral("Normal"));
    }

    // A box has two states, but the model's text can be something else, such as "y". The text is
    // therefore rewritten on a click and not from the state of the box at OK, or "y" would come
    // back as "N".
    void switchesRewriteTheirTextOnlyWhenClicked()
    {
        m_model.FlatButtons = "y"; // a hand-edited file: not "Y", so the box is clear
        Open();
        // Three boxes change: 1050 turns on, 1052 turns off, and 1063 takes away the full-screen
        // button, which disables its four edits at once. The box for FlatButtons is left alone.
        FindControl<QCheckBox>(m_dialog.get(), 1050)->click();
        FindControl<QCheckBox>(m_dialog.get(), 1052)->click();
        FindControl<QCheckBox>(m_dialog.get(), 1063)->click();
        for (int id : { 1096, 1100, 1101, 1102 })
            QVERIFY2(!Edit(id)->isEnabled(), qPrintable(QString::number(id)));
        FillSizes();
        Click(1);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        m_dialog->ApplyTo(m_model);
        QCOMPARE(m_model.FastExit, std::string("Y"));
        QCOMPARE(m_model.DoubleCommentWindow, std::string("N"));
        QCOMPARE(m_model.VisibleFSButton, std::string("N"));
        QCOMPARE(m_model.StartFullScreen, std::string("N"));
        QCOMPARE(m_model.FlatButtons, std::string("y"));
    }

    void editsRefuseWhatTheirLimitsForbid()
    {
        m_model.BtnsXY.clear(); // from a hand-edited file: the field starts empty
        Open();
        TypeInto(Edit(1007), QStringLiteral("a2b34"));
        QCOMPARE(Edit(1007)->text(), QStringLiteral("123")); // "1" was there; letters and a fourth digit refused
        TypeInto(Edit(1098), QStringLiteral("7"));
        QCOMPARE(Edit(1098)->text(), QStringLiteral("0640,0425")); // already nine characters
        // This field holds a single character and already has its "1", so both keys are refused.
        TypeInto(Edit(1137), QStringLiteral("12"));
        QCOMPARE(Edit(1137)->text(), QStringLiteral("1"));
        TypeInto(Edit(1135), QStringLiteral("0120,0030x"));
        QCOMPARE(Edit(1135)->text(), QStringLiteral("0120,0030")); // text, but at most nine characters
        // The comma of a size deleted by mistake is typed again; a letter is not taken.
        Edit(1099)->setCursorPosition(5);
        // The cursor stands at 5, just behind the comma of 0500,0400. Backspace takes the comma
        // and leaves the cursor at 4, where the next key puts it back.
        QTest::keyClick(Edit(1099), Qt::Key_Backspace);
        QCOMPARE(Edit(1099)->text(), QStringLiteral("05000400"));
        QTest::keyClick(Edit(1099), Qt::Key_Comma);
        QCOMPARE(Edit(1099)->text(), QStringLiteral("0500,0400"));
        Edit(1098)->setCursorPosition(5);
        QTest::keyClick(Edit(1098), Qt::Key_Backspace);
        // With the comma gone there are eight characters and room for a ninth, so the "x" is
        // refused for being a letter and not for the length.
        TypeInto(Edit(1098), QStringLiteral("x"));
        QCOMPARE(Edit(1098)->text(), QStringLiteral("06400425"));
        // Emptying a number field asks nothing at that keystroke: OK reports what is wrong.
        Edit(1191)->selectAll();
        QTest::keyClick(Edit(1191), Qt::Key_Delete);
        QCOMPARE(Edit(1191)->text(), QString());
    }

    void okChecksTheSizes_data()
    {
        QTest::addColumn<QString>("windowXY");
        QTest::addColumn<QString>("welcomeXY");
        QTest::addColumn<QString>("buttonsXY");
        QTest::addColumn<QString>("message"); // empty: OK closes the dialog

        const QString window = QStringLiteral("Window XY size format false !\nTrue is: xxxx,xxxx");
        const QString welcome = QStringLiteral("Welcome XY size format false !\nTrue is: xxxx,xxxx");
        const QString buttons = QStringLiteral("Buttons XY size format false !\nTrue is: xxxx,xxxx");
        QTest::newRow("start-up values") << "0640,0425"
                                         << "0500,0400"
                                         << "" << buttons;
        // All three sizes are wrong here, but just the window's message is expected: the checks
        // run in the order window, welcome, buttons, and the first failure ends them.
        QTest::newRow("window first") << "0640425"
                                      << "050"
                                      << "" << window;
        // "0500,040" has eight characters, one too few. The window size before it passes, so the
        // welcome check is the one that speaks.
        QTest::newRow("welcome short") << "0640,0425"
                                       << "0500,040"
                                       << "0120,0030" << welcome;
        // The comma is not required, although the message shows one: nine digits in a row are
        // accepted.
        QTest::newRow("nine digits pass") << "064000425"
                                          << "0500,0400"
                                          << "012000030"
                                          << "";
        QTest::newRow("all fine") << "0640,0425"
                                  << "0500,0400"
                                  << "0120,0030"
                                  << "";
    }
    void okChecksTheSizes()
    {
        QFETCH(QString, windowXY);
        QFETCH(QString, welcomeXY);
        QFETCH(QString, buttonsXY);
        QFETCH(QString, message);
        // The sizes go in through the model, so wrong ones reach the fields without depending on
        // what typing allows.
        m_model.WindowXY = windowXY.toStdString();
        m_model.WelcomeXY = welcomeXY.toStdString();
        m_model.BtnsXY = buttonsXY.toStdString();
        Open();
        // Queued just for the rows that expect a message; the rows that should pass have no answer
        // waiting and check that no prompt was recorded.
        if (!message.isEmpty())
            m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1);
        if (message.isEmpty()) {
            QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
            QVERIFY(m_fakes->prompts.Recorded().isEmpty());
            return;
        }
        QVERIFY(m_dialog->isVisible());
        // Exactly one prompt for one click on OK, even when several sizes are wrong.
        QCOMPARE(m_fakes->prompts.Recorded().size(), 1);
        QCOMPARE(m_fakes->prompts.Recorded()[0].text, message);
        QCOMPARE(m_fakes->prompts.Recorded()[0].caption, QStringLiteral("Error"));
        QCOMPARE(m_fakes->prompts.Recorded()[0].buttons, platform::Prompts::Buttons::Ok);
        QCOMPARE(Edit(1098)->text(), windowXY); // nothing was cleared
    }

    // A new project, with only what the guide's walkthrough asks for typed in, passes every check of OK.
    void newProjectIsAcceptedAsItOpens()
    {
        Open();
        Replace(1000, QStringLiteral("My disc"));
        Replace(1001, QStringLiteral("Big title"));
        Replace(1002, QStringLiteral("Small title"));
        Replace(1067, QStringLiteral("Setup"));
        Replace(1079, QStringLiteral("011"));
        Click(1);
        // QVERIFY2 may work out its message even when the check passes, so the list is tested for
        // being empty before its first entry is read.
        QVERIFY2(m_fakes->prompts.Recorded().isEmpty(),
                 qPrintable(m_fakes->prompts.Recorded().isEmpty() ? QString() : m_fakes->prompts.Recorded()[0].text));
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    }

    void okReportsAFieldOverItsLimit()
    {
        m_model.BtnsXY = "0120,0030";
        m_model.SelSectionNum = "12345"; // from a hand-edited file: shown whole, refused on OK
        // A second field over its limit, four characters long. It is reported only once the first
        // one has been put right.
        m_model.Btn[6].iconId = "0021";
        Open();
        QCOMPARE(Edit(1007)->text(), QStringLiteral("12345"));
        TypeInto(Edit(1007), QStringLiteral("6")); // still no typing past the limit
        QCOMPARE(Edit(1007)->text(), QStringLiteral("12345"));
        // One answer is enough for each click: OK stops at the first field over its limit, puts
        // the focus there and stays open.
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_fakes->prompts.Recorded().last().text, QStringLiteral("Please enter no more than 3 characters."));
        QVERIFY(Edit(1007)->hasFocus());
        // Shortening is allowed while the text is still over the limit; then the icon id is next.
        QTest::keyClick(Edit(1007), Qt::Key_End);
        // Two steps, 12345 to 1234 to 123. The text in between still has four characters, one over
        // the limit of three, and has to be allowed or the user could not get back under it.
        QTest::keyClick(Edit(1007), Qt::Key_Backspace);
        QTest::keyClick(Edit(1007), Qt::Key_Backspace);
        QCOMPARE(Edit(1007)->text(), QStringLiteral("123"));
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1);
        QVERIFY(m_dialog->isVisible());
        // The focus is now on the icon id of Btn[6], so the section number has passed.
        QVERIFY(Edit(1110)->hasFocus());
    }

    void runCopiesBackOnlyOnOk()
    {
        m_model.BtnsXY = "0120,0030";
        m_model.Btn[1] = { "Folder", "031", "O" };
        // The written form of the whole model, so a change in a field that no check names would be
        // noticed as well.
        const std::string before = dialogs_test::WrittenText(m_model);

        // Cancel, Esc and the close box: nothing changes.
        const std::function<void(QDialog*)> closers[] = {
            [](QDialog* d) {
                // Each way out is preceded by a change of its own, a text, a box or the style;
                // without one, an unchanged model would prove nothing.
                QTest::keyClicks(FindControl<QLineEdit>(d, 1000), "Changed");
                QTest::mouseClick(FindControl<QPushButton>(d, 2), Qt::LeftButton);
            },
            [](QDialog* d) {
                FindControl<QCheckBox>(d, 1039)->click();
                QTest::keyClick(d, Qt::Key_Escape);
            },
            [](QDialog* d) {
                QTest::mouseClick(FindControl<QPushButton>(d, 1149), Qt::LeftButton);
                d->close();
            },
        };
        for (const auto& closer : closers) {
            // Has to be set up before Run, which does not return until the dialog is closed; the
            // closer acts while Run is waiting.
            dialogs_test::WhenModalShown(closer);
            QVERIFY(!CPrimarySettingsDlg::Run(m_fakes->All(), m_model, nullptr));
            QVERIFY(dialogs_test::AllDriversRan());
            QCOMPARE(dialogs_test::WrittenText(m_model), before);
            QCOMPARE(m_model.SaveState, DocState::Saved);
        }

        dialogs_test::WhenModalShown([](QDialog* d) {
            QTest::keyClicks(FindControl<QLineEdit>(d, 1001), "Big name");
            FindControl<QCheckBox>(d, 1039)->click();
            QTest::mouseClick(FindControl<QPushButton>(d, 1), Qt::LeftButton);
        });
        QVERIFY(CPrimarySettingsDlg::Run(m_fakes->All(), m_model, nullptr));
        QCOMPARE(m_model.NameBig, std::string("Big name"));
        // The box for slot 2 was on because its caption was "Folder". Clicking it off puts "N"
        // there, and the icon and letter reach the model unchanged.
        QCOMPARE(m_model.Btn[1], (ButtonSlot{ "N", "031", "O" }));
        QCOMPARE(m_model.SaveState, DocState::NoSave);
    }

    // The two names show the same word from different bytes, eight in UTF-8 and four in
    // Windows-1251. A field that was not edited gives its bytes back as they were; encoding every
    // field again would shorten the first name to four bytes.
    void untouchedTextsKeepTheirBytes()
    {
        m_model.BtnsXY = "0120,0030";
        m_model.NameBig = "\xd0\x94\xd0\xb8\xd1\x81\xd0\xba"; // "Диск" in UTF-8
        m_model.NameSmall = "\xc4\xe8\xf1\xea"; // "Диск" in Windows-1251
        Open();
        QCOMPARE(Edit(1001)->text(), QStringLiteral("Диск"));
        QCOMPARE(Edit(1002)->text(), QStringLiteral("Диск"));
        TypeInto(Edit(1000), QStringLiteral("Заголовок"));
        Click(1);
        m_dialog->ApplyTo(m_model);
        QCOMPARE(m_model.NameBig, std::string("\xd0\x94\xd0\xb8\xd1\x81\xd0\xba"));
        QCOMPARE(m_model.NameSmall, std::string("\xc4\xe8\xf1\xea"));
        // Typed text is stored in Windows-1251, one byte for each of its nine letters.
        QCOMPARE(m_model.WindowHeader, std::string("\xc7\xe0\xe3\xee\xeb\xee\xe2\xee\xea"));
    }

    void russianTexts()
    {
        QTranslator russian;
        // Installed before Open, so that the dialog is built with the Russian texts.
        QVERIFY(dialogs_test::InstallRussian(russian));
        m_model.BtnsXY.clear(); // so that OK tells about it
        Open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Главные настройки"));
        QCOMPARE(m_dialog->findChild<QLabel*>(QStringLiteral("welcomeEmptyNote"))->text(),
                 QStringLiteral("С пустым именем меню при каждом запуске показывает «Can not open file»; N — без "
                                "окна приглашения."));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1146)->text(), QStringLiteral("Название диска"));
        QCOMPARE(Button(1090)->text(), QStringLiteral("Запуск"));
        QCOMPARE(Button(1131)->text(), QStringLiteral("Скр.Ш."));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1174)->text(), QStringLiteral("Кн. 8"));
        QCOMPARE(Button(1)->text(), QStringLiteral("Применить"));
        QCOMPARE(Button(2)->text(), QStringLiteral("Отмена"));
        // Texts without a Russian form stay English.
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1192)->text(), QStringLiteral("Comment window Y (pixels)"));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1166)->text(), QStringLiteral("Welcome OK"));
        QCOMPARE(Button(1200)->text(), QStringLiteral("License"));

        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1);
        QCOMPARE(m_fakes->prompts.Recorded()[0].text,
                 QStringLiteral("Непрафильный формат размера кнопок !\nПравильно так: xxxx,xxxx"));
        QCOMPARE(m_fakes->prompts.Recorded()[0].caption, QStringLiteral("Error"));
        // The Russian dialog is destroyed before its translator is removed, so the English texts
        // below come from a dialog built afresh and not from one that was switched over.
        m_dialog.reset();
        QCoreApplication::removeTranslator(&russian);

        Open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Primary settings"));
        QCOMPARE(Button(1)->text(), QStringLiteral("OK"));
        // An empty welcome name is not silent: the menu then shows the shell's message at every start.
        QVERIFY(m_dialog->findChild<QLabel*>(QStringLiteral("welcomeEmptyNote"))
                    ->text()
                    .contains(QLatin1String("\"Can not open file\"")));
    }

    void viewIdOpensTheIconViewer()
    {
        Open();
        QString title;
        // Set up before the click, since the viewer is modal and the click does not return while
        // it is open. For the same reason the captured title is still alive when the driver writes
        // to it.
        dialogs_test::WhenModalShown([&title](QDialog* viewer) {
            title = viewer->windowTitle();
            viewer->reject();
        });
        Click(1097);
        QVERIFY(dialogs_test::AllDriversRan());
        QCOMPARE(title, QStringLiteral("Icon ID"));
        // Rejecting the viewer must not close the settings dialog beneath it.
        QVERIFY(m_dialog->isVisible());
    }
};

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPrimarySettingsDlg)
#include "CPrimarySettingsDlg_test.moc"
