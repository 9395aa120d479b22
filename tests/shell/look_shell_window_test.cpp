// The main window's look against the configured colours: the frames' insides, the clock's lines and the scroll bars
// of the lists and panes.

#include "common/widgets/font_substitutes.h"
#include "resources/resources.h"
#include "shell/CShellDlg.h"
#include "tests/support/FakeServices.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// White names on a dark window (as the demo disc), lists and panes near white: the colours that hid the scroll
// bars' arrows. Many programs and long comments, so every scroll bar is shown.
QByteArray Menu()
{
    // The tests below repeat some of these values, so change both together: WindowBkg,
    // ProgsWindowsBkg and Comment1Text. Numbers are decimal despite their leading zeros:
    // 032,064,112 is expected as 32, 64, 112.
    QByteArray text = "[Settings]\r\nWindowHeader=Look\r\nNameBig=Big\r\nNameSmall=Small\r\nFastExit=Y\r\n"
                      "SelSectionNum=1\r\nAmountOfSections=1\r\n"
                      "[Window]\r\nWindowXY=0640,0425\r\nCommentWindowY=40\r\nStartFullScreen=N\r\n"
                      "[Buttons]\r\nBtn1=Run,000,S\r\nBtn2=N\r\nBtn3=N\r\nBtn4=N\r\nBtn5=N\r\nBtn6=N\r\nBtn7=N\r\n"
                      "Btn8=N\r\nExitBtn=Exit,000\r\nMaxBtn=Full,000\r\nMinBtn=Window,000\r\nVisibleFSButton=Y\r\n"
                      "BtnsXY=0140,0025\r\nBtnsYInterval=5\r\nExitBtnInterval=0\r\n"
                      "[Fonts]\r\nClockDateFont=DejaVu Sans,014\r\nClockTimeFont=DejaVu Sans Mono,024\r\n"
                      "[Colors]\r\nNameText=255,255,255\r\nWindowBkg=032,064,112\r\nProgsWindowsText=016,016,016\r\n"
                      "ProgsWindowsBkg=232,240,248\r\nComment1Text=001,002,003\r\nComment1Bkg=255,250,230\r\n"
                      "Comment2Text=004,005,006\r\nComment2Bkg=240,248,240\r\nClockDate=200,220,255\r\n"
                      "ClockTime=250,100,050\r\nButtonsText=000,000,128\r\n"
                      "[Messages]\r\nWelcomeWindow=N\r\n[Pictures]\r\nStartPic=N\r\nLogotip=N\r\n"
                      "[Music]\r\nBkgMus1=N\r\n"
                      "[Section_1]\r\nSecName=Tools\r\nAmountOfProgs=40\r\n";
    for (int i = 1; i <= 40; ++i)
        text += "Name_" + QByteArray::number(i) + "=Program " + QByteArray::number(i) + "\r\n";
    // Thirty lines against a CommentWindowY of 40 make each pane overflow, which the scroll bar
    // test needs to find the bars visible.
    QByteArray lines;
    for (int i = 0; i < 30; ++i)
        lines += "line<BR>";
    text += "Comment1_1=" + lines + "\r\nComment2_1=" + lines + "\r\n";
    return text;
}

} // namespace

// Qt Test calls init and cleanup around each test function, so every one gets a fresh folder,
// services and window. A test may therefore alter the window, as the clock test does with its
// labels, without touching the next.
class LookShellWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitResources();
        InstallFontSubstitutes();
    }
    void init()
    {
        m_disc = std::make_unique<QTemporaryDir>();
        QVERIFY(m_disc->isValid());
        QFile file(m_disc->filePath(QStringLiteral("menu.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Menu());
        // Closing flushes the text to disk; the shell reads the file by its path in Start, so this
        // has to come first.
        file.close();
        m_services = std::make_unique<FakeServices>();
        m_shell
            = std::make_unique<CShellDlg>(m_services->All(),
                                          ShellLocation{ QDir::toNativeSeparators(m_disc->path()) + QDir::separator(),
                                                         QStringLiteral("menu.ini"), QStringLiteral("menu") });
        QVERIFY(m_shell->Start());
        m_shell->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_shell.get()));
    }
    // Takes things down in the reverse order of init: the shell was built from the services and
    // the folder's path, so it goes first, and resetting the folder deletes it from disk.
    // Resetting a null pointer does nothing, so this also works after an init that stopped early.
    void cleanup()
    {
        m_shell.reset();
        m_services.reset();
        m_disc.reset();
    }

    void framesShowTheWindowColourInside()
    {
        // Points are used directly as image pixels, which holds at a device pixel ratio of 1.
        const QImage window = m_shell->grab().toImage();
        const QColor background(32, 64, 112);
        // Points inside each frame that no other control covers.
        struct Inside
        {
            int frame;
            QPoint offset; // from the frame's top left corner
        };
        const Inside points[] = {
            { 1024, { 3, 3 } },    { 1024, { 3, 80 } }, { 1025, { 3, 60 } },
            { 1025, { 160, 90 } }, { 1026, { 4, 10 } }, { 1026, { 158, 200 } },
        };
        for (const Inside& inside : points) {
            // geometry() is relative to the parent widget, so this gives window coordinates only
            // while the frames are direct children of the shell.
            const QPoint at = m_shell->Control(inside.frame)->geometry().topLeft() + inside.offset;
            QVERIFY2(QColor(window.pixel(at)) == background,
                     qPrintable(QStringLiteral("frame %1 at %2,%3: %4")
                                    .arg(inside.frame)
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(QColor(window.pixel(at)).name())));
        }
    }

    void clockLinesStartAtTheTopOfTheirBoxes()
    {
        // As the templates' centred static texts: centred across, from the top down.
        for (const int id : { 1029, 1027 }) {
            auto* line = qobject_cast<QLabel*>(m_shell->Control(id));
            QVERIFY(line);
            // A fixed text keeps the measured ink independent of the time of day.
            line->setText(QStringLiteral("00:00:00"));
            const QImage shown = line->grab().toImage();
            const QColor ink = line->palette().color(QPalette::WindowText);
            // The starting values mean that no ink was found: top stays -1, and left and right
            // begin beyond the opposite edges so that the first hit replaces both.
            int top = -1;
            int left = shown.width();
            int right = -1;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor c(shown.pixel(x, y));
                    // Antialiasing blends the glyph edges, so near matches count. The limit of 90
                    // is well below the distance of the configured clock colours from the window
                    // colour 32,64,112: 467 for ClockDate and 316 for ClockTime.
                    if (qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 90) {
                        // Rows are scanned downwards, so the first hit is the topmost and later
                        // ones leave it alone.
                        top = top < 0 ? y : top;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            QVERIFY2(top >= 0, qPrintable(QString::number(id)));
            // A line centred in the box would start below this.
            const int centredTop = (line->height() - line->fontMetrics().height()) / 2;
            // Without spare height a top-aligned and a centred line would look alike, and the next
            // check would prove nothing.
            QVERIFY2(centredTop > 2, qPrintable(QString::number(id)));
            QVERIFY2(top < centredTop, qPrintable(QStringLiteral("%1: ink from row %2").arg(id).arg(top)));
            // left + right is twice the middle of the ink, so 4 allows two pixels off centre. In a
            // box 150 wide the ideal sum is 149; ink from 43 to 110 gives 153 and still passes.
            QVERIFY2(qAbs((left + right) - (shown.width() - 1)) <= 4,
                     qPrintable(QStringLiteral("%1: ink from %2 to %3").arg(id).arg(left).arg(right)));
        }
    }

    // Qt hands a parent's palette down to its children, so colours set on a list or pane would
    // reach its scroll bar too. Each role is compared with what the application gives a scroll
    // bar.
    void scrollBarsKeepTheSystemColours()
    {
        for (const int id : { 1000, 1001, 1010, 1011 }) {
            auto* area = qobject_cast<QAbstractScrollArea*>(m_shell->Control(id));
            QVERIFY(area);
            QScrollBar* bar = area->verticalScrollBar();
            // (The sections list of a one-section menu is hidden, its bar too; it is coloured all the same.)
            QVERIFY2(id == 1000 || bar->isVisible(), qPrintable(QString::number(id)));
            const QPalette system = QApplication::palette(bar);
            for (const auto role : { QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                                     QPalette::Base, QPalette::Text, QPalette::Light, QPalette::Dark }) {
                QVERIFY2(bar->palette().color(role) == system.color(role),
                         qPrintable(QStringLiteral("%1, role %2").arg(id).arg(int(role))));
            }
        }
        // The controls themselves keep the configured colours.
        QCOMPARE(m_shell->Control(1000)->palette().color(QPalette::Base), QColor(232, 240, 248));
        QCOMPARE(m_shell->Control(1010)->palette().color(QPalette::Text), QColor(1, 2, 3));
    }

private:
    // Declared in order of dependence, so that implicit destruction, which runs backwards, also
    // ends the shell first.
    std::unique_ptr<QTemporaryDir> m_disc;
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<CShellDlg> m_shell;
};

QTEST_MAIN(LookShellWindowTest)
#include "look_shell_window_test.moc"
