#include "dialogs_test_support.h"

#include "configurator/core/config_writer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace dialogs_test {

namespace {
int g_pendingDrivers = 0;
}

bool InstallRussian(QTranslator& translator)
{
    if (!translator.load(QStringLiteral(DIALOGS_RU_QM)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void WhenModalShown(std::function<void(QDialog*)> driver)
{
    ++g_pendingDrivers;
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, driver] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        --g_pendingDrivers;
        driver(dialog);
        // A dialog the driver failed to close would keep the test waiting in its event loop forever.
        if (dialog->isVisible()) {
            QTest::qFail("the driven dialog is still open", __FILE__, __LINE__);
            dialog->reject();
        }
    });
    timer->start();
}

bool AllDriversRan()
{
    return g_pendingDrivers == 0;
}

std::string WrittenText(ProjectModel model)
{
    IniReader reader;
    FillConfigFile(model, reader, WriteOrder::Save);
    return reader.ToText();
}

void TypeInto(QWidget* edit, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->end(false);
    // keyClicks takes Latin-1 only; a key event carrying the character itself types any letter.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void ClickControl(QWidget* root, int id)
{
    auto* button = FindControl<QAbstractButton>(root, id);
    QVERIFY2(button != nullptr, qPrintable(QStringLiteral("no button %1").arg(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace dialogs_test
