// The fonts dialog driven offscreen: the six pairs, free face names beside the font list, size limits, OK and
// Cancel, and the Russian texts.

#include "configurator/CFontsDlg.h"
#include "dialogs_test_support.h"
#include "tests/support/FakeServices.h"

#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using dialogs_test::TypeInto;

// DialogFixture lends m_model, m_dialog and m_fakes, and QTest calls init and cleanup around every
// test. Open shows the dialog on what m_model holds at that moment, so a test that needs other
// fonts changes the model first. The two paths to OK are kept apart: most tests open the dialog
// and press its controls directly, while the Run test works through a modal driver.
class TestFontsDlg : public QObject, protected dialogs_test::DialogFixture<CFontsDlg>
{
    Q_OBJECT

private:
    // Works on the dialog made by Open. It stays out of the private slots, since QTest would run
    // it as a test there.
    void PressOk() { QTest::mouseClick(FindControl<QPushButton>(m_dialog.get(), 1), Qt::LeftButton); }

private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void opensWithTheSixPairs()
    {
        Open();
        // Face field first, size field second; faces and sizes below follow the same order. Row 2,
        // for example, expects "MS Sans Serif" in 1064 and "12" in 1060.
        const std::pair<int, int> rows[]
            = { { 1062, 1058 }, { 1063, 1059 }, { 1064, 1060 }, { 1065, 1061 }, { 1068, 1066 }, { 1069, 1067 } };
        const char* faces[] = { "Times New Roman Cyr", "Times New Roman Cyr", "MS Sans Serif",
                                "MS Sans Serif",       "MS Sans Serif",       "MS Sans Serif" };
        const char* sizes[] = { "56", "22", "12", "14", "26", "50" };
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(Edit(rows[r].first)->text(), QString::fromLatin1(faces[r]));
            QCOMPARE(Edit(rows[r].second)->text(), QString::fromLatin1(sizes[r]));
        }
    }

    void sizeEditsTakeThreeDigits()
    {
        Open();
        // The field opens with "12", which would leave room for one more digit. From the empty
        // field the letters drop out, 1, 2 and 3 fill it, and the 4 is refused.
        Edit(1060)->clear();
        TypeInto(Edit(1060), QStringLiteral("a1b23c4"));
        QCOMPARE(Edit(1060)->text(), QStringLiteral("123"));
    }

    void okStoresWhatWasTyped()
    {
        Open();
        // One half of two different pairs is changed, so the checks below also show that the other
        // halves, size "12" and the Times face, survive.
        Edit(1064)->clear();
        TypeInto(Edit(1064), QStringLiteral("No Such Face On Earth"));
        Edit(1058)->clear();
        TypeInto(Edit(1058), QStringLiteral("7"));
        PressOk();
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // Without Run around the dialog, the test copies the fields into the model itself.
        m_dialog->ApplyTo(m_model);
        QCOMPARE(m_model.CommentsFont, (FontSetting{ "No Such Face On Earth", "12" }));
        QCOMPARE(m_model.BigNameFont, (FontSetting{ "Times New Roman Cyr", "7" })); // padded only by the writer
    }

    void fontListFillsTheFaceField()
    {
        Open();
        // A row's font list is named after the ID of its face field.
        auto* picker = m_dialog->findChild<QFontComboBox*>(QStringLiteral("picker1065"));
        QVERIFY(picker != nullptr);
        if (picker->count() < 2)
            QSKIP("the machine lists fewer than two font families");
        // Choosing in the list with the keyboard, as a user does: the face field takes the family.
        const int before = picker->currentIndex();
        // Down on the last family would not move, so the step goes up there. With two families and
        // the second current, 1 + 1 < 2 fails and Up leads to index 0.
        QTest::keyClick(picker, before + 1 < picker->count() ? Qt::Key_Down : Qt::Key_Up);
        const int other = picker->currentIndex();
        QVERIFY(other != before);
        QCOMPARE(Edit(1065)->text(), picker->itemText(other));
        // Typing stays free afterwards.
        TypeInto(Edit(1065), QStringLiteral(" Cyr"));
        // The suffix makes a name that was not picked from the list, and the field must keep it as
        // typed.
        QCOMPARE(Edit(1065)->text(), picker->itemText(other) + QStringLiteral(" Cyr"));
        QCOMPARE(Edit(1064)->text(), QStringLiteral("MS Sans Serif")); // other rows untouched
    }

    void okRefusesASizeOverThreeCharacters()
    {
        // Typing stops at three digits, so the long size has to come from the model, set before
        // Open. Its length counts, not its value: "0500" has four characters.
        m_model.ClockTimeFont.size = "0500";
        Open();
        // Queued before the press, because the message is asked for while the click is still being
        // handled.
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        PressOk();
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_fakes->prompts.Recorded().last().text, QStringLiteral("Please enter no more than 3 characters."));
        QVERIFY(Edit(1067)->hasFocus());
    }

    void runCopiesBackOnlyOnOk()
    {
        const ProjectModel before = m_model;
        // Run does not return until its dialog closes, so the driver that types and presses Escape
        // has to be set up beforehand.
        dialogs_test::WhenModalShown([](QDialog* d) {
            QTest::keyClicks(FindControl<QLineEdit>(d, 1064), "x");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!CFontsDlg::Run(m_fakes->All(), m_model, nullptr));
        // Without this, a Run that returned false without showing a dialog would pass as a Cancel.
        QVERIFY(dialogs_test::AllDriversRan());
        QCOMPARE(m_model.CommentsFont, before.CommentsFont);
        QCOMPARE(m_model.SaveState, DocState::Saved);

        dialogs_test::WhenModalShown([](QDialog* d) {
            auto* face = FindControl<QLineEdit>(d, 1064);
            // The field starts with the model's face; uncleared, it would mix the old name with
            // "Arial".
            face->clear();
            QTest::keyClicks(face, "Arial");
            QTest::mouseClick(FindControl<QPushButton>(d, 1), Qt::LeftButton);
        });
        QVERIFY(CFontsDlg::Run(m_fakes->All(), m_model, nullptr));
        QCOMPARE(m_model.CommentsFont, (FontSetting{ "Arial", "12" }));
        QCOMPARE(m_model.ProgsWindowsFont, before.ProgsWindowsFont);
        // OK marks the project as changed, whereas the Cancel above left it Saved.
        QCOMPARE(m_model.SaveState, DocState::NoSave);
    }

    void russianTexts()
    {
        QTranslator russian;
        QVERIFY(dialogs_test::InstallRussian(russian));
        Open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Настройки шрифтов"));
        QCOMPARE(FindControl<QGroupBox>(m_dialog.get(), 1137)->title(), QStringLiteral("Имена и размеры шрифтов"));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1142)->text(), QStringLiteral("Часы (Дата)"));
        QCOMPARE(FindControl<QPushButton>(m_dialog.get(), 1)->text(), QStringLiteral("Применить"));
        QCOMPARE(FindControl<QPushButton>(m_dialog.get(), 2)->text(), QStringLiteral("Отмена"));
        // The Russian dialog goes before the translator does, so the second Open builds a new one
        // from the source texts.
        m_dialog.reset();
        QCoreApplication::removeTranslator(&russian);
        Open();
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1142)->text(), QStringLiteral("Clock Date"));
    }
};

QTEST_MAIN(TestFontsDlg)
#include "CFontsDlg_test.moc"
