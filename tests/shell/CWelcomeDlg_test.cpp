// The welcome window: geometry of both modes on the fake 1024 x 768 screen, how it ends, its text and the
// missing-file message.

#include "common/widgets/control_lookup.h"
#include "common/widgets/font_substitutes.h"
#include "shell/CTextureButton.h"
#include "shell/CWelcomeDlg.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/core/recording_services.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

// Checks the welcome window in three ways: by building CWelcomeDlg directly and inspecting its
// controls, by running the whole start-up step with a scripted user, and by calling the text
// reader on prepared files. Qt Test runs each private slot, pairing those with a _data twin with
// its rows, and init() and cleanup() surround each run. The tests share one temporary directory
// for their files and one set of fake services, replaced before every run. Where a modal window is
// involved, RunWith() queues the user's action first and then enters the blocking call.
class MediaWelcomeTest : public QObject
{
    Q_OBJECT

private:
    // One test object serves the whole run, so files stay here between tests and rows until it is
    // destroyed; a test that needs a missing file must use a name nobody writes.
    QTemporaryDir m_dir;
    std::unique_ptr<recording::FakeServices> m_fakes;

    // This function hides the type's short name inside the class, so the type has to be written as
    // CWelcomeDlg::Settings throughout.
    static CWelcomeDlg::Settings Settings(bool licence)
    {
        CWelcomeDlg::Settings settings;
        settings.text = QStringLiteral("Read me");
        settings.header = QStringLiteral("Welcome");
        settings.size = QSize(400, 300);
        settings.okCaption = QStringLiteral("I agree");
        settings.cancelCaption = QStringLiteral("No");
        settings.style = QStringLiteral("METAL");
        settings.buttonsText = QColor(10, 20, 30);
        settings.licence = licence;
        return settings;
    }

    // Returns the path only if every byte was written, and an empty string otherwise. The file is
    // opened without text translation, so line endings and zero bytes reach the disk exactly as
    // given, and WriteOnly truncates what an earlier row left under the same name.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
    }

    // Runs the start-up step, its window modal as in the shell, while drive() acts on it once it is up. A window the
    // driver does not end is closed after a bounded wait and fails the test instead of hanging it, and so does a
    // window that never comes up.
    CWelcomeDlg::Outcome RunWith(const QString& path, bool licence, std::function<void(QWidget*)> drive)
    {
        // Both flags live in this frame and are captured by reference; they separate a window that
        // never appeared from one that ignored the driver.
        bool driven = false;
        bool endedByDriver = false;
        // Must be queued before RunStartupStep, which blocks while its window is up. The zero
        // timer fires once that call's event loop runs.
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = nullptr;
            if (!QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }))
                return;
            // Set before drive(), so a check that fails inside the driver is not misreported as a
            // missing window.
            driven = true;
            drive(modal);
            // This wait is nested in the timer callback, which itself runs inside the modal loop,
            // so the step cannot return until the wait is over.
            endedByDriver = QTest::qWaitFor([&] { return !modal->isVisible(); });
            if (!endedByDriver)
                modal->close();
        });
        const auto outcome
            = CWelcomeDlg::RunStartupStep(m_fakes->Session(), path, QStringLiteral("hello.txt"), Settings(licence));
        // QVERIFY2 expands to a bare return, which does not compile in a function returning a
        // value, hence the void lambda. A failure is recorded, but RunWith still returns the
        // outcome and the caller carries on.
        [&] {
            QVERIFY2(driven, "the welcome window never came up");
            QVERIFY2(endedByDriver, "the welcome window stayed up after the driver acted");
        }();
        return outcome;
    }

private slots:
    void init() { m_fakes = std::make_unique<recording::FakeServices>(); }
    // Runs after every test and row, so an unexpected prompt fails even a test that never looks at
    // prompts.
    void cleanup() { QCOMPARE(m_fakes->prompts.unexpected, 0); }

    // The text box ends at y = 5 + 220 = 225, and the buttons start 5 below it. Alone, the accept
    // button takes the text's full width of 382; with a licence there are two of 120, 3 apart: 145
    // + 120 + 3 = 268.
    void geometry_data()
    {
        QTest::addColumn<bool>("licence");
        QTest::addColumn<QRect>("ok");
        QTest::addColumn<QRect>("cancel"); // null when hidden
        QTest::newRow("plain") << false << QRect(5, 230, 382, 27) << QRect();
        QTest::newRow("licence") << true << QRect(145, 230, 120, 27) << QRect(268, 230, 120, 27);
    }
    void geometry()
    {
        QFETCH(bool, licence);
        QFETCH(QRect, ok);
        QFETCH(QRect, cancel);
        CWelcomeDlg dialog(m_fakes->Session(), Settings(licence));
        // The native window has to exist before windowHandle() and its frame margins can be used
        // below. The expected corner comes from centring: (1024 - 400) / 2 = 312 and (768 - 300) /
        // 2 = 234.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // WelcomeXY is the outer size, frame included, centred on the screen; it cannot be resized.
        QTRY_COMPARE(dialog.frameGeometry(), QRect(312, 234, 400, 300));
        QCOMPARE(dialog.geometry(), dialog.frameGeometry().marginsRemoved(dialog.windowHandle()->frameMargins()));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Welcome"));
        auto* text = FindControl<QPlainTextEdit>(&dialog, 1034);
        auto* okButton = FindControl<CTextureButton>(&dialog, 1);
        auto* cancelButton = FindControl<CTextureButton>(&dialog, 2);
        QVERIFY(text && okButton && cancelButton);
        QCOMPARE(text->geometry(), QRect(5, 5, 382, 220));
        QCOMPARE(okButton->geometry(), ok);
        QCOMPARE(okButton->text(), QStringLiteral("I agree"));
        QCOMPARE(cancelButton->text(), QStringLiteral("No")); // set in the plain mode too
        // isVisible() is also false while the parent is hidden, so this check means something only
        // after show().
        QCOMPARE(cancelButton->isVisible(), !cancel.isNull());
        if (!cancel.isNull())
            QCOMPARE(cancelButton->geometry(), cancel);
        QCOMPARE(okButton->CaptionColor(), QColor(10, 20, 30));
        QCOMPARE(cancelButton->CaptionColor(), QColor(10, 20, 30));
        QVERIFY(okButton->HasIcon() && cancelButton->HasIcon());
        QVERIFY(!okButton->IsFlat() && !cancelButton->IsFlat());
    }

    // The outcome is carried as an int and compared as one. Plain mode hides the decline button,
    // so its declining rows use Escape and the close box.
    void outcomes_data()
    {
        QTest::addColumn<bool>("licence");
        QTest::addColumn<int>("action"); // 0 accept button, 1 decline button, 2 Escape, 3 close box
        QTest::addColumn<int>("outcome");
        QTest::newRow("licence accepted") << true << 0 << int(CWelcomeDlg::Outcome::Accepted);
        QTest::newRow("licence declined") << true << 1 << int(CWelcomeDlg::Outcome::Declined);
        QTest::newRow("plain accepted") << false << 0 << int(CWelcomeDlg::Outcome::Accepted);
        QTest::newRow("plain escape") << false << 2 << int(CWelcomeDlg::Outcome::Declined);
        QTest::newRow("plain close box") << false << 3 << int(CWelcomeDlg::Outcome::Declined);
    }
    void outcomes()
    {
        QFETCH(bool, licence);
        QFETCH(int, action);
        QFETCH(int, outcome);
        // The file must exist and be readable, or the step would end with NoFile before showing a
        // window to drive.
        const QString path = Write(QStringLiteral("hello.txt"), "Hello\r\n");
        const auto result = RunWith(path, licence, [action](QWidget* window) {
            if (action <= 1) {
                auto* button = FindControl<QPushButton>(window, action == 0 ? 1 : 2);
                // A failure here leaves only the driver lambda; the window then stays up, and
                // RunWith closes it and reports a second failure.
                QVERIFY(button && button->isVisible());
                QTest::mouseClick(button, Qt::LeftButton);
            } else if (action == 2) {
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                window->close();
            }
        });
        QCOMPARE(int(result), outcome);
        QVERIFY(m_fakes->prompts.prompts.empty());
    }

    void unreadableFileIsReportedAndSkipped()
    {
        bool shown = false;
        // The first path is the one opened, the second the name quoted in the message. The lambda
        // takes the place of showing the window: its assignment both records the call and returns
        // true, so no modal loop can block the test.
        const auto result = CWelcomeDlg::RunStartupStep(
            m_fakes->Session(), m_dir.filePath(QStringLiteral("none.txt")), QStringLiteral("docs\\none.txt"),
            Settings(true), nullptr, [&shown](const CWelcomeDlg::Settings&) { return shown = true; });
        QCOMPARE(result, CWelcomeDlg::Outcome::NoFile);
        // Checked before indexing, since a mismatch returns from the test and keeps prompts[0]
        // from reading an empty list.
        QCOMPARE(m_fakes->prompts.prompts.size(), size_t(1));
        const recording::ScriptedPrompts::Prompt& prompt = m_fakes->prompts.prompts[0];
        QCOMPARE(QString::fromStdString(prompt.text), QStringLiteral("Can not open file docs\\none.txt"));
        QCOMPARE(QString::fromStdString(prompt.caption), QStringLiteral("Error"));
        QCOMPARE(prompt.buttons, services::Prompts::Buttons::Ok);
        QVERIFY2(!shown, "a welcome window without its text was shown");
    }

    void textAndCaptionsTakeTheTemplatesFont()
    {
        // Installed before the dialog is built, so that its fonts are resolved with the
        // substitutes in place.
        InstallFontSubstitutes();
        CWelcomeDlg::Settings settings = Settings(true);
        settings.okCaption = QString::fromUtf8("Принимаю");
        settings.cancelCaption = QString::fromUtf8("Отказываюсь");
        CWelcomeDlg dialog(m_fakes->Session(), settings);
        auto* text = FindControl<QPlainTextEdit>(&dialog, 1034);
        QVERIFY(text);
        // QFontInfo describes the font actually matched, whereas QFont would only repeat the
        // requested family.
        QCOMPARE(QFontInfo(text->font()).family(), QStringLiteral("Liberation Sans"));
        for (int id : { 1, 2 }) {
            auto* button = FindControl<CTextureButton>(&dialog, id);
            QVERIFY(button);
            QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(QFontInfo(button->font()).pixelSize(), 11);
            // The caption fits the box beside the icon whole.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->CaptionRect().width(),
                     qPrintable(QStringLiteral("%1 in %2")
                                    .arg(button->fontMetrics().horizontalAdvance(button->text()))
                                    .arg(button->CaptionRect().width())));
        }
    }

    void pipesAndDevicesAreNeverOpened()
    {
        const QDir folder(m_dir.path());
        // A non-empty starting value shows that a refused file leaves the output argument
        // untouched.
        QString text = QStringLiteral("unchanged");
        for (const QString& path : { hostile::Pipe(folder, QStringLiteral("fifo.txt")),
                                     hostile::LinkToZero(folder, QStringLiteral("zero.txt")) }) {
            // An empty path would make the next check pass for the wrong reason.
            QVERIFY(!path.isEmpty());
            QVERIFY(!CWelcomeDlg::ReadWelcomeText(path, text));
            QCOMPARE(text, QStringLiteral("unchanged"));
        }
        // A huge file is no trouble: only its beginning is read.
        const QString sparse = hostile::Sparse(folder, QStringLiteral("huge.txt"), qint64(4) << 30);
        // Reading succeeds with an empty string, because a sparse file begins with zero bytes and
        // the text ends at the first one. The cast in the size above matters: 4 << 30 does not fit
        // a 32-bit int.
        QVERIFY(CWelcomeDlg::ReadWelcomeText(sparse, text));
        QCOMPARE(text, QString());
    }

    void textIsReadUpToTheLimitOrAZeroByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("crlf") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\ntwo\n");
        // The explicit length, 6 + 1 + 5 = 12, keeps the bytes after the zero; without it
        // QByteArray would stop there and the row would prove nothing.
        QTest::newRow("zero byte") << QByteArray("before\0after", 12) << QStringLiteral("before");
        // These bytes are not valid UTF-8, as 0xCF needs a continuation byte and 0xF0 is not one,
        // so the reader has to fall back to the single-byte code page.
        QTest::newRow("windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2") << QString::fromUtf8("Привет");
        QTest::newRow("100000 bytes") << QByteArray(100000, 'x') << QString(65536, QLatin1Char('x'));
        // 65535 ASCII bytes and the first byte of a two-byte letter: the cut piece goes, the rest stays UTF-8.
        QTest::newRow("utf-8 cut by the limit")
            << QByteArray(65535, 'a') + QByteArray("\xd0\x96") << QString(65535, QLatin1Char('a'));
    }
    void textIsReadUpToTheLimitOrAZeroByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QString read;
        QVERIFY(CWelcomeDlg::ReadWelcomeText(Write(QStringLiteral("t.txt"), bytes), read));
        QCOMPARE(read, text);
    }

    void typingChangesNothing()
    {
        CWelcomeDlg::Settings settings = Settings(false);
        settings.text = QStringLiteral("Licence text");
        CWelcomeDlg dialog(m_fakes->Session(), settings);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* text = FindControl<QPlainTextEdit>(&dialog, 1034);
        QVERIFY(text);
        text->setFocus();
        // With everything selected, a single accepted key would replace or delete the whole text,
        // so any edit shows in the comparison.
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("gone"));
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClick(text, Qt::Key_Backspace);
        QCOMPARE(text->toPlainText(), QStringLiteral("Licence text"));
        QVERIFY(dialog.isVisible());
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(MediaWelcomeTest)
#include "CWelcomeDlg_test.moc"
