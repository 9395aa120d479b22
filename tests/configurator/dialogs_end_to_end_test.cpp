// From the dialogs to the shell: every value set through the settings dialogs' own controls, the project saved
// by the writer, and the file read back by the shell's loader.

#include "configurator/CColorsDlg.h"
#include "configurator/CFontsDlg.h"
#include "configurator/CMusicDlg.h"
#include "configurator/CPicturesDlg.h"
#include "configurator/CPrimarySettingsDlg.h"
#include "configurator/core/config_writer.h"
#include "dialogs_test_support.h"
#include "shell/core/shell_loader.h"
#include "tests/support/FakeServices.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sends each character as a key event that carries the text itself, so it does not depend on a key
// code. The first one replaces the selection; an empty text would therefore leave the field as it
// was.
void Replace(QDialog* dialog, int id, const QString& text)
{
    auto* edit = FindControl<QLineEdit>(dialog, id);
    QVERIFY2(edit != nullptr, qPrintable(QString::number(id)));
    // Typing over the selection: a number field is never empty in between, so no message interrupts.
    edit->selectAll();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Press(QDialog* dialog, int id)
{
    // Looked up by the common base class, so push buttons, radio buttons and check boxes all work.
    auto* button = FindControl<QAbstractButton>(dialog, id);
    QVERIFY2(button != nullptr, qPrintable(QString::number(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestDialogsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    // All five dialogs edit the same model one after the other, so their values add up before the
    // single save. Each driver is set up before its Run call, because Run returns only once the
    // driver has closed the dialog.
    void everyDialogValueReachesTheShell()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FakeServices fakes;
        ProjectModel model = MakeStartupModel((folder.path() + "/").toStdString());
        model.ProjectPath = (folder.path() + "/").toStdString();
        model.tree.AddSection("Tools");
        model.tree.AddProgram(0, "Viewer");

        dialogs_test::WhenModalShown([](QDialog* d) {
            Replace(d, 1000, "Header");
            Replace(d, 1001, "Big name");
            Replace(d, 1002, "Small name");
            Replace(d, 1003, "~~~~");
            Replace(d, 1007, "1");
            FindControl<QCheckBox>(d, 1050)->click(); // fast exit on
            FindControl<QCheckBox>(d, 1052)->click(); // one comment pane
            // The nine characters fill the field 0800,0600, with a 0 in the comma's place. The
            // first four digits give 800 and the last four 600.
            Replace(d, 1098, "080000600"); // the comma cannot be typed again; its place is not read
            Replace(d, 1099, "040000300");
            Replace(d, 1191, "80");
            FindControl<QCheckBox>(d, 1056)->click(); // full screen
            Replace(d, 1067, "Install");
            Replace(d, 1079, "130");
            Press(d, 1066); // S
            Replace(d, 1068, "Folder");
            Replace(d, 1080, "031");
            Press(d, 1085); // O
            // Clicking clears the slot, so the shell must report the third slot, index 2, as not
            // visible.
            FindControl<QCheckBox>(d, 1040)->click(); // slot 3 unused
            Replace(d, 1071, "Shot");
            Press(d, 1128); // slot 5: P
            Replace(d, 1096, "Max");
            Replace(d, 1101, "151");
            Replace(d, 1100, "Min");
            Replace(d, 1102, "152");
            Replace(d, 1103, "Quit");
            Replace(d, 1104, "202");
            FindControl<QCheckBox>(d, 1054)->click(); // flat
            Replace(d, 1133, "Agree");
            Replace(d, 1134, "Leave");
            Replace(d, 1135, "0120,0030");
            Replace(d, 1136, "5");
            Replace(d, 1137, "2");
            // The style is reached by stepping, so the number of presses depends on the starting
            // style and on the order of the styles.
            Press(d, 1149);
            Press(d, 1149); // HARDBUMP
            // One field holds two values: the part before the comma becomes the exit message, the
            // part after it the title.
            Replace(d, 1065, "Really quit?,Bye");
            // Two steps lead from message 0 to message 2, so the text typed next must arrive in
            // messages[2].
            Press(d, 1141);
            Press(d, 1141);
            Replace(d, 1132, "Second message");
            Replace(d, 1138, "licence.txt");
            Replace(d, 1139, "Licence");
            Press(d, 1200);
            // Button 1 accepts the dialog; Run then returns true, which the check after each
            // driver relies on.
            Press(d, 1);
        });
        QVERIFY(CPrimarySettingsDlg::Run(fakes.All(), model, nullptr));

        dialogs_test::WhenModalShown([](QDialog* d) {
            // Sets the comments font with its size; after it, only the name of the clock font is
            // changed, so that font must keep its size of 50.
            Replace(d, 1064, "Arial");
            Replace(d, 1060, "9");
            Replace(d, 1069, "Courier New");
            Press(d, 1);
        });
        QVERIFY(CFontsDlg::Run(fakes.All(), model, nullptr));

        // Queued before the dialog runs, since the fake must have its answer ready when the picker
        // is asked for.
        fakes.prompts.QueueColor(QColor(10, 20, 30));
        dialogs_test::WhenModalShown([](QDialog* d) {
            Press(d, 1200); // button captions from the picker
            // Only red is typed. Green and blue keep 128 and 0, so the shell must read 200, 128,
            // 0.
            Replace(d, 1093, "200"); // clock time red
            Press(d, 1);
        });
        QVERIFY(CColorsDlg::Run(fakes.All(), model, nullptr));

        // Answers are used up in the order they were queued: the start picture for button 1030,
        // then the logo for 1031.
        fakes.prompts.QueueFile(folder.filePath("pics/start.png"));
        fakes.prompts.QueueFile(folder.filePath("logo.png"));
        dialogs_test::WhenModalShown([](QDialog* d) {
            Press(d, 1030);
            Replace(d, 1008, "7");
            Press(d, 1031);
            // Control numbers hold only within one dialog: 1064 is the screenshot time here but a
            // font name in the fonts dialog.
            Replace(d, 1064, "12");
            Press(d, 1);
        });
        QVERIFY(CPicturesDlg::Run(fakes.All(), model, nullptr));

        // The reply belongs to this exact command text, quotes and path included. The length
        // 125500 must end up as 125, so the remainder is cut off and not rounded up.
        fakes.media.SetReply(QStringLiteral("status \"%1\" length").arg(folder.filePath("music/one.ogg")),
                             { 0, "125500" });
        fakes.prompts.QueueFile(folder.filePath("music/intro.mid"));
        fakes.prompts.QueueFile(folder.filePath("music/one.ogg"));
        dialogs_test::WhenModalShown([](QDialog* d) {
            Press(d, 1188);
            Press(d, 1172);
            Press(d, 1);
        });
        QVERIFY(CMusicDlg::Run(fakes.All(), model, nullptr));
        // A driver that never ran would have checked nothing, so this must hold before the model
        // is worth saving.
        QVERIFY(dialogs_test::AllDriversRan());
        QCOMPARE(fakes.prompts.PendingAnswers(), 0);
        QCOMPARE(model.SaveState, DocState::NoSave);

        IniReader writer;
        writer.SetPath(folder.filePath("lumirra.ini").toStdString());
        // The reader starts out empty and supplies only the path; the call fills it from the model
        // and writes the file.
        QVERIFY(WriteConfigFile(model, writer, WriteOrder::Save));
        // Unlike the in-memory test of the same pair, this one goes through a real file and the
        // shell's own file loading.
        const shell::LoadResult loaded
            = shell::LoadShellConfig(folder.filePath("lumirra.ini").toStdString(), "lumirra.ini", "lumirra");
        QVERIFY(!loaded.fatal);
        const shell::ShellModel& shell = loaded.model;

        QCOMPARE(shell.windowHeader, std::string("Header"));
        QCOMPARE(shell.nameBig, std::string("Big name"));
        QCOMPARE(shell.nameSmall, std::string("Small name"));
        QCOMPARE(shell.separator, std::string("~~~~"));
        QCOMPARE(shell.selSectionNum, 1);
        QCOMPARE(shell.fastExit, std::string("yes"));
        QVERIFY(!shell.doubleComment);
        QCOMPARE(shell.windowXY, (config::XYPair{ 800, 600 }));
        QCOMPARE(shell.welcomeXY, (config::XYPair{ 400, 300 }));
        QCOMPARE(shell.commentHeight, 80);
        QVERIFY(shell.startFullScreen);

        QVERIFY(shell.buttonSlots[0].visible);
        QCOMPARE(shell.buttonSlots[0].caption, std::string("Install"));
        // The shell turns the typed icon number into a resource number, and not by a fixed offset:
        // 130 gives 198, 031 gives 135 and 202 gives 184.
        QCOMPARE(shell.buttonSlots[0].iconResource, 198);
        QCOMPARE(shell.buttonSlots[0].action, std::string("S"));
        QCOMPARE(shell.buttonSlots[1].caption, std::string("Folder"));
        QCOMPARE(shell.buttonSlots[1].iconResource, 135);
        QCOMPARE(shell.buttonSlots[1].action, std::string("O"));
        QVERIFY(!shell.buttonSlots[2].visible);
        QCOMPARE(shell.buttonSlots[4].caption, std::string("Shot"));
        QCOMPARE(shell.buttonSlots[4].action, std::string("P"));
        QCOMPARE(shell.maxBtn.caption, std::string("Max"));
        QCOMPARE(shell.maxBtn.iconResource, 204);
        QCOMPARE(shell.minBtn.iconResource, 205);
        QCOMPARE(shell.exitBtn.caption, std::string("Quit"));
        QCOMPARE(shell.exitBtn.iconResource, 184);
        QVERIFY(shell.flat);
        QVERIFY(shell.fsButtonVisible);
        QCOMPARE(shell.btnsXY, (config::XYPair{ 120, 30 }));
        QCOMPARE(shell.btnsYInterval, 5);
        QCOMPARE(shell.exitBtnInterval, 2);
        QCOMPARE(shell.style, std::string("HARDBUMP"));

        QCOMPARE(shell.exitMessage, std::string("Really quit?"));
        QCOMPARE(shell.exitTitle, std::string("Bye"));
        QCOMPARE(shell.messages[2], std::string("Second message"));
        // A failed QVERIFY returns from the test function, so the optional is not read while
        // empty. The picture and logo checks below do the same.
        QVERIFY(shell.welcome.has_value());
        QCOMPARE(shell.welcome->file, std::string("licence.txt"));
        QCOMPARE(shell.welcome->header, std::string("Licence"));
        QCOMPARE(shell.welcome->ok, std::string("Agree"));
        QCOMPARE(shell.welcome->cancel, std::string("Leave"));
        QVERIFY(shell.welcome->licence);

        QCOMPARE(shell.fonts[shell::kCommentsFont], (config::FontSpec{ "Arial", 9 }));
        QCOMPARE(shell.fonts[shell::kClockTimeFont], (config::FontSpec{ "Courier New", 50 }));
        // No dialog touched this font, so it shows that accepting the fonts dialog leaves other
        // entries alone.
        QCOMPARE(shell.fonts[shell::kBigNameFont], (config::FontSpec{ "Times New Roman Cyr", 56 }));
        QCOMPARE(shell.colors[shell::kButtonsText], (config::RgbTriple{ 10, 20, 30 }));
        QCOMPARE(shell.colors[shell::kClockTime], (config::RgbTriple{ 200, 128, 0 }));
        QCOMPARE(shell.colors[shell::kWindowBkg], (config::RgbTriple{ 192, 192, 192 }));

        QVERIFY(shell.startPicture.has_value());
        QCOMPARE(shell.startPicture->seconds, 7);
        // Only the end is compared, as the front depends on the temporary folder. The path was
        // chosen with forward slashes and must come back with backslashes.
        QVERIFY(QString::fromStdString(shell.startPicture->file).endsWith("pics\\start.png"));
        QVERIFY(shell.logo.has_value());
        QVERIFY(QString::fromStdString(*shell.logo).endsWith("logo.png"));
        QCOMPARE(shell.screenShotTime, 12);
        QVERIFY(QString::fromStdString(shell.startMusic).endsWith("music\\intro.mid"));
        QVERIFY(!shell.backgroundOff);
        QVERIFY(QString::fromStdString(shell.tracks[0].file).endsWith("music\\one.ogg"));
        QCOMPARE(shell.tracks[0].length, 125);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; without that the program would not link.
QTEST_MAIN(TestDialogsEndToEnd)
#include "dialogs_end_to_end_test.moc"
