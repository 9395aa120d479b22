// The editor window over the tree that `cmake --install` made (LUMIRRA_STAGED_PREFIX, set up by the install_stage
// test), as the installed configurator sees it: its own folder is bin/, and its help page and shell lie where
// the install put them (share/lumirra, lib/menuforge).

#include "common/widgets/control_lookup.h"
#include "configurator/CConfigDlg.h"
#include "tests/support/FakeServices.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace

class InstalledConfiguratorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpOpensTheInstalledPage();
    void testRunCopiesTheInstalledShellIntoTheProject();

private:
    const QDir m_prefix{ QStringLiteral(LUMIRRA_STAGED_PREFIX) };
    const QString m_bin = m_prefix.filePath(QStringLiteral("bin"));
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<CConfigDlg> m_dlg;
};

void InstalledConfiguratorTest::init()
{
    QVERIFY2(QFileInfo(QDir(m_bin).filePath(QStringLiteral("menuforge"))).isExecutable(),
             qPrintable(QStringLiteral("no installed configurator in %1; the install_stage test makes it").arg(m_bin)));
    m_services = std::make_unique<FakeServices>();
    m_dlg = std::make_unique<CConfigDlg>(m_services->All(), m_bin);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
}

void InstalledConfiguratorTest::cleanup()
{
    m_dlg.reset();
    if (m_services)
        QCOMPARE(m_services->prompts.PendingAnswers(), 0);
    m_services.reset();
}

void InstalledConfiguratorTest::helpOpensTheInstalledPage()
{
    // Nothing beside the installed program: the page comes from the shared data folder.
    QVERIFY(!QFileInfo::exists(QDir(m_bin).filePath(QStringLiteral("lumirra.htm"))));
    m_dlg->RunMenuCommand(CConfigDlg::kCmdHelp);

    const QString page = QDir::toNativeSeparators(m_prefix.filePath(QStringLiteral("share/lumirra/lumirra.htm")));
    const QList<FakeSystemShell::Call> calls{ { QStringLiteral("OpenUrl"), { QUrl::fromLocalFile(page).toString() } } };
    QCOMPARE(m_services->shell.Calls(), calls);
    QVERIFY(QFileInfo(page).isFile());
    // Its pictures are linked relative to the page.
    QVERIFY(QFileInfo(QFileInfo(page).dir().filePath(QStringLiteral("help-icons/133.png"))).isFile());
}

void InstalledConfiguratorTest::testRunCopiesTheInstalledShellIntoTheProject()
{
    QTemporaryDir project;
    QVERIFY(project.isValid());
    auto* path = FindControl<QLineEdit>(m_dlg.get(), 1035);
    QVERIFY(path);
    QTest::keyClicks(path, QDir::toNativeSeparators(project.path()) + QDir::separator());

    // The project has no shell: the one installed in lib/menuforge (none is in bin/) is offered, copied and started.
    m_services->prompts.QueueAnswer(platform::Prompts::Answer::Yes);
    auto* start = FindControl<QPushButton>(m_dlg.get(), 1065);
    QVERIFY(start);
    QTest::mouseClick(start, Qt::LeftButton);

    const QString installed = m_prefix.filePath(QStringLiteral("lib/menuforge/") + CConfigDlg::ShellExecutableName());
    QVERIFY(!QFileInfo::exists(QDir(m_bin).filePath(CConfigDlg::ShellExecutableName())));
    const QString copy = QDir(project.path()).filePath(CConfigDlg::ShellExecutableName());
    QCOMPARE(m_services->shell.Calls().size(), 1);
    QCOMPARE(m_services->shell.Calls().first().method, QStringLiteral("StartProcess"));
    QCOMPARE(QDir::fromNativeSeparators(m_services->shell.Calls().first().arguments.first()), copy);
    QVERIFY(QFileInfo(copy).isExecutable());
    QCOMPARE(Digest(copy), Digest(installed));
    QVERIFY(!Digest(installed).isEmpty());
}

QTEST_MAIN(InstalledConfiguratorTest)
#include "installed_configurator_test.moc"
