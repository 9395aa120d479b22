/*
 * Drives link labels with simulated mouse input and compares what they ask of a fake shell and
 * fake prompts. A label turns its text or target into an address and a tip when it is attached,
 * opens the target on a click, and changes colour and underline with its hover and visited state.
 * The later tests look at the same labels inside the About box, both shown directly and run
 * modally. Services and a host window are built afresh around each test, so recorded calls and
 * queued answers do not carry over.
 */
#include "common/widgets/CAboutDlg.h"
#include "common/widgets/CLinkLabel.h"
#include "common/widgets/control_lookup.h"
#include "tests/support/FakeServices.h"

#include <QCursor>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

// The link label and the About box that carries three of them.
class LinkLabelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and once for each row of a
    // data-driven one.
    void init();
    void cleanup();

    void attachCompletesWwwAndShowsTargetAsText();
    void tipText_data();
    void tipText();
    void openErrorText_data();
    void openErrorText();
    void successfulClickOpensAndMarksVisited();
    void failedClickShowsErrorAndStaysUnvisited();
    void hoverUnderlinesUntilTheCursorLeaves();
    void fixedUnderlineModes();

    void aboutBoxLinksForBothPrograms_data();
    void aboutBoxLinksForBothPrograms();
    void aboutBoxStartsUnvisitedEachTime();

private:
    CLinkLabel* MakeLink(const QString& text);

    // Attached labels call into these services on a click, so they have to outlive the host and
    // its labels. Declared first, they are also destroyed last if cleanup has not run.
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<QWidget> m_host;
};

void LinkLabelTest::init()
{
    m_services = std::make_unique<FakeServices>();
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 200);
}

void LinkLabelTest::cleanup()
{
    // The host goes first and takes its child labels with it, while the services they were
    // attached to still exist.
    m_host.reset();
    // An answer still queued means that an expected prompt never appeared, which fails the test
    // even if its own checks passed.
    QCOMPARE(m_services->prompts.PendingAnswers(), 0);
    m_services.reset();
}

// The host owns the label, so callers keep a plain pointer that is good until cleanup. The text is
// set before Attach because Attach derives the target from it when none was given, and the
// 300-pixel width is only a start that Attach shrinks to the text.
CLinkLabel* LinkLabelTest::MakeLink(const QString& text)
{
    auto* link = new CLinkLabel(m_host.get());
    link->setGeometry(20, 20, 300, 30);
    link->setText(text);
    link->Attach(m_services->shell, m_services->prompts);
    return link;
}

void LinkLabelTest::attachCompletesWwwAndShowsTargetAsText()
{
    CLinkLabel* fromText = MakeLink(QStringLiteral("WWW.Example.org"));
    QCOMPARE(fromText->Target(), QStringLiteral("http://WWW.Example.org"));
    QCOMPARE(fromText->text(), QStringLiteral("WWW.Example.org"));
    QCOMPARE(fromText->toolTip(), QStringLiteral("Go to WWW.Example.org"));
    QCOMPARE(fromText->cursor().shape(), Qt::PointingHandCursor);
    // Fitted to its text: much narrower than the 300 pixels it was given.
    QVERIFY(fromText->width() < 300);
    QVERIFY(fromText->width() > 0);

    // The opposite case: a label with a target but no text shows the target in full, while the tip
    // replaces "mailto:" with words.
    auto* fromTarget = new CLinkLabel(m_host.get());
    fromTarget->SetTarget(QStringLiteral("mailto:me@example.org"));
    fromTarget->Attach(m_services->shell, m_services->prompts);
    QCOMPARE(fromTarget->text(), QStringLiteral("mailto:me@example.org"));
    QCOMPARE(fromTarget->toolTip(), QStringLiteral("E-mail me@example.org"));

    // A target changed after Attach must renew the tip too, or it would go on naming the old
    // address.
    fromTarget->SetTarget(QStringLiteral("http://example.org/a"));
    QCOMPARE(fromTarget->toolTip(), QStringLiteral("Go to example.org/a"));
}

void LinkLabelTest::tipText_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<QString>("tip");
    QTest::newRow("http") << "http://a.org" << true << "Go to a.org";
    QTest::newRow("HTTP any case") << "HtTp://a.org" << true << "Go to a.org";
    QTest::newRow("MAILTO any case") << "MAILTO:x@a.org" << true << "E-mail x@a.org";
    QTest::newRow("https is not http://") << "https://a.org" << true << "https://a.org";
    QTest::newRow("plain name") << "readme.txt" << true << "readme.txt";
    QTest::newRow("prefix off") << "http://a.org" << false << "http://a.org";
    QTest::newRow("shorter than a prefix") << "http" << true << "http";
}

void LinkLabelTest::tipText()
{
    QFETCH(QString, target);
    QFETCH(bool, prefix);
    QFETCH(QString, tip);
    QCOMPARE(CLinkLabel::TipText(target, prefix), tip);
}

void LinkLabelTest::openErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("Unable to open hyperlink:\n\n");
    QTest::newRow("0") << 0 << head + "The operating system is out\nof memory or resources.";
    // The blank after the full stop belongs to the expected text; trimming it would fail the
    // comparison.
    QTest::newRow("26 ends with a blank") << 26 << head + "A sharing violation occurred. ";
    QTest::newRow("30") << 30
                        << head
            + "The DDE transaction could not\nbe completed because other DDE transactions\n"
              "were being processed.";
    QTest::newRow("31") << 31 << head + "There is no application associated\nwith the given filename extension.";
    QTest::newRow("32") << 32 << head + "The specified dynamic-link library was not found.";
    // Codes without a message of their own fall back to one that carries the number, above the
    // listed range as well as inside it.
    QTest::newRow("unknown 99") << 99 << head + "Unknown Error (99) occurred.";
    QTest::newRow("unknown 1") << 1 << head + "Unknown Error (1) occurred.";
}

void LinkLabelTest::openErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(CLinkLabel::OpenErrorText(code), text);
}

void LinkLabelTest::successfulClickOpensAndMarksVisited()
{
    CLinkLabel* link = MakeLink(QStringLiteral("www.example.org"));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    QCOMPARE(link->CurrentColor(), link->LinkColor());

    // The label has shrunk to its text, so the click goes close to its corner, where it lands
    // inside whatever the font's width.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    const QList<FakeSystemShell::Call> expected{ { QStringLiteral("OpenUrl"),
                                                   { QStringLiteral("http://www.example.org") } } };
    QCOMPARE(m_services->shell.Calls(), expected);
    QVERIFY(link->IsVisited());
    // A click ends the hover state as well; otherwise the hover colour could hide the visited one
    // checked next.
    QVERIFY(!link->IsOver());
    QCOMPARE(link->CurrentColor(), link->VisitedColor());
    // CurrentColor is the label's own answer, the palette is what gets drawn; both have to have
    // changed.
    QCOMPARE(link->palette().color(QPalette::WindowText), link->VisitedColor());

    // A plain name is opened with its default action, not as an address.
    CLinkLabel* file = MakeLink(QStringLiteral("C:\\docs\\read me.txt"));
    // Calls accumulate in the fake shell, so the first click's is dropped before the second is
    // compared.
    m_services->shell.ClearCalls();
    QTest::mouseClick(file, Qt::LeftButton, {}, QPoint(3, 3));
    const QList<FakeSystemShell::Call> fileCall{ { QStringLiteral("OpenWithDefaultAction"),
                                                   { QStringLiteral("C:\\docs\\read me.txt"), QString() } } };
    QCOMPARE(m_services->shell.Calls(), fileCall);
}

void LinkLabelTest::failedClickShowsErrorAndStaysUnvisited()
{
    CLinkLabel* link = MakeLink(QStringLiteral("mailto:nobody@example.org"));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // Result and answer have to be in place before the click, because the prompt is asked for and
    // answered within it.
    m_services->shell.SetResult(false);
    m_services->prompts.QueueAnswer(platform::Prompts::Answer::Ok);

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(m_services->shell.Calls().size(), 1);
    QCOMPARE(m_services->prompts.Recorded().size(), 1);
    const FakePrompts::Prompt& box = m_services->prompts.Recorded().first();
    // The shell reports only success or failure, without a code, so the label explains a failure
    // with the message for a missing association.
    QCOMPARE(box.text, CLinkLabel::OpenErrorText(CLinkLabel::kNoAssociation));
    QCOMPARE(box.icon, platform::Prompts::Icon::Warning);
    QCOMPARE(box.buttons, platform::Prompts::Buttons::Ok);
    QVERIFY(!link->IsVisited());
    QCOMPARE(link->CurrentColor(), link->LinkColor());
}

void LinkLabelTest::hoverUnderlinesUntilTheCursorLeaves()
{
    CLinkLabel* link = MakeLink(QStringLiteral("www.example.org"));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    QVERIFY(!link->font().underline());

    // Both steps are needed: the event tells the label that the mouse arrived, while the real
    // cursor position is what its timer polls. With the event alone, the next poll would find the
    // cursor elsewhere and end the hover.
    QCursor::setPos(link->mapToGlobal(QPoint(2, 2)));
    QTest::mouseMove(link, QPoint(2, 2));
    QTRY_VERIFY(link->IsOver());
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), link->HoverColor());

    // Still inside after several hover ticks: the look stays.
    auto* hoverTimer = link->findChild<QTimer*>(QStringLiteral("hoverTimer"));
    QVERIFY(hoverTimer && hoverTimer->isActive());
    QSignalSpy ticks(hoverTimer, &QTimer::timeout);
    // The spy counts from here on, so three full polls must pass with the cursor inside before the
    // look is checked again.
    QTRY_VERIFY(ticks.count() >= 3);
    QVERIFY(link->IsOver());
    QVERIFY(link->font().underline());

    // Leaving without any further event to the label: the poll notices.
    QCursor::setPos(m_host->mapToGlobal(QPoint(390, 190)));
    QTRY_VERIFY(!link->IsOver());
    QVERIFY(!link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), link->LinkColor());
}

// Mode 1 underlines at once, without any hover, and mode 0 never does. The hover state itself must
// still begin and end in mode 0, so only the underline is switched off, not the tracking.
void LinkLabelTest::fixedUnderlineModes()
{
    CLinkLabel* link = MakeLink(QStringLiteral("www.example.org"));
    link->SetUnderlineMode(1);
    QVERIFY(link->font().underline());
    link->SetUnderlineMode(0);
    QVERIFY(!link->font().underline());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    QCursor::setPos(link->mapToGlobal(QPoint(2, 2)));
    QTest::mouseMove(link, QPoint(2, 2));
    QTRY_VERIFY(link->IsOver());
    QVERIFY(!link->font().underline());
    // Moving out again shows that the poll still ends the hover, and leaves the cursor away from
    // the label.
    QCursor::setPos(m_host->mapToGlobal(QPoint(390, 190)));
    QTRY_VERIFY(!link->IsOver());
}

void LinkLabelTest::aboutBoxLinksForBothPrograms_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("frames");
    QTest::newRow("shell") << int(CAboutDlg::Program::Shell) << true;
    QTest::newRow("configurator") << int(CAboutDlg::Program::Configurator) << false;
}

void LinkLabelTest::aboutBoxLinksForBothPrograms()
{
    QFETCH(int, program);
    QFETCH(bool, frames);
    CAboutDlg box(m_services->All(), CAboutDlg::Program(program));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));

    // Controls are found by their numeric ids, the OK button being 1. A changed id gives a null
    // pointer, which the check below reports before anything is dereferenced.
    auto* first = FindControl<CLinkLabel>(&box, 1016);
    auto* second = FindControl<CLinkLabel>(&box, 1018);
    auto* web = FindControl<CLinkLabel>(&box, 1019);
    auto* credits = FindControl<QLabel>(&box, 1011);
    auto* ok = FindControl<QPushButton>(&box, 1);
    QVERIFY(first && second && web && credits && ok);
    QVERIFY(!credits->text().isEmpty());

    QVERIFY(first->Target().startsWith(QLatin1String("mailto:")));
    // Targets and tips are compared with the label's own text instead of fixed addresses, so the
    // addresses in the box can change without touching this test.
    QCOMPARE(first->Target(), QStringLiteral("mailto:") + first->text());
    QCOMPARE(first->toolTip(), QStringLiteral("E-mail ") + first->text());
    QCOMPARE(second->Target(), QStringLiteral("mailto:") + second->text());
    QCOMPARE(web->Target(), QStringLiteral("http://") + web->text());
    QCOMPARE(web->toolTip(), QStringLiteral("Go to ") + web->text());

    // The web link opens through the shell service; the box stays open.
    QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(m_services->shell.Calls().size(), 1);
    QCOMPARE(m_services->shell.Calls().first().arguments, QStringList{ web->Target() });
    QVERIFY(box.isVisible());

    // The emptiness test comes first because first() must not be called on an empty list. A box
    // without group boxes and one whose first group box is hidden both count as showing no frames.
    const bool framesShown
        = !box.findChildren<QGroupBox*>().isEmpty() && box.findChildren<QGroupBox*>().first()->isVisible();
    QCOMPARE(framesShown, frames);

    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void LinkLabelTest::aboutBoxStartsUnvisitedEachTime()
{
    int runs = 0;
    // Run blocks until the dialog closes, so the steps are queued beforehand with a zero timer and
    // execute inside the dialog's own event loop. They find the box as the active modal widget,
    // since Run hands out no pointer to it.
    auto driveOnce = [&](bool clickWeb) {
        QTimer::singleShot(0, [&, clickWeb] {
            auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
            QVERIFY(box);
            CLinkLabel* web = box->WebLink();
            QVERIFY(!web->IsVisited());
            if (clickWeb) {
                QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(2, 2));
                QVERIFY(web->IsVisited());
            }
            ++runs;
            // Escape closes the dialog and lets Run return; without it the test would wait here.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        CAboutDlg::Run(m_services->All(), CAboutDlg::Program::Configurator, nullptr);
    };
    // The order matters: the first run leaves its link visited, and the second proves that a new
    // box does not inherit that.
    driveOnce(true);
    driveOnce(false);
    // Failed checks inside the callback leave only the callback, so the count confirms that both
    // runs got through theirs.
    QCOMPARE(runs, 2);
}

QTEST_MAIN(LinkLabelTest)
#include "widgets_link_label_test.moc"
