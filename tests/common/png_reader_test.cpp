// PNG files read through the programs' own "png" reader: no image format plugin loaded for what a first frame
// draws, and the same pictures as the toolkit's own reader gives.

#include "common/widgets/png_reader.h"
#include "resources/resources.h"

#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class PngReaderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QImage Picture(QImage::Format format)
    {
        QImage image(37, 21, format);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(3, 2, 20, 10, QColor(200, 30, 60, 180));
        painter.drawLine(0, 20, 36, 0);
        return image;
    }

    QString Save(const QString& name, const QImage& image)
    {
        const QString path = m_dir.filePath(name);
        return image.save(path, "PNG") ? path : QString();
    }

    static bool ImageFormatPluginLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        InstallPngReader();
    }

    // First, while nothing in this process has asked for a plugin (writing a picture does): what the windows read
    // during their first frame, the style's own pictures and the programs' icons, loads none.
    void firstFrameReadsNeedNoPlugin()
    {
        QVERIFY(!ImageFormatPluginLoaded());
        QGroupBox box(QStringLiteral("Frame"));
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        box.setStyle(fusion.get());
        box.resize(120, 80);
        QVERIFY(!box.grab().isNull());
        InitResources();
        QVERIFY(!ShellIcon(128).isNull());
        QVERIFY(!QPixmap(ShellIconPath(128)).isNull());
        QVERIFY(!ImageFormatPluginLoaded());
    }

    void picturesReadAsWritten_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB") << int(QImage::Format_ARGB32);
        QTest::newRow("RGB") << int(QImage::Format_RGB32);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    }
    void picturesReadAsWritten()
    {
        QFETCH(int, format);
        const QImage written = Picture(QImage::Format(format));
        const QString path = Save(QStringLiteral("picture.png"), written);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // By name (as styles, pictures and icons are read), by name and format, from memory.
        for (const QImage& read : { QImage(path), QPixmap(path).toImage(), QImage(path, "PNG"), QImage::fromData(bytes),
                                    QImage::fromData(bytes, "PNG") }) {
            QVERIFY(!read.isNull());
            QCOMPARE(read.convertToFormat(written.format()), written);
        }
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), written.size());
        reader.setScaledSize(QSize(10, 6));
        QCOMPARE(reader.read().size(), QSize(10, 6));
    }

    // Files that only claim to be PNG are treated as the toolkit treats them.
    void otherAndBrokenFiles()
    {
        const QImage written = Picture(QImage::Format_RGB32);
        // A BMP named .png is recognised by its content (BMP is the toolkit's own too).
        const QString bmp = m_dir.filePath(QStringLiteral("really-bmp.png"));
        QVERIFY(written.save(bmp, "BMP"));
        QCOMPARE(QImage(bmp).convertToFormat(written.format()), written);
        // A cut-off PNG and one that is not a picture at all read as nothing, without a crash.
        const QString whole = Save(QStringLiteral("whole.png"), written);
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QByteArray& broken : { bytes.left(40), bytes.left(8), QByteArray("not a picture") }) {
            QFile out(m_dir.filePath(QStringLiteral("broken.png")));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(broken);
            out.close();
            QVERIFY(QImage(out.fileName()).isNull());
            QVERIFY(QImage::fromData(broken, "PNG").isNull());
        }
    }
};

QTEST_MAIN(PngReaderTest)
#include "png_reader_test.moc"
