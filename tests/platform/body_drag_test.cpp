// A drag on a window's body moves it: the move starts only while the left button is held and the pointer has moved.

#include "platform/BodyDrag.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <memory>

class BodyDragTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 200);
        m_label = new QLabel(QStringLiteral("Title"), m_window.get());
        m_label->setGeometry(10, 10, 100, 30);
        m_list = new QListWidget(m_window.get());
        m_list->setGeometry(10, 60, 100, 100);
        m_moves = 0;
        auto* drag = new platform::BodyDrag(m_window.get(), [this](const QPoint& at) {
            QWidget* child = m_window->childAt(at);
            return child == nullptr || child == m_label;
        });
        drag->SetMoveStarterForTesting([this] { ++m_moves; });
        m_far = QGuiApplication::styleHints()->startDragDistance();
    }
    void cleanup() { m_window.reset(); }

    void quickClickStartsNoMove_data()
    {
        QTest::addColumn<bool>("onLabel");
        QTest::newRow("bare body") << false;
        QTest::newRow("title label") << true;
    }
    void quickClickStartsNoMove()
    {
        QFETCH(bool, onLabel);
        QWidget* target = onLabel ? static_cast<QWidget*>(m_label) : m_window.get();
        const QPoint at = onLabel ? QPoint(20, 10) : QPoint(200, 20);
        Send(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        // The pointer goes on with no button held: the window must not follow it.
        Send(m_window.get(), QEvent::MouseMove, at + QPoint(m_far * 3, m_far * 3), Qt::NoButton, Qt::NoButton);
        QCOMPARE(m_moves, 0);
    }
    void moveWithTheButtonHeldStartsOneMove_data()
    {
        QTest::addColumn<bool>("onLabel");
        QTest::newRow("bare body") << false;
        QTest::newRow("title label") << true;
    }
    void moveWithTheButtonHeldStartsOneMove()
    {
        QFETCH(bool, onLabel);
        QWidget* target = onLabel ? static_cast<QWidget*>(m_label) : m_window.get();
        const QPoint at = onLabel ? QPoint(20, 10) : QPoint(200, 20);
        Send(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // A jitter within the drag distance is still a click.
        Send(target, QEvent::MouseMove, at + QPoint(m_far - 1, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(m_moves, 0);
        Send(target, QEvent::MouseMove, at + QPoint(m_far, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(m_moves, 1);
        // The window manager has the pointer now; one press starts one move.
        Send(target, QEvent::MouseMove, at + QPoint(m_far * 4, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(m_moves, 1);
    }
    void pressOnAControlNeverMoves()
    {
        const QPoint at(20, 20);
        Send(m_list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(m_window.get(), QEvent::MouseMove, QPoint(200, 150), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(m_moves, 0);
    }
    void otherButtonsStartNothing()
    {
        Send(m_window.get(), QEvent::MouseButtonPress, QPoint(200, 20), Qt::RightButton, Qt::RightButton);
        Send(m_window.get(), QEvent::MouseMove, QPoint(200 + 2 * m_far, 20), Qt::NoButton, Qt::RightButton);
        QCOMPARE(m_moves, 0);
    }

private:
    // A mouse event at point of target (its coordinates), passed on to the parents as the application does.
    void Send(QWidget* target, QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF global = target->mapToGlobal(QPointF(point));
        QMouseEvent event(type, QPointF(point), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<QWidget> m_window;
    QLabel* m_label = nullptr;
    QListWidget* m_list = nullptr;
    int m_moves = 0;
    int m_far = 0; // the drag distance
};

QTEST_MAIN(BodyDragTest)
#include "body_drag_test.moc"
