// The window's fonts as the configuration gives them: heights of either sign and an empty face.

#include "shell/shell_fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

class ShellFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void negativeHeightIsACharacterHeight_data()
    {
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<int>("height");
        QTest::newRow("serif") << QByteArray("DejaVu Serif") << 30;
        QTest::newRow("sans, Cyr") << QByteArray("DejaVu Sans Cyr") << 17;
        QTest::newRow("empty face") << QByteArray() << 40;
    }
    void negativeHeightIsACharacterHeight()
    {
        QFETCH(QByteArray, face);
        QFETCH(int, height);
        const QFont negative = shell_fonts::MenuFont({ face.toStdString(), -height }, QFont::DemiBold);
        const QFont unset = shell_fonts::MenuFont({ face.toStdString(), 0 }, QFont::DemiBold);
        const QFont positive = shell_fonts::MenuFont({ face.toStdString(), height }, QFont::DemiBold);
        // The character height is the em: the cell is taller by the internal leading, so the font is larger than the
        // one whose cell is that height, and not the default size.
        QCOMPARE(negative.pixelSize(), height);
        QVERIFY(negative.pixelSize() != unset.pixelSize());
        const QFontMetricsF metrics(negative);
        QVERIFY2(metrics.ascent() + metrics.descent() > height, qPrintable(QString::number(metrics.height())));
        QVERIFY(negative.pixelSize() > positive.pixelSize());
        QCOMPARE(negative.weight(), QFont::DemiBold);
    }
    void heightsAreHeldToWhatAScreenShows()
    {
        QCOMPARE(shell_fonts::MenuFont({ "DejaVu Sans", -2147483647 - 1 }, QFont::Normal).pixelSize(), 999);
        QCOMPARE(shell_fonts::MenuFont({ "DejaVu Sans", -5000 }, QFont::Normal).pixelSize(), 999);
    }
    void emptyFaceKeepsTheRomanPreferenceAsAnUnknownFaceDoes()
    {
        const QFont empty = shell_fonts::MenuFont({ "", 20 }, QFont::Normal);
        const QFont unknown = shell_fonts::MenuFont({ "No Such Face At All", 20 }, QFont::Normal);
        const QString unknownFamily = QFontInfo(unknown).family();
        QCOMPARE(QFontInfo(empty).family(), unknownFamily);
        // And that preference is a serif face, not the application's own font.
        QFont serif;
        serif.setStyleHint(QFont::Serif);
        QCOMPARE(unknownFamily, QFontInfo(QFont(serif.defaultFamily())).family());
    }
};

QTEST_MAIN(ShellFontsTest)
#include "look_shell_fonts_test.moc"
