#include "dialogs_test_support.h"

#include "configurator/core/config_writer.h"
#include "tests/support/ShownWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTranslator>
#include <deque>

namespace dialogs_test {

namespace {

// Drivers waiting for their dialog, in the order they were queued.
std::deque<std::function<void(QDialog*)>> g_drivers;

void RunDriver(QWidget* window)
{
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog == nullptr || !dialog->testAttribute(Qt::WA_ShowModal) || g_drivers.empty())
        return;
    const std::function<void(QDialog*)> driver = std::move(g_drivers.front());
    g_drivers.pop_front();
    const QPointer<QDialog> shown(dialog);
    driver(dialog);
    // A dialog the driver failed to close would keep the test waiting in its event loop forever.
    if (shown && shown->isVisible()) {
        QTest::qFail("the driven dialog is still open", __FILE__, __LINE__);
        shown->reject();
    }
}

} // namespace

bool InstallRussian(QTranslator& translator)
{
    if (!translator.load(QStringLiteral(DIALOGS_RU_QM)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void WhenModalShown(std::function<void(QDialog*)> driver)
{
    g_drivers.push_back(std::move(driver));
    // One watcher for the test program, going with its application object.
    static const ShownWindows* const watcher = [] {
        auto* shown = new ShownWindows(&RunDriver);
        shown->setParent(QCoreApplication::instance());
        return shown;
    }();
    Q_UNUSED(watcher);
}

bool AllDriversRan()
{
    return g_drivers.empty();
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
