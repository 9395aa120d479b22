// Playing to a real audio output: a private sound server with a null sink stands in for a sound card, and its
// monitor is recorded to hear what reached it. MIDI goes through the synthesiser, WAVE through the media framework.

#include "platform/media/QtMediaControl.h"
#include "tests/shell/media_sound_files.h"
#include "tests/support/private_sound_server.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using platform::QtMediaControl;

class MediaOutputTest : public QObject
{
    Q_OBJECT

private:
    PrivateSoundServer m_server;
    QTemporaryDir m_dir;
    QString m_long; // a note of 4 s
    QString m_other; // another tune
    QString m_wav;

    QString Open(const QString& path, const QString& alias) const
    {
        return QStringLiteral("open \"%1\" alias %2").arg(path, alias);
    }

    // The loudest sample that reached the sink while record ran.
    static int Peak(const QByteArray& raw)
    {
        int peak = 0;
        const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
        for (qsizetype i = 0; i < raw.size() / 2; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        return peak;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.IsRunning(), "no private sound server: pulseaudio (scripts/install-deps installs it)");
        // Before the first Qt Multimedia object, which connects to the sound server for the whole process.
        m_server.UseInThisProcess();
        QVERIFY(m_dir.isValid());
        m_long = m_dir.filePath(QStringLiteral("long.mid"));
        m_other = m_dir.filePath(QStringLiteral("other.mid"));
        m_wav = m_dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(media_test::WriteMidi(m_long, 4000));
        QVERIFY(media_test::WriteMidi(m_other, 3000));
        QVERIFY(media_test::WriteWav(m_wav, 3000));
    }

    void midiIsHeardThroughTheSynthesiser()
    {
        QProcess record;
        record.setProcessEnvironment(m_server.Environment(QProcessEnvironment::systemEnvironment()));
        record.start(QStringLiteral("parec"),
                     { QStringLiteral("-d"), PrivateSoundServer::MonitorSource(), QStringLiteral("--format=s16le"),
                       QStringLiteral("--rate=44100"), QStringLiteral("--channels=2") });
        QVERIFY(record.waitForStarted(5000));

        QtMediaControl media;
        QCOMPARE(media.SendString(Open(m_long, QStringLiteral("bkgmus"))).code, 0);
        QCOMPARE(media.SendString(QStringLiteral("play bkgmus")).code, int(platform::kMediaOk));
        QTRY_VERIFY_WITH_TIMEOUT(media.PositionMs(QStringLiteral("bkgmus")) > 1500, 10000);
        QVERIFY(media.IsPlaying(QStringLiteral("bkgmus")));
        QCOMPARE(media.SendString(QStringLiteral("close bkgmus")).code, 0);

        record.terminate();
        QVERIFY(record.waitForFinished(5000));
        const QByteArray heard = record.readAllStandardOutput();
        QVERIFY2(heard.size() > 44100, qPrintable(QString::number(heard.size())));
        QVERIFY2(Peak(heard) > 300, qPrintable(QString::number(Peak(heard))));
    }

    void aSecondTuneTakesTheSynthesiserOver()
    {
        QtMediaControl media;
        QCOMPARE(media.SendString(Open(m_long, QStringLiteral("a"))).code, 0);
        QCOMPARE(media.SendString(Open(m_other, QStringLiteral("b"))).code, 0);
        QCOMPARE(media.SendString(QStringLiteral("play a")).code, 0);
        QTRY_VERIFY_WITH_TIMEOUT(media.PositionMs(QStringLiteral("a")) > 200, 10000);
        QCOMPARE(media.SendString(QStringLiteral("play b")).code, 0);
        QVERIFY(!media.IsPlaying(QStringLiteral("a")));
        QTRY_VERIFY_WITH_TIMEOUT(media.PositionMs(QStringLiteral("b")) > 200, 10000);
        QVERIFY(media.IsPlaying(QStringLiteral("b")));
        // Play again while it plays: it goes on where it is.
        QCOMPARE(media.SendString(QStringLiteral("play b")).code, 0);
        QVERIFY(media.PositionMs(QStringLiteral("b")) > 200);
        // Closing the one that no longer sounds leaves the other playing.
        QCOMPARE(media.SendString(QStringLiteral("close a")).code, 0);
        QVERIFY(media.IsPlaying(QStringLiteral("b")));
        QCOMPARE(media.SendString(QStringLiteral("close b")).code, 0);
    }

    void waveFilesPlayThroughTheMediaFramework()
    {
        QtMediaControl::Options options;
        options.muted = true;
        QtMediaControl media(options);
        QCOMPARE(media.SendString(Open(m_wav, QStringLiteral("bkgmus"))).code, 0);
        QCOMPARE(media.SendString(QStringLiteral("play bkgmus")).code, int(platform::kMediaOk));
        QTRY_VERIFY_WITH_TIMEOUT(media.PositionMs(QStringLiteral("bkgmus")) > 300, 10000);
        QVERIFY(media.IsPlaying(QStringLiteral("bkgmus")));
        QCOMPARE(media.SendString(QStringLiteral("close bkgmus")).code, 0);
    }
};

QTEST_GUILESS_MAIN(MediaOutputTest)
#include "media_output_test.moc"
