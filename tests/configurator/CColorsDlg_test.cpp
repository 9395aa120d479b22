// The colours dialog driven offscreen: fields and swatches, checks at every keystroke and on OK, the picker,
// defaults and clearing, theme files saved and loaded through the dialog, and the Russian texts.

#include "configurator/CColorsDlg.h"
#include "dialogs_test_support.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using dialogs_test::TypeInto;

namespace {

// Row label, first field id and Edit button of each colour, and the model member, in screen order.
struct Row
{
    // Also the tail of the swatch's object name: Swatch() looks for a label called "swatch" plus
    // this key, such as "swatchNameText".
    const char* key;
    // Id of the red field; green and blue take the next two numbers. ClockTime starts at 1093, so
    // its parts are 1093, 1094 and 1095.
    int firstField;
    int editButton;
    config::RgbTriple ProjectModel::*member;
};
// The tests address rows by literal index (0 NameText, 3 ProgsWindowsBkg, 4 Comment1Text, 9
// ClockTime) and loop to 11. ButtonsText has to stay last, because the clearing test treats rows 0
// to 9 as cleared and row 10 as kept.
const Row kRows[] = {
    { "NameText", 1064, 1190, &ProjectModel::NameText },
    { "WindowBkg", 1067, 1191, &ProjectModel::WindowBkg },
    { "ProgsWindowsText", 1082, 1192, &ProjectModel::ProgsWindowsText },
    { "ProgsWindowsBkg", 1085, 1193, &ProjectModel::ProgsWindowsBkg },
    { "Comment1Text", 1070, 1194, &ProjectModel::Comment1Text },
    { "Comment1Bkg", 1073, 1195, &ProjectModel::Comment1Bkg },
    { "Comment2Text", 1076, 1196, &ProjectModel::Comment2Text },
    { "Comment2Bkg", 1079, 1197, &ProjectModel::Comment2Bkg },
    { "ClockDate", 1090, 1198, &ProjectModel::ClockDate },
    { "ClockTime", 1093, 1199, &ProjectModel::ClockTime },
    { "ButtonsText", 1098, 1200, &ProjectModel::ButtonsText },
};

// A different colour for every row, so a row that reads or writes another row's key shows.
config::RgbTriple Distinct(int row)
{
    // Row 10 gives 201, 202, 245. The casts lose nothing up to row 12 (241, 242); row 13 would
    // reach 261 and wrap.
    return { static_cast<std::uint8_t>(row * 20 + 1), static_cast<std::uint8_t>(row * 20 + 2),
             static_cast<std::uint8_t>(255 - row) };
}

} // namespace

// QObject has to be the first base for moc. The fixture supplies the dialog, the model, the fakes
// and the temporary folder that the tests share.
class TestColorsDlg : public QObject, protected dialogs_test::DialogFixture<CColorsDlg>
{
    Q_OBJECT

private:
    QLineEdit* Field(int row, int part) { return FindControl<QLineEdit>(m_dialog.get(), kRows[row].firstField + part); }
    // toInt() gives 0 for an empty field, so a blank field and a typed 0 look the same here; tests
    // that care about blanks read the text itself.
    config::RgbTriple Shown(int row)
    {
        return { static_cast<std::uint8_t>(Field(row, 0)->text().toInt()),
                 static_cast<std::uint8_t>(Field(row, 1)->text().toInt()),
                 static_cast<std::uint8_t>(Field(row, 2)->text().toInt()) };
    }
    // A missing label gives an invalid colour, which equals none of the expected ones, so the
    // comparison fails instead of dereferencing null.
    QColor Swatch(int row)
    {
        auto* swatch = m_dialog->findChild<QLabel*>(QStringLiteral("swatch") + QLatin1String(kRows[row].key));
        return swatch ? swatch->palette().color(QPalette::Window) : QColor();
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each data row, so a
    // test can change the model freely before Open().
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void opensWithTheColoursAndTheirSwatches()
    {
        // The model is filled before Open(), since the dialog is expected to show these values as
        // soon as it appears.
        for (int row = 0; row < 11; ++row)
            m_model.*kRows[row].member = Distinct(row);
        Open();
        for (int row = 0; row < 11; ++row) {
            QCOMPARE(Shown(row), Distinct(row));
            const config::RgbTriple c = Distinct(row);
            // The swatch is compared with the expected colour and not with the fields, so a label
            // painted from the wrong row fails even when the numbers are right.
            QCOMPARE(Swatch(row), QColor(c.red, c.green, c.blue));
        }
        // The expected letter is the Cyrillic capital, which looks like a Latin B but does not
        // compare equal to it.
        QCOMPARE(m_dialog->findChild<QLabel*>("headerB")->text(), QStringLiteral("В"));
    }

    void fieldsTakeZeroTo255Only_data()
    {
        QTest::addColumn<QString>("typed"); // into the emptied red field of the first row
        QTest::addColumn<QString>("shown");
        QTest::newRow("in range") << "128"
                                  << "128";
        QTest::newRow("beyond 255: the last digit is refused") << "256"
                                                               << "25";
        QTest::newRow("300: the last zero is refused") << "300"
                                                       << "30";
        QTest::newRow("a sign is refused") << "-5"
                                           << "5";
        QTest::newRow("letters refused, digits kept") << "1x2"
                                                      << "12";
    }
    void fieldsTakeZeroTo255Only()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Open();
        // Emptying the field and typing ask nothing: the cleanup fails on any prompt.
        Field(0, 0)->selectAll();
        // The delete works only if an empty text is allowed while editing; a check that demanded a
        // number at each keystroke would break it.
        QTest::keyClick(Field(0, 0), Qt::Key_Delete);
        // Keys arrive one at a time and each is judged against the text so far. For "256", 2 and
        // 25 pass and 256 is out of range, so the 6 is dropped; for "1x2" the x is dropped and the
        // 2 still lands.
        TypeInto(Field(0, 0), typed);
        QCOMPARE(Field(0, 0)->text(), shown);
        QVERIFY(m_fakes->prompts.Recorded().isEmpty());
    }

    void okWaitsForEveryFieldInRange()
    {
        Open();
        Field(9, 2)->selectAll();
        QTest::keyClick(Field(9, 2), Qt::Key_Delete);
        // The answer is queued before the click because the message is raised and answered inside
        // it.
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_fakes->prompts.Recorded().last().text, QStringLiteral("Please enter an integer."));
        // Focus on the blue field of row 9 shows that the check points the user to the field at
        // fault, not merely that it refuses.
        QVERIFY(Field(9, 2)->hasFocus());
        Field(9, 2)->selectAll();
        QTest::keyClicks(Field(9, 2), "30");
        Click(1);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // The dialog was opened without Run(), so the test copies the values back itself. Red 0
        // and green 128 are the starting values of the clock time; only the blue 30 was typed.
        m_dialog->ApplyTo(m_model);
        QCOMPARE(m_model.ClockTime, (config::RgbTriple{ 0, 128, 30 }));
    }

    void defaultsAndClearingLeaveTheButtonCaptions()
    {
        // A colour that is neither black nor a default, so both clearing and loading defaults
        // would show if they touched the captions.
        m_model.ButtonsText = { 10, 20, 30 };
        Open();
        Click(1089); // Clear all
        for (int row = 0; row < 10; ++row)
            QCOMPARE(Shown(row), (config::RgbTriple{ 0, 0, 0 }));
        QCOMPARE(Shown(10), (config::RgbTriple{ 10, 20, 30 }));
        // The name colour starts as 0, 0, 255, so a black swatch proves that it was repainted
        // along with the fields.
        QCOMPARE(Swatch(0), QColor(0, 0, 0));
        // Defaults are loaded over the cleared fields, so the values below cannot be left over
        // from the opening of the dialog.
        Click(1088); // Load defaults
        QCOMPARE(Shown(9), (config::RgbTriple{ 0, 128, 128 })); // the clock time default differs from start-up
        QCOMPARE(Shown(0), (config::RgbTriple{ 0, 0, 255 }));
        QCOMPARE(Shown(3), (config::RgbTriple{ 255, 255, 255 }));
        QCOMPARE(Shown(10), (config::RgbTriple{ 10, 20, 30 }));
    }

    void editButtonsUseThePicker()
    {
        Open();
        m_fakes->prompts.QueueColor(QColor(1, 2, 3));
        Click(kRows[4].editButton);
        QCOMPARE(Shown(4), (config::RgbTriple{ 1, 2, 3 }));
        QCOMPARE(Swatch(4), QColor(1, 2, 3));
        // The picker opens on the row's colour at the time of the click, black here; 1, 2, 3 is
        // what it returned.
        QCOMPARE(m_fakes->prompts.Recorded().last().initialColor, QColor(0, 0, 0));
        // An empty optional stands for a cancelled picker, which has to leave the row as it was.
        m_fakes->prompts.QueueColor(std::nullopt);
        Click(kRows[4].editButton);
        QCOMPARE(Shown(4), (config::RgbTriple{ 1, 2, 3 }));
        // The palette is for looking only.
        m_fakes->prompts.QueueColor(QColor(9, 9, 9));
        Click(1063);
        for (int row = 0; row < 11; ++row)
            QVERIFY(!(Shown(row) == (config::RgbTriple{ 9, 9, 9 })));
    }

    void savedThemeLoadsBackIntoEveryRow()
    {
        const QString theme = m_folder->filePath("mine.thm");
        for (int row = 0; row < 11; ++row)
            m_model.*kRows[row].member = Distinct(row);
        Open();
        m_fakes->prompts.QueueFile(theme);
        Click(1097);
        const FakePrompts::Prompt save = m_fakes->prompts.Recorded().last();
        QCOMPARE(save.kind, QStringLiteral("SaveFile"));
        QCOMPARE(save.defaultSuffix, QStringLiteral("thm"));
        QVERIFY(save.filter.contains(QStringLiteral("*.thm")));
        QFile file(theme);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[Colors]"));
        // Distinct(9) is 9 * 20 + 1 = 181, then 182, then 255 - 9 = 246.
        QVERIFY(text.contains("ClockTime=181,182,246"));

        // Clearing zeroes rows 0 to 9, so their distinct values can come back only from the file.
        Click(1089);
        m_fakes->prompts.QueueFile(theme);
        Click(1096);
        QVERIFY(m_fakes->prompts.Recorded().last().filter.contains(QStringLiteral("*.inf")));
        for (int row = 0; row < 11; ++row)
            QCOMPARE(Shown(row), Distinct(row));
    }

    void themeIntoAConfigurationKeepsItsOtherSections()
    {
        const QString ini = m_folder->filePath("disc.ini");
        {
            // The inner block closes the file, which flushes it, before the dialog reads it.
            // Without the Text flag the CRLF line ends are written as they stand.
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\r\nNameBig=Disc\r\n[colors]\r\nnametext=001,002,003\r\n[Music]\r\nStartMus=N\r\n");
        }
        Open();
        m_fakes->prompts.QueueFile(ini);
        Click(1096); // a configuration loads as a theme, key names in any case
        QCOMPARE(Shown(0), (config::RgbTriple{ 1, 2, 3 }));
        // This row starts as 192, 192, 192, so zeros mean that loading sets a colour whose key is
        // missing to black and does not skip it.
        QCOMPARE(Shown(1), (config::RgbTriple{ 0, 0, 0 })); // no such key in the file
        m_fakes->prompts.QueueFile(ini);
        Click(1097);
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("NameBig=Disc"));
        QVERIFY(text.contains("StartMus=N"));
        // Saving finds the existing key whatever its case and keeps its spelling; the colours that
        // had no key are added, each part padded to three digits.
        QVERIFY(text.contains("nametext=001,002,003"));
        QVERIFY(text.contains("ButtonsText=000,000,000"));
    }

    void cancelledLoadLeavesTheFields()
    {
        m_model.NameText = { 7, 8, 9 };
        Open();
        // An empty path is how the fake file dialog reports Cancel.
        m_fakes->prompts.QueueFile(QString());
        Click(1096);
        QCOMPARE(Shown(0), (config::RgbTriple{ 7, 8, 9 }));
        // Had the load gone ahead with nothing to read, this row would be black, as with a missing
        // key.
        QCOMPARE(Shown(1), (config::RgbTriple{ 192, 192, 192 }));
    }

    void failedSaveIsReported()
    {
        Open();
        // The parent folders do not exist, so the file cannot be created and the save has to fail.
        m_fakes->prompts.QueueFile(m_folder->filePath("no/such/folder/x.thm"));
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1097);
        QCOMPARE(m_fakes->prompts.Recorded().last().kind, QStringLiteral("Message"));
        QVERIFY(m_fakes->prompts.Recorded().last().text.startsWith(QStringLiteral("Can not write file")));
    }

    void runCopiesBackOnlyOnOk()
    {
        // Everything is queued before Run(), which does not return until the dialog closes. The
        // driver works inside that modal loop: it changes the name colour through its Edit button,
        // then presses Cancel.
        m_fakes->prompts.QueueColor(QColor(50, 60, 70));
        dialogs_test::WhenModalShown([](QDialog* d) {
            QTest::mouseClick(FindControl<QPushButton>(d, 1190), Qt::LeftButton);
            QTest::mouseClick(FindControl<QPushButton>(d, 2), Qt::LeftButton);
        });
        QVERIFY(!CColorsDlg::Run(m_fakes->All(), m_model, nullptr));
        // Without this check, a driver that did not run would go unnoticed, and an unchanged model
        // would prove nothing about Cancel.
        QVERIFY(dialogs_test::AllDriversRan());
        QCOMPARE(m_model.NameText, (config::RgbTriple{ 0, 0, 255 }));
        QCOMPARE(m_model.SaveState, DocState::Saved);

        // OK marks the project modified even when nothing changed.
        dialogs_test::WhenModalShown(
            [](QDialog* d) { QTest::mouseClick(FindControl<QPushButton>(d, 1), Qt::LeftButton); });
        QVERIFY(CColorsDlg::Run(m_fakes->All(), m_model, nullptr));
        QCOMPARE(m_model.SaveState, DocState::NoSave);
        QCOMPARE(m_model.NameText, (config::RgbTriple{ 0, 0, 255 }));
    }

    void russianTexts()
    {
        QTranslator russian;
        // The translator is installed before Open(), so the dialog takes its texts in Russian
        // while it is being built.
        QVERIFY(dialogs_test::InstallRussian(russian));
        Open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Настройки цветов"));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1129)->text(), QStringLiteral("Окна программ (текст)"));
        QCOMPARE(FindControl<QPushButton>(m_dialog.get(), 1089)->text(), QStringLiteral("Очистить все"));
        // The Edit buttons keep their English caption in the Russian interface.
        QCOMPARE(FindControl<QPushButton>(m_dialog.get(), 1190)->text(), QStringLiteral("Edit"));
        QCOMPARE(FindControl<QPushButton>(m_dialog.get(), 1)->text(), QStringLiteral("Применить"));
        // The dialog goes first: removing a translator sends a language change to the windows
        // still alive.
        m_dialog.reset();
        QCoreApplication::removeTranslator(&russian);
    }
};

// Supplies main() with an application object. The moc output is included below because a Q_OBJECT
// class defined in a .cpp file needs it compiled in the same unit.
QTEST_MAIN(TestColorsDlg)
#include "CColorsDlg_test.moc"
