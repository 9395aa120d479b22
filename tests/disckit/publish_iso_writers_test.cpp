// The image step (disckit::BuildIso) with each writer: an image under its name only when whole, progress to 100, a
// cancel that leaves nothing, and the same Rock Ridge tree from both.

#include "disckit/publish_iso.h"
#include "tests/disckit/publish_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace publish_fixture;
using disckit::IsoOutcome;
using disckit::IsoWriter;

// Runs disckit::BuildIso on a small disc with each IsoWriter and holds the results together.
// MakeDisc lays out the disc, and RockRidgeTree reduces an image to sorted lines of mode and path,
// so that two images can be compared as text. The cancel test takes its writer from the rows of
// its _data slot and starts with an old image under the target name, which must outlive the
// cancelled run.
class TestPublishIsoWriters : public QObject
{
    Q_OBJECT

private slots:
    void bothWritersMakeTheSameTree();
    void cancelledImageLeavesNothing_data();
    void cancelledImageLeavesNothing();
};

namespace {

void MakeDisc(const QString& folder)
{
    // QVERIFY leaves a function with a bare return, so this helper must return void; a failure
    // here is recorded, but ends only the helper.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Программы/пусто")));
    QVERIFY(WriteBytes(folder + QStringLiteral("/lumirra.ini"), "[Settings]\n"));
    QVERIFY(WriteBytes(folder + QStringLiteral("/Программы/setup.txt"), QByteArray(300000, 'x')));
}

QStringList RockRidgeTree(const QString& image)
{
    const Run run = RunProgram(QStringLiteral("xorriso"),
                               { QStringLiteral("-indev"), image, QStringLiteral("-find"), QStringLiteral("/"),
                                 QStringLiteral("-exec"), QStringLiteral("lsdl") });
    QStringList entries;
    for (const QString& line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype quote = line.indexOf(QLatin1Char('\''));
        // Mode and path are kept, and owner, size and date between them dropped, since dates may
        // differ from one image to the other. A line without a quote gives -1 and is skipped.
        if (quote > 10)
            entries << line.left(10) + QLatin1Char(' ') + line.mid(quote);
    }
    entries.sort();
    return entries;
}

} // namespace

void TestPublishIsoWriters::bothWritersMakeTheSameTree()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString disc = temp.filePath(QStringLiteral("disc"));
    MakeDisc(disc);
    QStringList trees;
    for (const IsoWriter writer : { IsoWriter::Library, IsoWriter::Xorriso }) {
        const QString image = temp.filePath(writer == IsoWriter::Library ? QStringLiteral("library.iso")
                                                                         : QStringLiteral("xorriso.iso"));
        QList<int> percents;
        const IsoOutcome outcome = disckit::BuildIso(
            disc, image, QStringLiteral("DISC"), {}, {}, [&](int percent) { percents << percent; }, {}, writer);
        QVERIFY2(outcome.status == IsoOutcome::Status::Built, qPrintable(outcome.message));
        QVERIFY(QFileInfo(image).isFile());
        QVERIFY(!percents.isEmpty() && percents.last() == 100);
        trees << RockRidgeTree(image).join(QLatin1Char('\n'));
    }
    // Checked against a known path first: two empty listings would be equal too.
    QVERIFY(trees[0].contains(QStringLiteral("'/Программы/пусто'")));
    QCOMPARE(trees[0], trees[1]);
    QCOMPARE(QDir(temp.path()).entryList({ QStringLiteral("*.partial") }, QDir::Files), QStringList());
}

void TestPublishIsoWriters::cancelledImageLeavesNothing_data()
{
    QTest::addColumn<IsoWriter>("writer");
    QTest::newRow("libarchive") << IsoWriter::Library;
    QTest::newRow("xorriso") << IsoWriter::Xorriso;
}

void TestPublishIsoWriters::cancelledImageLeavesNothing()
{
    QFETCH(IsoWriter, writer);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString disc = temp.filePath(QStringLiteral("disc"));
    MakeDisc(disc);
    const QString image = temp.filePath(QStringLiteral("disc.iso"));
    QVERIFY(WriteBytes(image, "the old image"));
    // The answer is yes from the first question on, so no run may get as far as replacing the old
    // image.
    const IsoOutcome outcome = disckit::BuildIso(
        disc, image, QStringLiteral("DISC"), {}, {}, {}, [] { return true; }, writer);
    QCOMPARE(outcome.status, IsoOutcome::Status::Cancelled);
    // The old image is still there, and no partial one beside it.
    QCOMPARE(ReadBytes(image), QByteArray("the old image"));
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files), QStringList{ QStringLiteral("disc.iso") });
}

// The .moc included below holds the meta-object code for a Q_OBJECT class declared in a .cpp file;
// without it the test does not link.
QTEST_GUILESS_MAIN(TestPublishIsoWriters)
#include "publish_iso_writers_test.moc"
