// Publishing's MIDI part: which discs play MIDI, what is carried for them, and that a disc without MIDI carries
// neither the synthesiser nor a bank.

#include "disckit/disc_publish.h"
#include "disckit/publish_midi.h"
#include "platform/media/sound_bank.h"
#include "tests/disckit/publish_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace publish_fixture;

class PublishMidiTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QByteArray Config(const QStringList& lines)
    {
        return (QStringLiteral("[Music]\r\n%1\r\n[Pictures]\r\n%2\r\n")
                    .arg(lines.filter(QStringLiteral("Mus")).join(QStringLiteral("\r\n")),
                         lines.filter(QStringLiteral("Pic")).join(QStringLiteral("\r\n"))))
            .toUtf8();
    }

    static bool Carries(const QList<disckit::RuntimeFile>& files, const QString& target)
    {
        return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.target == target; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QDir root(m_dir.path());
        QVERIFY(root.mkpath(QStringLiteral("music")));
        const QByteArray midi("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xFF\x2F\0", 26);
        QVERIFY(WriteBytes(root.filePath(QStringLiteral("music/tune.mid")), midi));
        QVERIFY(WriteBytes(root.filePath(QStringLiteral("music/tune.dat")), midi));
        QVERIFY(WriteBytes(root.filePath(QStringLiteral("music/fake.mid")), "not a tune"));
        QVERIFY(WriteBytes(root.filePath(QStringLiteral("music/a.wav")), "RIFF\4\0\0\0WAVE"));
    }

    void discHasMidi_data()
    {
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<bool>("hasMidi");
        const QString picture = QStringLiteral("StartPic=pics\\s.png,03");
        QTest::newRow("start tune with a start picture")
            << QStringList{ QStringLiteral("StartMus=music\\tune.mid"), picture, QStringLiteral("BkgMus1=N") } << true;
        QTest::newRow("start tune without a start picture")
            << QStringList{ QStringLiteral("StartMus=music\\tune.mid"), QStringLiteral("StartPic=N"),
                            QStringLiteral("BkgMus1=N") }
            << false;
        QTest::newRow("background track") << QStringList{ QStringLiteral("BkgMus1=music\\a.wav,0003"),
                                                          QStringLiteral("BkgMus7=music\\tune.mid,0005") }
                                          << true;
        QTest::newRow("background music off")
            << QStringList{ QStringLiteral("BkgMus1=N"), QStringLiteral("BkgMus2=music\\tune.mid,0005") } << false;
        QTest::newRow("MIDI by its bytes, not its name")
            << QStringList{ QStringLiteral("BkgMus1=music\\tune.dat,0004") } << true;
        QTest::newRow("named .mid but no MIDI")
            << QStringList{ QStringLiteral("BkgMus1=music\\fake.mid,0004") } << false;
        QTest::newRow("other letter case") << QStringList{ QStringLiteral("BkgMus1=MUSIC\\Tune.MID,0004") } << true;
        QTest::newRow("missing file") << QStringList{ QStringLiteral("BkgMus1=music\\gone.mid,0004") } << false;
        QTest::newRow("WAVE only") << QStringList{ QStringLiteral("BkgMus1=music\\a.wav,0003"), picture,
                                                   QStringLiteral("StartMus=music\\a.wav") }
                                   << false;
    }
    void discHasMidi()
    {
        QFETCH(QStringList, config);
        QFETCH(bool, hasMidi);
        QCOMPARE(disckit::DiscHasMidi(Config(config), QDir(m_dir.path())), hasMidi);
    }

    void midiCarriesTheSynthesiserAndTheCompactBankUnlessTheAuthorHasOne()
    {
        QList<disckit::RuntimeFile> files{ { QStringLiteral("/x/libsndfile.so.1"),
                                             QStringLiteral("libsndfile.so.1") } };
        QString error;
        QVERIFY2(disckit::CollectMidiRuntime(QDir(m_dir.path()), files, error), qPrintable(error));
        QVERIFY(Carries(files, QStringLiteral("libfluidsynth.so.3")));
        QVERIFY(Carries(files, QStringLiteral("TimGM6mb.sf2")));
        // What the runtime holds already is not carried twice; what the target system gives is not carried.
        QCOMPARE(std::count_if(files.begin(), files.end(),
                               [](const auto& f) { return f.target == QLatin1String("libsndfile.so.1"); }),
                 1);
        QVERIFY(!Carries(files, QStringLiteral("libc.so.6")));
        QVERIFY(!Carries(files, QStringLiteral("libpulse.so.0")));
        // Where publishing puts the bank is where the published shell looks.
        const auto bank = std::find_if(files.begin(), files.end(),
                                       [](const auto& f) { return f.target.endsWith(QLatin1String(".sf2")); });
        QCOMPARE(QStringLiteral("lumirra-lib/") + bank->target,
                 QString::fromLatin1(platform::media::kPublishedBankPath));

        QTemporaryDir own;
        QVERIFY(WriteBytes(QDir(own.path()).filePath(QStringLiteral("Lumirra.SF2")), "RIFF"));
        QList<disckit::RuntimeFile> withOwnBank;
        QVERIFY2(disckit::CollectMidiRuntime(QDir(own.path()), withOwnBank, error), qPrintable(error));
        QVERIFY(Carries(withOwnBank, QStringLiteral("libfluidsynth.so.3")));
        QVERIFY(std::none_of(withOwnBank.begin(), withOwnBank.end(),
                             [](const auto& f) { return f.target.endsWith(QLatin1String(".sf2")); }));
    }

    void discWithoutMidiCarriesNeither()
    {
        const QString project = QDir(m_dir.path()).filePath(QStringLiteral("wave-only"));
        QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), project));
        QByteArray ini = ReadBytes(QDir(project).filePath(QStringLiteral("lumirra.ini")));
        ini.replace("StartMus=music\\start.mid", "StartMus=N");
        ini.replace("BkgMus1=music\\track1.mid,0008", "BkgMus1=music\\track2.wav,0006");
        QVERIFY(WriteBytes(QDir(project).filePath(QStringLiteral("lumirra.ini")), ini));

        disckit::PublishRequest request;
        request.project = project;
        request.shell = QStringLiteral(LUMIRRA_SHELL_PATH);
        const disckit::PublishResult result = disckit::Publish(request);
        QVERIFY2(result.status == disckit::PublishResult::Status::Published, qPrintable(result.message));
        const QDir library(QDir(project).filePath(QStringLiteral("lumirra-lib")));
        QVERIFY(library.exists(QStringLiteral("libQt6Core.so.6")));
        QVERIFY(library.entryList({ QStringLiteral("libfluidsynth*") }, QDir::Files).isEmpty());
        QVERIFY(library.entryList({ QStringLiteral("*.sf2") }, QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(PublishMidiTest)
#include "publish_midi_test.moc"
