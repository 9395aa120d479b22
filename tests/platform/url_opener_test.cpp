// The desktop's URL opener as the link labels and Help use it: the answer is the opener's exit status, given
// later on the GUI thread, never that it merely started.

#include "platform/QtSystemShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

class UrlOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answerIsTheOpenersExitStatus_data();
    void answerIsTheOpenersExitStatus();
    void noOpenerIsNoHandler();

private:
    // Puts an xdg-open on the search path that records its arguments and ends with status.
    void InstallOpener(int status);

    std::optional<QTemporaryDir> m_bin;
    QByteArray m_path;
};

void UrlOpenerTest::init()
{
    m_bin.emplace();
    QVERIFY(m_bin->isValid());
    m_path = qgetenv("PATH");
    // Only the folder of the test's opener: the machine's own xdg-open must never open anything here.
    qputenv("PATH", QFile::encodeName(m_bin->path()));
}

void UrlOpenerTest::cleanup()
{
    qputenv("PATH", m_path);
    m_bin.reset();
}

void UrlOpenerTest::InstallOpener(int status)
{
    QFile script(m_bin->filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1/.args' && /bin/mv '%1/.args' '%1/args'\nexit %2\n")
                     .arg(m_bin->path())
                     .arg(status)
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void UrlOpenerTest::answerIsTheOpenersExitStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("opened");
    QTest::newRow("handler found") << 0 << true;
    QTest::newRow("no handler") << 3 << false;
    QTest::newRow("handler failed") << 4 << false;
}

void UrlOpenerTest::answerIsTheOpenersExitStatus()
{
    QFETCH(int, status);
    QFETCH(bool, opened);
    InstallOpener(status);
    platform::QtSystemShell shell;
    QObject asker;
    std::optional<bool> answer;
    int answers = 0;
    // Blanks and a semicolon stay part of the one argument.
    const QString url = QStringLiteral("http://example.org/a b;c");
    shell.OpenUrl(url, &asker, [&](bool result) {
        answer = result;
        ++answers;
    });
    QVERIFY(!answer); // not before the opener has ended
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(*answer, opened);
    QFile args(m_bin->filePath(QStringLiteral("args")));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(args.readAll()), url + QLatin1Char('|'));
    QCOMPARE(answers, 1);
}

void UrlOpenerTest::noOpenerIsNoHandler()
{
    platform::QtSystemShell shell;
    QObject asker;
    std::optional<bool> answer;
    shell.OpenUrl(QStringLiteral("mailto:someone@example.org"), &asker, [&](bool result) { answer = result; });
    QTRY_VERIFY(answer.has_value());
    QVERIFY(!*answer);
}

} // namespace

QTEST_GUILESS_MAIN(UrlOpenerTest)
#include "url_opener_test.moc"
