// Names Windows cannot hold, and names the image's Joliet tree cannot hold whole: the check reports each, naming
// the file, and publishing refuses them before it writes anything (Joliet's only when it makes an image).

#include "disckit/disc_check.h"
#include "disckit/disc_publish.h"
#include "disckit/publish_windows.h"
#include "tests/disckit/publish_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace publish_fixture;

// Puts files with awkward names into a copy of the demo disc and expects disc_check::CheckFile to
// report them and disckit::Publish to refuse them by name. init makes a new copy for each test and
// each data row, as publishing writes into the project folder itself; Make and Request both work
// on that copy through m_project. The Joliet slot is one sequence, refused image, plain folder,
// then image, and each step builds on the state the one before it left.
class TestPublishNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowsNamesAreReportedAndRefused_data();
    void windowsNamesAreReportedAndRefused();
    void jolietNamesAreKeptWholeOrRefused();

private:
    disckit::PublishRequest Request() const;
    void Make(const QString& relative) const;

    // Held by pointer so that init can put a new folder in its place; destroying the old one
    // removes it from the disk.
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_project;
};

void TestPublishNames::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_project = m_temp->filePath(QStringLiteral("disc"));
    QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), m_project));
}

disckit::PublishRequest TestPublishNames::Request() const
{
    disckit::PublishRequest request;
    request.project = m_project;
    request.shell = QStringLiteral(LUMIRRA_SHELL_PATH);
    return request;
}

// The bytes do not matter here, just the name. Linux allows all of the names used, as it bars only
// "/" and the zero byte in them.
void TestPublishNames::Make(const QString& relative) const
{
    const QString path = m_project + QLatin1Char('/') + relative;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(WriteBytes(path, "x"));
}

void TestPublishNames::windowsNamesAreReportedAndRefused_data()
{
    QTest::addColumn<QString>("file"); // made below the project
    QTest::addColumn<QString>("named"); // the name the check and publishing give
    QTest::newRow("double quote") << "docs/say \"hi\".txt"
                                  << "docs/say \"hi\".txt";
    QTest::newRow("less than") << "docs/a<b.txt"
                               << "docs/a<b.txt";
    QTest::newRow("greater than") << "docs/a>b.txt"
                                  << "docs/a>b.txt";
    QTest::newRow("bar") << "docs/a|b.txt"
                         << "docs/a|b.txt";
    QTest::newRow("colon") << "docs/c:d.txt"
                           << "docs/c:d.txt";
    QTest::newRow("star") << "docs/star*.txt"
                          << "docs/star*.txt";
    QTest::newRow("question mark") << "docs/what?.txt"
                                   << "docs/what?.txt";
    // One name with a backslash in it on Linux; Windows would read a folder "back" and a file
    // below it.
    QTest::newRow("backslash") << "docs/back\\slash.txt"
                               << "docs/back\\slash.txt";
    // Windows drops a dot or a blank at the end of a name, so "notes." would come out as "notes".
    QTest::newRow("trailing dot") << "docs/notes."
                                  << "docs/notes.";
    QTest::newRow("trailing blank") << "docs/notes "
                                    << "docs/notes ";
    // Windows keeps these names for devices, whatever the case of the letters, so the rows mix CON
    // and nul.
    QTest::newRow("device name") << "soft/CON"
                                 << "soft/CON";
    QTest::newRow("device name with an extension") << "soft/nul.txt"
                                                   << "soft/nul.txt";
    // What counts is the part before the first dot: com1, not com1.tar.
    QTest::newRow("port with two extensions") << "soft/com1.tar.gz"
                                              << "soft/com1.tar.gz";
    // The file's own name is fine. Its folder is what must be named, and once: the count below has
    // to be 1 for this row too.
    QTest::newRow("a folder so named") << "soft/lpt9/setup.exe"
                                       << "soft/lpt9";
}

void TestPublishNames::windowsNamesAreReportedAndRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, named);
    Make(file);

    // The check is given the ini, which does not mention the file made here, so the name can be
    // found only by going through the folder.
    const disc_check::Report report = disc_check::CheckFile(m_project + QStringLiteral("/lumirra.ini"));
    int reported = 0;
    for (const disc_check::Finding& finding : report.findings) {
        if (finding.kind != disc_check::Kind::WindowsName)
            continue;
        ++reported;
        QCOMPARE(finding.severity, disc_check::Severity::Error);
        QCOMPARE(finding.file, QStringLiteral("lumirra.ini"));
        // The quotes mark both ends of the name, so a message that has lost the last dot or blank
        // does not pass.
        QVERIFY2(finding.message.contains(QLatin1Char('"') + named + QLatin1Char('"')), qPrintable(finding.message));
    }
    QCOMPARE(reported, 1);

    // Refused with or without an image, before anything is written.
    for (const bool image : { false, true }) {
        disckit::PublishRequest request = Request();
        if (image)
            request.image = m_temp->filePath(QStringLiteral("disc.iso"));
        const disckit::PublishResult result = disckit::Publish(request);
        QCOMPARE(result.status, disckit::PublishResult::Status::Failed);
        QVERIFY2(result.message.contains(QLatin1Char('"') + named + QLatin1Char('"')), qPrintable(result.message));
        // The shell, the manifest and the image are what a publish would have written; if one is
        // there, the refusal came too late.
        QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/lumirra")));
        QVERIFY(!QFileInfo::exists(m_project + QLatin1String("/") + QLatin1String(disckit::kManifestName)));
        QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("disc.iso"))));
    }
}

void TestPublishNames::jolietNamesAreKeptWholeOrRefused()
{
    // 103 characters are what the image's Joliet tree holds in a name; one more is cut there.
    const QString kept = QString(99, QLatin1Char('k')) + QStringLiteral(".txt");
    const QString cut = QString(100, QLatin1Char('c')) + QStringLiteral(".txt");
    Make(QStringLiteral("docs/") + kept);
    Make(QStringLiteral("docs/") + cut);
    const QString image = m_temp->filePath(QStringLiteral("disc.iso"));

    const disc_check::Report report = disc_check::CheckFile(m_project + QStringLiteral("/lumirra.ini"));
    QStringList joliet;
    for (const disc_check::Finding& finding : report.findings) {
        if (finding.kind == disc_check::Kind::JolietName)
            joliet << finding.message;
    }
    QCOMPARE(joliet.size(), 1);
    QVERIFY2(joliet.first().contains(QStringLiteral("\"docs/") + cut + QLatin1Char('"'))
                 && joliet.first().contains(QLatin1String("104")),
             qPrintable(joliet.first()));

    disckit::PublishRequest request = Request();
    request.image = image;
    disckit::PublishResult result = disckit::Publish(request);
    QCOMPARE(result.status, disckit::PublishResult::Status::Failed);
    QVERIFY2(result.message.contains(QStringLiteral("\"docs/") + cut + QLatin1Char('"')), qPrintable(result.message));
    QVERIFY(!result.message.contains(kept));
    QVERIFY(!QFileInfo::exists(image));
    QVERIFY(!QFileInfo::exists(m_project + QStringLiteral("/lumirra")));

    // A folder without an image has no Joliet tree: published as it is.
    request.image.clear();
    // The name of 104 characters is still in the folder, so it is the image alone that made the
    // first publish fail.
    QCOMPARE(disckit::Publish(request).status, disckit::PublishResult::Status::Published);

    // Shortened, the image holds the 103 characters whole in the names Windows reads.
    QVERIFY(QFile::remove(m_project + QStringLiteral("/docs/") + cut));
    request.image = image;
    // The publish just above left its files in this project, so a second one there has to be
    // allowed to replace them.
    request.overwrite = true;
    result = disckit::Publish(request);
    QVERIFY2(result.status == disckit::PublishResult::Status::Published, qPrintable(result.message));
    const Run listing = RunProgram(QStringLiteral("xorriso"),
                                   { QStringLiteral("-read_fs"), QStringLiteral("norock"), QStringLiteral("-joliet"),
                                     QStringLiteral("on"), QStringLiteral("-indev"), image, QStringLiteral("-find"),
                                     QStringLiteral("/docs") });
    QCOMPARE(listing.code, 0);
    // The closing quote right after .txt proves that nothing was cut off the end.
    QVERIFY2(listing.out.contains(QStringLiteral("'/docs/") + kept + QLatin1Char('\'')), qPrintable(listing.out));
}

QTEST_GUILESS_MAIN(TestPublishNames)
#include "publish_names_test.moc"
