// Whether Qt Multimedia has a backend to load, asked before any media object is made (Qt Multimedia ends the
// process when it has none).

#include "platform/media/media_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots. The one ending in _data fills a table first, and the slot of the
// same name then runs once for each row.
class MediaBackendTest : public QObject
{
    Q_OBJECT

private slots:
    void backendCountsOnlyWhenItLoads_data()
    {
        QTest::addColumn<QString>("folders"); // "system": this program's library paths; "junk": a plugin that is not
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("loads");
        // This row and the next pass only on a machine where Qt's GStreamer backend is installed.
        QTest::newRow("GStreamer, installed here") << "system"
                                                   << "gstreamer" << true;
        QTest::newRow("the name in another case") << "system"
                                                  << "GStreamer" << true;
        QTest::newRow("a backend nobody has") << "system"
                                              << "nonexistent" << false;
        QTest::newRow("a plugin file that does not load") << "junk"
                                                          << "gstreamer" << false;
        QTest::newRow("no plugin folder") << "none"
                                          << "" << false;
    }
    void backendCountsOnlyWhenItLoads()
    {
        // The names and types have to match the columns added in the data slot.
        QFETCH(QString, folders);
        QFETCH(QString, backend);
        QFETCH(bool, loads);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // The new, empty folder is the default and serves the "none" row as it is. It is removed
        // when the row ends, so the junk file cannot reach another row.
        QStringList paths = { temp.path() };
        if (folders == QLatin1String("system")) {
            paths = QCoreApplication::libraryPaths();
        } else if (folders == QLatin1String("junk")) {
            QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("multimedia")));
            // The name and folder look like a real plugin's, so only an attempt to load the file
            // can tell that it is none. Leaving this block closes the file and writes out its
            // bytes before BackendLoads runs.
            QFile junk(temp.filePath(QStringLiteral("multimedia/libgstreamermediaplugin.so")));
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // The literal is split because the E of ELF would otherwise be read as a further hex
            // digit of the escape. The length is 1 + 14 = 15 bytes.
            junk.write(QByteArray("\x7f"
                                  "ELF not really",
                                  15));
        }
        QCOMPARE(platform::media::BackendLoads(paths, backend), loads);
    }
};

QTEST_MAIN(MediaBackendTest)
#include "media_backend_test.moc"
