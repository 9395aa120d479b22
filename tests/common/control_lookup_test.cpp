// Finding a window's controls by their numbers: FindControl and a ControlTable made of the same window give the
// same control for every number and type, root, repeated numbers and nested controls included.

#include "common/widgets/control_lookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class ControlLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void tableAnswersAsFindControl()
    {
        QWidget root;
        root.setProperty("controlId", 5);
        auto* label = new QLabel(&root);
        label->setProperty("controlId", 1);
        auto* button = new QPushButton(&root); // the same number as the label, after it
        button->setProperty("controlId", 1);
        auto* group = new QWidget(&root);
        auto* edit = new QLineEdit(group);
        edit->setProperty("controlId", 2);
        auto* later = new QPushButton(group); // numbered as the root, but the root comes first
        later->setProperty("controlId", 5);
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(edit);
        layout->addWidget(later);
        new QLabel(&root); // no number at all
        auto* textual = new QLabel(group); // a number stored as text still reads as the number
        textual->setProperty("controlId", QStringLiteral("7"));

        const ControlTable table(&root);
        struct Case
        {
            const char* name;
            int id;
            QWidget* any; // the first control with the number
            QPushButton* button; // the first button with it
        };
        const Case cases[] = {
            { "root", 5, &root, later },    { "label before button", 1, label, button },
            { "nested", 2, edit, nullptr }, { "text number", 7, textual, nullptr },
            { "missing", 99, nullptr, nullptr },
        };
        for (const Case& c : cases) {
            QCOMPARE(FindControl(&root, c.id), c.any);
            QCOMPARE(table.Find(c.id), c.any);
            QCOMPARE(FindControl<QPushButton>(&root, c.id), c.button);
            QCOMPARE(table.Find<QPushButton>(c.id), c.button);
        }
        QCOMPARE(ControlTable(nullptr).Find(5), nullptr);
    }
};

QTEST_MAIN(ControlLookupTest)
#include "control_lookup_test.moc"
