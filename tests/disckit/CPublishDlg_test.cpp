/*
 * Drives the publishing dialog with real clicks and typed keys, then checks both what it shows and
 * what it leaves in the project folder. init() gives each test a fresh copy of the demo disc and
 * fresh FakePrompts, which the test passes to a dialog of its own. Answers to file and Yes/No
 * prompts have to be queued before the click that makes the dialog ask; cleanup() checks that none
 * is left over. Publishing goes on after the click returns, so a test that starts it calls
 * WaitForTheEnd() before it reads the outcome.
 */
#include "configurator/CPublishDlg.h"
#include "disckit/disc_publish.h"
#include "tests/disckit/publish_fixture.h"
#include "tests/support/AccessibilityAudit.h"
#include "tests/support/FakePrompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace publish_fixture;

// Qt Test runs the private slots as tests, with init() before and cleanup() after each of them. A
// helper belongs in the plain private section, since as a slot without arguments it would run as a
// test.
class TestPublishDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void publishesFolderAndImageWithProgress();
    void cancelStopsAndLeavesProjectAsItWas();
    void refusalNamesTheFileUntilReplacingIsAllowed();
    void savesFirstThroughTheCallback();
    void checkErrorsAreShownBeforePublishing();
    void saysWhichFileItPublishesWithUnsavedChanges();
    void followsTheInterfaceLanguage();
    void everyControlIsNamedInBothLanguages();

private:
    // Searches all descendants of the dialog by type and object name together, so a control that
    // was renamed or changed its class gives null. The warning puts the missing name into the test
    // log, which a failed null check would not show.
    template <typename T> T* Find(CPublishDlg& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qWarning("no control %s", name);
        return widget;
    }
    // Built from m_project on each call, so it is valid only after init(). It gives a path, not a
    // promise that the file is there: savesFirstThroughTheCallback() renames the file away.
    QString Ini() const { return m_project + QStringLiteral("/lumirra.ini"); }
    // Publishing runs on its own thread: its end comes as an event, within two minutes for the demo disc and its
    // image on a slow machine.
    static void WaitForTheEnd(const CPublishDlg& dialog) { QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsPublishing(), 120000); }

    // Held by pointer so that each test gets a new directory; destroying the object removes the
    // directory with all that was published into it.
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_project;
    FakePrompts m_prompts;
};

// A failed check in here makes Qt Test skip the test function, so no test runs on a half-copied
// disc.
void TestPublishDialog::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_project = m_temp->filePath(HostileName());
    QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), m_project));
    // Drops the prompts recorded by the test before, which lets a test count its own, as
    // checkErrorsAreShownBeforePublishing() does when it expects exactly one.
    m_prompts = FakePrompts();
}

void TestPublishDialog::cleanup()
{
    // A pending answer means that the dialog did not ask a question the test had prepared for.
    QCOMPARE(m_prompts.PendingAnswers(), 0);
    QCOMPARE(m_prompts.UnexpectedCount(), 0);
    m_temp.reset();
}

void TestPublishDialog::publishesFolderAndImageWithProgress()
{
    CPublishDlg dialog(m_prompts, Ini());
    dialog.SetShell(QStringLiteral(LUMIRRA_SHELL_PATH));
    dialog.show();
    auto* publish = Find<QPushButton>(dialog, "publishButton");
    auto* imageCheck = Find<QCheckBox>(dialog, "imageCheck");
    auto* imageBrowse = Find<QPushButton>(dialog, "imageBrowse");
    auto* progress = Find<QProgressBar>(dialog, "progressBar");
    QVERIFY(publish && imageCheck && imageBrowse && progress);
    QCOMPARE(Find<QLineEdit>(dialog, "projectEdit")->text(), Ini());

    QTest::mouseClick(imageCheck, Qt::LeftButton);
    // An image without a file cannot be published.
    QVERIFY(!publish->isEnabled());
    const QString image = m_temp->filePath(QStringLiteral("disc.iso"));
    QVERIFY(WriteBytes(image, "an older image")); // the save dialog asked about replacing it
    // Queued ahead of the click because the dialog asks for the file while the click is still
    // being handled; the prompt is already recorded on the line after it.
    m_prompts.QueueFile(image);
    QTest::mouseClick(imageBrowse, Qt::LeftButton);
    QCOMPARE(m_prompts.Recorded().last().kind, QStringLiteral("SaveFile"));
    // The small letters and the space matter to the last check: "Demo 1" has to come back from the
    // image as the volume id DEMO_1.
    QTest::keyClicks(Find<QLineEdit>(dialog, "labelEdit"), QStringLiteral("Demo 1"));
    QVERIFY(publish->isEnabled());

    // Progress shows while the work runs: every value the bar takes is recorded as the reports come in.
    QList<int> seen;
    // Connected before the click so that no early report is missed.
    connect(progress, &QProgressBar::valueChanged, this, [&](int value) { seen << value; });
    QTest::mouseClick(publish, Qt::LeftButton);
    // The dialog is live while publishing runs: the click came back before the end.
    QVERIFY(dialog.IsPublishing());
    WaitForTheEnd(dialog);
    const QString status = Find<QLabel>(dialog, "statusLabel")->text();
    QVERIFY2(status.startsWith(QLatin1String("Published.")), qPrintable(status));
    // The report's notes wrap to more lines than the dialog first had room for; all of them are on show.
    QVERIFY2(status.count(QLatin1Char('\n')) >= 3, qPrintable(status));
    auto* label = Find<QLabel>(dialog, "statusLabel");
    // The label gets its new height only when the event loop has run the layout, hence the retry.
    // heightForWidth() is the height the wrapped text needs at the present width, so a smaller
    // label would cut lines off.
    QTRY_VERIFY_WITH_TIMEOUT(label->height() >= label->heightForWidth(label->width()), 5000);
    QCOMPARE(progress->value(), 100);
    // The ends of the range do not count: a bar that went 0, 100 fails here, while 0, 40, 100
    // passes.
    QVERIFY(std::any_of(seen.begin(), seen.end(), [](int v) { return v > 0 && v < 100; }));
    QVERIFY(QFileInfo(m_project + QStringLiteral("/lumirra")).isExecutable());
    // Reads the image with an outside tool, isoinfo, which must be installed. The line end in the
    // expected text makes the match exact, so an id such as DEMO_10 would fail.
    const Run info = RunProgram(QStringLiteral("isoinfo"), { QStringLiteral("-d"), QStringLiteral("-i"), image });
    QVERIFY2(info.out.contains(QLatin1String("Volume id: DEMO_1\n")), qPrintable(info.out));
}

void TestPublishDialog::cancelStopsAndLeavesProjectAsItWas()
{
    CPublishDlg dialog(m_prompts, Ini());
    dialog.SetShell(QStringLiteral(LUMIRRA_SHELL_PATH));
    dialog.show();
    auto* close = Find<QPushButton>(dialog, "closeButton");
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    const QSet<QString> before = TreeOf(m_project);
    // Cancel is pressed once publishing has begun copying, as the report of it comes in: the button is the Cancel
    // button by then.
    bool pressed = false;
    QString caption;
    // The click happens inside the progress signal, at the first value of 6 or more. The pressed
    // flag keeps it to a single click: the same button is Close again once the work has ended, and
    // a further click could close the dialog. The caption is read before the click, since the
    // click may change it.
    connect(Find<QProgressBar>(dialog, "progressBar"), &QProgressBar::valueChanged, this, [&](int value) {
        if (!pressed && dialog.IsPublishing() && value > 5) {
            caption = close->text();
            pressed = true;
            QTest::mouseClick(close, Qt::LeftButton);
        }
    });
    QTest::mouseClick(Find<QPushButton>(dialog, "publishButton"), Qt::LeftButton);
    WaitForTheEnd(dialog);
    // Without a report above 5 the click would never have happened and nothing would have been
    // cancelled.
    QVERIFY(pressed);
    QCOMPARE(caption, QStringLiteral("Cancel"));
    // Cancel stopped the work and left the dialog open.
    QVERIFY(dialog.isVisible());
    QCOMPARE(Find<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("Publishing was cancelled."));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QSet<QString> after = TreeOf(m_project);
    // This one entry may stay behind after a cancel; removing it from the set does nothing when it
    // is absent, so both cases pass. Any other path added or lost fails the comparison.
    after.remove(QStringLiteral("/.lumirra-published"));
    QCOMPARE(after, before);
}

void TestPublishDialog::refusalNamesTheFileUntilReplacingIsAllowed()
{
    // Content that publishing would not write itself: open=setup.exe here, open=lumirra.exe in the
    // file that replaces it at the end.
    const QByteArray own("[autorun]\r\nopen=setup.exe\r\n");
    QVERIFY(WriteBytes(m_project + QStringLiteral("/autorun.inf"), own));
    CPublishDlg dialog(m_prompts, Ini());
    dialog.SetShell(QStringLiteral(LUMIRRA_SHELL_PATH));
    dialog.show();
    auto* publish = Find<QPushButton>(dialog, "publishButton");
    auto* status = Find<QLabel>(dialog, "statusLabel");
    QTest::mouseClick(publish, Qt::LeftButton);
    WaitForTheEnd(dialog);
    QVERIFY(status->text().startsWith(QLatin1String("Publishing failed.")));
    QVERIFY2(status->text().contains(QLatin1String("autorun.inf")), qPrintable(status->text()));
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/autorun.inf")), own);

    // The same dialog goes on after the refusal, so this also shows that a failed run can be
    // followed by a successful one.
    QTest::mouseClick(Find<QCheckBox>(dialog, "overwriteCheck"), Qt::LeftButton);
    QTest::mouseClick(publish, Qt::LeftButton);
    WaitForTheEnd(dialog);
    QVERIFY2(status->text().startsWith(QLatin1String("Published.")), qPrintable(status->text()));
    QVERIFY(ReadBytes(m_project + QStringLiteral("/autorun.inf")).startsWith("[autorun]\r\nopen=lumirra.exe"));
}

void TestPublishDialog::savesFirstThroughTheCallback()
{
    // The editor's project is saved under another name; the callback hands that path back.
    const QString saved = m_project + QStringLiteral("/menu.ini");
    // With lumirra.ini gone from the folder, the one compared at the end can only have been
    // written by publishing from menu.ini.
    QVERIFY(QFile::rename(Ini(), saved));
    QString answer; // what the callback returns: empty stops, a path publishes it
    int calls = 0;
    // The callback captures answer by reference, so assigning it later changes what the second
    // click gets.
    CPublishDlg dialog(m_prompts, QString(), nullptr, [&] {
        ++calls;
        return answer;
    });
    dialog.SetShell(QStringLiteral(LUMIRRA_SHELL_PATH));
    dialog.show();
    auto* publish = Find<QPushButton>(dialog, "publishButton");
    auto* project = Find<QLineEdit>(dialog, "projectEdit");
    QVERIFY(!publish->isEnabled()); // no configuration yet
    m_prompts.QueueFile(saved);
    QTest::mouseClick(Find<QPushButton>(dialog, "projectBrowse"), Qt::LeftButton);
    QCOMPARE(project->text(), saved);

    QTest::mouseClick(publish, Qt::LeftButton);
    QCOMPARE(calls, 1);
    // The callback returned an empty path, so the shell program must not have been copied.
    QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/lumirra")));

    answer = saved;
    QTest::mouseClick(publish, Qt::LeftButton);
    WaitForTheEnd(dialog);
    QCOMPARE(calls, 2);
    QVERIFY(Find<QLabel>(dialog, "statusLabel")->text().startsWith(QLatin1String("Published.")));
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/lumirra.ini")), ReadBytes(saved));
}

void TestPublishDialog::checkErrorsAreShownBeforePublishing()
{
    QByteArray broken = ReadBytes(Ini());
    // Makes sure the replacement below has something to replace; otherwise the configuration would
    // stay valid and no question would come.
    QVERIFY(broken.contains("FastExit=N"));
    broken.replace("FastExit=N", "FastExit=X");
    QVERIFY(WriteBytes(Ini(), broken));
    CPublishDlg dialog(m_prompts, Ini());
    dialog.SetShell(QStringLiteral(LUMIRRA_SHELL_PATH));
    dialog.show();
    auto* publish = Find<QPushButton>(dialog, "publishButton");
    auto* status = Find<QLabel>(dialog, "statusLabel");

    // No: nothing is published, and the report keeps the errors.
    m_prompts.QueueAnswer(platform::Prompts::Answer::No);
    QTest::mouseClick(publish, Qt::LeftButton);
    WaitForTheEnd(dialog);
    QCOMPARE(m_prompts.Recorded().size(), 1);
    const FakePrompts::Prompt& asked = m_prompts.Recorded().first();
    QCOMPARE(asked.buttons, platform::Prompts::Buttons::YesNo);
    QVERIFY2(asked.text.contains(QLatin1String("lumirra.ini: [Settings] FastExit: error:")), qPrintable(asked.text));
    QVERIFY2(asked.text.endsWith(QLatin1String("Publish it all the same?")), qPrintable(asked.text));
    QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/lumirra")));
    QVERIFY(!QFileInfo::exists(m_project + QLatin1Char('/') + QLatin1String(disckit::kManifestName)));
    QVERIFY2(status->text().startsWith(QLatin1String("Publishing failed.")), qPrintable(status->text()));
    QVERIFY2(status->text().contains(QLatin1String("FastExit")), qPrintable(status->text()));

    // Yes: published as it is.
    m_prompts.QueueAnswer(platform::Prompts::Answer::Yes);
    // The errors must be asked about again on this second run. If the earlier No were remembered,
    // the queued Yes would stay pending and cleanup() would fail.
    QTest::mouseClick(publish, Qt::LeftButton);
    WaitForTheEnd(dialog);
    QVERIFY2(status->text().startsWith(QLatin1String("Published.")), qPrintable(status->text()));
    QVERIFY(QFileInfo(m_project + QStringLiteral("/lumirra")).isExecutable());
    // The faulty value is published byte for byte, not corrected on the way.
    QCOMPARE(ReadBytes(m_project + QStringLiteral("/lumirra.ini")), broken);
}

void TestPublishDialog::saysWhichFileItPublishesWithUnsavedChanges()
{
    for (const bool unsaved : { false, true }) {
        CPublishDlg dialog(m_prompts, Ini());
        dialog.SetUnsavedChanges(unsaved);
        dialog.show();
        auto* notice = Find<QLabel>(dialog, "noticeLabel");
        QVERIFY(notice != nullptr);
        // isVisible() is true only when the parents are shown too, which is why the dialog is
        // shown first.
        QCOMPARE(notice->isVisible(), unsaved);
        if (unsaved) {
            QVERIFY2(notice->text().contains(Ini()), qPrintable(notice->text()));
            QVERIFY2(notice->text().startsWith(QLatin1String("The changes made since the last save are not "
                                                             "published")),
                     qPrintable(notice->text()));
            QTranslator russian;
            QVERIFY(russian.load(QStringLiteral(":/i18n/disckit_publish_ru.qm")));
            QVERIFY(QCoreApplication::installTranslator(&russian));
            // Qt posts the language change to the windows as an event, so the text changes only
            // once the event loop runs.
            QTRY_VERIFY(notice->text().startsWith(QString::fromUtf8("Изменения, сделанные после")));
            QVERIFY(notice->text().contains(Ini()));
            QCoreApplication::removeTranslator(&russian);
        }
    }
}

void TestPublishDialog::followsTheInterfaceLanguage()
{
    // A foreign autorun.inf makes publishing refuse, which gives a failure message whose language
    // can be checked.
    QVERIFY(WriteBytes(m_project + QStringLiteral("/autorun.inf"), "mine\r\n"));
    CPublishDlg dialog(m_prompts, Ini());
    dialog.SetShell(QStringLiteral(LUMIRRA_SHELL_PATH));
    dialog.show();
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/i18n/disckit_publish_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&russian));
    QTRY_COMPARE(dialog.windowTitle(), QString::fromUtf8("Публикация"));
    QCOMPARE(Find<QPushButton>(dialog, "closeButton")->text(), QString::fromUtf8("Закрыть"));
    // Messages of the publishing itself are made in the language in force.
    QTest::mouseClick(Find<QPushButton>(dialog, "publishButton"), Qt::LeftButton);
    WaitForTheEnd(dialog);
    const QString status = Find<QLabel>(dialog, "statusLabel")->text();
    QVERIFY2(status.startsWith(QString::fromUtf8("Публикация не удалась.")), qPrintable(status));
    QVERIFY2(status.contains(QString::fromUtf8("Разрешите замену")), qPrintable(status));
    QCoreApplication::removeTranslator(&russian);
    QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Publish"));
    // The status was set while Russian was in force, yet its heading must turn English: text
    // already on show follows the language too.
    QVERIFY(Find<QLabel>(dialog, "statusLabel")->text().startsWith(QLatin1String("Publishing failed.")));
}

void TestPublishDialog::everyControlIsNamedInBothLanguages()
{
    // Screen readers speak each control by its name: the labels' buddies, the buttons' texts or their own names.
    CPublishDlg dialog(m_prompts, Ini());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Find<QCheckBox>(dialog, "imageCheck"), Qt::LeftButton); // shows the image's file and label
    QCOMPARE(access_audit::Unnamed(&dialog), QStringList());
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/i18n/disckit_publish_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&russian));
    QTRY_COMPARE(dialog.windowTitle(), QString::fromUtf8("Публикация"));
    // Audited again only after the title has changed, when the dialog has begun to handle the new
    // language.
    QCOMPARE(access_audit::Unnamed(&dialog), QStringList());
    QCoreApplication::removeTranslator(&russian);
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestPublishDialog)
#include "CPublishDlg_test.moc"
