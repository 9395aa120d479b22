// The music dialog driven offscreen: opening values, browsing with the length measured through the media
// control, the "N" button, the length limits, listening, OK and Cancel, and the Russian texts.

#include "configurator/CMusicDlg.h"
#include "dialogs_test_support.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using dialogs_test::TypeInto;

namespace {
// Drives the music dialog through its control ids and compares the edits, the model and the
// commands that reached the fake media control. These three tables share one index, the row: 0 is
// the start tune and rows 1 to 15 are BkgMus[row - 1], so row 15 is BkgMus[14] with edits 1083 and
// 1098. Answers of the prompts and the media control are prepared before the click that uses them.
// Tests set up the model before Open, or let Run show the dialog itself.
constexpr int kFileIds[]
    = { 1084, 1064, 1065, 1066, 1067, 1068, 1074, 1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082, 1083 };
// The 0 for row 0 stands for no length edit: the start tune has a file only, and
// browseMeasuresTheTrack does not use row 0.
constexpr int kLengthIds[]
    = { 0, 1069, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098 };
constexpr int kBrowseIds[]
    = { 1188, 1172, 1173, 1174, 1175, 1176, 1177, 1178, 1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186 };
} // namespace

class TestMusicDlg : public QObject, protected dialogs_test::DialogFixture<CMusicDlg>
{
    Q_OBJECT

private:
    // The reply belongs to the whole command text, so the path must be spelled exactly as the
    // dialog will send it, with forward slashes and in quotes.
    void ReplyLength(const QString& path, const platform::MediaReply& reply)
    {
        m_fakes->media.SetReply(QStringLiteral("status \"%1\" length").arg(path), reply);
    }

private slots:
    void init()
    {
        Init();
        // A project folder is set for every test here, since browsing is refused without one; the
        // test of that case clears it again.
        m_model.ProjectPath = ProjectFolder().toStdString();
    }
    void cleanup() { Cleanup(); }

    void opensWithTheProjectValues()
    {
        m_model.BkgMus[14] = { "last.ogg", "0042" };
        Open();
        QCOMPARE(Edit(1084)->text(), QStringLiteral("start.mid"));
        QCOMPARE(Edit(1064)->text(), QStringLiteral("N"));
        QCOMPARE(Edit(1069)->text(), QStringLiteral("0000"));
        QCOMPARE(Edit(1065)->text(), QString());
        QCOMPARE(Edit(1083)->text(), QStringLiteral("last.ogg"));
        QCOMPARE(Edit(1098)->text(), QStringLiteral("0042"));
    }

    // The reply is in milliseconds and is cut, not rounded, to whole seconds, then padded to at
    // least four digits: 185900 gives 185 and "0185", 7999 gives "0007", and 12345678 gives five
    // digits, "12345". The row with code 263 has no length to read and gives "0000".
    void browseMeasuresTheTrack_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("length");
        QTest::newRow("3 min 5.9 s") << 1 << 0 << "185900"
                                     << "0185";
        QTest::newRow("under a second") << 2 << 0 << "400"
                                        << "0000";
        QTest::newRow("seven seconds") << 9 << 0 << "7999"
                                       << "0007";
        QTest::newRow("over 9999 s keeps five digits") << 15 << 0 << "12345678"
                                                       << "12345";
        QTest::newRow("not measurable") << 5 << 263 << ""
                                        << "0000";
    }
    void browseMeasuresTheTrack()
    {
        QFETCH(int, row);
        QFETCH(int, code);
        QFETCH(QString, reply);
        QFETCH(QString, length);
        const QString file = m_folder->filePath("music/a.mp3");
        ReplyLength(file, { code, reply });
        // An old length that no case expects, so that even an expected "0000" proves the edit was
        // written and not just left alone.
        m_model.BkgMus[row - 1].length = "9999";
        Open();
        m_fakes->prompts.QueueFile(file);
        Click(kBrowseIds[row]);
        QCOMPARE(m_fakes->prompts.Recorded().last().kind, QStringLiteral("OpenFile"));
        QCOMPARE(QDir(m_fakes->prompts.Recorded().last().folder), QDir(m_folder->path()));
        const QString device = QLatin1Char('"') + file + QLatin1Char('"');
        // The whole list is compared, so order counts: the time format is set to ms before the
        // length is asked for, and the device is closed at the end, also when the length could not
        // be read.
        QCOMPARE(m_fakes->media.Commands(),
                 (QStringList{ "open " + device, "set " + device + " time format ms", "status " + device + " length",
                               "close " + device }));
        QCOMPARE(Edit(kFileIds[row])->text(), QStringLiteral("music\\a.mp3"));
        QCOMPARE(Edit(kLengthIds[row])->text(), length);
        // Only that row changed.
        QCOMPARE(Edit(kFileIds[0])->text(), QStringLiteral("start.mid"));
        // A row other than the one measured: row 2 when row 1 was browsed, else row 1.
        QCOMPARE(Edit(kLengthIds[row == 1 ? 2 : 1])->text(), QStringLiteral("0000"));
    }

    void startTuneHasNoLength()
    {
        // A usable length is on offer, 5000 ms or "0005", so the check on 1069 shows that it does
        // not end up in the first playlist row.
        ReplyLength(m_folder->filePath("intro.mid"), { 0, "5000" });
        Open();
        m_fakes->prompts.QueueFile(m_folder->filePath("intro.mid"));
        Click(1188);
        QCOMPARE(Edit(1084)->text(), QStringLiteral("intro.mid"));
        QCOMPARE(Edit(1069)->text(), QStringLiteral("0000"));
    }

    void browseWithoutAProjectFolderOrCancelled()
    {
        m_model.ProjectPath.clear();
        Open();
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1172);
        QCOMPARE(m_fakes->prompts.Recorded().last().text,
                 QStringLiteral("Please enter directory for current proect first."));
        QCOMPARE(m_fakes->prompts.Recorded().last().caption, QStringLiteral("Oops!"));
        QVERIFY(m_fakes->media.Commands().isEmpty());
        m_dialog.reset();

        m_model.ProjectPath = ProjectFolder().toStdString();
        Open();
        // An empty name is how the fake says that the file dialog was cancelled.
        m_fakes->prompts.QueueFile(QString());
        Click(1172);
        QVERIFY(m_fakes->media.Commands().isEmpty());
        QCOMPARE(Edit(1064)->text(), QStringLiteral("N"));
    }

    void noButtonSwitchesThePlaylistOff()
    {
        m_model.BkgMus[0] = { "one.mp3", "0100" };
        m_model.BkgMus[1] = { "two.mp3", "0200" };
        Open();
        Click(1187);
        QCOMPARE(Edit(1064)->text(), QStringLiteral("N"));
        QCOMPARE(Edit(1069)->text(), QStringLiteral("0100"));
        QCOMPARE(Edit(1065)->text(), QStringLiteral("two.mp3"));
    }

    void lengthsTakeFourDigits()
    {
        m_model.BkgMus[3].length = "12345"; // a measured track over 9999 s
        Open();
        Edit(1085)->clear();
        TypeInto(Edit(1085), QStringLiteral("1a2345"));
        QCOMPARE(Edit(1085)->text(), QStringLiteral("1234"));
        QCOMPARE(Edit(1087)->text(), QStringLiteral("12345"));
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        // OK is refused because of 1087, the edit of BkgMus[3]: its five digits came from the
        // model, where the typing limit does not apply.
        Click(1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_fakes->prompts.Recorded().last().text, QStringLiteral("Please enter no more than 4 characters."));
    }

    void listeningStartsAndStopsThePreview()
    {
        m_model.BkgMus[1] = { "music\\b.ogg", "0010" };
        Open();
        auto* play = m_dialog->findChild<QToolButton*>("play2");
        QVERIFY(play != nullptr);
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        const QString path = m_folder->filePath("music/b.ogg");
        QCOMPARE(m_fakes->media.Commands(),
                 (QStringList{ QStringLiteral("open \"%1\" alias preview").arg(path), "play preview" }));
        // Another row takes over; closing the dialog stops it.
        auto* other = m_dialog->findChild<QToolButton*>("play0");
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(!play->isChecked());
        // Index 2 is the first command after the open and play above, so the old preview is closed
        // before anything else is sent.
        QCOMPARE(m_fakes->media.Commands().at(2), QStringLiteral("close preview"));
        m_fakes->media.ClearCommands();
        m_dialog->reject();
        QCOMPARE(m_fakes->media.Commands(), QStringList{ "close preview" });

        // A row without a file plays nothing.
        m_fakes->media.ClearCommands();
        Open();
        auto* empty = m_dialog->findChild<QToolButton*>("play3");
        QTest::mouseClick(empty, Qt::LeftButton);
        QVERIFY(!empty->isChecked());
        QVERIFY(m_fakes->media.Commands().isEmpty());
    }

    void runCopiesBackOnlyOnOk()
    {
        const QString file = m_folder->filePath("music/a.mp3");
        ReplyLength(file, { 0, "61000" });
        m_fakes->prompts.QueueFile(file);
        // Run does not return until the dialog closes, so the clicks are registered first and
        // carried out once it is shown.
        dialogs_test::WhenModalShown([](QDialog* d) {
            QTest::mouseClick(FindControl<QAbstractButton>(d, 1173), Qt::LeftButton);
            QTest::mouseClick(FindControl<QPushButton>(d, 2), Qt::LeftButton);
        });
        QVERIFY(!CMusicDlg::Run(m_fakes->All(), m_model, nullptr));
        QVERIFY(dialogs_test::AllDriversRan());
        QCOMPARE(m_model.BkgMus[1], (MusicTrack{ "", "0000" }));
        QCOMPARE(m_model.SaveState, DocState::Saved);

        // The first round used up the queued file, so it is queued again; the length reply stays
        // in place.
        m_fakes->prompts.QueueFile(file);
        dialogs_test::WhenModalShown([](QDialog* d) {
            QTest::mouseClick(FindControl<QAbstractButton>(d, 1173), Qt::LeftButton);
            QTest::mouseClick(FindControl<QPushButton>(d, 1), Qt::LeftButton);
        });
        QVERIFY(CMusicDlg::Run(m_fakes->All(), m_model, nullptr));
        QCOMPARE(m_model.BkgMus[1], (MusicTrack{ "music\\a.mp3", "0061" }));
        QCOMPARE(m_model.BkgMus[0], (MusicTrack{ "N", "0000" }));
        QCOMPARE(m_model.StartMus, std::string("start.mid"));
        QCOMPARE(m_model.SaveState, DocState::NoSave);
    }

    void russianTexts()
    {
        QTranslator russian;
        QVERIFY(dialogs_test::InstallRussian(russian));
        Open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Настройки музыки"));
        QCOMPARE(FindControl<QPushButton>(m_dialog.get(), 1)->text(), QStringLiteral("Применить"));
        QCOMPARE(FindControl<QPushButton>(m_dialog.get(), 2)->text(), QStringLiteral("Отмена"));
        m_dialog.reset();
        QCoreApplication::removeTranslator(&russian);
    }
};

QTEST_MAIN(TestMusicDlg)
#include "CMusicDlg_test.moc"
