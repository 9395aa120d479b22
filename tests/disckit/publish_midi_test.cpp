// Publishing's MIDI part: which tracks are MIDI, what is carried for them (libfluidsynth with only what the target
// lacks, and the compact bank unless the author has one), and that a disc without MIDI carries neither the
// synthesiser nor a bank.

#include "disckit/disc_publish.h"
#include "disckit/publish_midi.h"
#include "disckit/publish_runtime.h"
#include "disckit/publish_runtime_elf.h"
#include "platform/media/media_plugin.h"
#include "platform/media/sound_bank.h"
#include "tests/disckit/publish_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace publish_fixture;

// Asks disckit::CollectRuntime what a disc would carry and judges the MIDI part as the difference
// between a disc with a tune and one without. initTestCase fills m_dir with sample tracks once,
// and the later slots read them through Path; a slot that needs a whole disc makes a folder for
// it. Collect and Targets turn a runtime into a set of names, while the last slot goes through
// disckit::Publish and looks at the folder it made.
class PublishMidiTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString Path(const char* name) const { return QDir(m_dir.path()).filePath(QString::fromLatin1(name)); }

    static QSet<QString> Targets(const disckit::Runtime& runtime)
    {
        QSet<QString> targets;
        for (const disckit::RuntimeFile& file : runtime.files)
            targets.insert(file.target);
        return targets;
    }

    // A failure only prints a warning and the runtime is returned as it stands, so it is left to
    // the caller's checks to catch it.
    static disckit::Runtime Collect(const disckit::DiscContent& content)
    {
        disckit::Runtime runtime;
        QString error;
        if (!disckit::CollectRuntime(QStringLiteral(LUMIRRA_SHELL_PATH), content, runtime, error))
            qWarning("%s", qPrintable(error));
        return runtime;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QDir root(m_dir.path());
        QVERIFY(root.mkpath(QStringLiteral("music")));
        // The length is given because the data holds zero bytes, at the first of which a plain C
        // string would end. It is 14 bytes up to MTrk and 12 from there on, 26 in all.
        const QByteArray midi("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xFF\x2F\0", 26);
        QVERIFY(WriteBytes(Path("music/tune.mid"), midi));
        QVERIFY(WriteBytes(Path("music/tune.dat"), midi));
        QVERIFY(WriteBytes(Path("music/fake.mid"), "not a tune"));
        QVERIFY(WriteBytes(Path("music/a.wav"), "RIFF\4\0\0\0WAVE"));
        QVERIFY(WriteBytes(Path("music/short.mid"), "MTh"));
    }

    // QTest calls this after initTestCase, so the sample tracks exist by now. The last two rows
    // cannot be read as a file and must give a plain no.
    void midiTracksAreKnownByTheirBytes_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<bool>("midi");
        QTest::newRow("a MIDI file") << Path("music/tune.mid") << true;
        QTest::newRow("MIDI by its bytes, not its name") << Path("music/tune.dat") << true;
        QTest::newRow("named .mid but no MIDI") << Path("music/fake.mid") << false;
        QTest::newRow("cut inside the header mark") << Path("music/short.mid") << false;
        QTest::newRow("a WAVE file") << Path("music/a.wav") << false;
        QTest::newRow("missing") << Path("music/gone.mid") << false;
        QTest::newRow("a folder") << Path("music") << false;
    }
    void midiTracksAreKnownByTheirBytes()
    {
        QFETCH(QString, track);
        QFETCH(bool, midi);
        QCOMPARE(disckit::IsMidiTrack(track), midi);
    }

    void midiCarriesTheSynthesiserWithOnlyWhatTheTargetLacks()
    {
        disckit::DiscContent content;
        const QSet<QString> without = Targets(Collect(content));
        // Shows that the baseline was really collected; with an empty one, the difference taken
        // below would hold the whole runtime and not just the MIDI part.
        QVERIFY(without.contains(QStringLiteral("libQt6Core.so.6")));
        content.tracks << Path("music/tune.mid");
        const disckit::Runtime runtime = Collect(content);
        QVERIFY2(runtime.notes.isEmpty(), qPrintable(runtime.notes.join(QLatin1Char('\n'))));
        QSet<QString> midi = Targets(runtime) - without;

        // The bank, where the published shell looks for it, from this machine's compact bank.
        const QString bankTarget = QFileInfo(QString::fromLatin1(platform::media::kPublishedBankPath)).fileName();
        // remove is true only when the bank was in the set. It also takes it out, so that what is
        // left are libraries, which the loop below can read as ELF files.
        QVERIFY(midi.remove(bankTarget));
        // The iterator is used unchecked: the line above has shown that a file with this target is
        // in the list.
        const auto bank = std::find_if(runtime.files.begin(), runtime.files.end(),
                                       [&](const auto& file) { return file.target == bankTarget; });
        QCOMPARE(bank->source, QFileInfo(platform::media::SystemCompactBank()).canonicalFilePath());

        // libfluidsynth and what it needs that is neither a system library nor what one of those needs in turn.
        QVERIFY(midi.contains(QStringLiteral("libfluidsynth.so.3")));
        QVERIFY(midi.contains(QLatin1String(platform::media::kMediaBackendFile)));
        QString fluid;
        // Sonames that the carried MIDI files ask for directly, gathered over all of them before
        // any is judged, since a library may stand in the list before the one that needs it.
        QSet<QString> namedByTheMidiPart;
        for (const disckit::RuntimeFile& file : runtime.files) {
            if (!midi.contains(file.target))
                continue;
            QVERIFY2(!file.target.startsWith(QLatin1String("plugins/")), qPrintable(file.target));
            QVERIFY2(!disckit::IsSystemLibrary(file.target), qPrintable(file.target));
            disckit::ElfDynamic dynamic;
            QString error;
            QVERIFY2(disckit::ReadElfDynamic(file.source, dynamic, error), qPrintable(error));
            for (const QString& soname : dynamic.needed)
                namedByTheMidiPart.insert(soname);
            if (file.target == QLatin1String("libfluidsynth.so.3"))
                fluid = file.source;
        }
        for (const QString& soname : midi) {
            // The shell loads the two roots by name: its media backend, which plays the synthesiser's sound, and
            // libfluidsynth.
            QVERIFY2(soname == QLatin1String("libfluidsynth.so.3")
                         || soname == QLatin1String(platform::media::kMediaBackendFile)
                         || namedByTheMidiPart.contains(soname),
                     qPrintable(soname + QStringLiteral(" is needed by nothing")));
        }
        // The sound system's clients and the codecs its PulseAudio client brings are the target's.
        for (const char* target : { "libasound.so.2", "libjack.so.0", "libSDL2-2.0.so.0", "libsndfile.so.1" })
            QVERIFY2(!midi.contains(QLatin1String(target)), target);
        // From here on, the other side: the system libraries that libfluidsynth resolves to on
        // this machine, and all that those pull in. The target has these already, so none may be
        // carried.
        QList<disckit::LoadedLibrary> resolved;
        QString error;
        QVERIFY2(disckit::ListDependencies(fluid, resolved, error), qPrintable(error));
        QStringList systemFiles;
        for (const disckit::LoadedLibrary& library : resolved) {
            // The linux- test leaves out the kernel's linux-vdso, which is mapped into each
            // process and has no file to ask about.
            if (disckit::IsSystemLibrary(library.soname) && !library.path.isEmpty()
                && !library.soname.startsWith(QLatin1String("linux-")))
                systemFiles << library.path;
        }
        // With too few system files the loop below would check next to nothing and still pass.
        QVERIFY(systemFiles.size() >= 5);
        QList<QList<disckit::LoadedLibrary>> closures;
        QVERIFY2(disckit::ListDependencies(systemFiles, closures, error), qPrintable(error));
        for (qsizetype i = 0; i < closures.size(); ++i) {
            for (const disckit::LoadedLibrary& library : closures[i]) {
                QVERIFY2(!midi.contains(library.soname),
                         qPrintable(QFileInfo(systemFiles[i]).fileName() + QStringLiteral(" needs ") + library.soname));
            }
        }
    }

    void authorsOwnBankTakesTheCompactBanksPlace()
    {
        QTemporaryDir disc;
        QVERIFY(disc.isValid());
        QVERIFY(QDir(disc.path()).mkpath(QStringLiteral("music")));
        QVERIFY(QFile::copy(Path("music/tune.mid"), disc.filePath(QStringLiteral("music/tune.mid"))));
        QVERIFY(WriteBytes(disc.filePath(QStringLiteral("Lumirra.SF2")), "RIFF"));
        const disckit::DiscContent content = disckit::ContentOf(
            "[Settings]\r\nAmountOfSections=0\r\n[Music]\r\nBkgMus1=music\\tune.mid,0001\r\n", disc.path());
        QCOMPARE(content.soundBank, disc.filePath(QStringLiteral("Lumirra.SF2")));
        QCOMPARE(content.tracks, QStringList{ disc.filePath(QStringLiteral("music/tune.mid")) });
        const disckit::Runtime runtime = Collect(content);
        QVERIFY(Targets(runtime).contains(QStringLiteral("libfluidsynth.so.3")));
        QVERIFY(std::none_of(runtime.files.begin(), runtime.files.end(),
                             [](const auto& f) { return f.target.endsWith(QLatin1String(".sf2")); }));
    }

    void discWithoutMidiCarriesNeither()
    {
        const QString project = QDir(m_dir.path()).filePath(QStringLiteral("wave-only"));
        QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), project));
        QByteArray ini = ReadBytes(QDir(project).filePath(QStringLiteral("lumirra.ini")));
        // replace does nothing when it does not find its text, so these strings must follow the
        // demo's ini: if a line there changes, the disc keeps its MIDI track and the checks at the
        // end fail.
        ini.replace("StartMus=music\\start.mid", "StartMus=N");
        ini.replace("BkgMus1=music\\track1.mid,0008", "BkgMus1=music\\track2.wav,0006");
        QVERIFY(WriteBytes(QDir(project).filePath(QStringLiteral("lumirra.ini")), ini));

        disckit::PublishRequest request;
        request.project = project;
        request.shell = QStringLiteral(LUMIRRA_SHELL_PATH);
        const disckit::PublishResult result = disckit::Publish(request);
        QVERIFY2(result.status == disckit::PublishResult::Status::Published, qPrintable(result.message));
        const QDir library(QDir(project).filePath(QStringLiteral("lumirra-lib")));
        // These two show that the library folder was filled. entryList gives an empty list for a
        // folder that does not exist too, so the checks after them would prove nothing alone.
        QVERIFY(library.exists(QStringLiteral("libQt6Core.so.6")));
        QVERIFY(library.exists(QStringLiteral("plugins/multimedia/libgstreamermediaplugin.so")));
        QVERIFY(library.entryList({ QStringLiteral("libfluidsynth*") }, QDir::Files).isEmpty());
        QVERIFY(library.entryList({ QStringLiteral("*.sf2") }, QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(PublishMidiTest)
#include "publish_midi_test.moc"
