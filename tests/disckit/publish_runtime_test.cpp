// What publishing carries for a disc: the ELF reader behind it (against readelf, and on damaged files), the shell's
// run path, the plugins a disc's pictures and music ask for, and the libraries left to the target.

#include "disckit/publish_runtime.h"
#include "disckit/publish_runtime_elf.h"
#include "platform/media/media_plugin.h"
#include "tests/disckit/publish_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <gnu/libc-version.h>
#include <sys/stat.h>

using namespace publish_fixture;

namespace {

// What readelf says of file: its DT_NEEDED in order and the versions it asks of each library.
struct ReadelfAnswer
{
    // Kept in readelf's order, because the comparison with the reader's list is order-sensitive.
    QStringList needed;
    // Versions keyed by the library that must provide them. A library appears here only once a
    // Name field has followed its File field.
    QMap<QString, QStringList> versions;
};

// Runs readelf twice, once for the dynamic section and once for the version tables. Output that
// matches nothing gives empty fields and no error, so a caller has to check that needed is not
// empty before it trusts a comparison.
ReadelfAnswer AskReadelf(const QString& file)
{
    ReadelfAnswer answer;
    const Run dynamic = RunProgram(QStringLiteral("readelf"), { QStringLiteral("-d"), QStringLiteral("-W"), file });
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[(.*)\])"));
    for (auto it = needed.globalMatch(dynamic.out); it.hasNext();)
        answer.needed << it.next().captured(1);
    const Run versions = RunProgram(QStringLiteral("readelf"), { QStringLiteral("-V"), QStringLiteral("-W"), file });
    // One pattern for both kinds of entry, so the matches come in the order of the text: a File
    // match sets the library, and the Name matches after it belong to that library until the next
    // File. For "File: libc.so.6" followed by "Name: GLIBC_2.34", the answer is
    // versions["libc.so.6"] = { "GLIBC_2.34" }.
    static const QRegularExpression line(QStringLiteral(R"(File: (\S+)|Name: (\S+))"));
    // readelf -V also prints the versions a library defines itself, with Name fields of their own.
    // Reading from the heading of the needed versions on keeps those out.
    const qsizetype needs = versions.out.indexOf(QLatin1String(".gnu.version_r"));
    QString library;
    // Without that heading indexOf gives -1. The text is then taken from its very end, which is
    // empty, and the loop does not run.
    for (auto it = line.globalMatch(versions.out.mid(needs < 0 ? versions.out.size() : needs)); it.hasNext();) {
        const auto match = it.next();
        if (!match.captured(1).isEmpty())
            library = match.captured(1);
        else
            answer.versions[library] << match.captured(2);
    }
    return answer;
}

// Path at which the dependency listing finds soname for object. It is empty both when the listing
// fails and when soname is not in it; the tests notice through their checks that the file exists
// or has a minimum size.
QString ResolvedPath(const QString& object, const QString& soname)
{
    QList<disckit::LoadedLibrary> libraries;
    QString error;
    if (!disckit::ListDependencies(object, libraries, error))
        return {};
    for (const disckit::LoadedLibrary& library : libraries) {
        if (library.soname == soname)
            return library.path;
    }
    return {};
}

} // namespace

// Qt Test pairs a test with its rows by name: a slot ending in _data fills the table for the slot
// without that ending, so the two must be renamed together.
class TestPublishRuntime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each row of a table, so fixed names such as
    // "object" or "start.png" never meet a file left by an earlier row.
    void init();

    void elfReaderReadsWhatReadelfReads_data();
    void elfReaderReadsWhatReadelfReads();
    void elfReaderRefusesWhatIsNoDynamicObject_data();
    void elfReaderRefusesWhatIsNoDynamicObject();
    void elfReaderSurvivesDamageAnywhere();
    void elfReaderReadsEveryClassAndByteOrder();
    void versionsCompareNumberByNumber();
    void runPathsThatReachTheStartingFolderAreRefused_data();
    void runPathsThatReachTheStartingFolderAreRefused();
    void shellWithAnUnsafeRunPathIsNotPublished();
    void pluginsFollowTheDisc_data();
    void pluginsFollowTheDisc();
    void carriedLibrariesAreNeededAndNotTheTargets();
    void contentIsWhatTheShellShowsAndPlays();

private:
    // Replaced in init(). Letting go of the previous QTemporaryDir deletes its folder, so no path
    // may be kept from one row to the next.
    std::unique_ptr<QTemporaryDir> m_temp;
};

void TestPublishRuntime::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

void TestPublishRuntime::elfReaderReadsWhatReadelfReads_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the shell") << QStringLiteral(LUMIRRA_SHELL_PATH);
    // A library that cannot be resolved gives an empty path here; the row then fails at the
    // isFile() check instead of passing unnoticed.
    QTest::newRow("Qt's core library") << ResolvedPath(QStringLiteral(LUMIRRA_SHELL_PATH),
                                                       QStringLiteral("libQt6Core.so.6"));
    QTest::newRow("glibc itself") << ResolvedPath(QStringLiteral(LUMIRRA_SHELL_PATH), QStringLiteral("libc.so.6"));
}

void TestPublishRuntime::elfReaderReadsWhatReadelfReads()
{
    QFETCH(QString, file);
    QVERIFY(QFileInfo(file).isFile());
    disckit::ElfDynamic dynamic;
    QString error;
    QVERIFY2(disckit::ReadElfDynamic(file, dynamic, error), qPrintable(error));
    const ReadelfAnswer readelf = AskReadelf(file);
    // If readelf is missing or its output changes its form, the answer is empty. This check keeps
    // two empty lists from counting as agreement.
    QVERIFY(!readelf.needed.isEmpty());
    QCOMPARE(dynamic.needed, readelf.needed);
    // QMap returns its keys sorted, so the order in which readelf lists the libraries does not
    // matter here.
    QCOMPARE(dynamic.versionsNeeded.keys(), readelf.versions.keys());
    for (const QString& library : readelf.versions.keys()) {
        // The order of versions inside one library is not compared, hence the sorting. A version
        // that is missing, added or repeated still makes the lists differ.
        QStringList mine = dynamic.versionsNeeded.value(library);
        QStringList theirs = readelf.versions.value(library);
        mine.sort();
        theirs.sort();
        QCOMPARE(mine, theirs);
    }
    // Only the shell has this run path. It has to be DT_RPATH: the loader searches that before
    // LD_LIBRARY_PATH and also for the dependencies of the libraries it loads, whereas DT_RUNPATH
    // comes after LD_LIBRARY_PATH and serves direct dependencies only. DT_RPATH is ignored when
    // DT_RUNPATH is present, so both flags are checked.
    if (file == QLatin1String(LUMIRRA_SHELL_PATH)) {
        QVERIFY(dynamic.hasRpath && !dynamic.hasRunpath);
        QCOMPARE(dynamic.rpath, QStringLiteral("$ORIGIN/lumirra-lib"));
    }
}

void TestPublishRuntime::elfReaderRefusesWhatIsNoDynamicObject_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("an empty file") << "empty"
                                   << "no ELF file";
    QTest::newRow("a text") << "text"
                            << "no ELF file";
    QTest::newRow("a header whose tables lie past the end") << "header"
                                                            << "dynamic section cannot be read";
    QTest::newRow("a library cut short") << "cut"
                                         << "dynamic section cannot be read";
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. A reader
    // that simply opened the path would hang the test instead of failing it.
    QTest::newRow("a pipe") << "fifo"
                            << "cannot be read";
    QTest::newRow("a folder") << "folder"
                              << "cannot be read";
    QTest::newRow("nothing") << "missing"
                             << "cannot be read";
}

void TestPublishRuntime::elfReaderRefusesWhatIsNoDynamicObject()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // The shell's own bytes, the source of the two truncated kinds. The first 64 bytes are exactly
    // a 64-bit ELF header, whose offsets then point past the end; the first 4096 keep more of the
    // start, but not a readable dynamic section.
    const QByteArray library = ReadBytes(QStringLiteral(LUMIRRA_SHELL_PATH));
    const QString path = m_temp->filePath(QStringLiteral("object"));
    // Each kind puts something different at the same path. "missing" matches no branch, so nothing
    // is created. The text is 100 bytes long, more than an ELF header, so it cannot be refused
    // merely for being short.
    if (kind == QLatin1String("text"))
        QVERIFY(WriteBytes(path, QByteArray(100, 'x')));
    else if (kind == QLatin1String("empty"))
        QVERIFY(WriteBytes(path, {}));
    else if (kind == QLatin1String("header"))
        QVERIFY(WriteBytes(path, library.left(64)));
    else if (kind == QLatin1String("cut"))
        QVERIFY(WriteBytes(path, library.left(4096)));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    disckit::ElfDynamic dynamic;
    QString error;
    QVERIFY(!disckit::ReadElfDynamic(path, dynamic, error));
    // The message must name the path as well as the reason, since publishing reads many files and
    // the user has to know which one failed.
    QVERIFY2(error.contains(message) && error.contains(path), qPrintable(error));
    // A refusal must not leave a half-read list behind that a caller could take for a result.
    QVERIFY(dynamic.needed.isEmpty());
}

void TestPublishRuntime::elfReaderSurvivesDamageAnywhere()
{
    // Every byte of the headers and of the dynamic and version tables overwritten in turn, and the file cut at
    // many lengths: the reader reads only inside the file (the sanitizers watch) and answers either way.
    const QByteArray library
        = ReadBytes(ResolvedPath(QStringLiteral(LUMIRRA_SHELL_PATH), QStringLiteral("libgcc_s.so.1")));
    // Makes sure that the library was found and read, and that the stretch damaged byte by byte
    // below lies wholly inside it.
    QVERIFY(library.size() > 4096);
    disckit::ElfDynamic dynamic;
    QString error;
    // The undamaged library has to parse first; otherwise the refusals counted below would say
    // nothing about the damage.
    QVERIFY2(disckit::ParseElfDynamic(library, QStringLiteral("libgcc_s"), dynamic, error), qPrintable(error));
    int refused = 0;
    // Accepts either outcome, but a refusal must come with a reason and without names. A QVERIFY
    // that fails in here leaves only the lambda: the failure is recorded and the loops go on.
    const auto parse = [&](const QByteArray& bytes) {
        disckit::ElfDynamic damaged;
        QString why;
        const bool read = disckit::ParseElfDynamic(bytes, QStringLiteral("damaged"), damaged, why);
        QVERIFY(read || (!why.isEmpty() && damaged.needed.isEmpty()));
        refused += read ? 0 : 1;
    };
    // Offsets 0 to 4095 are visited one by one, then 4096, 4193, 4290 and so on. As 97 is one more
    // than a multiple of 8, each step lands one byte further within an 8-byte field, so low and
    // high bytes are both hit.
    for (qsizetype at = 0; at < library.size(); at += at < 4096 ? 1 : 97) {
        // All bits set, none set, and the largest positive signed byte: these turn sizes and
        // offsets into huge, zero or sign-changing values. Where the byte already has the value,
        // the copy is simply undamaged.
        for (const char value : { '\xff', '\x00', '\x7f' }) {
            // A fresh copy for each change, so that damage does not add up and a failure belongs
            // to a single byte.
            QByteArray bytes = library;
            bytes[at] = value;
            parse(bytes);
        }
    }
    // Starts with length 0, so the empty input is covered too, then 131, 262 and so on.
    for (qsizetype length = 0; length < library.size(); length += 131)
        parse(library.left(length));
    // Guards against a reader that accepts everything, which would satisfy the check in parse each
    // time.
    QVERIFY(refused > 0);
}

void TestPublishRuntime::versionsCompareNumberByNumber()
{
    // As text "2.9" sorts after "2.36"; as numbers 9 is less than 36, so it is the older one.
    QVERIFY(disckit::VersionOlder(QStringLiteral("2.9"), QStringLiteral("2.36")));
    QVERIFY(!disckit::VersionOlder(QStringLiteral("2.36"), QStringLiteral("2.9")));
    // A missing part counts as zero, so these two are equal and neither is older. In the next
    // check the additional part is 1, which does make a difference.
    QVERIFY(!disckit::VersionOlder(QStringLiteral("2.36"), QStringLiteral("2.36.0")));
    QVERIFY(disckit::VersionOlder(QStringLiteral("3.4"), QStringLiteral("3.4.1")));
    const QStringList asked
        = { QStringLiteral("GLIBC_2.2.5"),   QStringLiteral("GLIBC_2.34"),     QStringLiteral("GLIBC_2.4"),
            QStringLiteral("GLIBC_PRIVATE"), QStringLiteral("GLIBCXX_3.4.30"), QStringLiteral("GLIBCXX_3.4.9"),
            QStringLiteral("CXXABI_1.3.13") };
    // The prefix includes the underscore, so GLIBCXX_ entries do not match. GLIBC_PRIVATE has no
    // number and is passed over, and 2.34 beats 2.4 because 34 is greater than 4.
    QCOMPARE(disckit::NewestVersion(asked, QStringLiteral("GLIBC_")), QStringLiteral("2.34"));
    QCOMPARE(disckit::NewestVersion(asked, QStringLiteral("GLIBCXX_")), QStringLiteral("3.4.30"));
    // No entry has this prefix; the answer is then an empty string, not an error.
    QCOMPARE(disckit::NewestVersion(asked, QStringLiteral("GCC_")), QString());
    // Only numbers joined by single dots count as a version.
    for (const char* odd : { "GLIBC_243.", "GLIBC_.5", "GLIBC_2..3", "GLIBC_", "GLIBC_2.x" })
        QCOMPARE(disckit::NewestVersion({ QStringLiteral("GLIBC_2.17"), QString::fromLatin1(odd) },
                                        QStringLiteral("GLIBC_")),
                 QStringLiteral("2.17"));
}

void TestPublishRuntime::elfReaderReadsEveryClassAndByteOrder()
{
    // The fuzz target's seeds (fuzz/make_elf_seeds.py): small handmade objects of 32 and 64 bits in both byte
    // orders, which the programs of this machine (all of one class and order) cannot stand for.
    const QDir seeds(QStringLiteral(LUMIRRA_ELF_SEEDS));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    // With a wrong or empty folder the loop below would check nothing and pass. Whoever adds a
    // seed has to change this number.
    QCOMPARE(names.size(), 8);
    for (const QString& name : names) {
        disckit::ElfDynamic dynamic;
        QString error;
        QVERIFY2(disckit::ReadElfDynamic(seeds.filePath(name), dynamic, error), qPrintable(name + error));
        QCOMPARE(dynamic.needed, (QStringList{ QStringLiteral("libc.so.6"), QStringLiteral("libstdc++.so.6") }));
        // The end of the file's name tells which of the two run path tags the object carries;
        // exactly one of them is expected.
        const bool rpath = name.endsWith(QLatin1String("_rpath"));
        QCOMPARE(dynamic.hasRpath, rpath);
        QCOMPARE(dynamic.hasRunpath, !rpath);
        QCOMPARE(rpath ? dynamic.rpath : dynamic.runpath, QStringLiteral("$ORIGIN/lumirra-lib"));
        // The reader hands on "GLIBC_243." just as it stands in the file. Judging it is left to
        // NewestVersion, checked below: read as 243 it would beat 2.34, so it has to be skipped
        // there.
        QCOMPARE(
            dynamic.versionsNeeded.value(QStringLiteral("libc.so.6")),
            (QStringList{ QStringLiteral("GLIBC_2.2.5"), QStringLiteral("GLIBC_2.34"), QStringLiteral("GLIBC_243.") }));
        QCOMPARE(dynamic.versionsNeeded.value(QStringLiteral("libstdc++.so.6")),
                 QStringList{ QStringLiteral("GLIBCXX_3.4.30") });
        QCOMPARE(
            disckit::NewestVersion(dynamic.versionsNeeded.value(QStringLiteral("libc.so.6")), QStringLiteral("GLIBC_")),
            QStringLiteral("2.34"));
    }
}

void TestPublishRuntime::runPathsThatReachTheStartingFolderAreRefused_data()
{
    QTest::addColumn<bool>("hasRpath");
    QTest::addColumn<QString>("rpath");
    QTest::addColumn<bool>("hasRunpath");
    QTest::addColumn<QString>("problem"); // "" none
    QTest::newRow("the published run path") << true << "$ORIGIN/lumirra-lib" << false << "";
    QTest::newRow("braced") << true << "${ORIGIN}/lumirra-lib" << false << "";
    // An absolute folder may stand beside the disc's own, because it does not depend on where the
    // shell is started.
    QTest::newRow("with a system folder") << true << "/opt/qt6/lib:$ORIGIN/lumirra-lib" << false << "";
    // The loader takes an empty element for the current folder. A colon at either end makes one,
    // so both ends have a row.
    QTest::newRow("an empty element at the end") << true << "$ORIGIN/lumirra-lib:" << false << "empty or relative";
    QTest::newRow("an empty element first") << true << ":$ORIGIN/lumirra-lib" << false << "empty or relative";
    QTest::newRow("a relative folder") << true << "lib:$ORIGIN/lumirra-lib" << false << "empty or relative";
    // Begins with the same letters as $ORIGIN but is another name, so the loader does not replace
    // it and the element stays relative. Comparing only the beginning would let it through.
    QTest::newRow("a look-alike of $ORIGIN")
        << true << "$ORIGINAL/lib:$ORIGIN/lumirra-lib" << false << "empty or relative";
    // Nothing here is empty or relative, yet the carried libraries would not be found:
    // $ORIGIN/lumirra-lib itself has to be among the elements.
    QTest::newRow("another folder only") << true << "$ORIGIN/lib" << false << "no run path";
    QTest::newRow("no run path") << false << "" << false << "no run path";
    QTest::newRow("DT_RUNPATH") << false << "" << true << "DT_RUNPATH";
}

void TestPublishRuntime::runPathsThatReachTheStartingFolderAreRefused()
{
    QFETCH(bool, hasRpath);
    QFETCH(QString, rpath);
    QFETCH(bool, hasRunpath);
    QFETCH(QString, problem);
    // Takes the values read from a file rather than the file, so these rows need no ELF objects;
    // the path serves only for the message. An empty answer means that the run path is accepted.
    const QString found = disckit::RunPathProblem(QStringLiteral("/media/disc/lumirra"), hasRpath, rpath, hasRunpath);
    if (problem.isEmpty()) {
        QCOMPARE(found, QString());
    } else {
        QVERIFY2(found.contains(problem) && found.contains(QLatin1String("/media/disc/lumirra")), qPrintable(found));
        // Whatever the problem, the message also says which run path is wanted.
        QVERIFY(found.contains(QLatin1String("$ORIGIN/lumirra-lib")));
    }
}

void TestPublishRuntime::shellWithAnUnsafeRunPathIsNotPublished()
{
    // The shell as CMake once built it: its run path padded with a colon, which the loader reads as the current
    // folder. The same length, so the file stays whole.
    QByteArray shell = ReadBytes(QStringLiteral(LUMIRRA_SHELL_PATH));
    // The terminating zero is part of the search, so a longer string that merely begins this way
    // does not match. The ELF header comes first in the file, so a real match lies above 0, while
    // -1 means not found.
    const qsizetype at = shell.indexOf(QByteArrayLiteral("$ORIGIN/lumirra-lib\0"));
    QVERIFY(at > 0);
    // "$ORIGIN/lumirra-lib" has 19 characters and so has its replacement, which ends in a colon
    // instead of "b". The zero after it stays in place and no offset in the file moves.
    shell.replace(at, 19, QByteArrayLiteral("$ORIGIN/lumirra-li:"));
    const QString padded = m_temp->filePath(QStringLiteral("lumirra"));
    QVERIFY(WriteBytes(padded, shell));
    disckit::Runtime runtime;
    QString error;
    // An empty content is enough here, since the refusal concerns the shell itself and not what
    // the disc holds.
    QVERIFY(!disckit::CollectRuntime(padded, {}, runtime, error));
    QVERIFY2(error.contains(QLatin1String("\"$ORIGIN/lumirra-li:\"")), qPrintable(error));
    QVERIFY(runtime.files.isEmpty());
}

void TestPublishRuntime::pluginsFollowTheDisc_data()
{
    QTest::addColumn<QStringList>("pictures"); // file name : format written into it
    QTest::addColumn<QString>("music"); // "wave", "midi" or none
    QTest::addColumn<QStringList>("plugins");
    const QString xcb = QStringLiteral("plugins/platforms/libqxcb.so");
    const QString media = QStringLiteral("plugins/multimedia/libgstreamermediaplugin.so");
    // Qt reads PNG and BMP without a plugin, so such pictures add nothing to the list. The
    // expected lists are written in sorted order, because the plugins found are sorted before the
    // comparison.
    QTest::newRow("PNG pictures and music")
        << QStringList{ "start.png:png", "shot.png:png" } << "wave" << QStringList{ media, xcb };
    // MIDI plays through the shell's own synthesiser.
    QTest::newRow("MIDI music only") << QStringList{ "start.png:png" } << "midi" << QStringList{ xcb };
    // The content decides, not the name: the JPEG called start.png asks for libqjpeg.so, and the
    // GIF called shot.bmp for libqgif.so.
    QTest::newRow("a JPEG named .png, a GIF named .bmp, a BMP, no music")
        << QStringList{ "start.png:jpeg", "shot.bmp:gif", "logo.bmp:bmp" } << ""
        << QStringList{ "plugins/imageformats/libqgif.so", "plugins/imageformats/libqjpeg.so", xcb };
    // The opposite case: the name promises a JPEG, but the content is no picture, so no plugin is
    // carried for it.
    QTest::newRow("a text named .jpg") << QStringList{ "start.jpg:text" } << "" << QStringList{ xcb };
    // The platform plugin is needed to open a window at all, so it is expected even for an empty
    // disc.
    QTest::newRow("nothing to show or play") << QStringList{} << "" << QStringList{ xcb };
}

void TestPublishRuntime::pluginsFollowTheDisc()
{
    QFETCH(QStringList, pictures);
    QFETCH(QString, music);
    QFETCH(QStringList, plugins);
    disckit::DiscContent content;
    for (const QString& picture : pictures) {
        // "start.png:jpeg" is split into the file name "start.png" and the format "jpeg".
        const QString path = m_temp->filePath(picture.section(QLatin1Char(':'), 0, 0));
        const QString format = picture.section(QLatin1Char(':'), 1);
        if (format == QLatin1String("gif")) {
            // Qt writes no GIF: a 1 x 1 one, byte by byte.
            QVERIFY(WriteBytes(path,
                               QByteArray::fromHex("47494638396101000100800000ffffff0000002c000000000100010000"
                                                   "02024401003b")));
        } else if (format == QLatin1String("text")) {
            QVERIFY(WriteBytes(path, "not a picture\n"));
        } else {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            // The format is passed explicitly; otherwise Qt would choose it from the suffix, and
            // the rows with misleading names would test nothing.
            QVERIFY(image.save(path, format.toLatin1().constData()));
        }
        content.pictures << path;
    }
    if (music == QLatin1String("wave")) {
        content.tracks << m_temp->filePath(QStringLiteral("tune.wav"));
        // Just the beginning of a WAVE file, without any sound, is enough to choose the plugins.
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end; the same holds for the 14 bytes of MIDI header below.
        QVERIFY(WriteBytes(content.tracks.back(), QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)));
    } else if (music == QLatin1String("midi")) {
        content.tracks << m_temp->filePath(QStringLiteral("tune.mid"));
        QVERIFY(WriteBytes(content.tracks.back(), QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14)));
    }
    disckit::Runtime runtime;
    QString error;
    QVERIFY2(disckit::CollectRuntime(QStringLiteral(LUMIRRA_SHELL_PATH), content, runtime, error), qPrintable(error));
    QStringList found;
    bool backend = false;
    bool multimedia = false;
    // Plugins are collected by name for an exact comparison. The media backend and Qt Multimedia
    // are libraries outside plugins/, so they are only noted as present or absent.
    for (const disckit::RuntimeFile& file : runtime.files) {
        if (file.target.startsWith(QLatin1String("plugins/")))
            found << file.target;
        backend = backend || file.target == QLatin1String(platform::media::kMediaBackendFile);
        multimedia = multimedia || file.target.startsWith(QLatin1String("libQt6Multimedia"));
    }
    found.sort();
    // Compares the whole list, so a superfluous plugin fails the row just as a missing one does.
    QCOMPARE(found, plugins);
    // The shell's media backend and Qt Multimedia with it go with music of either kind, and only with music.
    QCOMPARE(backend, !music.isEmpty());
    QCOMPARE(multimedia, !music.isEmpty());
}

void TestPublishRuntime::carriedLibrariesAreNeededAndNotTheTargets()
{
    const QString shell = QStringLiteral(LUMIRRA_SHELL_PATH);
    const disckit::DiscContent content = disckit::ContentOf(ReadBytes(QStringLiteral(LUMIRRA_DEMO_DISC "/lumirra.ini")),
                                                            QStringLiteral(LUMIRRA_DEMO_DISC));
    disckit::Runtime runtime;
    QString error;
    QVERIFY2(disckit::CollectRuntime(shell, content, runtime, error), qPrintable(error));
    // carried holds the libraries that go onto the disc, neededByTheDisc every name that something
    // on the disc asks for. The first must lie within the second.
    QSet<QString> carried;
    QSet<QString> neededByTheDisc;
    // Asks readelf rather than the project's own reader, so that a mistake in the reader cannot
    // hide itself here.
    for (const QString& soname : AskReadelf(shell).needed)
        neededByTheDisc.insert(soname);
    // The demo plays music: the shell loads its media backend, and the backend the synthesiser, by their names.
    neededByTheDisc.insert(QStringLiteral("libfluidsynth.so.3"));
    neededByTheDisc.insert(QLatin1String(platform::media::kMediaBackendFile));
    for (const disckit::RuntimeFile& file : runtime.files) {
        // Plugins are left out because they are loaded by path and no file lists them as needed.
        // Files without ".so" in their names are no libraries.
        if (!file.target.startsWith(QLatin1String("plugins/")) && file.target.contains(QLatin1String(".so")))
            carried.insert(file.target);
        // Done for plugins too: what a plugin needs is a valid reason to carry a library, even if
        // the shell does not ask for it.
        for (const QString& soname : AskReadelf(file.source).needed)
            neededByTheDisc.insert(soname);
    }
    // Qt's OpenGL entry library, which a desktop rarely has, and ICU, whose name changes with every release.
    for (const char* soname : { "libQt6Core.so.6", "libQt6XcbQpa.so.6", "libOpenGL.so.0", "libicudata.so.72",
                                "libQt6Multimedia.so.6", platform::media::kMediaBackendFile })
        QVERIFY2(carried.contains(QLatin1String(soname)), soname);
    // Nothing that nothing on the disc needs.
    for (const QString& soname : carried)
        QVERIFY2(neededByTheDisc.contains(soname), qPrintable(soname + QStringLiteral(" is needed by nothing")));
    // Nothing the target's own libraries need: they would load the disc's copy in place of their own.
    QList<disckit::LoadedLibrary> resolved;
    QVERIFY2(disckit::ListDependencies(shell, resolved, error), qPrintable(error));
    for (const disckit::LoadedLibrary& library : resolved) {
        // Only libraries left to the target matter here. Those without a path cannot be read, and
        // linux-vdso is supplied by the kernel and has no file.
        if (!disckit::IsSystemLibrary(library.soname) || library.path.isEmpty()
            || library.soname.startsWith(QLatin1String("linux-vdso")))
            continue;
        for (const QString& soname : AskReadelf(library.path).needed)
            QVERIFY2(!carried.contains(soname), qPrintable(library.soname + QStringLiteral(" needs ") + soname));
    }
    // The glibc the disc asks for is this machine's or older; the libstdc++ version is named.
    QVERIFY(!runtime.glibc.isEmpty() && !runtime.libstdcxx.isEmpty());
    // Not older rather than newer, because a disc that asks for exactly this machine's glibc is
    // fine.
    QVERIFY2(!disckit::VersionOlder(QLatin1String(gnu_get_libc_version()), runtime.glibc), qPrintable(runtime.glibc));
    // The answer must lie strictly above 2.2.5, which shows that the newest version asked for is
    // reported and not just a low one met on the way.
    QVERIFY(disckit::VersionOlder(QStringLiteral("2.2.5"), runtime.glibc));
}

void TestPublishRuntime::contentIsWhatTheShellShowsAndPlays()
{
    const QString disc = m_temp->filePath(QStringLiteral("disc"));
    QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), disc));
    QByteArray configuration = ReadBytes(disc + QStringLiteral("/lumirra.ini"));
    disckit::DiscContent content = disckit::ContentOf(configuration, disc);
    // Makes the paths relative to the disc and sorts them, so the expected lists depend neither on
    // the temporary folder nor on the order in which the content was gathered.
    const auto names = [&disc](const QStringList& files) {
        QStringList relative;
        for (const QString& file : files)
            relative << QDir(disc).relativeFilePath(file);
        relative.sort();
        return relative;
    };
    QCOMPARE(names(content.tracks), (QStringList{ "music/start.mid", "music/track1.mid", "music/track2.wav" }));
    QVERIFY(names(content.pictures).contains(QStringLiteral("pics/start.png")));
    QVERIFY(names(content.pictures).contains(QStringLiteral("soft/editor/shot.png")));
    // A set drops repeated entries, so equal sizes mean that no picture is listed twice.
    QCOMPARE(content.pictures.size(), QSet<QString>(content.pictures.begin(), content.pictures.end()).size());
    // Without the start picture its tune never plays; a track that is not on the disc plays nothing either.
    configuration.replace("StartPic=pics\\start.png,03", "StartPic=N");
    // Only the configuration in memory changes; the tracks named before are still on the disc.
    // replace() does nothing if the text is not found, and the next comparison would then fail
    // because the old tracks are still listed.
    configuration.replace("BkgMus2=music\\track2.wav,0006", "BkgMus2=music\\gone.wav,0006");
    content = disckit::ContentOf(configuration, disc);
    // start.mid went with the start picture and gone.wav does not exist, which leaves track1.mid
    // alone.
    QCOMPARE(names(content.tracks), QStringList{ "music/track1.mid" });
    QVERIFY(!names(content.pictures).contains(QStringLiteral("pics/start.png")));
}

// Creates a full application object, not just a core one, before the tests run.
QTEST_MAIN(TestPublishRuntime)
#include "publish_runtime_test.moc"
