// The icon id viewer: seventy numbers in six columns, each beside the shell's picture for that number.

#include "configurator/CIconIdDlg.h"
#include "dialogs_test_support.h"
#include "resources/resources.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Checks the icon id viewer in two ways: its layout against the table below, and its pictures
// against the icons that ShellIcon gives. The table holds the expected numbers column by column,
// top to bottom: 12 + 11 + 13 + 13 + 9 + 12 = 70. Each test gets a new, visible dialog from init,
// because positions are settled only once the window is shown. Labels are looked up by object
// name, so those names are part of what the tests rely on.
const QList<QStringList> kColumns{
    { "011", "012", "013", "021", "022", "023", "024", "025", "031", "032", "033", "034" },
    { "035", "036", "041", "042", "043", "051", "052", "053", "061", "062", "063" },
    { "102", "103", "104", "105", "106", "107", "108", "109", "110", "111", "112", "113", "114" },
    { "115", "116", "117", "118", "119", "120", "121", "122", "123", "124", "125", "126", "127" },
    { "128", "129", "130", "131", "132", "133", "134", "135", "136" },
    { "151", "152", "153", "154", "155", "156", "157", "158", "161", "162", "201", "202" },
};
} // namespace

class TestIconIdDlg : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CIconIdDlg> m_dialog;

    // Object names are the prefix plus the number, such as "icon011" and "id011"; findChild gives
    // null when no label has that name.
    QLabel* Picture(const QString& id) { return m_dialog->findChild<QLabel*>(QStringLiteral("icon") + id); }
    QLabel* Number(const QString& id) { return m_dialog->findChild<QLabel*>(QStringLiteral("id") + id); }

private slots:
    void init()
    {
        m_dialog = std::make_unique<CIconIdDlg>();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    void cleanup() { m_dialog.reset(); }

    void seventyNumbersInSixColumns()
    {
        int total = 0;
        // Starts below any position inside the dialog, so a first column at x 0 passes too; each
        // later column must stand further right.
        int previousColumnX = -1;
        for (const QStringList& column : kColumns) {
            int previousY = -1;
            const int x = Number(column.first())->mapTo(m_dialog.get(), QPoint()).x();
            QVERIFY(x > previousColumnX);
            previousColumnX = x;
            for (const QString& id : column) {
                QLabel* number = Number(id);
                QLabel* picture = Picture(id);
                QVERIFY2(number && picture, qPrintable(id));
                QCOMPARE(number->text(), id);
                const QPoint at = number->mapTo(m_dialog.get(), QPoint());
                QCOMPARE(at.x(), x);
                QVERIFY2(at.y() > previousY, qPrintable(id));
                previousY = at.y();
                // The number stands to the right of its picture.
                QVERIFY(picture->mapTo(m_dialog.get(), QPoint()).x() < at.x());
                QVERIFY2(!picture->pixmap().isNull(), qPrintable(id));
                ++total;
            }
        }
        QCOMPARE(total, 70);
    }

    void picturesAreTheShellsButtonIcons_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("resource");
        QTest::addColumn<int>("size");
        QTest::newRow("first") << "011" << 133 << 32;
        QTest::newRow("130 out of order") << "130" << 198 << 32;
        QTest::newRow("131 out of order") << "131" << 197 << 32;
        QTest::newRow("small") << "155" << 208 << 15;
        QTest::newRow("last") << "202" << 184 << 32;
    }
    void picturesAreTheShellsButtonIcons()
    {
        QFETCH(QString, id);
        QFETCH(int, resource);
        QFETCH(int, size);
        const QPixmap shown = Picture(id)->pixmap();
        QCOMPARE(shown.size(), QSize(size, size));
        // The same 32 x 32 is asked for in each row, since an icon may give a smaller pixmap than
        // asked for but does not scale up: "155" still comes out at 15 x 15.
        QCOMPARE(shown.toImage(), ShellIcon(resource).pixmap(QSize(32, 32)).toImage());
    }

    void okAndEscapeClose()
    {
        QTest::mouseClick(FindControl<QPushButton>(m_dialog.get(), 1), Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        // OK has only hidden the dialog, so the same object can be shown again for the Escape
        // case.
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
    }
};

QTEST_MAIN(TestIconIdDlg)
#include "CIconIdDlg_test.moc"
