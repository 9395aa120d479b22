// Real measuring and playing through QtMediaControl on files the test writes, and the measuring procedure. MIDI and
// WAVE lengths come from the files themselves, to the millisecond; a Sun audio file is measured by the media
// framework. There is no sound card here: a played track runs on the clock, and every wait is bounded.

#include "cli/cli_commands.h"
#include "platform/media/QtMediaControl.h"
#include "platform/media/track_length.h"
#include "tests/shell/media_sound_files.h"
#include "tests/support/FakeMediaControl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::MediaReply;
using platform::QtMediaControl;

// Drives QtMediaControl with command strings, and the measuring procedure and the command line on
// top of it. The sound files are written once, before the first test, and then only read. Each
// test opens its devices in a control of its own, so an alias left open in one cannot collide with
// the same alias in another. The test of the measuring commands uses a fake control instead and
// needs no files.
class MediaPlaybackTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_wav; // 2.6 s
    QString m_midi; // 3.3 s
    QString m_tempoMidi; // 8 s at three tempos
    QString m_brokenMidi; // cut short
    // Plain text under a .wav name. Opening it succeeds; the failure shows only when its length is
    // asked for or it is to be played.
    QString m_notSound;

    // Muted, and with a load timeout of 8 seconds, so a file that never finishes loading cannot
    // hold up a test for long.
    static QtMediaControl::Options Silent()
    {
        QtMediaControl::Options options;
        options.muted = true;
        options.loadTimeoutMs = 8000;
        return options;
    }

    // Quotes inside the path are not escaped. The files named with quotes rely on the control
    // finding the end of such a name by itself.
    QString Quoted(const QString& path) const { return QLatin1Char('"') + path + QLatin1Char('"'); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folders come first, because creating a file does not create the folder it lies in.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Music/Sub")));
        m_wav = m_dir.filePath(QStringLiteral("Music/Sub/tone.wav"));
        m_midi = m_dir.filePath(QStringLiteral("Music/tune.mid"));
        m_notSound = m_dir.filePath(QStringLiteral("Music/readme.wav"));
        QVERIFY(media_test::WriteWav(m_wav, 2600));
        QVERIFY(media_test::WriteMidi(m_midi, 3300));
        m_tempoMidi = m_dir.filePath(QStringLiteral("Music/tempos.mid"));
        // Pairs of beats and beats per minute: 4 at 120 take 2 s, 4 at 60 take 4 s and 8 at 240
        // take 2 s, 8 s together. Applying a single tempo to all 16 beats would give 8 s only at
        // 120, so the row also guards the order of changes.
        QVERIFY(media_test::WriteMidiWithTempos(m_tempoMidi, { { 4, 120 }, { 4, 60 }, { 8, 240 } }));
        QVERIFY(media_test::WriteAu(m_dir.filePath(QStringLiteral("Music/tone.au")), 1500));
        // Names with double quotes and blanks, which the command strings enclose in double quotes.
        QVERIFY(media_test::WriteWav(m_dir.filePath(QStringLiteral("Music/say \"hi\".wav")), 1200));
        QVERIFY(media_test::WriteMidiWithTempos(m_dir.filePath(QStringLiteral("Music/a\"b.mid")), { { 2, 60 } }));
        m_brokenMidi = m_dir.filePath(QStringLiteral("Music/broken.mid"));
        QFile tempos(m_tempoMidi);
        QVERIFY(tempos.open(QIODevice::ReadOnly));
        QFile broken(m_brokenMidi);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The End of Track event is three bytes long. The track's own length field is copied
        // unchanged and now promises more than the file holds.
        broken.write(tempos.readAll().chopped(3)); // without its End of Track
        // Closing writes out the buffered bytes, so the file is complete for the tests that
        // follow.
        broken.close();
        QFile text(m_notSound);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("This is not a sound file, only text that claims to be one.\r\n");
    }

    void statusAnswersTheLengthInMilliseconds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("expectedMs");
        QTest::addColumn<int>("toleranceMs");
        QTest::addColumn<QString>("stored");
        // No tolerance where the length comes from the file itself. The stored text is in whole
        // seconds, cut and not rounded: 2600 ms becomes 0002.
        QTest::newRow("wav") << QStringLiteral("Music/Sub/tone.wav") << 2600 << 0 << QStringLiteral("0002");
        QTest::newRow("midi") << QStringLiteral("Music/tune.mid") << 3300 << 0 << QStringLiteral("0003");
        QTest::newRow("midi with tempo changes") << QStringLiteral("Music/tempos.mid") << 8000 << 0
                                                 << QStringLiteral("0008");
        // The framework may be off by 150 ms. From 1350 to 1650 ms the stored text is 0001
        // throughout, so the tolerance cannot change it.
        QTest::newRow("measured by the framework") << QStringLiteral("Music/tone.au") << 1500 << 150
                                                   << QStringLiteral("0001");
        QTest::newRow("wav named with quotes") << QStringLiteral("Music/say \"hi\".wav") << 1200 << 0
                                               << QStringLiteral("0001");
        QTest::newRow("midi named with a quote") << QStringLiteral("Music/a\"b.mid") << 2000 << 0
                                                 << QStringLiteral("0002");
    }
    void statusAnswersTheLengthInMilliseconds()
    {
        QFETCH(QString, file);
        QFETCH(int, expectedMs);
        QFETCH(int, toleranceMs);
        QFETCH(QString, stored);
        QtMediaControl media(Silent());
        const QString path = m_dir.filePath(file);
        QCOMPARE(media.SendString(QStringLiteral("open ") + Quoted(path) + QStringLiteral(" alias track")).code, 0);
        QCOMPARE(media.SendString(QStringLiteral("set track time format ms")).code, 0);
        const MediaReply length = media.SendString(QStringLiteral("status track length"));
        QCOMPARE(length.code, 0);
        // The flag tells a reply of 0 from one that is no number, since toInt returns 0 for both.
        bool isNumber = false;
        const int ms = length.reply.toInt(&isNumber);
        QVERIFY2(isNumber, qPrintable(length.reply));
        QVERIFY2(qAbs(ms - expectedMs) <= toleranceMs, qPrintable(length.reply));
        QCOMPARE(media.SendString(QStringLiteral("close track")).code, 0);

        // The four commands of the music settings, the device named by the quoted path. The caller's events wait
        // until the length is known: nothing can close the device or start another measure under it.
        bool eventsRan = false;
        // A queued call runs only when this thread's event loop handles events. It stands for
        // whatever the caller has waiting while a track is measured.
        QMetaObject::invokeMethod(
            this, [&eventsRan] { eventsRan = true; }, Qt::QueuedConnection);
        QCOMPARE(platform::media::MeasureTrackLength(media, path), stored);
        // Still false after the measuring, so any waiting done inside it did not deliver the call.
        // The next line lets events run and shows that the call was held back, not lost.
        QVERIFY(!eventsRan);
        QTRY_VERIFY(eventsRan);
    }

    void midiCutShortIsRefusedAtOpen()
    {
        QtMediaControl media(Silent());
        // This is refused at open, unlike the text file named .wav, which opens and fails later.
        // The alias is therefore never taken, and play finds no such device.
        QCOMPARE(media.SendString(QStringLiteral("open ") + Quoted(m_brokenMidi) + " alias a").code,
                 int(platform::kMediaCannotPlay));
        QCOMPARE(media.SendString(QStringLiteral("play a")).code, int(platform::kMediaNoSuchDevice));
        // Starts as true, so the false below must have been written by the call. The flag is
        // needed because 0 seconds is also the answer for a very short track.
        bool measured = true;
        QCOMPARE(platform::media::MeasureTrackSeconds(media, m_brokenMidi, &measured), 0);
        QVERIFY(!measured);
    }

    void playRunsWithoutASoundCardUntilClosed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("wav") << QStringLiteral("Music/Sub/tone.wav");
        QTest::newRow("midi") << QStringLiteral("Music/tune.mid");
        QTest::newRow("measured by the framework") << QStringLiteral("Music/tone.au");
    }
    void playRunsWithoutASoundCardUntilClosed()
    {
        QFETCH(QString, file);
        QtMediaControl media(Silent());
        QCOMPARE(media.SendString(QStringLiteral("open ") + Quoted(m_dir.filePath(file)) + " alias bkgmus").code, 0);
        const int played = media.SendString(QStringLiteral("play bkgmus")).code;
        // Both codes are accepted, because the machine running the test may or may not have an
        // audio device. In either case the position has to move on.
        QVERIFY2(played == platform::kMediaOk || played == platform::kMediaNoAudioDevice,
                 qPrintable(QString::number(played)));
        // The alias was opened in lower case, so this also checks that device names ignore case.
        QTRY_VERIFY_WITH_TIMEOUT(media.PositionMs(QStringLiteral("BKGMUS")) > 300, 8000);
        QVERIFY(media.IsPlaying(QStringLiteral("bkgmus")));

        QCOMPARE(media.SendString(QStringLiteral("close bkgmus")).code, 0);
        QVERIFY(!media.IsPlaying(QStringLiteral("bkgmus")));
        // Closing removes the device, so a second close is an error and not a silent success.
        QCOMPARE(media.SendString(QStringLiteral("close bkgmus")).code, int(platform::kMediaNoSuchDevice));
        // The name is free again.
        QCOMPARE(media.SendString(QStringLiteral("open ") + Quoted(m_wav) + " alias bkgmus").code, 0);
    }

    void backslashPathsResolveIgnoringCase()
    {
        QtMediaControl media(Silent());
        // The file is Music/Sub/tone.wav. Both folders and the name differ in case, and the
        // separators are mixed, as stored paths may have them.
        const QString stored = m_dir.path() + QStringLiteral("/MUSIC\\sub\\Tone.WAV");
        QCOMPARE(media.SendString(QStringLiteral("open ") + Quoted(stored) + " alias startmus").code, 0);
        QCOMPARE(media.SendString(QStringLiteral("status startmus length")).code, 0);
    }

    void badCommandsGiveCodesAndNothingElse_data()
    {
        // The setup commands must each answer 0; only the command after them is expected to fail.
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        const QString openWav = QStringLiteral("open \"%1\" alias a").arg(m_wav);
        QTest::newRow("empty") << QStringList() << QString() << int(platform::kMediaUnknownCommand);
        QTest::newRow("unknown verb") << QStringList() << QStringLiteral("frobnicate a")
                                      << int(platform::kMediaUnknownCommand);
        QTest::newRow("open nothing") << QStringList() << QStringLiteral("open")
                                      << int(platform::kMediaMissingParameter);
        // Cutting the last two characters removes the blank and the name, so the command ends with
        // the word alias.
        QTest::newRow("alias without name")
            << QStringList() << openWav.left(openWav.size() - 2) << int(platform::kMediaMissingParameter);
        QTest::newRow("missing file") << QStringList()
                                      << QStringLiteral("open \"%1/none.mp3\" alias a").arg(m_dir.path())
                                      << int(platform::kMediaFileNotFound);
        // A folder exists on disk but counts as a file that was not found.
        QTest::newRow("folder") << QStringList() << QStringLiteral("open \"%1/\" alias a").arg(m_dir.path())
                                << int(platform::kMediaFileNotFound);
        // The second open repeats the first word for word; it is the alias that is already taken.
        QTest::newRow("duplicate name") << QStringList{ openWav } << openWav << int(platform::kMediaDuplicateName);
        QTest::newRow("play unknown") << QStringList() << QStringLiteral("play a") << int(platform::kMediaNoSuchDevice);
        QTest::newRow("play nameless") << QStringList() << QStringLiteral("play")
                                       << int(platform::kMediaMissingParameter);
        QTest::newRow("other time format") << QStringList{ openWav } << QStringLiteral("set a time format frames")
                                           << int(platform::kMediaUnknownCommand);
        QTest::newRow("other status item")
            << QStringList{ openWav } << QStringLiteral("status a position") << int(platform::kMediaUnknownCommand);
        // The open in the setup succeeds, so the error belongs to the status command.
        QTest::newRow("not a sound") << QStringList{ QStringLiteral("open \"%1\" alias a").arg(m_notSound) }
                                     << QStringLiteral("status a length") << int(platform::kMediaCannotPlay);
    }
    void badCommandsGiveCodesAndNothingElse()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, command);
        QFETCH(int, code);
        QtMediaControl media(Silent());
        for (const QString& step : setup)
            QCOMPARE(media.SendString(step).code, 0);
        const MediaReply reply = media.SendString(command);
        QCOMPARE(reply.code, code);
        // An error is told by the code alone, and the reply text stays empty.
        QVERIFY(reply.reply.isEmpty());
    }

    void unplayableFileIsNotPlayed()
    {
        QtMediaControl media(Silent());
        QCOMPARE(media.SendString(QStringLiteral("open \"%1\" alias a").arg(m_notSound)).code, 0);
        // Asking for the length settles that the file cannot be played, and play then gives the
        // same code and starts nothing.
        QCOMPARE(media.SendString(QStringLiteral("status a length")).code, int(platform::kMediaCannotPlay));
        QCOMPARE(media.SendString(QStringLiteral("play a")).code, int(platform::kMediaCannotPlay));
        QVERIFY(!media.IsPlaying(QStringLiteral("a")));
        // The measuring names its device by the quoted path, so it does not clash with alias a,
        // which is still open on the same file. A failure is stored as four zeros.
        QCOMPARE(platform::media::MeasureTrackLength(media, m_notSound), QStringLiteral("0000"));
    }

    void measureSendsTheFourCommandsAndPadsTheSeconds_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("stored");
        // 185900 ms are 185.9 s; the fraction is dropped and the rest padded to four digits.
        QTest::newRow("3 min 5.9 s") << 0 << QStringLiteral("185900") << QStringLiteral("0185");
        QTest::newRow("0.4 s") << 0 << QStringLiteral("400") << QStringLiteral("0000");
        QTest::newRow("7 s") << 0 << QStringLiteral("7000") << QStringLiteral("0007");
        // Four digits are a minimum: 12345 s keep all five and are not cut.
        QTest::newRow("over 9999 s") << 0 << QStringLiteral("12345678") << QStringLiteral("12345");
        // The reply looks valid, but the code is not 0, so the 5000 must not be used.
        QTest::newRow("failed status") << 6 << QStringLiteral("5000") << QStringLiteral("0000");
        QTest::newRow("no reply") << 0 << QString() << QStringLiteral("0000");
    }
    void measureSendsTheFourCommandsAndPadsTheSeconds()
    {
        QFETCH(int, code);
        QFETCH(QString, reply);
        QFETCH(QString, stored);
        FakeMediaControl media;
        const QString path = QStringLiteral("D:\\disc\\music\\a b.mp3");
        // The fake answers this exact string, so the path must arrive with its backslashes and its
        // blank unchanged.
        media.SetReply(QStringLiteral("status \"D:\\disc\\music\\a b.mp3\" length"), { code, reply });
        QCOMPARE(platform::media::MeasureTrackLength(media, path), stored);
        // The same four commands are expected in each row, so the device is closed even when the
        // status fails. There is no alias: the quoted path itself names the device.
        QCOMPARE(media.Commands(),
                 (QStringList{ QStringLiteral("open \"D:\\disc\\music\\a b.mp3\""),
                               QStringLiteral("set \"D:\\disc\\music\\a b.mp3\" time format ms"),
                               QStringLiteral("status \"D:\\disc\\music\\a b.mp3\" length"),
                               QStringLiteral("close \"D:\\disc\\music\\a b.mp3\"") }));
    }

    void cliMeasurePrintsTheStoredLength_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        // The rows can use the member paths because initTestCase runs before the data functions.
        QTest::newRow("wav") << m_wav << int(cli::kExitOk) << QStringLiteral("0002\n");
        QTest::newRow("midi with tempo changes") << m_tempoMidi << int(cli::kExitOk) << QStringLiteral("0008\n");
        // An unreadable track still prints the zeros that would be stored, and only the exit code
        // and the error text mark the failure. A missing file, in the last row, prints nothing at
        // all.
        QTest::newRow("midi cut short") << m_brokenMidi << int(cli::kExitBadInput) << QStringLiteral("0000\n");
        QTest::newRow("not a sound") << m_notSound << int(cli::kExitBadInput) << QStringLiteral("0000\n");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none.ogg")) << int(cli::kExitBadInput) << QString();
    }
    void cliMeasurePrintsTheStoredLength()
    {
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QString printed;
        QString errors;
        QTextStream outStream(&printed);
        QTextStream errStream(&errors);
        // The first argument is the program's own name, as in a real command line.
        QCOMPARE(cli::Run({ QStringLiteral("menuforge-cli"), QStringLiteral("measure"), file }, outStream, errStream),
                 exitCode);
        // The streams buffer their text, so without flushing the strings could still be empty when
        // they are compared.
        outStream.flush();
        errStream.flush();
        QCOMPARE(printed, out);
        // Works in both directions: a success must leave the error stream empty, and a failure
        // must write something to it.
        QCOMPARE(errors.isEmpty(), exitCode == cli::kExitOk);
    }
};

// No window is needed here, so the macro creates a QCoreApplication, which still supplies the
// event loop that timers and queued calls depend on.
QTEST_GUILESS_MAIN(MediaPlaybackTest)
#include "media_playback_test.moc"
