// What a published disc carries for Windows: lumirra.exe found or named, autorun.inf with what AutoPlay shows,
// lumirra.ico in four sizes, and the check's warning for an autorun.inf that starts a lumirra.exe the disc lacks.

#include "disckit/disc_check.h"
#include "disckit/disc_publish.h"
#include "disckit/publish_autorun.h"
#include "disckit/publish_windows.h"
#include "tests/disckit/publish_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

using namespace publish_fixture;

// Each test builds a small disc or program tree in a temporary folder, runs one step of publishing
// or checking on it, and compares the bytes, paths or findings that come back. The shell search,
// the autorun.inf text, the icon and the missing-shell check are tested separately, and one test
// runs a whole publishing on a copy of the demo disc. Tables of rows feed three of the tests
// through QFETCH, so a column's name and type must agree in the _data slot and in its test. All
// files go through one temporary folder that is made anew before each test row.
class TestPublishWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void windowsShellIsFoundBesideTheProgramOrNamed_data();
    void windowsShellIsFoundBesideTheProgramOrNamed();
    void autorunInfSaysWhatAutoPlayShows_data();
    void autorunInfSaysWhatAutoPlayShows();
    void discIconHoldsFourSizesTheSmallOnesUncompressed();
    void publishingPutsTheWindowsShellOnTheDisc();
    void checkWarnsOfAMissingWindowsShell_data();
    void checkWarnsOfAMissingWindowsShell();

private:
    // Takes a path relative to the temporary folder and gives back the full one, so a caller can
    // write a file and hand its path on in one expression.
    QString Write(const QString& relative, const QByteArray& bytes) const;

    std::unique_ptr<QTemporaryDir> m_temp;
};

namespace {

// A file that Windows takes for a program: the "MZ" of every executable, then anything.
const QByteArray kWindowsProgram = QByteArrayLiteral("MZ\x90\0\3\0\0\0 the Windows shell");

// Builds the form in which a Russian autorun.inf is expected: a byte order mark, then every UTF-16
// code unit with its low byte first. The letter Д, U+0414, becomes the bytes 14 04. The mark is
// part of the exact comparison.
QByteArray Utf16(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

// Qt Test calls this before every test function and, for tests with rows, before every row. The
// old folder is deleted with its files when the pointer is replaced, so a lumirra.exe from one row
// can't be found by the next.
void TestPublishWindows::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

QString TestPublishWindows::Write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = m_temp->filePath(relative);
    // QFile creates no folders, so the parents of a nested path such as lib/menuforge/lumirra.exe
    // have to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // On failure QVERIFY leaves with a plain return, which a function returning QString can't
    // compile; the lambda gives it a void function to leave. A failed write therefore marks the
    // test as failed, but the path is still returned and the caller runs on.
    [&] { QVERIFY(WriteBytes(path, bytes)); }();
    return path;
}

void TestPublishWindows::windowsShellIsFoundBesideTheProgramOrNamed_data()
{
    QTest::addColumn<QStringList>("files"); // written with kWindowsProgram, or with text when they end in .txt
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("found"); // relative to the temporary folder; empty: none
    QTest::addColumn<bool>("error");

    QTest::newRow("beside an installed program") << QStringList{ "bin/lumirra.exe" } << "bin"
                                                 << ""
                                                 << "bin/lumirra.exe" << false;
    // The program runs from bin, so this place is reached as ../lib/menuforge from its folder.
    QTest::newRow("an installed tree's lib/menuforge") << QStringList{ "lib/menuforge/lumirra.exe" } << "bin"
                                                       << ""
                                                       << "lib/menuforge/lumirra.exe" << false;
    QTest::newRow("beside the program before lib/menuforge")
        << QStringList{ "bin/lumirra.exe", "lib/menuforge/lumirra.exe" } << "bin"
        << ""
        << "bin/lumirra.exe" << false;
    QTest::newRow("the build tree's, seen from cli/") << QStringList{ "shell/lumirra.exe" } << "cli"
                                                      << ""
                                                      << "shell/lumirra.exe" << false;
    QTest::newRow("none: the disc starts on Linux only") << QStringList{} << "bin"
                                                         << ""
                                                         << "" << false;
    // A bin/lumirra.exe exists as well, which shows that a shell named by the user wins over one
    // that would be found.
    QTest::newRow("named") << QStringList{ "elsewhere/win shell.exe", "bin/lumirra.exe" } << "bin"
                           << "elsewhere/win shell.exe"
                           << "elsewhere/win shell.exe" << false;
    // A wrong name gives an error message, unlike a search that finds nothing, which stays silent
    // as in the row "none". The text file lacks the leading MZ.
    QTest::newRow("named but no Windows program") << QStringList{ "elsewhere/lumirra.exe.txt" } << "bin"
                                                  << "elsewhere/lumirra.exe.txt"
                                                  << "" << true;
    QTest::newRow("named but missing") << QStringList{} << "bin"
                                       << "elsewhere/none.exe"
                                       << "" << true;
    // Writing x.txt makes lumirra.exe a folder, so a test for mere existence would take it for the
    // shell.
    QTest::newRow("a folder of that name is none") << QStringList{ "bin/lumirra.exe/x.txt" } << "bin"
                                                   << ""
                                                   << "" << false;
}

void TestPublishWindows::windowsShellIsFoundBesideTheProgramOrNamed()
{
    QFETCH(QStringList, files);
    QFETCH(QString, application);
    QFETCH(QString, named);
    QFETCH(QString, found);
    QFETCH(bool, error);
    for (const QString& file : files)
        Write(file, file.endsWith(QLatin1String(".txt")) ? QByteArray("just text") : kWindowsProgram);
    // Rows whose files lie elsewhere, such as shell/ seen from cli/, would otherwise have no
    // application folder at all.
    QDir().mkpath(m_temp->filePath(application));
    QString message;
    const QString shell = disckit::FindWindowsShell(named.isEmpty() ? QString() : m_temp->filePath(named),
                                                    m_temp->filePath(application), message);
    // The comparison is by text, so a result spelled bin/../lib/menuforge/lumirra.exe would fail
    // although it names the same file. QCOMPARE treats a null and an empty QString as equal.
    QCOMPARE(shell, found.isEmpty() ? QString() : QFileInfo(m_temp->filePath(found)).absoluteFilePath());
    QCOMPARE(!message.isEmpty(), error);
}

void TestPublishWindows::autorunInfSaysWhatAutoPlayShows_data()
{
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QByteArray>("autorun");

    QTest::newRow("English disc") << QByteArray("[Settings]\r\nNameBig=Lumirra Demo\r\nWindowHeader=Demo\r\n") << true
                                  << QByteArray(
                                         "[autorun]\r\nopen=lumirra.exe\r\nicon=lumirra.ico\r\nlabel=Lumirra Demo\r\n"
                                         "action=Open the menu of this disc\r\n");
    // Blanks at the ends are dropped and runs inside shrink to one, so "  Tools   disc " becomes
    // "Tools disc". Without an icon the icon line is left out, not written empty.
    QTest::newRow("no big title: the window header")
        << QByteArray("[Settings]\r\nWindowHeader=  Tools   disc \r\n") << false
        << QByteArray("[autorun]\r\nopen=lumirra.exe\r\nlabel=Tools disc\r\naction=Open the menu of this disc\r\n");
    // With neither title the label line is missing altogether.
    QTest::newRow("no title at all") << QByteArray("[Settings]\r\n") << true
                                     << QByteArray("[autorun]\r\nopen=lumirra.exe\r\nicon=lumirra.ico\r\n"
                                                   "action=Open the menu of this disc\r\n");
    // Windows-1251 titles; a Cyrillic section name alone makes the disc Russian.
    QTest::newRow("Russian disc, Windows-1251")
        << QByteArray("[Settings]\r\nNameBig=\xC4\xE8\xF1\xEA\r\n") << true
        << Utf16(QStringLiteral("[autorun]\r\nopen=lumirra.exe\r\nicon=lumirra.ico\r\nlabel=Диск\r\n"
                                "action=Открыть меню этого диска\r\n"));
    // The label stays English while the action turns Russian: the language comes from the disc's
    // texts as a whole, and the Russian action makes the file UTF-16.
    QTest::newRow("Russian section, English title")
        << QByteArray("[Settings]\r\nNameBig=Tools\r\nAmountOfSections=1\r\n[Section_1]\r\nSecName="
                      "\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\r\n")
        << false
        << Utf16(QStringLiteral("[autorun]\r\nopen=lumirra.exe\r\nlabel=Tools\r\naction=Открыть меню этого диска\r\n"));
}

void TestPublishWindows::autorunInfSaysWhatAutoPlayShows()
{
    QFETCH(QByteArray, configuration);
    QFETCH(bool, icon);
    QFETCH(QByteArray, autorun);
    const disckit::AutoPlayTexts texts = disckit::AutoPlayTextsFor(configuration);
    // Compared byte for byte, so the order of the lines, the CRLF ends and the choice between
    // plain bytes and UTF-16 all count.
    QCOMPARE(disckit::AutorunInf(icon, texts.label, texts.action), autorun);
}

void TestPublishWindows::discIconHoldsFourSizesTheSmallOnesUncompressed()
{
    const QList<QByteArray> pngs = disckit::DiscIconPngs();
    QCOMPARE(pngs.size(), 4);
    const QByteArray ico = disckit::IcoFromPngs(pngs);
    QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 2), quint16(1)); // an icon
    QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 4), quint16(4));
    const int sizes[] = { 16, 32, 48, 256 };
    for (int i = 0; i < 4; ++i) {
        // The icon starts with a 6-byte header, followed by one 16-byte entry per picture; the
        // entry for the fourth begins at 6 + 16 * 3 = 54.
        const char* entry = ico.constData() + 6 + 16 * i;
        // The width has a single byte, so 256 is stored as 0, which is what 256 % 256 gives.
        QCOMPARE(int(quint8(entry[0])), sizes[i] % 256);
        const quint32 length = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        // Checked before the cut, because mid() shortens a range that runs past the end without
        // any complaint.
        QVERIFY(offset + length <= quint32(ico.size()));
        const QByteArray image = ico.mid(offset, length);
        if (sizes[i] == 256) {
            // The largest picture is kept as the PNG it came from, so none of the bitmap checks
            // below apply to it.
            QCOMPARE(image, pngs[i]);
            continue;
        }
        // The bitmap header (twice the height: colour and mask), 32-bit colour rows bottom up, then the mask.
        const int side = sizes[i];
        QCOMPARE(qFromLittleEndian<quint32>(image.constData()), quint32(40));
        QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 8), qint32(2 * side));
        QCOMPARE(qFromLittleEndian<quint16>(image.constData() + 14), quint16(32));
        // Mask rows hold one bit per pixel, padded to 4 bytes: 4 bytes for a side of 16, 8 for 48.
        // A side of 16 gives 40 + 1024 + 64 = 1128 bytes in all.
        QCOMPARE(image.size(), 40 + side * side * 4 + ((side + 31) / 32) * 4 * side);
        // ARGB32 holds colours not multiplied by alpha, so they can be compared directly with the
        // bytes in the icon.
        const QImage picture = QImage::fromData(pngs[i], "PNG").convertToFormat(QImage::Format_ARGB32);
        // The last point lies off both diagonals, so rows in the wrong order or mirrored columns
        // would read a different pixel.
        for (const QPoint at : { QPoint(0, 0), QPoint(side / 2, side / 2), QPoint(side - 1, 1) }) {
            // Row 0 of the picture is stored last: for a side of 16, the pixel (0, 0) starts at 40
            // + 15 * 16 * 4 = 1000.
            const char* pixel = image.constData() + 40 + ((side - 1 - at.y()) * side + at.x()) * 4;
            const QRgb want = picture.pixel(at);
            // The bytes lie as blue, green, red, alpha, hence the reversed indices. The casts
            // matter where char is signed, since a value above 127 would turn negative.
            QCOMPARE(QColor(quint8(pixel[2]), quint8(pixel[1]), quint8(pixel[0]), quint8(pixel[3])).rgba(), want);
            const char mask
                = image.at(40 + side * side * 4 + ((side - 1 - at.y()) * ((side + 31) / 32) * 4) + at.x() / 8);
            // The leftmost pixel is the highest bit of its byte. Only a fully transparent pixel
            // has its bit set; a half-transparent one keeps it clear and relies on its alpha.
            QCOMPARE(bool(mask & (0x80 >> (at.x() % 8))), qAlpha(want) == 0);
        }
    }
    // A picture that can't be read gives an empty result, not an icon with a broken entry; so does
    // an empty list.
    QVERIFY(disckit::IcoFromPngs({ QByteArray("no picture") }).isEmpty());
    QVERIFY(disckit::IcoFromPngs({}).isEmpty());
}

void TestPublishWindows::publishingPutsTheWindowsShellOnTheDisc()
{
    const QString project = m_temp->filePath(QStringLiteral("disc"));
    // Publishing writes into the project folder itself, so it works on a copy and the demo disc
    // stays as it was.
    QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), project));
    disckit::PublishRequest request;
    request.project = project;
    request.shell = QStringLiteral(LUMIRRA_SHELL_PATH);
    request.windowsShell = Write(QStringLiteral("windows/lumirra.exe"), kWindowsProgram);
    // This folder is never created, so no shell can lie in it; the last part, which names none,
    // counts on that.
    request.applicationFolder = m_temp->filePath(QStringLiteral("nowhere"));
    request.iconPngs = disckit::DiscIconPngs();
    const disckit::PublishResult published = disckit::Publish(request);
    QVERIFY2(published.status == disckit::PublishResult::Status::Published, qPrintable(published.message));
    QCOMPARE(ReadBytes(project + QStringLiteral("/lumirra.exe")), kWindowsProgram);
    QVERIFY(published.written.contains(QStringLiteral("lumirra.exe")));
    // The program must be on the disc before the autorun.inf that starts it. An absent autorun.inf
    // has index -1 and fails here too.
    QVERIFY(published.written.indexOf(QStringLiteral("lumirra.exe"))
            < published.written.indexOf(QStringLiteral("autorun.inf")));
    for (const QString& note : published.notes)
        QVERIFY2(!note.contains(QLatin1String("lumirra.exe")), qPrintable(note));
    QVERIFY(ReadBytes(project + QStringLiteral("/.lumirra-published")).contains("lumirra.exe"));

    // Published again with another build: publishing's own file is replaced, and the check finds nothing missing.
    request.windowsShell = Write(QStringLiteral("windows/new/lumirra.exe"), kWindowsProgram + "2");
    QCOMPARE(disckit::Publish(request).status, disckit::PublishResult::Status::Published);
    QCOMPARE(ReadBytes(project + QStringLiteral("/lumirra.exe")), kWindowsProgram + "2");
    // Other findings about the demo disc are let through; only the missing shell counts here.
    for (const disc_check::Finding& finding : disc_check::CheckFile(project + QStringLiteral("/lumirra.ini")).findings)
        QVERIFY2(finding.kind != disc_check::Kind::MissingWindowsShell, qPrintable(finding.message));

    // Without one the disc starts on Linux only, and the note says so.
    const QString second = m_temp->filePath(QStringLiteral("second"));
    // A fresh copy, because the first project already holds a lumirra.exe.
    QVERIFY(CopyTree(QStringLiteral(LUMIRRA_DEMO_DISC), second));
    request.project = second;
    request.windowsShell.clear();
    const disckit::PublishResult without = disckit::Publish(request);
    QCOMPARE(without.status, disckit::PublishResult::Status::Published);
    QVERIFY(!QFileInfo::exists(second + QStringLiteral("/lumirra.exe")));
    QVERIFY(without.notes.join(QLatin1Char('\n')).contains(QLatin1String("lumirra.exe")));
}

void TestPublishWindows::checkWarnsOfAMissingWindowsShell_data()
{
    QTest::addColumn<QByteArray>("autorun");
    QTest::addColumn<QString>("present"); // a file the disc holds beside lumirra.ini; empty: none
    QTest::addColumn<QString>("missing"); // the program named in the warning; empty: no warning

    const QByteArray published("[autorun]\r\nopen=lumirra.exe\r\nicon=lumirra.ico\r\n");
    QTest::newRow("published, no Windows shell") << published << ""
                                                 << "lumirra.exe";
    QTest::newRow("published with it") << published << "lumirra.exe"
                                       << "";
    // Windows ignores case in file names, so LUMIRRA.EXE answers open=lumirra.exe even when the
    // check runs on a file system that tells them apart.
    QTest::newRow("written in other letters") << published << "LUMIRRA.EXE"
                                              << "";
    // Section and key are matched in any case, and the quotes and arguments are taken off before
    // the file is looked for.
    QTest::newRow("quoted with arguments, UTF-16")
        << Utf16(QStringLiteral("[AutoRun]\r\nOPEN=\"lumirra.exe\" /quiet\r\n")) << ""
        << "lumirra.exe";
    // The warning repeats the path as autorun.inf writes it, backslash included.
    QTest::newRow("in a subfolder") << QByteArray("[autorun]\r\nopen=win\\lumirra.exe\r\n") << ""
                                    << "win\\lumirra.exe";
    // setup.exe is missing as well, but the warning is only about a lumirra.exe.
    QTest::newRow("another program") << QByteArray("[autorun]\r\nopen=setup.exe\r\n") << ""
                                     << "";
    QTest::newRow("open outside [autorun]") << QByteArray("[other]\r\nopen=lumirra.exe\r\n") << ""
                                            << "";
}

void TestPublishWindows::checkWarnsOfAMissingWindowsShell()
{
    QFETCH(QByteArray, autorun);
    QFETCH(QString, present);
    QFETCH(QString, missing);
    const QString ini = Write(QStringLiteral("disc/lumirra.ini"), "[Settings]\r\nAmountOfSections=0\r\n");
    Write(QStringLiteral("disc/autorun.inf"), autorun);
    if (!present.isEmpty())
        Write(QStringLiteral("disc/") + present, kWindowsProgram);
    std::vector<disc_check::Finding> warnings;
    for (const disc_check::Finding& finding : disc_check::CheckFile(ini).findings) {
        if (finding.kind == disc_check::Kind::MissingWindowsShell)
            warnings.push_back(finding);
    }
    // Exactly one warning is wanted, so a check that reports the same line twice fails.
    QCOMPARE(int(warnings.size()), missing.isEmpty() ? 0 : 1);
    if (missing.isEmpty())
        return;
    const disc_check::Finding& warning = warnings.front();
    QCOMPARE(warning.severity, disc_check::Severity::Warning);
    // The prefix is 29 characters long, counting its last blank.
    QCOMPARE(disc_check::FormatLine(warning).left(29), QStringLiteral("autorun.inf: [autorun] open: "));
    // The quotes are part of the search, so "win\lumirra.exe" in a message doesn't pass where
    // "lumirra.exe" is expected.
    QVERIFY2(warning.message.contains(QLatin1Char('"') + missing + QLatin1Char('"')), qPrintable(warning.message));

    // The same in Russian.
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/i18n/disckit_check_ru.qm")));
    // The translator is installed only around this one check and removed before the next QVERIFY,
    // which could leave the function early. The messages are finished strings in the findings, so
    // they stay Russian after the removal.
    QCoreApplication::installTranslator(&russian);
    const std::vector<disc_check::Finding> findings = disc_check::CheckFile(ini).findings;
    QCoreApplication::removeTranslator(&russian);
    const auto it = std::find_if(findings.begin(), findings.end(), [](const disc_check::Finding& f) {
        return f.kind == disc_check::Kind::MissingWindowsShell;
    });
    // Has to come before the iterator is used below, since end() can't be read.
    QVERIFY(it != findings.end());
    QVERIFY2(it->message.contains(QStringLiteral("оболочку для Windows")), qPrintable(it->message));
}

// Runs with a QCoreApplication and needs no display. QImage and QColor work without a GUI
// application, but a test that uses QPixmap or widgets would need another main.
QTEST_GUILESS_MAIN(TestPublishWindows)
#include "publish_windows_test.moc"
