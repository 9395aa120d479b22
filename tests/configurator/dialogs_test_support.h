#pragma once

// Test-only helpers for the settings dialog tests: the Russian texts, modal dialogs driven from a timer, and
// controls found by number with a check that they exist.

#include "common/widgets/control_lookup.h"
#include "configurator/core/project_model.h"
#include "tests/support/FakeServices.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

class QTranslator;

namespace dialogs_test {

// Installs the dialogs' Russian translation (the compiled dialogs_ru.ts); false when it cannot be loaded.
bool InstallRussian(QTranslator& translator);

// Queues driver to run on the next modal dialog once it is shown (from the dialog's own event loop, so it works
// for a dialog opened by the call that follows); drivers queued together take the dialogs in the order they come
// up. The driver must close the dialog.
void WhenModalShown(std::function<void(QDialog*)> driver);

// True once every queued driver has run.
bool AllDriversRan();

// The whole configuration file the writer makes of model: two models that give the same text hold the same
// values (font sizes are compared after the writer pads them).
std::string WrittenText(ProjectModel model);

// Types text at the end of edit's text as keystrokes.
void TypeInto(QWidget* edit, const QString& text);

// Clicks the button with control number id inside root; fails the running test when there is none.
void ClickControl(QWidget* root, int id);

// What every settings dialog test starts from, fresh for each test function: fake services, the start-up project
// of a tool in "/tmp/tool/", an empty project folder, and the dialog, made by Open on that project. A test class
// derives from QObject first and from this, and calls Init and Cleanup from its init() and cleanup(); Cleanup
// closes the dialog and fails a test that left a prompt unexpected or an answer unused.
template <class Dialog> class DialogFixture
{
protected:
    void Init()
    {
        m_fakes = std::make_unique<FakeServices>();
        m_model = MakeStartupModel("/tmp/tool/");
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }
    void Cleanup()
    {
        m_dialog.reset();
        QCOMPARE(m_fakes->prompts.UnexpectedCount(), 0);
        QCOMPARE(m_fakes->prompts.PendingAnswers(), 0);
    }
    // Shows the dialog on the project as it stands.
    void Open()
    {
        m_dialog = std::make_unique<Dialog>(m_fakes->All(), m_model);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    QLineEdit* Edit(int id) const
    {
        auto* edit = FindControl<QLineEdit>(m_dialog.get(), id);
        if (edit == nullptr)
            qWarning("no edit %d", id);
        return edit;
    }
    void Click(int id) const { ClickControl(m_dialog.get(), id); }
    // The project folder with a trailing separator.
    QString ProjectFolder() const { return m_folder->path() + QLatin1Char('/'); }

    std::unique_ptr<FakeServices> m_fakes;
    ProjectModel m_model;
    std::unique_ptr<Dialog> m_dialog;
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace dialogs_test
