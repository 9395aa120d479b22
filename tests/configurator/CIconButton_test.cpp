/*
 * Checks a flat icon button by asking for its icon and caption rectangles, reading pixels of its
 * drawn image and sending it mouse events. Every test places its own buttons, by fixed geometry,
 * in a fresh window that init makes and cleanup destroys. The geometry and graying tests never
 * show that window, since rectangles and grabs work without it. The hover tests must show it and
 * settle whether the program is active before the mouse moves, because hover depends on both.
 */
#include "configurator/CIconButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The flat icon button: placement, frames by state, grayed drawing, clicks.
class IconButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void iconCentredWithoutCaptionAndLeftWithCaption();
    void pressedShiftsIconAndCaption();
    void frameFollowsHoverAndPress();
    void noHoverWhileTheProgramIsInactive();
    void disabledDrawsGrayed();
    void unknownIconLeavesCaptionOnly();
    void twoQuickClicksAreTwoClicks();

private:
    QRgb Pixel(CIconButton* button, int x, int y);

    // Owns the buttons as their parent, so the tests create them with new and never delete them.
    std::unique_ptr<QWidget> m_window;
};

void IconButtonTest::init()
{
    // No layout is set, so the geometry a test gives its button stays as given.
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
}

void IconButtonTest::cleanup()
{
    m_window.reset();
}

QRgb IconButtonTest::Pixel(CIconButton* button, int x, int y)
{
    // grab draws the button afresh in its present state. The coordinates are image pixels, which
    // equal the button's own at a device pixel ratio of 1.
    return button->grab().toImage().pixel(x, y);
}

void IconButtonTest::iconCentredWithoutCaptionAndLeftWithCaption()
{
    auto* plain = new CIconButton(m_window.get());
    plain->setGeometry(0, 0, 40, 30);
    plain->LoadIcons(133);
    QVERIFY(plain->HasIcon());
    const QSize icon = plain->IconSize();
    QCOMPARE(icon, QSize(26, 26)); // 32 does not fit a 30 pixel high button
    // The spare space is halved: 14 across and 4 down put the icon at (7, 2).
    QCOMPARE(plain->IconRect(), QRect(QPoint((40 - 26) / 2, (30 - 26) / 2), icon));

    auto* captioned = new CIconButton(m_window.get());
    captioned->setGeometry(0, 40, 200, 40);
    captioned->setText(QStringLiteral("Save this settings"));
    captioned->LoadIcons(132);
    QCOMPARE(captioned->IconSize(), QSize(32, 32));
    // With a caption the icon keeps 3 pixels from the left edge and is centred in height alone, at
    // (3, 4). The caption then starts at 35 and is 165 wide.
    QCOMPARE(captioned->IconRect(), QRect(QPoint(3, (40 - 32) / 2), QSize(32, 32)));
    // The caption is centred in what the icon leaves.
    QCOMPARE(captioned->CaptionRect(), QRect(32 + 3, 0, 200 - 35, 40));
}

void IconButtonTest::pressedShiftsIconAndCaption()
{
    auto* button = new CIconButton(m_window.get());
    button->setGeometry(0, 0, 120, 36);
    button->setText(QStringLiteral("Go"));
    button->LoadIcons(134);
    const QRect icon = button->IconRect();
    const QRect caption = button->CaptionRect();
    // setDown gives the pressed state without a mouse event or a click. The rectangles were read
    // before it, as both answer for the current state.
    button->setDown(true);
    QCOMPARE(button->IconRect(), icon.translated(1, 1));
    QCOMPARE(button->CaptionRect(), caption.translated(1, 1));
}

void IconButtonTest::frameFollowsHoverAndPress()
{
    auto* button = new CIconButton(m_window.get());
    button->setGeometry(50, 50, 40, 30);
    button->LoadIcons(135);
    m_window->show();
    // The button takes no hover in an inactive program, so activation has to be complete before
    // the mouse moves.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    const QRgb face = button->palette().color(QPalette::Button).rgb();
    const QRgb light = button->palette().color(QPalette::Light).rgb();
    const QRgb dark = button->palette().color(QPalette::Dark).rgb();
    // If the palette gave both the same colour, the raised and sunken frames could not be told
    // apart.
    QVERIFY(light != dark);
    // At rest: no frame.
    QCOMPARE(Pixel(button, 0, 0), face);
    // In a 40 by 30 button, x 39 is the last column and y 29 the last row; the checks below use
    // these to reach the right and bottom edges.
    QCOMPARE(Pixel(button, 39, 29), face);

    QTest::mouseMove(button, QPoint(10, 10));
    // The enter event comes through the event loop, so the state is polled before pixels are read.
    QTRY_VERIFY(button->IsMouseOn());
    // Raised: light top-left, dark bottom-right.
    QCOMPARE(Pixel(button, 0, 0), light);
    QCOMPARE(Pixel(button, 20, 0), light);
    QCOMPARE(Pixel(button, 39, 15), dark);
    QCOMPARE(Pixel(button, 20, 29), dark);

    button->setDown(true);
    // Sunken: the colours swap.
    QCOMPARE(Pixel(button, 0, 10), dark);
    QCOMPARE(Pixel(button, 20, 0), dark);
    QCOMPARE(Pixel(button, 39, 15), light);
    QCOMPARE(Pixel(button, 20, 29), light);
    // Released before the pointer leaves, so that the last check depends on hover alone.
    button->setDown(false);

    // Leaving, or losing the focus, ends the hover look.
    QTest::mouseMove(m_window.get(), QPoint(5, 5));
    // The point (5, 5) of the window lies outside the button, which starts at (50, 50).
    QTRY_VERIFY(!button->IsMouseOn());
    QCOMPARE(Pixel(button, 0, 0), face);
}

void IconButtonTest::noHoverWhileTheProgramIsInactive()
{
    auto* button = new CIconButton(m_window.get());
    button->setGeometry(50, 50, 40, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::setActiveWindow(nullptr);
    // Moving the mouse while the window was still active could start a hover rightly and fail the
    // test.
    QTRY_VERIFY(QApplication::activeWindow() == nullptr);
    QTest::mouseMove(button, QPoint(10, 10));
    // Pending mouse events are delivered first; otherwise the check below could pass just because
    // the button had not heard of the move.
    QCoreApplication::processEvents();
    QVERIFY(!button->IsMouseOn());
}

void IconButtonTest::disabledDrawsGrayed()
{
    auto* button = new CIconButton(m_window.get());
    button->setGeometry(0, 0, 40, 40);
    button->LoadIcons(134);
    const QImage normal = button->grab().toImage();
    button->setEnabled(false);
    const QImage grayed = button->grab().toImage();
    QVERIFY(normal != grayed);
    // Grayed drawing has no colour left in the icon.
    const QRect icon = button->IconRect();
    bool anyColour = false;
    // QRect's bottom and right are the last pixels inside, hence <=: an icon 32 high with top 4
    // has bottom 35. The button face showing through the icon is tested too, so it must be near
    // gray as well.
    for (int y = icon.top(); y <= icon.bottom(); ++y) {
        for (int x = icon.left(); x <= icon.right(); ++x) {
            const QColor c = grayed.pixelColor(x, y);
            // A difference of up to 12 between neighbouring channels still counts as gray: 200,
            // 195, 190 passes, 200, 180, 180 does not.
            if (std::abs(c.red() - c.green()) > 12 || std::abs(c.green() - c.blue()) > 12)
                anyColour = true;
        }
    }
    QVERIFY(!anyColour);
}

void IconButtonTest::unknownIconLeavesCaptionOnly()
{
    auto* button = new CIconButton(m_window.get());
    button->setGeometry(0, 0, 80, 30);
    button->setText(QStringLiteral("N"));
    button->LoadIcons(999);
    QVERIFY(!button->HasIcon());
    // QSize() is the invalid size, -1 by -1, not 0 by 0. With no icon the 3 pixel margin goes too,
    // and the caption gets the whole button.
    QCOMPARE(button->IconSize(), QSize());
    QCOMPARE(button->CaptionRect(), QRect(0, 0, 80, 30));
}

void IconButtonTest::twoQuickClicksAreTwoClicks()
{
    auto* button = new CIconButton(m_window.get());
    button->setGeometry(0, 0, 40, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy clicks(button, &QPushButton::clicked);
    // What the window system sends for two quick clicks: the second press arrives as a double click.
    const QPointF at(10, 10);
    const QPointF global = button->mapToGlobal(at);
    // Two clicks come out only if the double click acts as a press; if it were ignored, the second
    // release would have nothing to complete and the count would be 1.
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease }) {
        // A mouse event reports the buttons held after it, so a release carries none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        // sendEvent handles the event before returning, so a local event will do and the count
        // needs no wait.
        QApplication::sendEvent(button, &event);
    }
    QCOMPARE(clicks.count(), 2);
}

QTEST_MAIN(IconButtonTest)
#include "CIconButton_test.moc"
