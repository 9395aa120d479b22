/*
 * Runs the preview command in-process through cli::Run and checks its exit code, its error text
 * and the pixels of the PNG it writes. init() builds a fresh folder with a logo and a menu before
 * each test, so a test may overwrite the menu without touching the next. Preview() runs the
 * command and hands back code and errors; Shot() builds on it to return the picture of one run on
 * a 1024 x 768 screen.
 */
#include "cli/cli_commands.h"
#include "tests/support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QRgb kDesktop = qRgb(0, 128, 128);
const QRgb kFrame = qRgb(64, 64, 64);

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

class ShellPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void drawsTheMenuOnTheScreen();
    void selectionShowsTheProgramsComments();
    void pipesAndDevicesAreReportedNotRead();
    void badArgumentsAndFiles_data();
    void badArgumentsAndFiles();

private:
    int Preview(const QStringList& args, QString* err = nullptr);
    QImage Shot(const QStringList& extra);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_ini;
};

void ShellPreviewTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(m_dir->filePath(QStringLiteral("logo.png"))));
    m_ini = m_dir->filePath(QStringLiteral("menu.ini"));
    // The destructor closes the file, so the menu is on disk when init() returns. The pixel tests
    // rely on the blue WindowBkg and the red logo, the comment test on the 65 of CommentWindowY
    // and the wide letters of Comment1_1.
    QFile file(m_ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A start picture and a welcome window that a preview must not show (either would wait for a user).
    file.write("[Settings]\nAmountOfSections=2\nSelSectionNum=1\n[Window]\nWindowXY=0640,0425\nCommentWindowY=65\n"
               "[Colors]\nWindowBkg=000,000,255\nComment1Bkg=000,255,000\n"
               "[Buttons]\nBtnsXY=0140,0025\nBtn1=Run,000,S\n[Pictures]\nLogotip=logo.png\nStartPic=logo.png,09\n"
               "[Messages]\nWelcomeWindow=menu.ini\nWelcomeFunc=LICENSE\n[Music]\nBkgMus1=x.ogg,0001\n"
               "[Section_1]\nSecName=One\nAmountOfProgs=1\nName_1=Tool\nBtn1_1=t.exe\n"
               "Comment1_1=WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW<BR>WWWWWWWWWWWWWWWWWWWWWWWWWWWW\n[Section_2]\nSecName=Two\n");
}

int ShellPreviewTest::Preview(const QStringList& args, QString* err)
{
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    const int code = cli::Run(QStringList{ "menuforge-cli", "preview" } + args, outStream, errStream);
    errStream.flush();
    if (err)
        *err = errors;
    return code;
}

QImage ShellPreviewTest::Shot(const QStringList& extra)
{
    const QString png = m_dir->filePath(QStringLiteral("shot.png"));
    // A test may take several shots under one name; without the removal a failed run could return
    // the picture of the run before. As it is, a run that writes nothing gives a null image, which
    // the callers' checks catch.
    QFile::remove(png);
    QString err;
    const int code = Preview(QStringList{ m_ini, "--screen", "1024x768" } + extra + QStringList{ png }, &err);
    if (code != cli::kExitOk)
        qWarning("preview failed: %s", qPrintable(err));
    return QImage(png);
}

void ShellPreviewTest::drawsTheMenuOnTheScreen()
{
    // Windowed: the window in the middle of the desktop, framed as on the desktop of reference (1 pixel at the
    // sides and the bottom, a caption of 20), so the client area starts at (193, 177); the logo in its box.
    const QImage windowed = Shot({});
    QCOMPARE(windowed.size(), QSize(1024, 768));
    QCOMPARE(windowed.pixel(100, 100), kDesktop);
    // The outer rectangle is 640 x 425 from (192, 157), so its last pixel is (831, 581) and (832,
    // 582) is already desktop.
    QCOMPARE(windowed.pixel(192, 157), kFrame);
    QCOMPARE(windowed.pixel(192 + 639, 157 + 424), kFrame);
    QCOMPARE(windowed.pixel(192 + 640, 157 + 425), kDesktop);
    QCOMPARE(windowed.pixel(193 + 300, 177 + 105), qRgb(0, 0, 255));
    // The logo's box starts 177 left of the right edge, counted from the full 640 and not from the
    // 638 between the side frames: 193 + 640 - 177 = 656. Red is expected at 736 and no longer at
    // 817.
    QVERIFY(IsRed(windowed.pixel(193 + 640 - 177 + 80, 177 + 14 + 40)));
    QVERIFY(!IsRed(windowed.pixel(193 + 640 - 177 + 80 + 81, 177 + 14 + 40)));

    // Full screen: the window covers all but the bottom 30 rows, the logo follows the screen's right edge.
    const QImage full = Shot({ "--full-screen" });
    QCOMPARE(full.size(), QSize(1024, 768));
    QCOMPARE(full.pixel(100, 768 - 10), kDesktop);
    QCOMPARE(full.pixel(100, 768 - 31), kFrame);
    QCOMPARE(full.pixel(101, 20 + 105), qRgb(0, 0, 255));
    QVERIFY(IsRed(full.pixel(1 + 1024 - 177 + 80, 20 + 14 + 40)));

    // Another desktop's frame: none at all puts the client area on the outer rectangle.
    const QImage bare = Shot({ "--frame", "0,0,0,0" });
    QCOMPARE(bare.pixel(192, 157), qRgb(0, 0, 255));
    // Losing the frame moves the client area by (-1, -20), so the logo's test point goes from
    // (736, 231) to (735, 211).
    QVERIFY(IsRed(bare.pixel(192 + 640 - 177 + 80, 157 + 14 + 40)));
}

void ShellPreviewTest::selectionShowsTheProgramsComments()
{
    const QImage plain = Shot({});
    const QImage selected = Shot({ "--select", "1,1" });
    QVERIFY(!plain.isNull());
    QVERIFY(!selected.isNull());
    // Pane 1010 sits at client (10, H - 2C - 45) = (10, 250), 440 x 65: empty at first, text once picked.
    const QRect pane(193 + 20, 177 + 255, 400, 40);
    int changed = 0;
    for (int y = pane.top(); y <= pane.bottom(); ++y)
        for (int x = pane.left(); x <= pane.right(); ++x)
            changed += plain.pixel(x, y) != selected.pixel(x, y);
    QVERIFY2(changed > 100, qPrintable(QString::number(changed)));
}

// Opening a pipe without a writer can block and a device may never end, so a preview that read
// them could hang. Neither file is fatal: both are reported, and the picture is still written with
// kExitOk.
void ShellPreviewTest::pipesAndDevicesAreReportedNotRead()
{
    const QDir disc(m_dir->path());
    QVERIFY(!hostile::Pipe(disc, QStringLiteral("fifo.png")).isEmpty());
    QVERIFY(!hostile::LinkToZero(disc, QStringLiteral("zero.txt")).isEmpty());
    QFile file(m_ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nAmountOfSections=1\n[Window]\nWindowXY=0640,0425\n[Pictures]\nStartPic=N\n"
               "Logotip=fifo.png\n[Messages]\nWelcomeWindow=zero.txt\n");
    file.close();
    QString err;
    QCOMPARE(Preview({ m_ini, "--screen", "800x600", m_dir->filePath(QStringLiteral("out.png")) }, &err),
             int(cli::kExitOk));
    QVERIFY2(err.contains(QStringLiteral("CPicture Error: %1 could not be opened: Not a regular file.")
                              .arg(QDir::toNativeSeparators(m_dir->path()) + QStringLiteral("/fifo.png"))),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("Error: Can not open file zero.txt")), qPrintable(err));
    QVERIFY(!QImage(m_dir->filePath(QStringLiteral("out.png"))).isNull());
}

// Qt Test calls this before init(), so the folder for the row does not exist yet; INI, OUT,
// MISSING and NODIR mark the places where the test puts the paths.
void ShellPreviewTest::badArgumentsAndFiles_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no screen") << QStringList{ "INI", "OUT" } << int(cli::kExitUsage) << "preview takes";
    QTest::newRow("bad screen") << QStringList{ "INI", "--screen", "1024", "OUT" } << int(cli::kExitUsage)
                                << "preview takes";
    QTest::newRow("no output") << QStringList{ "INI", "--screen", "800x600" } << int(cli::kExitUsage)
                               << "preview takes";
    QTest::newRow("bad frame") << QStringList{ "INI", "--screen", "800x600", "--frame", "1,20,1", "OUT" }
                               << int(cli::kExitUsage) << "preview takes";
    QTest::newRow("unknown option") << QStringList{ "INI", "--screen", "800x600", "--fast", "OUT" }
                                    << int(cli::kExitUsage) << "preview takes";
    // Section 1 has one program, so 1,5 is well formed but names nothing: kExitBadInput, not
    // kExitUsage.
    QTest::newRow("no such program") << QStringList{ "INI", "--screen", "800x600", "--select", "1,5", "OUT" }
                                     << int(cli::kExitBadInput) << "no program 5 in section 1";
    QTest::newRow("missing file") << QStringList{ "MISSING", "--screen", "800x600", "OUT" } << int(cli::kExitBadInput)
                                  << "not found";
    QTest::newRow("unwritable output") << QStringList{ "INI", "--screen", "800x600", "NODIR" }
                                       << int(cli::kExitBadInput) << "cannot write";
}

void ShellPreviewTest::badArgumentsAndFiles()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    // QFETCH gives a local copy, so the table keeps its markers. Matching is case-sensitive, which
    // leaves the ending of none.ini alone when INI is replaced next.
    args.replaceInStrings(QStringLiteral("MISSING"), m_dir->filePath(QStringLiteral("none.ini")));
    args.replaceInStrings(QStringLiteral("INI"), m_ini);
    args.replaceInStrings(QStringLiteral("NODIR"), m_dir->filePath(QStringLiteral("no/such/dir/out.png")));
    args.replaceInStrings(QStringLiteral("OUT"), m_dir->filePath(QStringLiteral("out.png")));
    QString err;
    QCOMPARE(Preview(args, &err), code);
    QVERIFY2(err.contains(message), qPrintable(err));
    // A refused run must leave no output behind. The unwritable row is left out because its target
    // is the NODIR path, not out.png.
    if (code != cli::kExitOk && !message.contains(QLatin1String("write")))
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("out.png"))));
}

} // namespace

QTEST_MAIN(ShellPreviewTest)
#include "shell_preview_test.moc"
