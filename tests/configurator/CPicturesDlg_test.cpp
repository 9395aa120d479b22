// The pictures dialog driven offscreen: opening values, browsing inside the project folder, the "N" buttons,
// the time field checked when accepted, thumbnails, OK and Cancel, and the Russian texts.

#include "configurator/CPicturesDlg.h"
#include "dialogs_test_support.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using dialogs_test::TypeInto;

// Runs the pictures dialog against fake prompts and a temporary project folder, then compares its
// edits, its thumbnails and the model. The start picture uses edit 1005, browse button 1030 and
// "N" button 1048; the logo uses 1006, 1031 and 1049. The model from Init has no ProjectPath, so a
// test that browses with success sets it first. Where a thumbnail is expected, the picture file is
// written before it is chosen or shown. Changes reach the model only through ApplyTo or an
// accepted Run.
class TestPicturesDlg : public QObject, protected dialogs_test::DialogFixture<CPicturesDlg>
{
    Q_OBJECT

private:
    // Writes a red 64 x 48 PNG under the project folder and returns its full path. The folder is
    // made first, because QImage::save does not create it.
    QString MakePicture(const QString& relative)
    {
        const QString path = m_folder->filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path, "PNG");
        return path;
    }

private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void opensWithTheProjectValues()
    {
        Open();
        QCOMPARE(Edit(1005)->text(), QStringLiteral("N"));
        QCOMPARE(Edit(1008)->text(), QStringLiteral("0"));
        QCOMPARE(Edit(1006)->text(), QStringLiteral("N"));
        QCOMPARE(Edit(1064)->text(), QStringLiteral("3"));
        // A path of "N" means no picture, so the thumbnail stays empty.
        QVERIFY(m_dialog->findChild<QLabel*>("startThumbnail")->pixmap().isNull());
    }

    void browseStoresThePathInsideTheProject()
    {
        m_model.ProjectPath = ProjectFolder().toStdString();
        const QString picture = MakePicture("pics/start.png");
        Open();
        m_fakes->prompts.QueueFile(picture);
        Click(1030);
        const FakePrompts::Prompt open = m_fakes->prompts.Recorded().last();
        QCOMPARE(open.kind, QStringLiteral("OpenFile"));
        QCOMPARE(QDir(open.folder), QDir(m_folder->path()));
        // The full path is cut down to the part below the project folder and written with a
        // backslash.
        QCOMPARE(Edit(1005)->text(), QStringLiteral("pics\\start.png"));
        QCOMPARE(Edit(1006)->text(), QStringLiteral("N"));
        QVERIFY(!m_dialog->findChild<QLabel*>("startThumbnail")->pixmap().isNull());

        m_fakes->prompts.QueueFile(MakePicture("logo.png"));
        Click(1031);
        QCOMPARE(Edit(1006)->text(), QStringLiteral("logo.png"));
        QVERIFY(!m_dialog->findChild<QLabel*>("logoThumbnail")->pixmap().isNull());

        m_fakes->prompts.QueueFile(QString()); // cancelled: nothing changes
        Click(1031);
        QCOMPARE(Edit(1006)->text(), QStringLiteral("logo.png"));

        Click(1048);
        QCOMPARE(Edit(1005)->text(), QStringLiteral("N"));
        QVERIFY(m_dialog->findChild<QLabel*>("startThumbnail")->pixmap().isNull());
        Click(1049);
        QCOMPARE(Edit(1006)->text(), QStringLiteral("N"));
    }

    void browseNeedsAProjectFolder()
    {
        Open();
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1030);
        // One prompt in all: the message comes instead of the file dialog, not after it.
        QCOMPARE(m_fakes->prompts.Recorded().size(), 1);
        QCOMPARE(m_fakes->prompts.Recorded()[0].text,
                 QStringLiteral("Please enter directory for current project first."));
        QCOMPARE(m_fakes->prompts.Recorded()[0].caption, QStringLiteral("Oops!"));
        QCOMPARE(Edit(1005)->text(), QStringLiteral("N"));
    }

    void aFileOutsideTheProjectIsRefused()
    {
        QTemporaryDir elsewhere;
        m_model.ProjectPath = ProjectFolder().toStdString();
        Open();
        // The file is not created; its path alone is passed to the dialog. The answer queued next
        // is for the message that refuses it.
        m_fakes->prompts.QueueFile(elsewhere.filePath("start.png"));
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1030);
        QCOMPARE(m_fakes->prompts.Recorded().last().caption, QStringLiteral("Oops!"));
        QVERIFY(m_fakes->prompts.Recorded().last().text.contains(elsewhere.filePath("start.png")));
        QCOMPARE(Edit(1005)->text(), QStringLiteral("N"));
    }

    void timeIsCheckedWhenAccepted()
    {
        Open();
        // Emptying the field or typing a time out of range asks nothing at that keystroke.
        Edit(1008)->selectAll();
        QTest::keyClick(Edit(1008), Qt::Key_Delete);
        // The letter is refused and 45 stays in the edit although it is over 30: the range is
        // checked on OK.
        TypeInto(Edit(1008), QStringLiteral("x45"));
        QCOMPARE(Edit(1008)->text(), QStringLiteral("45"));
        QVERIFY(m_fakes->prompts.Recorded().isEmpty());

        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_fakes->prompts.Recorded().last().text, QStringLiteral("Please enter an integer between 0 and 30."));
        // The failed field has the focus with its text selected, as after every such message.
        QVERIFY(Edit(1008)->hasFocus());
        QCOMPARE(Edit(1008)->selectedText(), QStringLiteral("45"));
        // Delete empties the edit because the message left all its text selected; the next OK then
        // meets an empty field, which has a message of its own.
        QTest::keyClick(Edit(1008), Qt::Key_Delete);
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1);
        QCOMPARE(m_fakes->prompts.Recorded().last().text, QStringLiteral("Please enter an integer."));
        TypeInto(Edit(1008), QStringLiteral("4"));
        Click(1);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // OK has only closed the dialog; the model changes here.
        m_dialog->ApplyTo(m_model);
        QCOMPARE(m_model.StartPicTime, 4);
    }

    void screenShotTimeTakesTwoDigits()
    {
        Open();
        // The edit opens with "3": the x is refused, 0 makes "30", and 5 would be a third digit.
        TypeInto(Edit(1064), QStringLiteral("x05"));
        QCOMPARE(Edit(1064)->text(), QStringLiteral("30"));
    }

    void thumbnailDrawsAOneBitPictureWhole()
    {
        // Left half dark, right half white, in two palette colours of one bit each.
        m_model.ProjectPath = ProjectFolder().toStdString();
        QImage mono(200, 100, QImage::Format_Mono);
        // Index 0 is white and index 1 dark blue, so fill(0) makes the picture white and the loop
        // then sets x 0 to 99 to blue.
        mono.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 128) });
        mono.fill(0);
        for (int y = 0; y < mono.height(); ++y)
            for (int x = 0; x < mono.width() / 2; ++x)
                mono.setPixel(x, y, 1);
        QVERIFY(mono.save(m_folder->filePath("mono.png"), "PNG"));
        // Set in the model, so the thumbnail is drawn on opening, without browsing.
        m_model.Logotip = "mono.png";
        Open();
        const QImage shown = m_dialog->findChild<QLabel*>("logoThumbnail")->pixmap().toImage();
        QVERIFY(!shown.isNull());
        // Away from the middle edge every pixel keeps its half's colour: no holes, no hatch.
        int holes = 0;
        // The outermost pixels are left out, and below so are the columns within 2 of the middle,
        // where scaling may mix the two colours.
        for (int y = 1; y < shown.height() - 1; ++y) {
            for (int x = 1; x < shown.width() - 1; ++x) {
                if (std::abs(x - shown.width() / 2) < 3)
                    continue;
                const bool darkHalf = x < shown.width() / 2;
                const QColor pixel = shown.pixelColor(x, y);
                // Some drift is allowed: (0, 0, 128) passes in the dark half, while a white pixel
                // there has red 255, over 60, and counts; in the white half a blue pixel has red
                // 0, under 200, and counts.
                if (darkHalf ? pixel.blue() < 100 || pixel.red() > 60 : pixel.red() < 200)
                    ++holes;
            }
        }
        QCOMPARE(holes, 0);
    }

    void runCopiesBackOnlyOnOk()
    {
        m_model.ProjectPath = ProjectFolder().toStdString();
        // The space in the folder name has to survive the way into the model.
        const QString picture = MakePicture("a b/start.png");
        m_fakes->prompts.QueueFile(picture);
        dialogs_test::WhenModalShown([](QDialog* d) {
            QTest::mouseClick(FindControl<QAbstractButton>(d, 1030), Qt::LeftButton);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!CPicturesDlg::Run(m_fakes->All(), m_model, nullptr));
        QVERIFY(dialogs_test::AllDriversRan());
        QCOMPARE(m_model.StartPicFile, std::string("N"));
        QCOMPARE(m_model.SaveState, DocState::Saved);

        m_fakes->prompts.QueueFile(picture);
        dialogs_test::WhenModalShown([](QDialog* d) {
            QTest::mouseClick(FindControl<QAbstractButton>(d, 1030), Qt::LeftButton);
            auto* time = FindControl<QLineEdit>(d, 1008);
            // The edit holds "0"; selecting it lets the typed 12 replace it instead of joining it.
            time->selectAll();
            QTest::keyClicks(time, "12");
            QTest::mouseClick(FindControl<QPushButton>(d, 1), Qt::LeftButton);
        });
        QVERIFY(CPicturesDlg::Run(m_fakes->All(), m_model, nullptr));
        QCOMPARE(m_model.StartPicFile, std::string("a b\\start.png"));
        QCOMPARE(m_model.StartPicTime, 12);
        QCOMPARE(m_model.Logotip, std::string("N"));
        QCOMPARE(m_model.SaveState, DocState::NoSave);
    }

    void russianTexts()
    {
        QTranslator russian;
        QVERIFY(dialogs_test::InstallRussian(russian));
        Open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Настройки картинок"));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1125)->text(), QStringLiteral("сек  (max. 30)"));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1126)->text(), QStringLiteral("Логотип"));
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1142)->text(), QStringLiteral("Screen shot time"));
        // Init leaves the project folder unset, so browsing for the logo brings up the message,
        // which stays English here.
        m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Click(1031);
        QCOMPARE(m_fakes->prompts.Recorded().last().text,
                 QStringLiteral("Please enter directory for current project first."));
        m_dialog.reset();
        // With the translator gone, a newly opened dialog has English texts again.
        QCoreApplication::removeTranslator(&russian);
        Open();
        QCOMPARE(FindControl<QLabel>(m_dialog.get(), 1125)->text(), QStringLiteral("sec  (max. 30)"));
    }
};

QTEST_MAIN(TestPicturesDlg)
#include "CPicturesDlg_test.moc"
