// The conformance rows through the Qt shell's window, offscreen: the clicks, keys and ticks a user makes, the
// shell's session services recorded by the fakes every toolkit's tests share.

#include "common/widgets/control_lookup.h"
#include "platform/QtShellServices.h"
#include "resources/resources.h"
#include "shell/CShellDlg.h"
#include "tests/conformance/shell_scenarios.h"
#include "tests/support/FakeServices.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Plays a scenario's steps against a real CShellDlg whose services are fakes, and answers the
// scenario's questions from the window's state. Start creates the window, so Do, ExitCode,
// SlotEnabled, FullScreen, TabOrder and Title need it to have run first; Ended is a plain flag and
// can be asked at any time.
class QtShell : public conformance::ShellUnderTest
{
public:
    QtShell() { m_folder = QDir::toNativeSeparators(m_disc.path()).toStdString() + "/"; }

    std::string DiscFolder() const override { return m_folder; }
    recording::ScriptedPrompts& Prompts() override { return m_session.prompts; }
    void SetJournal(recording::Journal& journal) override
    {
        // The hooks and the session fakes write to this one journal, so its lines keep the order
        // in which things happened across both. The caller owns it and must keep it alive as long
        // as this object is used.
        m_journal = &journal;
        m_session.JournalTo(journal);
    }
    void SetWelcomeAnswer(bool accepts) override { m_welcomeAnswer = accepts; }

    bool Start() override
    {
        m_shell
            = std::make_unique<CShellDlg>(m_windows.All(), m_session.Session(),
                                          ShellLocation{ QString::fromStdString(m_folder),
                                                         QStringLiteral("lumirra.ini"), QStringLiteral("lumirra") });
        QObject::connect(m_shell.get(), &QDialog::finished, [this] { m_ended = true; });
        // The hooks are set before the shell's Start, so that whatever it shows while starting is
        // already recorded.
        m_shell->SetStartPictureHook([this](const QString& picture, int seconds, const QString& tune) {
            Journal(QStringLiteral("start picture %1 %2 %3").arg(picture).arg(seconds).arg(tune));
        });
        m_shell->SetWelcomeHook([this](const CShellDlg::WelcomeRequest& request) {
            // A request with header Terms, buttons Agree and No, a licence and a size of 480 by
            // 360 gives "welcome Terms|Agree|No|licence|480x360|" and then the text. The text is
            // put in last, so a percent sign in it is not taken for a placeholder, and its line
            // ends become \n so that rows compare equal.
            Journal(QStringLiteral("welcome %1|%2|%3|%4|%5x%6|%7")
                        .arg(request.header, request.okCaption, request.cancelCaption,
                             request.licence ? QStringLiteral("licence") : QStringLiteral("normal"))
                        .arg(request.size.width())
                        .arg(request.size.height())
                        .arg(QString(request.text).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
            return m_welcomeAnswer;
        });
        m_shell->SetPictureHook([this](const QString& picture, int seconds) {
            Journal(QStringLiteral("picture %1 %2").arg(picture).arg(seconds));
        });
        const bool started = m_shell->Start();
        // A shell that refuses to start is not shown. One that starts must be exposed before the
        // first step, because clicks depend on visible, laid-out controls.
        if (started) {
            m_shell->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_shell.get()));
        }
        return started;
    }

    void Do(const conformance::Step& step) override
    {
        using K = conformance::Step::Kind;
        switch (step.kind) {
        case K::PickSection:
            ClickRow(1000, step.number);
            break;
        case K::PickProgram:
            ClickRow(1001, step.number);
            break;
        case K::ClickSlot:
            // Slots count from 1 and the table from 0, so slot 1 is entry 0; section and program
            // rows are passed on unchanged and count from 0.
            Click(kSlotControls[std::size_t(step.number - 1)]);
            break;
        case K::ClickExit:
            Click(1006);
            break;
        case K::SwitchMode:
            Click(1023);
            break;
        case K::Escape:
            QTest::keyClick(m_shell.get(), Qt::Key_Escape);
            break;
        case K::Enter: {
            QWidget* programs = m_shell->Control(1001);
            programs->setFocus();
            QTest::keyClick(programs, Qt::Key_Return);
            break;
        }
        case K::Tick:
            // The timer is found by its object name and its signal fired by name, so a tick needs
            // no real waiting. QTimer's timeout is a private signal that outside code cannot emit
            // directly.
            EXPECT_TRUE(
                QMetaObject::invokeMethod(m_shell->findChild<QTimer*>(QStringLiteral("ClockTimer")), "timeout"));
            break;
        case K::MakeFolder:
            break;
        }
    }

    bool Ended() const override { return m_ended; }
    int ExitCode() const override { return m_shell->ExitCode(); }
    bool SlotEnabled(int slot) const override
    {
        return m_shell->Control(kSlotControls[std::size_t(slot - 1)])->isEnabled();
    }
    bool FullScreen() const override { return m_shell->IsFullScreen(); }
    std::vector<int> TabOrder() const override
    {
        // Focus widgets outside this set, such as the inner parts of a control, are passed over; a
        // widget without the controlId property reads as 0 and is skipped too.
        const std::set<int> wanted
            = { 1000, 1001, 1010, 1011, 1002, 1009, 1003, 1004, 1005, 1007, 1008, 1014, 1023, 1006 };
        std::vector<int> order;
        QWidget* first = m_shell->Control(1000);
        QWidget* widget = first;
        // The focus chain is a ring, so the walk ends on coming back to control 1000. The test
        // stands at the end because the walk starts on that same widget; the limit of 100 stops a
        // ring that keeps yielding ids without returning.
        do {
            const int id = widget->property("controlId").toInt();
            if (wanted.count(id) != 0)
                order.push_back(id);
            widget = widget->nextInFocusChain();
        } while (widget != first && order.size() < 100);
        return order;
    }
    std::string Title() const override { return m_shell->windowTitle().toStdString(); }

private:
    void Journal(const QString& line)
    {
        if (m_journal)
            m_journal->push_back(line.toStdString());
    }
    void Click(int id)
    {
        QWidget* button = m_shell->Control(id);
        // A hidden button gets no click, as a user could not reach it, so such a step changes
        // nothing.
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickRow(int id, int row)
    {
        auto* list = qobject_cast<QListWidget*>(m_shell->Control(id));
        QListWidgetItem* item = list->item(row);
        // A row past the end gives no item, and the step then does nothing.
        if (!item)
            return;
        // The item's rectangle is in viewport coordinates, so the row must be scrolled into view
        // before its centre is a point that can be clicked. The viewport, not the list, receives
        // the mouse.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    QTemporaryDir m_disc;
    std::string m_folder;
    FakeServices m_windows;
    recording::BasicFakeServices<recording::RecordingShell, platform::QtFiles> m_session;
    recording::Journal* m_journal = nullptr;
    // Read when the welcome hook runs, so an answer set before Start takes effect.
    bool m_welcomeAnswer = true;
    bool m_ended = false;
    // Declared last so that it is destroyed first, while the folder, the fakes and the flag its
    // hooks use still exist.
    std::unique_ptr<CShellDlg> m_shell;
};

class QtShellConformance : public ::testing::TestWithParam<conformance::Scenario>
{
};

TEST_P(QtShellConformance, QtWindowPassesTheRow)
{
    // Each row gets its own folder, fakes and window, so no state passes from one row to the next.
    QtShell shell;
    conformance::RunScenario(GetParam(), shell);
}

INSTANTIATE_TEST_SUITE_P(Rows, QtShellConformance, ::testing::ValuesIn(conformance::Scenarios()),
                         [](const auto& info) { return info.param.name; });

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before that. A value already in the environment wins, which lets the rows run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
