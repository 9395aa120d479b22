#include "common/core/icon_table.h"
#include "resources/resources.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

constexpr int kConfiguratorIcons[] = { 128, 132, 133, 134, 135, 136, 137, 138 };

int VisiblePixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                ++visible;
    return visible;
}

QByteArray PixelHash(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
    return hash.result();
}

// Loads the picture behind a path and checks what every icon must be: readable, square of the
// expected size, with an alpha channel and something visible but not a filled square.
void VerifyPicture(const QString& path, int expectedSize)
{
    QVERIFY2(!path.isEmpty(), "no resource path");
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(expectedSize, expectedSize));
    QVERIFY2(image.hasAlphaChannel(), qPrintable(path));
    const int visible = VisiblePixels(image);
    QVERIFY2(visible > 0, qPrintable(path + " is fully transparent"));
    QVERIFY2(visible < expectedSize * expectedSize, qPrintable(path + " has no transparent edge"));
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void shellButtonIcons_data();
    void shellButtonIcons();
    void programIconsAreDistinct();
    void configuratorIcons_data();
    void configuratorIcons();
    void shellButtonIconsAreAllDifferent();
    void missingIcons_data();
    void missingIcons();
    void initResourcesTwice();
};

void TestResources::shellButtonIcons_data()
{
    QTest::addColumn<int>("resource");
    QTest::addColumn<int>("size");
    for (const icons::IconEntry& entry : icons::IconTable()) {
        // Icon numbers 151..158 are the small marks; every other button icon is 32 x 32.
        const int size = entry.number >= 151 && entry.number <= 158 ? 15 : 32;
        QTest::addRow("%03d->%d", entry.number, entry.resource) << entry.resource << size;
    }
    QTest::addRow("program icon 128") << 128 << 32;
}

void TestResources::shellButtonIcons()
{
    QFETCH(int, resource);
    QFETCH(int, size);
    const QString path = ShellIconPath(resource);
    QCOMPARE(path, QStringLiteral(":/icons/shell/%1.png").arg(resource));
    VerifyPicture(path, size);
    if (QTest::currentTestFailed())
        return;
    const QIcon icon = ShellIcon(resource);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(QSize(64, 64)), QSize(size, size));
}

void TestResources::shellButtonIconsAreAllDifferent()
{
    // Two resource numbers showing the same picture would make two icon numbers indistinguishable.
    QHash<QByteArray, int> seen;
    for (const icons::IconEntry& entry : icons::IconTable()) {
        const QByteArray hash = PixelHash(QImage(ShellIconPath(entry.resource)));
        QVERIFY2(!seen.contains(hash),
                 qPrintable(QStringLiteral("%1 repeats %2").arg(entry.resource).arg(seen.value(hash))));
        seen.insert(hash, entry.resource);
    }
}

void TestResources::programIconsAreDistinct()
{
    const QImage shell(ShellIconPath(128));
    const QImage configurator(ConfiguratorIconPath(128));
    QVERIFY(!shell.isNull());
    QVERIFY(!configurator.isNull());
    QVERIFY(PixelHash(shell) != PixelHash(configurator));
}

void TestResources::configuratorIcons_data()
{
    QTest::addColumn<int>("resource");
    for (int resource : kConfiguratorIcons)
        QTest::addRow("%d", resource) << resource;
}

void TestResources::configuratorIcons()
{
    QFETCH(int, resource);
    const QString path = ConfiguratorIconPath(resource);
    QCOMPARE(path, QStringLiteral(":/icons/configurator/%1.png").arg(resource));
    VerifyPicture(path, 32);
    QVERIFY(!ConfiguratorIcon(resource).isNull());
}

void TestResources::missingIcons_data()
{
    QTest::addColumn<bool>("shell");
    QTest::addColumn<int>("resource");
    // 0 means "no icon"; the others are numbers that name no icon of that program: the raw icon
    // number 011 (never translated), a gap in the shell's numbering (191, 196), a configurator-only
    // number in the shell (132, 138) and shell-only numbers in the configurator (143, 204).
    const struct
    {
        const char* name;
        bool shell;
        int resource;
    } cases[] = {
        { "shell 0", true, 0 },
        { "shell negative", true, -133 },
        { "shell untranslated 11", true, 11 },
        { "shell gap 191", true, 191 },
        { "shell gap 196", true, 196 },
        { "shell 132", true, 132 },
        { "shell 138", true, 138 },
        { "shell beyond 234", true, 235 },
        { "shell huge", true, 1 << 30 },
        { "configurator 0", false, 0 },
        { "configurator 131", false, 131 },
        { "configurator 139", false, 139 },
        { "configurator 143", false, 143 },
        { "configurator 204", false, 204 },
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.shell << c.resource;
}

void TestResources::missingIcons()
{
    QFETCH(bool, shell);
    QFETCH(int, resource);
    if (shell) {
        QVERIFY(ShellIconPath(resource).isEmpty());
        QVERIFY(ShellIcon(resource).isNull());
    } else {
        QVERIFY(ConfiguratorIconPath(resource).isEmpty());
        QVERIFY(ConfiguratorIcon(resource).isNull());
    }
}

void TestResources::initResourcesTwice()
{
    // Callers outside this library init on their own; repeated calls must leave one working copy.
    InitResources();
    InitResources();
    QVERIFY(QFile::exists(QStringLiteral(":/icons/shell/133.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/icons/configurator/132.png")));
    QVERIFY(!ShellIcon(133).isNull());
}

QTEST_MAIN(TestResources)
#include "TestResources.moc"
