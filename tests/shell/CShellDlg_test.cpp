/*
 * Runs the shell's main window on generated menu.ini files and checks what it shows, what it asks
 * of the system and how it ends. A typical test hands a configuration, often a variation of kMenu,
 * to MakeShell(), calls Start(), shows the window and then clicks or types into controls found by
 * number. System actions land in recording fakes, and hooks standing in for the modal start,
 * welcome and picture windows write to m_events. Calls(), Commands() and Boxes() turn the
 * recordings into Qt values for comparison. Start() comes before show(), and a test that wants the
 * real modal windows clears the hooks after MakeShell(), which sets them.
 */
#include "common/widgets/CAboutDlg.h"
#include "common/widgets/font_substitutes.h"
#include "platform/QtShellServices.h"
#include "resources/resources.h"
#include "shell/CShellApp.h"
#include "shell/CShellDlg.h"
#include "shell/CSplashDlg.h"
#include "shell/CTextureButton.h"
#include "shell/CWelcomeDlg.h"
#include "shell/core/layout_inputs.h"
#include "shell/core/layout_pass.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ShownWindows.h"
#include "tests/support/core/recording_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

// Refers to the layout's own array, so the tests follow the slot order the window is laid out
// with. Slot order is not number order: the first four slots of kMenu open, browse, read and show
// a picture through 1002, 1009, 1003 and 1004.
constexpr const auto& kSlotIds = kSlotControls;

// Everything the menu tests share: four slots of all four actions and three sections.
const char* const kMenu
    = "[Settings]\r\nWindowHeader=Demo 100%\r\nNameBig=Big\r\nNameSmall=Small\r\nSeparator=-----\r\n"
      "FastExit=N\r\nSelSectionNum=1\r\nAmountOfSections=3\r\n"
      "[Window]\r\nWindowXY=0640,0425\r\nCommentWindowY=65\r\n"
      "[Buttons]\r\nBtn1=Install,011,S\r\nBtn2=Folder,031,O\r\nBtn3=Read,041,T\r\nBtn4=Shot,051,P\r\nBtn5=N\r\n"
      "Btn6=N\r\nBtn7=N\r\nBtn8=N\r\nExitBtn=Exit,023\r\nMaxBtn=Full,021\r\nMinBtn=Window,022\r\n"
      "VisibleFSButton=Y\r\nBtnsXY=0140,0025\r\nBtnsYInterval=5\r\n"
      "[Messages]\r\nExitMsg=You want to live ?,Exit\r\nWelcomeWindow=N\r\nMsg3=Shared<BR>text\r\n"
      "[Pictures]\r\nStartPic=N\r\nLogotip=N\r\nScreenShotTime=\r\n"
      "[Section_1]\r\nSecName=Tools\r\nAmountOfProgs=2\r\n"
      "Name_1=Tool\r\nDir_1=soft\\my tool\\\r\nBtn1_1=tool; $(touch x).exe\r\nBtn2_1=Y\r\nBtn3_1=readme.txt\r\n"
      "Btn4_1=shot1.jpg\r\nBtn5_1=N\r\nBtn6_1=N\r\nBtn7_1=N\r\nBtn8_1=N\r\n"
      "Comment1_1=Line one<BR><MSG3>\r\nComment2_1=Second\r\n"
      "Name_2=Root\r\nDir_2=\r\nBtn1_2=setup.exe\r\nBtn2_2=N\r\nBtn3_2=N\r\nBtn4_2=N\r\nComment1_2=Root one\r\n"
      "[Section_2]\r\nSecName=<SEP>\r\nAmountOfProgs=0\r\n"
      "[Section_3]\r\nSecName=Docs\r\nAmountOfProgs=1\r\nName_1=About\r\nDir_1=docs\\\r\nBtn1_1=N\r\n"
      "Btn2_1=N\r\nBtn3_1=about.txt\r\nBtn4_1=N\r\n";

// QtTest creates one object and runs all slots on it, so state left in a member would reach the
// next test; init() and cleanup() replace or clear what the tests use. The private helpers work on
// m_shell and need MakeShell() to have run.
class ShellWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test and its init(). Windows made later rely on both steps, so
    // neither may move into a single test.
    void initTestCase()
    {
        // The button icons are looked up among the Qt resources; the HasIcon() checks below depend
        // on this registration.
        InitResources();
        // As the programs do: the templates' faces where the machine lacks them.
        InstallFontSubstitutes();
    }
    // Runs before every test function and again before each row of a data-driven one, so rows do
    // not see each other's files or recordings.
    void init();
    // Runs after every test and data row, also after one that failed.
    void cleanup();

    void missingFileEndsWithOneMessage();
    void tooManyProgramsEndsAfterTheStartPicture();
    void startPictureThenWelcomeThenMenu();
    void declinedWelcomeEndsTheShell();
    void realStartPictureAndWelcomeWindows();
    void unreadableWelcomeFileIsReportedAndSkipped();
    void controlsCarryTheirNumbers();
    void startShowsTheConfiguredMenu();
    void startSelection_data();
    void startSelection();
    void pickingTheHighlightedSectionListsIt_data();
    void pickingTheHighlightedSectionListsIt();
    void pickingProgramsAndSections();
    void actionButtonsCallTheServices();
    void openFolderOnAMissingFolderSaysSo();
    void aQuoteInTheEditorsOrBrowsersPathIsAFileError();
    void pictureButtonOpensThePictureWindow();
    void commentPanesAreReadOnlyButCopyable();
    void exitButtonAsksWhenConfigured();
    void fastExitAndEscapeEndAtOnce();
    void enterDoesNotEndTheShell();
    void fullScreenButtonSwitchesModes();
    void shownWindowKeepsTheOuterSizeOfTheLayout();
    void colorsAndFontsAreApplied();
    void dialogsTakeTheirTemplatesFonts();
    void longTitlesWrapAndKeepTheirStart();
    void anEmptyHeaderGivesAnEmptyCaption();
    void clockTimerDrivesClockAndMusic();
    void logoTakesThePlaceOfTheClock();
    void windowMenuOffersAbout();
    void valuesOfTwoEncodingsJoinCleanly();
    void hostileConfigurationsNeverCrash_data();
    void hostileConfigurationsNeverCrash();

private:
    // Writes menu.ini with text into the disc folder and makes a window for it (not started).
    CShellDlg* MakeShell(const QByteArray& text);
    // Finds a control by number as the type the test needs. It stops the whole test program rather
    // than return null, so callers use the result unchecked; a test that expects a number to be
    // absent has to ask m_shell->Control() itself.
    template <typename T = QWidget> T* Control(int id)
    {
        // The cast gives null both for an unknown number and for a control of another type, so the
        // message below covers the two cases.
        auto* control = qobject_cast<T*>(m_shell->Control(id));
        if (!control)
            qFatal("no control %d", id);
        return control;
    }
    // Picks a row as a user would, through a real mouse press, so that the window's own handlers
    // run. The window must be shown first.
    void ClickRow(int listId, int row);

    // Stands for the disc the shell starts from. The folder and all files in it are deleted with
    // the object.
    std::unique_ptr<QTemporaryDir> m_disc;
    // Path of the shell's folder in native form, ending in a separator, so tests append file names
    // to it directly.
    QString m_folder;
    // The shell's services, recording, on the platform's file system (folders are found in another case); the Qt
    // services serve the About box's links alone.
    std::unique_ptr<recording::BasicFakeServices<recording::RecordingShell, platform::QtFiles>> m_services;
    std::unique_ptr<FakeServices> m_qtServices;
    // Owns the window under test. A second MakeShell() within a test builds the new window first
    // and destroys the former one on assignment, so pointers to old controls are invalid
    // afterwards.
    std::unique_ptr<CShellDlg> m_shell;

    // What the recording fakes kept, in the window's own vocabulary.
    struct Call
    {
        QString method; // "OpenWithDefaultAction", "BrowseFolder" or "EditText"
        QStringList arguments;
        bool operator==(const Call&) const = default;
    };
    struct Box
    {
        QString text;
        QString caption;
        services::Prompts::Buttons buttons;
        services::Prompts::Icon icon;
    };
    // These three convert the recordings afresh and return them by value, so a result is a
    // snapshot: later clicks do not show in it.
    QList<Call> Calls() const;
    QStringList Commands() const;
    QList<Box> Boxes() const;
    // Moves the fake clock on, as the system's would.
    void Advance(int seconds);
    // Filled by the hooks that MakeShell() installs. It is not cleared between two shells of the
    // same test.
    QStringList m_events; // hook calls in order
};

// Order matters little here except that m_folder is derived from the new disc folder. No window is
// made: the configuration differs from test to test, so that is left to MakeShell().
void ShellWindowTest::init()
{
    m_disc = std::make_unique<QTemporaryDir>();
    QVERIFY(m_disc->isValid());
    // The separator is added by hand because QTemporaryDir::path() has none at its end, while the
    // expected paths are built by plain joining.
    m_folder = QDir::toNativeSeparators(m_disc->path()) + QDir::separator();
    // Only the time of day is set below; the date, which the menu test expects as 01.01.2005, is
    // already in the fake environment.
    m_services = std::make_unique<recording::BasicFakeServices<recording::RecordingShell, platform::QtFiles>>();
    // 1 January 2005, 12:00:00.
    m_services->environment.now.tm_hour = 12;
    m_services->environment.now.tm_min = 0;
    m_services->environment.now.tm_sec = 0;
    m_qtServices = std::make_unique<FakeServices>();
    // The list belongs to the test object, which outlives a single test, so it has to be emptied
    // explicitly.
    m_events.clear();
}

// Destroys the window, then checks that its prompts went as scripted, then drops the fakes and the
// disc.
void ShellWindowTest::cleanup()
{
    // The window goes first because it was built on the services. It must also precede the checks:
    // a failing check returns from here at once, and init() would then replace the services under
    // a living window.
    m_shell.reset();
    QCOMPARE(m_services->prompts.unexpected, 0);
    // An answer still queued means that a question the test had prepared for was never asked.
    QVERIFY(m_services->prompts.answers.empty());
    QCOMPARE(m_qtServices->prompts.PendingAnswers(), 0);
    m_services.reset();
    m_qtServices.reset();
    m_disc.reset();
}

// Translates the fake's short kinds: "open" keeps the path and the working folder as two
// arguments, "browse" becomes BrowseFolder, and anything else is taken as EditText. A new kind in
// the fake would therefore appear as EditText until it gets a branch of its own.
QList<ShellWindowTest::Call> ShellWindowTest::Calls() const
{
    QList<Call> calls;
    for (const recording::RecordingShell::Call& call : m_services->shell.calls) {
        const QString path = QString::fromStdString(call.path);
        if (call.kind == "open")
            calls.append({ QStringLiteral("OpenWithDefaultAction"), { path, QString::fromStdString(call.folder) } });
        else
            calls.append(
                { call.kind == "browse" ? QStringLiteral("BrowseFolder") : QStringLiteral("EditText"), { path } });
    }
    return calls;
}

// Media commands in the order they were sent, for all shells of the test so far.
QStringList ShellWindowTest::Commands() const
{
    QStringList commands;
    for (const std::string& command : m_services->media.commands)
        commands << QString::fromStdString(command);
    return commands;
}

// Prompts accumulate over the whole test, so tests with several shells look at the last entry or
// at the total.
QList<ShellWindowTest::Box> ShellWindowTest::Boxes() const
{
    QList<Box> boxes;
    for (const recording::ScriptedPrompts::Prompt& prompt : m_services->prompts.prompts)
        boxes.append({ QString::fromStdString(prompt.text), QString::fromStdString(prompt.caption), prompt.buttons,
                       prompt.icon });
    return boxes;
}

// Changes the fake time alone. The labels follow at the next tick of the window's timer, not on
// return from here.
void ShellWindowTest::Advance(int seconds)
{
    std::tm& now = m_services->environment.now;
    // The field may leave its 0..59 range for a moment: from 12:00:00, 61 seconds give tm_sec =
    // 61.
    now.tm_sec += seconds;
    // A negative value lets the C library work out daylight saving for the date; a stale flag
    // could shift the hour.
    now.tm_isdst = -1;
    // Called for its side effect: it carries excess seconds into the other fields, so 12:00:61
    // becomes 12:01:01. The returned time is not needed.
    std::mktime(&now);
}

// Leaves the window unstarted so that a test can still change hooks. The pointer it returns is
// owned by m_shell and must not be deleted.
CShellDlg* ShellWindowTest::MakeShell(const QByteArray& text)
{
    QFile file(m_disc->filePath(QStringLiteral("menu.ini")));
    // Null and empty differ here: QByteArray() writes no file, which is how the missing-file test
    // is made, while an empty but non-null text writes an empty file.
    if (!text.isNull()) {
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
    }
    // The location holds the folder, the configuration's file name and the program name; the last
    // is what some message boxes carry as their caption.
    m_shell
        = std::make_unique<CShellDlg>(m_qtServices->All(), m_services->Session(),
                                      ShellLocation{ m_folder, QStringLiteral("menu.ini"), QStringLiteral("menu") });
    // The hooks replace windows that would wait for a user. Each one records its arguments in
    // m_events, so a test can check both the values and the order.
    m_shell->SetStartPictureHook([this](const QString& picture, int seconds, const QString& tune) {
        m_events << QStringLiteral("start picture %1 %2 %3").arg(picture).arg(seconds).arg(tune);
    });
    // The return value is the user's decision. A configuration declines the welcome window by
    // setting WelcomeHeader to "Refuse"; any other header accepts it.
    m_shell->SetWelcomeHook([this](const CShellDlg::WelcomeRequest& request) {
        m_events << QStringLiteral("welcome %1|%2|%3|%4|%5|%6x%7")
                        .arg(request.text, request.header, request.okCaption, request.cancelCaption,
                             request.licence ? "licence" : "normal")
                        .arg(request.size.width())
                        .arg(request.size.height());
        return request.header != QLatin1String("Refuse");
    });
    m_shell->SetPictureHook([this](const QString& picture, int seconds) {
        m_events << QStringLiteral("picture %1 %2").arg(picture).arg(seconds);
    });
    return m_shell.get();
}

// The checks in here return from this helper, not from the test that called it; the test is marked
// as failed but its next statements still run.
void ShellWindowTest::ClickRow(int listId, int row)
{
    auto* list = Control<QListWidget>(listId);
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    // A row outside the visible part has a rectangle outside the viewport, and a click at its
    // centre would miss it.
    list->scrollToItem(item);
    // Item views receive mouse events on their viewport, and visualItemRect() is in viewport
    // coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(list->currentRow(), row);
}

void ShellWindowTest::missingFileEndsWithOneMessage()
{
    // A null text leaves the disc folder without menu.ini.
    MakeShell(QByteArray());
    QVERIFY(!m_shell->Start());
    QCOMPARE(m_shell->ExitCode(), 1);
    QCOMPARE(Boxes().size(), 1);
    QCOMPARE(Boxes()[0].text, QStringLiteral("File \"menu.ini\" not found."));
    QCOMPARE(Boxes()[0].caption, QStringLiteral("menu"));
    QVERIFY(m_events.isEmpty());
}

void ShellWindowTest::tooManyProgramsEndsAfterTheStartPicture()
{
    // 101 programs are one more than the limit of 100. A welcome file is configured as well,
    // though it does not exist: the run has to end before the welcome step, or a second message or
    // event would show up.
    MakeShell("[Settings]\nAmountOfSections=1\n[Section_1]\nAmountOfProgs=101\n[Pictures]\nStartPic=start.png,03\n"
              "[Music]\nStartMus=N\n[Messages]\nWelcomeWindow=w.txt\n");
    QVERIFY(!m_shell->Start());
    // The duration "03" arrives as the number 3. The tune is the folder followed by "N": at this
    // point the value is passed on like a file name.
    QCOMPARE(m_events, QStringList{ QStringLiteral("start picture %1start.png 3 %1N").arg(m_folder) });
    QCOMPARE(Boxes()[0].text,
             QStringLiteral("В файле настройки указано слишком много программ к разделу.\n\nМожно не больше 100."));
    QCOMPARE(Boxes()[0].caption, QStringLiteral("Ошибка"));
}

void ShellWindowTest::startPictureThenWelcomeThenMenu()
{
    QFile welcome(m_disc->filePath(QStringLiteral("licence.txt")));
    QVERIFY(welcome.open(QIODevice::WriteOnly));
    welcome.write("Terms\r\n\xEF\xF3\xED\xEA\xF2"); // "пункт" in Windows-1251
    welcome.close();
    // The welcome file is named in capitals while the disc has it in lower case, so this also
    // covers the search that ignores case. WelcomeFunc=license has to come out as "licence" in the
    // recorded request.
    MakeShell("[Settings]\nAmountOfSections=0\n[Pictures]\nLogotip=N\nStartPic=pics\\start.png,05\n"
              "[Music]\nStartMus=music\\start.mid\n[Messages]\nWelcomeWindow=LICENCE.TXT\nWelcomeHeader=Agreement\n"
              "WelcomeFunc=license\n[Buttons]\nWelcomeOK=Accept\nWelcomeCancel=Decline\n[Window]\n"
              "WelcomeXY=0480,0360\n");
    QVERIFY(m_shell->Start());
    // The paths keep the backslashes of the configuration after the native folder. "05" becomes 5,
    // "0480,0360" becomes 480x360, and the file's CR LF arrives as a single line feed.
    const QStringList expected = {
        QStringLiteral("start picture %1pics\\start.png 5 %1music\\start.mid").arg(m_folder),
        QStringLiteral("welcome Terms\nпункт|Agreement|Accept|Decline|licence|480x360"),
    };
    QCOMPARE(m_events, expected);
}

void ShellWindowTest::declinedWelcomeEndsTheShell()
{
    QFile welcome(m_disc->filePath(QStringLiteral("hello.txt")));
    QVERIFY(welcome.open(QIODevice::WriteOnly));
    welcome.write("Hello");
    welcome.close();
    MakeShell("[Messages]\nWelcomeWindow=hello.txt\nWelcomeHeader=Refuse\n[Pictures]\nStartPic=N\nLogotip=N\n");
    QVERIFY(!m_shell->Start());
    // Declining is a normal end with exit code 0, unlike the missing configuration, which gives 1.
    QCOMPARE(m_shell->ExitCode(), 0);
    QCOMPARE(m_events.size(), 1);
    // Without WelcomeXY the window takes a size that holds its buttons.
    QCOMPARE(m_events[0], QStringLiteral("welcome Hello|Refuse|||normal|400x300"));
}

void ShellWindowTest::realStartPictureAndWelcomeWindows()
{
    QFile welcome(m_disc->filePath(QStringLiteral("terms.txt")));
    QVERIFY(welcome.open(QIODevice::WriteOnly));
    welcome.write("Terms");
    welcome.close();
    QImage start(20, 10, QImage::Format_RGB32);
    start.fill(Qt::blue);
    QVERIFY(start.save(m_disc->filePath(QStringLiteral("start.png"))));
    MakeShell("[Pictures]\nLogotip=N\nStartPic=start.png,02\n[Music]\nStartMus=tune.mid\n[Messages]\nWelcomeWindow="
              "terms.txt\n"
              "WelcomeFunc=License\n");
    // Without a hook the window opens the real dialogs. This has to follow MakeShell(), which
    // installs the recording hooks.
    m_shell->SetStartPictureHook(nullptr);
    m_shell->SetWelcomeHook(nullptr);

    // Close each window as it comes up: the start picture first, then decline the licence.
    QStringList windows;
    // Start() blocks inside each dialog, so the windows must be closed from a callback while it
    // runs. The object has to stay alive until Start() returns, which is why it is a named
    // variable.
    const ShownWindows closer([&](QWidget* window) {
        if (auto* splash = qobject_cast<CSplashDlg*>(window)) {
            windows << QStringLiteral("splash");
            splash->done(QDialog::Accepted);
        } else if (auto* licence = qobject_cast<CWelcomeDlg*>(window)) {
            windows << QStringLiteral("welcome");
            licence->reject();
        }
    });
    // Rejecting the licence dialog has the same effect as a hook that returns false.
    QVERIFY(!m_shell->Start());
    QCOMPARE(windows, (QStringList{ "splash", "welcome" }));
    const QStringList commands = Commands();
    QVERIFY(!commands.isEmpty());
    // The first media command must name the start tune by its full path; the rest of the command
    // is left open.
    QVERIFY2(commands.front().contains(m_folder + QStringLiteral("tune.mid")), qPrintable(commands.join('|')));
}

void ShellWindowTest::unreadableWelcomeFileIsReportedAndSkipped()
{
    // A missing file, and an empty value, which names the shell's folder itself.
    for (const char* value : { "missing.txt", "" }) {
        MakeShell(QByteArray("[Pictures]\nStartPic=N\nLogotip=N\n[Messages]\nWelcomeWindow=") + value + "\n");
        QVERIFY(m_shell->Start());
        // Both shells of the loop write to the same list of prompts, so the check takes the last
        // one. For the empty value the message ends after "file ", with no name.
        QCOMPARE(Boxes().back().text, QStringLiteral("Can not open file ") + value);
        QCOMPARE(Boxes().back().caption, QStringLiteral("Error"));
        QVERIFY(m_events.isEmpty());
    }
}

void ShellWindowTest::controlsCarryTheirNumbers()
{
    MakeShell(kMenu);
    const int ids[] = { 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010,
                        1011, 1012, 1013, 1014, 1023, 1024, 1025, 1026, 1027, 1029 };
    for (int id : ids)
        QVERIFY2(m_shell->Control(id), qPrintable(QString::number(id)));
    QCOMPARE(m_shell->Control(1000)->property("controlId").toInt(), 1000);
    // Asks the window directly, since the Control() helper would abort the program on the missing
    // number.
    QVERIFY(!m_shell->Control(4242));
}

void ShellWindowTest::startShowsTheConfiguredMenu()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QCOMPARE(m_shell->windowTitle(), QStringLiteral("Demo 100%"));
    QCOMPARE(Control<QLabel>(1012)->text(), QStringLiteral("Big"));
    QCOMPARE(Control<QLabel>(1013)->text(), QStringLiteral("Small"));
    auto* sections = Control<QListWidget>(1000);
    QCOMPARE(sections->count(), 3);
    // The second section is named <SEP> in kMenu and shows the text of the Separator setting
    // instead.
    QCOMPARE(sections->item(1)->text(), QStringLiteral("-----"));
    QVERIFY(sections->isVisible());

    const QString captions[] = { "Install", "Folder", "Read", "Shot" };
    // Slots 5 to 8 are set to "N" and stay hidden. The four visible ones are disabled too, because
    // a listed section does not yet mean a picked program.
    for (int k = 0; k < 8; ++k) {
        auto* button = Control<QPushButton>(kSlotIds[k]);
        QCOMPARE(button->isVisible(), k < 4);
        QVERIFY(!button->isEnabled());
        if (k < 4)
            QCOMPARE(button->text(), captions[k]);
    }
    QVERIFY(Control<CTextureButton>(1002)->HasIcon()); // 011 -> 133
    QVERIFY(Control<QPushButton>(1006)->isVisible());
    QCOMPARE(Control<QPushButton>(1006)->text(), QStringLiteral("Exit"));
    QVERIFY(Control<QPushButton>(1023)->isVisible());
    QCOMPARE(Control<QPushButton>(1023)->text(), QStringLiteral("Full"));
    QVERIFY(Control<QTextEdit>(1011)->isVisible());
    QCOMPARE(Control<QLabel>(1029)->text(), QStringLiteral("01.01.2005"));
    QCOMPARE(Control<QLabel>(1027)->text(), QStringLiteral("12:00:00"));

    // The clock follows the environment's time on every tick.
    Advance(61);
    // The label changes only when the window's own timer ticks, up to a second later, so the
    // comparison is retried. The fake time stands still meanwhile, which makes an exact text
    // possible.
    QTRY_COMPARE(Control<QLabel>(1027)->text(), QStringLiteral("12:01:01"));
}

void ShellWindowTest::startSelection_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<bool>("sectionsVisible");

    // SelSectionNum counts from 1 while list rows count from 0, so 1 is row 0. The value 0 also
    // highlights row 0 but lists nothing, and a number outside the sections highlights no row
    // (-1).
    QTest::newRow("first section listed")
        << QByteArray("SelSectionNum=1\nAmountOfSections=3\n") << 0 << QStringList{ "Tool", "Root" } << true;
    QTest::newRow("zero highlights only")
        << QByteArray("SelSectionNum=0\nAmountOfSections=3\n") << 0 << QStringList{} << true;
    QTest::newRow("beyond the count") << QByteArray("SelSectionNum=7\nAmountOfSections=3\n") << -1 << QStringList{}
                                      << true;
    QTest::newRow("negative") << QByteArray("SelSectionNum=-2\nAmountOfSections=3\n") << -1 << QStringList{} << true;
    QTest::newRow("one section hides the list")
        << QByteArray("SelSectionNum=1\nAmountOfSections=1\n") << 0 << QStringList{ "Tool", "Root" } << false;
}

void ShellWindowTest::startSelection()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, highlighted);
    QFETCH(QStringList, programs);
    QFETCH(bool, sectionsVisible);
    QByteArray text(kMenu);
    // The row brings its own values for these two keys, so they are cut from kMenu to occur just
    // once in the file. replace() changes nothing if the text is not found, so the pattern must
    // match kMenu exactly, including its CR LF.
    text.replace("SelSectionNum=1\r\nAmountOfSections=3\r\n", "");
    // The result has two [Settings] blocks, the row's and the one in kMenu; keys from both are
    // needed.
    MakeShell("[Settings]\n" + settings + text);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QCOMPARE(Control<QListWidget>(1000)->currentRow(), highlighted);
    QCOMPARE(Control<QListWidget>(1000)->isVisible(), sectionsVisible);
    auto* list = Control<QListWidget>(1001);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QCOMPARE(shown, programs);
    // Even a section listed at the start has no program picked in it, so the buttons stay disabled
    // and the comment pane is empty.
    QCOMPARE(list->currentRow(), -1);
    for (int id : kSlotIds)
        QVERIFY(!Control(id)->isEnabled());
    QCOMPARE(Control<QTextEdit>(1010)->toPlainText(), QString());
}

void ShellWindowTest::pickingTheHighlightedSectionListsIt_data()
{
    QTest::addColumn<int>("key"); // 0: a click
    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void ShellWindowTest::pickingTheHighlightedSectionListsIt()
{
    QFETCH(int, key);
    QByteArray text(kMenu);
    // With 0 the first section is highlighted but its programs are not listed. Picking it does not
    // change the current row, so a handler for row changes alone would not notice the pick.
    text.replace("SelSectionNum=1", "SelSectionNum=0");
    MakeShell(text);
    QVERIFY(m_shell->Start());
    m_shell->show();
    auto* sections = Control<QListWidget>(1000);
    auto* programs = Control<QListWidget>(1001);
    QCOMPARE(sections->currentRow(), 0);
    QCOMPARE(programs->count(), 0);

    // The same gesture is used twice, first to list the section and then to repeat the pick on a
    // section already listed.
    const auto pick = [&] {
        if (key == 0) {
            ClickRow(1000, 0);
        } else {
            // Key presses are meant for the list that has the focus, as with a user at the
            // keyboard.
            sections->setFocus();
            QTest::keyClick(sections, Qt::Key(key));
        }
    };
    pick();
    QCOMPARE(sections->currentRow(), 0);
    QCOMPARE(programs->count(), 2);
    QCOMPARE(programs->item(1)->text(), QStringLiteral("Root"));

    // Picking the listed section again keeps the program picked in it.
    ClickRow(1001, 1);
    pick();
    QCOMPARE(programs->currentRow(), 1);
    QCOMPARE(Control<QTextEdit>(1010)->toPlainText(), QStringLiteral("Root one"));
    QVERIFY(Control(1002)->isEnabled());
}

void ShellWindowTest::pickingProgramsAndSections()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();

    ClickRow(1001, 0);
    // Two replacements are at work: <BR> gives a line break and <MSG3> inserts the message
    // "Shared<BR>text", whose own <BR> is replaced as well. That makes three lines out of one
    // value.
    QCOMPARE(Control<QTextEdit>(1010)->toPlainText(), QStringLiteral("Line one\nShared\ntext"));
    QCOMPARE(Control<QTextEdit>(1011)->toPlainText(), QStringLiteral("Second"));
    // The program has entries for slots 1 to 4 and "N" for the rest.
    const bool enabled[] = { true, true, true, true, false, false, false, false };
    for (int k = 0; k < 8; ++k)
        QCOMPARE(Control(kSlotIds[k])->isEnabled(), enabled[k]);

    ClickRow(1001, 1);
    QCOMPARE(Control<QTextEdit>(1010)->toPlainText(), QStringLiteral("Root one"));
    QVERIFY(Control(1002)->isEnabled());
    // The second program has "N" for its folder button, so the same button that was enabled a
    // moment ago goes off with the new pick.
    QVERIFY(!Control(1009)->isEnabled());

    // A new section clears the panes and disables every button until a program is picked.
    ClickRow(1000, 2);
    QCOMPARE(Control<QListWidget>(1001)->count(), 1);
    QCOMPARE(Control<QListWidget>(1001)->item(0)->text(), QStringLiteral("About"));
    QCOMPARE(Control<QTextEdit>(1010)->toPlainText(), QString());
    for (int id : kSlotIds)
        QVERIFY(!Control(id)->isEnabled());
    // The separator section lists its (no) programs like any other.
    ClickRow(1000, 1);
    QCOMPARE(Control<QListWidget>(1001)->count(), 0);

    // Arrow keys move the selection through the same handlers.
    ClickRow(1000, 0);
    ClickRow(1001, 0);
    QTest::keyClick(Control(1001), Qt::Key_Down);
    QCOMPARE(Control<QTextEdit>(1010)->toPlainText(), QStringLiteral("Root one"));

    // Double-clicking a program starts nothing.
    auto* programs = Control<QListWidget>(1001);
    // The double click goes to the viewport for the same reason as in ClickRow(). It may change
    // the selection but must not reach the services.
    QTest::mouseDClick(programs->viewport(), Qt::LeftButton, {}, programs->visualItemRect(programs->item(0)).center());
    QVERIFY(Calls().isEmpty());
}

void ShellWindowTest::actionButtonsCallTheServices()
{
    // The folder is there: a missing one is not browsed (openFolderOnAMissingFolderSaysSo).
    QVERIFY(QDir(m_disc->path()).mkpath(QStringLiteral("soft/my tool")));
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    ClickRow(1001, 0);
    for (int k = 0; k < 4; ++k)
        QTest::mouseClick(Control(kSlotIds[k]), Qt::LeftButton);

    // The configured part keeps its backslashes on every platform; m_folder alone is in native
    // form.
    const QString folder = m_folder + QStringLiteral("soft\\my tool\\");
    // Three calls for four clicks: the fourth button shows a picture and goes to the hook. The odd
    // program name checks that spaces, ";" and "$(...)" stay part of one file name and are handed
    // over unchanged.
    const QList<Call> expected = {
        { QStringLiteral("OpenWithDefaultAction"), { QStringLiteral("tool; $(touch x).exe"), folder } },
        { QStringLiteral("BrowseFolder"), { folder } },
        { QStringLiteral("EditText"), { folder + QStringLiteral("readme.txt") } },
    };
    QCOMPARE(Calls(), expected);
    // An empty ScreenShotTime shows the picture for 10 seconds.
    QCOMPARE(m_events, QStringList{ QStringLiteral("picture %1shot1.jpg 10").arg(folder) });

    // A program with an empty folder works from the shell's folder itself.
    m_services->shell.calls.clear();
    ClickRow(1001, 1);
    QTest::mouseClick(Control(1002), Qt::LeftButton);
    QCOMPARE(Calls(), (QList<Call>{ { QStringLiteral("OpenWithDefaultAction"), { "setup.exe", m_folder } } }));
    // A disabled button does nothing.
    QTest::mouseClick(Control(1009), Qt::LeftButton);
    QCOMPARE(Calls().size(), 1);
}

void ShellWindowTest::openFolderOnAMissingFolderSaysSo()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    ClickRow(1001, 0);
    // A missing folder is checked before the file browser is asked: it is named as a folder, without its final
    // separator, and not browsed.
    QTest::mouseClick(Control(1009), Qt::LeftButton);
    QCOMPARE(Boxes().size(), 1);
    // Copied, not bound by reference: front() returns a reference into the temporary list, which
    // is gone after this statement.
    const Box prompt = Boxes().front();
    QCOMPARE(prompt.text,
             QStringLiteral("The folder \"%1\" does not exist.").arg(m_disc->filePath(QStringLiteral("soft/my tool"))));
    QCOMPARE(prompt.caption, QStringLiteral("menu"));
    QVERIFY(Calls().isEmpty());

    // A folder found in another case is browsed; the opener's failure on an existing folder is its own affair.
    QVERIFY(QDir(m_disc->path()).mkpath(QStringLiteral("Soft/My Tool")));
    // Makes the fake opener report failure. The number of prompts must stay at one, the message
    // from the missing folder before.
    m_services->shell.result = false;
    QTest::mouseClick(Control(1009), Qt::LeftButton);
    QCOMPARE(Boxes().size(), 1);
    QCOMPARE(Calls().size(), 1);
}

void ShellWindowTest::aQuoteInTheEditorsOrBrowsersPathIsAFileError()
{
    // A '"' would end the quotes that the Windows shell puts around the path for the text editor and the file
    // browser: the action names no file, and the shell says so instead of starting either.
    QByteArray text(kMenu);
    // The value holds a quote, a space and another quote, so that it would read as two file names
    // if it were put between quotes.
    text.replace("Btn3_1=readme.txt", "Btn3_1=x.txt\" \"C:\\windows\\win.ini");
    // The pattern reaches to Btn2_1 so that the same replacement puts a quote in the folder and
    // switches on the folder button, which kMenu has off for this program.
    text.replace("Dir_1=docs\\\r\nBtn1_1=N\r\nBtn2_1=N", "Dir_1=do\"cs\\\r\nBtn1_1=N\r\nBtn2_1=Y");
    MakeShell(text);
    QVERIFY(m_shell->Start());
    m_shell->show();
    const QString folder = m_folder + QStringLiteral("soft\\my tool\\");
    ClickRow(1001, 0);
    QTest::mouseClick(Control(1003), Qt::LeftButton);
    ClickRow(1000, 2);
    ClickRow(1001, 0);
    QTest::mouseClick(Control(1003), Qt::LeftButton);
    QTest::mouseClick(Control(1009), Qt::LeftButton);
    QVERIFY(Calls().isEmpty());
    // In the order of the clicks: the text file of the first program, then the text file and the
    // folder of the one in the third section. The folder keeps its final separator here, unlike in
    // the message for a missing folder.
    const QStringList expected = {
        QStringLiteral("Can not open file ") + folder + QStringLiteral("x.txt\" \"C:\\windows\\win.ini"),
        QStringLiteral("Can not open file ") + m_folder + QStringLiteral("do\"cs\\about.txt"),
        QStringLiteral("Can not open file ") + m_folder + QStringLiteral("do\"cs\\"),
    };
    QStringList shown;
    for (const Box& prompt : Boxes()) {
        shown << prompt.text;
        QCOMPARE(prompt.caption, QStringLiteral("Error"));
    }
    QCOMPARE(shown, expected);

    // The same program's other actions go on: the file browser gets its folder, which holds no quote.
    QVERIFY(QDir(m_disc->path()).mkpath(QStringLiteral("soft/my tool")));
    ClickRow(1000, 0);
    ClickRow(1001, 0);
    QTest::mouseClick(Control(1009), Qt::LeftButton);
    QCOMPARE(Calls(), (QList<Call>{ { QStringLiteral("BrowseFolder"), { folder } } }));
}

void ShellWindowTest::pictureButtonOpensThePictureWindow()
{
    QDir(m_disc->path()).mkpath(QStringLiteral("soft/my tool"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Saved with a name in another case than the configured shot1.jpg and with PNG data under a
    // JPG name, so the picture must be found regardless of case and read by its content.
    QVERIFY(image.save(m_disc->filePath(QStringLiteral("soft/my tool/Shot1.JPG")), "PNG"));
    QByteArray text(kMenu);
    text.replace("ScreenShotTime=\r\n", "ScreenShotTime=30\r\n");
    MakeShell(text);
    m_shell->SetPictureHook(nullptr);
    QVERIFY(m_shell->Start());
    m_shell->show();
    ClickRow(1001, 0);

    QRect placement;
    // The click below does not return while the picture window is open. The timer is therefore set
    // beforehand and fires inside that window's event loop. If no such window is active, placement
    // stays empty and the size check fails.
    QTimer::singleShot(0, this, [&] {
        if (auto* picture = qobject_cast<CSplashDlg*>(QApplication::activeModalWidget())) {
            placement = picture->Placement();
            picture->done(QDialog::Accepted);
        }
    });
    QTest::mouseClick(Control(1004), Qt::LeftButton);
    // Found with the case the disc really has: a picture smaller than the screen keeps its own size.
    QCOMPARE(placement.size(), QSize(40, 30));
    // A picture window plays no music.
    QVERIFY(Commands().isEmpty());
}

void ShellWindowTest::commentPanesAreReadOnlyButCopyable()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    ClickRow(1001, 0);
    auto* pane = Control<QTextEdit>(1010);
    const QString before = pane->toPlainText();
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("typed"));
    QTest::keyClick(pane, Qt::Key_Backspace);
    QTest::keyClick(pane, Qt::Key_Delete);
    // Serves two checks: the paste must not change the pane, and the copy further down must
    // replace this text in the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pane->toPlainText(), before);

    QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), before);
}

void ShellWindowTest::exitButtonAsksWhenConfigured()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    // The answer has to be queued before the click, because the fake replies while the click is
    // still being handled.
    m_services->prompts.answers.push_back(services::Prompts::Answer::No);
    QTest::mouseClick(Control(1006), Qt::LeftButton);
    QVERIFY(m_shell->isVisible());
    const Box asked = Boxes().back();
    // ExitMsg is "You want to live ?,Exit": the part after the comma becomes the caption.
    QCOMPARE(asked.text, QStringLiteral("You want to live ?"));
    QCOMPARE(asked.caption, QStringLiteral("Exit"));
    QCOMPARE(asked.buttons, services::Prompts::Buttons::YesNo);
    QCOMPARE(asked.icon, services::Prompts::Icon::Question);

    // Yes ends the shell; No above left the window open.
    m_services->prompts.answers.push_back(services::Prompts::Answer::Yes);
    QTest::mouseClick(Control(1006), Qt::LeftButton);
    QVERIFY(!m_shell->isVisible());
}

void ShellWindowTest::fastExitAndEscapeEndAtOnce()
{
    QByteArray fast(kMenu);
    fast.replace("FastExit=N", "FastExit=Y");
    MakeShell(fast);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QTest::mouseClick(Control(1006), Qt::LeftButton);
    QVERIFY(!m_shell->isVisible());

    // Esc ignores FastExit "N".
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QTest::keyClick(Control(1001), Qt::Key_Escape);
    QVERIFY(!m_shell->isVisible());

    // Any other FastExit value leaves the exit button without effect; the close box still ends the shell.
    QByteArray other(kMenu);
    other.replace("FastExit=N", "FastExit=maybe");
    MakeShell(other);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QTest::mouseClick(Control(1006), Qt::LeftButton);
    QVERIFY(m_shell->isVisible());
    // Stands for the close box of the window frame.
    m_shell->close();
    QVERIFY(!m_shell->isVisible());
    // All three shells share one list of prompts, so this covers them together: none of these ways
    // out asks a question.
    QVERIFY(Boxes().isEmpty());
}

void ShellWindowTest::enterDoesNotEndTheShell()
{
    // Needed for the last step: with the folder missing, the button would show a message and no
    // call would be recorded.
    QVERIFY(QDir(m_disc->path()).mkpath(QStringLiteral("soft/my tool")));
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    ClickRow(1001, 0);
    Control(1001)->setFocus();
    QTest::keyClick(Control(1001), Qt::Key_Return);
    QTest::keyClick(Control(1001), Qt::Key_Enter);
    QVERIFY(m_shell->isVisible());
    QVERIFY(Calls().isEmpty());
    // A focused push button takes Enter as a press.
    Control(1009)->setFocus();
    QTest::keyClick(Control(1009), Qt::Key_Return);
    QCOMPARE(Calls().size(), 1);
    QVERIFY(m_shell->isVisible());
}

void ShellWindowTest::fullScreenButtonSwitchesModes()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    QVERIFY(!m_shell->IsFullScreen());
    // The window is not shown, so it has no frame yet and its geometry is the layout's rectangle
    // itself. On a screen 1024 wide the left edge is (1024 - 640) / 2 = 192.
    QCOMPARE(m_shell->geometry(), QRect(192, 157, 640, 425));
    auto* button = Control<QPushButton>(1023);
    // click() triggers the button without a mouse event, so it works in a window that has not been
    // shown.
    button->click();
    QVERIFY(m_shell->IsFullScreen());
    QCOMPARE(button->text(), QStringLiteral("Window"));
    // Full screen takes the whole width of 1024 but only 738 of the 768 rows.
    QCOMPARE(m_shell->geometry(), QRect(0, 0, 1024, 738));
    QCOMPARE(Control(1000)->geometry(), QRect(10, 110, 409, 448));
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Full"));
    QCOMPARE(m_shell->geometry(), QRect(192, 157, 640, 425));
}

void ShellWindowTest::shownWindowKeepsTheOuterSizeOfTheLayout()
{
    QByteArray text(kMenu);
    text.replace("VisibleFSButton=Y", "VisibleFSButton=Y\r\nStyle=metal");
    MakeShell(text);
    QVERIFY(m_shell->Start());
    m_shell->show();
    // The frame margins read below are known only once the window system has shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(m_shell.get()));
    // Each pass checks one mode and ends with a click that switches to the next, so the list must
    // alternate. The third pass proves that the window comes back from full screen unchanged.
    for (bool fullScreen : { false, true, false }) {
        QCOMPARE(m_shell->IsFullScreen(), fullScreen);
        // The layout is computed again from the same model, so the controls are compared with the
        // layout code's own result; the fixed rectangles below guard the window's position.
        const LayoutResult layout = ComputeLayout(LayoutInputsFor(m_shell->Model(), 1024, 768, fullScreen));
        const QRect outer(layout.window.x, layout.window.y, layout.window.width, layout.window.height);
        QCOMPARE(outer, fullScreen ? QRect(0, 0, 1024, 738) : QRect(192, 157, 640, 425));
        // The frame comes out of the configured size, so the client area is smaller by it.
        QTRY_COMPARE(m_shell->frameGeometry(), outer);
        // The frame of the outer rectangle is taken off on each side; what remains must be the
        // client area.
        QCOMPARE(m_shell->geometry(), outer.marginsRemoved(m_shell->windowHandle()->frameMargins()));
        for (const auto& [id, rect] : layout.controls)
            QCOMPARE(Control(id)->geometry(), QRect(rect.x, rect.y, rect.width, rect.height));
        // Every one of the ten buttons, shown or not, has a texture of its size after the pass.
        for (int id : kTexturedButtonOrder) {
            auto* button = Control<CTextureButton>(id);
            QCOMPARE(QSize(button->Surfaces().normal.Width(), button->Surfaces().normal.Height()), button->size());
        }
        QCOMPARE(Control<QPushButton>(1023)->text(), fullScreen ? QStringLiteral("Window") : QStringLiteral("Full"));
        QVERIFY(Control<CTextureButton>(1023)->HasIcon());
        Control<QPushButton>(1023)->click();
    }
}

void ShellWindowTest::colorsAndFontsAreApplied()
{
    QByteArray text(kMenu);
    // Every colour is different, so a value applied to the wrong control cannot pass by chance.
    // The numbers are decimal with leading zeros: "010" is 10.
    text += "[Colors]\r\nNameText=001,002,003\r\nWindowBkg=010,020,030\r\nProgsWindowsText=040,050,060\r\n"
            "ProgsWindowsBkg=070,080,090\r\nComment1Text=100,110,120\r\nComment1Bkg=130,140,150\r\n"
            "Comment2Text=160,170,180\r\nComment2Bkg=190,200,210\r\nClockDate=220,230,240\r\n"
            "ClockTime=250,251,252\r\nButtonsText=253,254,255\r\n"
            "[Fonts]\r\nBigNameFont=DejaVu Serif Cyr,056\r\nSmallNameFont=DejaVu Sans,022\r\n"
            "CommentsFont=DejaVu Sans Cyr,012\r\nProgsWindowsFont=DejaVu Sans,014\r\nClockDateFont=DejaVu Sans,026\r\n"
            "ClockTimeFont=DejaVu Sans Mono,050\r\n";
    MakeShell(text);
    QVERIFY(m_shell->Start());
    m_shell->show();

    struct Expected
    {
        int id;
        QPalette::ColorRole textRole;
        QColor text;
        QPalette::ColorRole backgroundRole;
        QColor background;
    };
    // The labels draw with WindowText on Window, the lists and text panes with Text on Base. The
    // four labels share WindowBkg with the window itself, which is checked after the loop.
    const Expected colours[] = {
        { 1012, QPalette::WindowText, QColor(1, 2, 3), QPalette::Window, QColor(10, 20, 30) },
        { 1013, QPalette::WindowText, QColor(1, 2, 3), QPalette::Window, QColor(10, 20, 30) },
        { 1029, QPalette::WindowText, QColor(220, 230, 240), QPalette::Window, QColor(10, 20, 30) },
        { 1027, QPalette::WindowText, QColor(250, 251, 252), QPalette::Window, QColor(10, 20, 30) },
        { 1000, QPalette::Text, QColor(40, 50, 60), QPalette::Base, QColor(70, 80, 90) },
        { 1001, QPalette::Text, QColor(40, 50, 60), QPalette::Base, QColor(70, 80, 90) },
        { 1010, QPalette::Text, QColor(100, 110, 120), QPalette::Base, QColor(130, 140, 150) },
        { 1011, QPalette::Text, QColor(160, 170, 180), QPalette::Base, QColor(190, 200, 210) },
    };
    for (const Expected& e : colours) {
        const QPalette palette = Control(e.id)->palette();
        QVERIFY2(palette.color(e.textRole) == e.text, qPrintable(QString::number(e.id)));
        QVERIFY2(palette.color(e.backgroundRole) == e.background, qPrintable(QString::number(e.id)));
    }
    QCOMPARE(m_shell->palette().color(QPalette::Window), QColor(10, 20, 30));
    for (int id : kTexturedButtonOrder)
        QCOMPARE(Control<CTextureButton>(id)->CaptionColor(), QColor(253, 254, 255));

    struct Font
    {
        int id;
        QString family;
        int cell;
        QFont::Weight weight;
    };
    // The " Cyr" ending of a configured family is dropped, so "DejaVu Serif Cyr" asks for "DejaVu
    // Serif". The big title alone has normal weight; one comment font and one list font serve two
    // controls each.
    const Font fonts[] = {
        { 1012, "DejaVu Serif", 56, QFont::Normal },  { 1013, "DejaVu Sans", 22, QFont::DemiBold },
        { 1010, "DejaVu Sans", 12, QFont::DemiBold }, { 1011, "DejaVu Sans", 12, QFont::DemiBold },
        { 1000, "DejaVu Sans", 14, QFont::DemiBold }, { 1001, "DejaVu Sans", 14, QFont::DemiBold },
        { 1029, "DejaVu Sans", 26, QFont::DemiBold }, { 1027, "DejaVu Sans Mono", 50, QFont::DemiBold },
    };
    for (const Font& f : fonts) {
        const QFont font = Control(f.id)->font();
        QCOMPARE(font.families().value(0), f.family);
        QCOMPARE(font.weight(), f.weight);
        // The configured height is the character cell, ascent and descent together.
        const QFontMetricsF metrics(font);
        // Fonts come in whole sizes and rounded metrics, so one pixel of difference is allowed.
        QVERIFY2(qAbs(metrics.ascent() + metrics.descent() - f.cell) <= 1.0,
                 qPrintable(QStringLiteral("%1: %2").arg(f.id).arg(metrics.ascent() + metrics.descent())));
    }
    // The time line's characters are 15 pixels wide.
    QVERIFY(qAbs(QFontMetricsF(Control(1027)->font()).horizontalAdvance(QStringLiteral("0")) - 15.0) <= 1.5);
}

void ShellWindowTest::dialogsTakeTheirTemplatesFonts()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    // The buttons and the titles' frames: "MS Sans Serif" 8 points, 11 pixels, here its metric twin.
    for (int id : { 1002, 1006, 1023 }) {
        // QFontInfo tells which font is really used after matching; the QFont itself would only
        // repeat what was asked for.
        const QFontInfo info(Control(id)->font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(info.pixelSize(), 11);
    }
    // Message boxes too, once the program has set itself up.
    const QFont appFont = QApplication::font();
    // Changes the whole application and not just this window, hence the guard on the next line.
    CShellApp::SetProgramPalette();
    // Puts the font back also when a check below returns early. Without it the tests that follow
    // would measure their text with another application font.
    const auto restore = qScopeGuard([&] { QApplication::setFont(appFont); });
    QMessageBox box;
    QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("Liberation Sans"));
    // The About box's "Arial Black" keeps its weight in the substitute.
    CAboutDlg about(m_qtServices->All(), CAboutDlg::Program::Shell);
    const QFontInfo aboutFont(about.font());
    QCOMPARE(aboutFont.family(), QStringLiteral("Liberation Sans"));
    QVERIFY2(aboutFont.bold(), qPrintable(aboutFont.styleName()));
}

// Which pixels of an image differ from its top-left corner (the background).
QImage InkOf(const QImage& image)
{
    // One bit per pixel: index 1 for ink, 0 for background. Each pixel is written below, so the
    // image needs no filling first.
    QImage ink(image.size(), QImage::Format_Mono);
    // The corner must be free of text for this to work, and the image must not be empty. Smoothed
    // edges count as ink, since any difference from this colour does.
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink.setPixel(x, y, image.pixel(x, y) != background);
    return ink;
}

void ShellWindowTest::longTitlesWrapAndKeepTheirStart()
{
    // A window of 640 leaves the big title 430 pixels; both titles are far wider than that.
    QByteArray text(kMenu);
    text.replace("NameBig=Big", "NameBig=Words upon words upon words upon words upon words");
    text.replace("NameSmall=Small", "NameSmall=Averyveryveryveryveryveryveryveryveryveryveryveryverylongword");
    text += "[Fonts]\r\nBigNameFont=Liberation Sans,020\r\nSmallNameFont=Liberation Sans,016\r\n"
            "[Colors]\r\nNameText=255,255,255\r\nWindowBkg=000,000,128\r\n";
    MakeShell(text);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell.get()));

    // Words wrap onto a second line, as they would on a static label.
    auto* big = Control<QLabel>(1012);
    // grab() renders the label itself, so the check sees the wrapped result and not just the text
    // property.
    const QImage bigInk = InkOf(big->grab().toImage());
    int inkRows = 0;
    for (int y = 0; y < bigInk.height(); ++y) {
        bool any = false;
        for (int x = 0; x < bigInk.width() && !any; ++x)
            any = bigInk.pixelIndex(x, y) != 0;
        // Adds 1 for a row with at least one inked pixel and 0 otherwise.
        inkRows += any;
    }
    // A single line of text cannot ink more rows than the font is high, so a larger count proves a
    // second line.
    QVERIFY2(inkRows > QFontMetrics(big->font()).height(), qPrintable(QString::number(inkRows)));

    // A word wider than its label shows its beginning: the label's left part is the word drawn from x = 0.
    auto* small = Control<QLabel>(1013);
    const QImage shown = small->grab().toImage();
    // Same size and format as the grabbed image and filled with its background, so the two differ
    // only where the text does.
    QImage expected(shown.size(), shown.format());
    expected.fill(shown.pixel(0, 0));
    {
        // The block ends the painter before the image is read.
        QPainter painter(&expected);
        painter.setFont(small->font());
        painter.setPen(small->palette().color(QPalette::WindowText));
        // drawText() with a point places the baseline there; the ascent as y puts the top of the
        // text at the upper edge of the label.
        painter.drawText(QPoint(0, QFontMetrics(small->font()).ascent()), small->text());
    }
    const QImage shownInk = InkOf(shown);
    const QImage expectedInk = InkOf(expected);
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < 60; ++x) {
            differing += shownInk.pixelIndex(x, y) != expectedInk.pixelIndex(x, y);
            inked += expectedInk.pixelIndex(x, y);
        }
    // Makes sure that there is a word to compare: with no ink on either side, the two images would
    // agree without proving anything.
    QVERIFY(inked > 50);
    // Fewer than a tenth of the inked pixels may differ, for example at most 19 for 200 inked
    // ones. A word that is centred or cut at its start would miss by far more.
    QVERIFY2(differing * 10 < inked, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
}

void ShellWindowTest::anEmptyHeaderGivesAnEmptyCaption()
{
    QByteArray menu(kMenu);
    menu.replace("WindowHeader=Demo 100%", "WindowHeader=");
    MakeShell(menu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell.get()));
    QCOMPARE(m_shell->windowTitle(), QString());
    // Qt would caption a window without a title with the program's name ("menu"): the window system gets a title
    // that shows nothing instead, and readers hear the program's name.
    const QString caption = m_shell->windowHandle()->title();
    QVERIFY(!caption.isEmpty());
    // trimmed() takes off white space but not U+200B, the zero width space, which is removed
    // separately.
    QVERIFY(caption.trimmed().remove(QChar(0x200B)).isEmpty());
    QCOMPARE(m_shell->accessibleName(), QStringLiteral("menu"));
}

void ShellWindowTest::clockTimerDrivesClockAndMusic()
{
    QByteArray text(kMenu);
    text += "[Music]\r\nBkgMus1=music\\a.ogg,0002\r\nBkgMus2=b.mp3,0001\r\n";
    MakeShell(text);
    QVERIFY(m_shell->Start());
    m_shell->show();
    // The timer is found by its object name, so that name is part of what the window must keep.
    auto* timer = m_shell->findChild<QTimer*>(QStringLiteral("ClockTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // The ticks are the test's own from here on.
    timer->setInterval(24 * 3600 * 1000);
    // Sends the timer's signal through the meta-object system, which runs the connected handlers
    // at once. With the interval set to a day, no real tick can come in between and disturb the
    // counts.
    const auto tick = [timer] { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); };

    Advance(5);
    tick();
    QCOMPARE(Control<QLabel>(1027)->text(), QStringLiteral("12:00:05"));
    // The first tick starts slot 2; its one second over, the next tick moves on to the empty slot 3.
    const QString b = QStringLiteral("open \"%1b.mp3\" alias bkgmus").arg(m_folder);
    // Changing to a new piece takes three commands under one alias: close the former, open the
    // file, play it.
    QCOMPARE(Commands(), (QStringList{ "close bkgmus", b, "play bkgmus" }));
    tick();
    // Three commands from the first tick and one more from the second: an empty slot closes the
    // former piece and opens nothing.
    QCOMPARE(Commands().size(), 4);
    QCOMPARE(Commands().back(), QStringLiteral("close bkgmus"));
    // One tick per empty slot: slot 1 comes back with the fifteenth tick.
    for (int i = 3; i <= 15; ++i)
        tick();
    const QString a = QStringLiteral("open \"%1music\\a.ogg\" alias bkgmus").arg(m_folder);
    // Tick 2 stood on slot 3, so tick n stands on slot n + 1 and tick 14 on slot 15; tick 15 wraps
    // round to slot 1. Only the last two commands are compared.
    QCOMPARE(Commands().mid(Commands().size() - 2), (QStringList{ a, "play bkgmus" }));

    // Ending the window stops its clock; nothing is closed at exit.
    const int sent = Commands().size();
    QTest::keyClick(Control(1001), Qt::Key_Escape);
    QVERIFY(!timer->isActive());
    // An unchanged count shows that leaving sends no media command, not even a close.
    QCOMPARE(Commands().size(), sent);

    // "N" in BkgMus1 switches the whole list off.
    text.replace("BkgMus1=music\\a.ogg,0002", "BkgMus1=N");
    MakeShell(text);
    QVERIFY(m_shell->Start());
    // Drops what the first shell sent, as both use the same fake.
    m_services->media.commands.clear();
    // The earlier timer belonged to the first window and went with it, so the new window's timer
    // has to be looked up.
    auto* quiet = m_shell->findChild<QTimer*>(QStringLiteral("ClockTimer"));
    // Twenty ticks are more than the fifteen that brought slot 1 back above, so BkgMus2 would have
    // had its turn if the list were still on.
    for (int i = 0; i < 20; ++i)
        QVERIFY(QMetaObject::invokeMethod(quiet, "timeout"));
    QVERIFY(Commands().isEmpty());
}

void ShellWindowTest::logoTakesThePlaceOfTheClock()
{
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(m_disc->filePath(QStringLiteral("logo.png"))));
    QByteArray text(kMenu);
    // Capitals in the configuration, lower case on the disc: the logo is found in another case
    // too.
    text.replace("Logotip=N", "Logotip=LOGO.PNG");
    MakeShell(text);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QVERIFY(!Control(1029)->isVisible());
    QVERIFY(!Control(1027)->isVisible());
    // Stretched to 159 x 83 at (window width - 177, 14).
    const QImage shown = m_shell->grab().toImage();
    // Leaves some room in each channel for small changes of colour from scaling and drawing.
    const auto isRed = [](QRgb pixel) { return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16; };
    // Samples near the middle of the logo: x = 640 - 177 + 80 = 543 and y = 54. The next check
    // looks 5 pixels left of its edge, at x = 458, where the window's own background must show.
    QVERIFY(isRed(shown.pixel(640 - 177 + 80, 14 + 40)));
    QVERIFY(!isRed(shown.pixel(640 - 177 - 5, 14 + 40)));
}

void ShellWindowTest::windowMenuOffersAbout()
{
    MakeShell(kMenu);
    QVERIFY(m_shell->Start());
    m_shell->show();
    QStringList items;
    // The menu runs its own event loop inside sendEvent(), so the code that reads and closes it is
    // queued first. If no menu appears, items stays empty and the comparison fails.
    QTimer::singleShot(0, this, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                items << action->text();
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_shell->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_shell.get(), &event);
    // The empty text is the separator before the last item.
    QCOMPARE(items, (QStringList{ "Minimize", "Close", "", "About ..." }));
    QVERIFY(m_shell->isVisible());

    // Choosing the item opens the About box over the window.
    QString opened;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Queued before the item is triggered, because trigger() does not return while the About
        // box is open. This inner timer fires in the box's loop, notes its title and closes it.
        QTimer::singleShot(0, this, [&] {
            if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
                opened = about->windowTitle();
                about->reject();
            }
        });
        menu->actions().last()->trigger();
        // Reached after the About box is gone; closing the menu then lets the outer sendEvent()
        // return.
        menu->close();
    });
    QApplication::sendEvent(m_shell.get(), &event);
    QCOMPARE(opened, QStringLiteral("About"));
    QVERIFY(m_shell->isVisible());
}

void ShellWindowTest::valuesOfTwoEncodingsJoinCleanly()
{
    // A folder name outside ASCII (from Qt) joined with the values of a Windows-1251 file. The file is decoded by
    // one rule for all its texts: a header whose bytes alone happen to be valid UTF-8 ("Д№ 1", which read by itself
    // as UTF-8 is "Ĺ 1") is Windows-1251 like the rest.
    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkpath(QStringLiteral("диск")));
    // Replaces the folder that init() chose; the next init() sets it again.
    m_folder = QDir::toNativeSeparators(parent.path() + QStringLiteral("/диск")) + QDir::separator();
    const QByteArray menu = "[Settings]\nWindowHeader=\xC4\xB9 1\nAmountOfSections=1\nSelSectionNum=1\n[Messages]\n"
                            "WelcomeWindow=N\n[Pictures]\nStartPic=N\nLogotip=N\n[Buttons]\nBtnsXY=0140,0025\n"
                            "Btn1=\xCF\xF3\xF1\xEA,011,S\n[Section_1]\nAmountOfProgs=1\nName_1=\xCF\xF0\xEE\xE3\n"
                            "Dir_1=\xEF\xE0\xEF\xEA\xE0\\\nBtn1_1=\xF4\xE0\xE9\xEB.exe\n";
    // Does the work of MakeShell() for the other folder, as that one writes to m_disc. No hooks
    // are set, so the texts passed in must switch off the start picture and the welcome window
    // with "N".
    auto start = [this](const QByteArray& text) {
        // Ends the former window before its configuration file is replaced.
        m_shell.reset();
        QFile file(m_folder + QStringLiteral("menu.ini"));
        // Truncate matters for the second call, whose text is shorter; otherwise the end of the
        // first would stay in the file.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        m_shell
            = std::make_unique<CShellDlg>(m_qtServices->All(), m_services->Session(),
                                          ShellLocation{ m_folder, QStringLiteral("menu.ini"), QStringLiteral("menu") });
        QVERIFY(m_shell->Start());
        m_shell->show();
    };
    start(menu);
    QCOMPARE(m_shell->windowTitle(), QStringLiteral("Д№ 1"));
    QCOMPARE(Control<QPushButton>(1002)->text(), QStringLiteral("Пуск"));
    QCOMPARE(Control<QListWidget>(1001)->item(0)->text(), QStringLiteral("Прог"));
    ClickRow(1001, 0);
    QTest::mouseClick(Control(1002), Qt::LeftButton);
    QCOMPARE(Calls(),
             (QList<Call>{ { QStringLiteral("OpenWithDefaultAction"),
                             { QStringLiteral("файл.exe"), m_folder + QStringLiteral("папка\\") } } }));

    // The same header in a file that is UTF-8 throughout is UTF-8.
    start("[Settings]\nWindowHeader=\xC4\xB9 1\nAmountOfSections=0\n[Messages]\nWelcomeWindow=N\n[Pictures]\n"
          "StartPic=N\nLogotip=N\n");
    // The bytes C4 B9 as a two-byte UTF-8 sequence give 4 * 64 + 57 = 313, which is U+0139.
    QCOMPARE(m_shell->windowTitle(), QStringLiteral("Ĺ 1"));
}

void ShellWindowTest::hostileConfigurationsNeverCrash_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("opens");
    QByteArray random;
    quint32 state = 99;
    for (int i = 0; i < 50000; ++i) {
        // A simple generator with a fixed start gives the same bytes in every run, so a failure
        // can be repeated. The unsigned arithmetic wraps by definition, and the top byte is used
        // because the low bits of such a generator repeat quickly.
        state = state * 1664525u + 1013904223u;
        random.append(char(state >> 24));
    }
    QTest::newRow("random bytes") << random << true;
    QTest::newRow("zero sizes") << QByteArray("[Window]\nWindowXY=0000,0000\n[Buttons]\nBtnsXY=0000,0000\n"
                                              "[Settings]\nAmountOfSections=2\nSelSectionNum=2\n")
                                << true;
    QTest::newRow("huge and negative sizes")
        << QByteArray("[Window]\nWindowXY=9999,9999\nCommentWindowY=-500\n[Buttons]\nBtnsXY=9999,9999\nStyle=metal\n"
                      "BtnsYInterval=-99999\nExitBtnInterval=2147483647\n[Fonts]\nBigNameFont=X,999\n"
                      "[Settings]\nAmountOfSections=9999\nSelSectionNum=100\n")
        << true;
    QTest::newRow("negative sizes") << QByteArray("[Window]\nWindowXY=-999,-999\n[Buttons]\nBtnsXY=-100,-100\n"
                                                  "Style=NOISE\n[Settings]\nAmountOfSections=-5\n")
                                    << true;
    // The one row that must not open: the count is above the limit of 100 programs, so the shell
    // ends with its message.
    QTest::newRow("huge program count") << QByteArray("[Settings]\nAmountOfSections=1\n[Section_1]\n"
                                                      "AmountOfProgs=2147483647\n")
                                        << false;
    // The messages nest: Msg0 holds four <MSG1>, each of them four <MSG2>, so one <MSG0> grows to
    // 16 pieces and a comment with three of them to 48.
    QByteArray full = "[Settings]\nAmountOfSections=100\nSelSectionNum=100\n[Messages]\n"
                      "Msg0=<MSG1><MSG1><MSG1><MSG1>\nMsg1=<MSG2><MSG2><MSG2><MSG2>\n";
    const QByteArray longName(64 * 1024, 'n');
    for (int s = 1; s <= 100; ++s) {
        full += "[Section_" + QByteArray::number(s) + "]\nAmountOfProgs=100\nSecName=" + longName + "\n";
        // Gives p = 1, 34, 67 and 100, so the first and the last program have a name and those in
        // between mostly have none. With the section's own name this makes five long names per
        // section.
        for (int p = 1; p <= 100; p += 33)
            full += "Name_" + QByteArray::number(p) + "=" + longName + "\nComment1_" + QByteArray::number(p)
                + "=<MSG0><MSG0><MSG0>\n";
    }
    // The names alone come to 100 * 5 * 65536 bytes, about 31 MB.
    QTest::newRow("100 sections of 100 programs with 64 KB names") << full << true;
}

void ShellWindowTest::hostileConfigurationsNeverCrash()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, opens);
    MakeShell("[Pictures]\nStartPic=N\nLogotip=N\n[Messages]\nWelcomeWindow=N\n" + text);
    // Whatever the bytes say, the shell either opens its window or ends with its one message.
    QCOMPARE(m_shell->Start(), opens);
    // Prompts are counted in both cases: a window that opens must not have complained, and one
    // that does not must have said so exactly once.
    QCOMPARE(Boxes().size(), opens ? 0 : 1);
    if (opens) {
        m_shell->show();
        QVERIFY(m_shell->isVisible());
        auto* programs = Control<QListWidget>(1001);
        // The count is tested first because item(0) is null in an empty list. With extreme sizes
        // the row may have no area, and ClickRow() would then have nothing to hit.
        if (programs->count() > 0 && programs->visualItemRect(programs->item(0)).isValid())
            ClickRow(1001, 0);
    }
}

} // namespace

// Supplies main(), which creates the application object and runs the slots. The moc file included
// after it is needed because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_MAIN(ShellWindowTest)
#include "CShellDlg_test.moc"
