// CPicture loading, measuring and drawing; the start-picture window's placement, timing, keys and tune; the
// logo box. Pictures are written by the test; the screen is the fake 1024 x 768.

#include "shell/CPicture.h"
#include "shell/CSplashDlg.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/core/recording_services.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Left half red, right half blue.
QImage TwoColours(int width, int height)
{
    // The new image starts with undefined pixels, so the two fills must cover it between them.
    // Blue takes the odd column: a width of 301 gives 150 red columns and 151 blue ones.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return image;
}

// Each channel may differ by up to 39, which leaves room for JPEG loss and for blending when a
// picture is scaled. Alpha is not compared.
bool IsNear(QRgb pixel, const QColor& expected)
{
    return qAbs(qRed(pixel) - expected.red()) < 40 && qAbs(qGreen(pixel) - expected.green()) < 40
        && qAbs(qBlue(pixel) - expected.blue()) < 40;
}

// Appends the low bytes of value, lowest first, as BMP fields need: 60000 (0xEA60) in 4 bytes
// becomes 60 EA 00 00.
void PutLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The same for PNG, which stores its numbers highest byte first: 60000 becomes 00 00 EA 60.
void PutBe(QByteArray& out, quint32 value)
{
    for (int i = 3; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The CRC that ends each PNG chunk, worked out bit by bit. It covers the chunk's type and data but
// not its length field, so callers pass an array that begins with the type.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<quint8>(c);
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims 60000 x 60000 pixels of 8-bit RGBA and that holds almost no pixel data.
QByteArray HugePngHeader()
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    PutBe(ihdr, 60000);
    PutBe(ihdr, 60000);
    // Bit depth 8, colour type 6 (RGBA), then zeros for compression, filter and interlace. The
    // explicit length keeps those zero bytes, which would otherwise end the string.
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    // The length counts the data alone: 4 + 4 + 5 = 13, without the four letters of the type.
    PutBe(png, 13);
    png.append(ihdr);
    PutBe(png, Crc32(ihdr));
    // The decoder reads the header up to the first data chunk; a few bytes of it are all there is.
    const QByteArray idat = QByteArray("IDAT") + QByteArray("\x78\x9c\x03\x00", 4);
    PutBe(png, 4);
    png.append(idat);
    PutBe(png, Crc32(idat));
    return png;
}

// A BMP header that claims 60000 x 60000 pixels of 24 bits and holds none of them.
QByteArray HugeBmpHeader()
{
    // The file header takes 14 bytes and the info header 40, so pixel data starts at offset 54.
    // The claimed picture would need 60000 x 60000 x 3 bytes, about 10.8 GB, while 64 bytes
    // follow.
    QByteArray bmp("BM");
    PutLe(bmp, 54 + 64, 4);
    PutLe(bmp, 0, 4);
    PutLe(bmp, 54, 4);
    PutLe(bmp, 40, 4);
    PutLe(bmp, 60000, 4);
    PutLe(bmp, 60000, 4);
    PutLe(bmp, 1, 2);
    PutLe(bmp, 24, 2);
    // The remaining six info fields are zero; the first of them, compression, thereby says that
    // the pixels are stored plain.
    for (int i = 0; i < 6; ++i)
        PutLe(bmp, 0, 4);
    bmp.append(QByteArray(64, '\x7f'));
    return bmp;
}

// The smallest GIF: one white pixel.
const char kGif1x1[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                       "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";

} // namespace

// Each test function, and each data row, gets fresh fakes from init(), so prompt and command
// counts start at zero. The folder is shared by the whole run, and a later test that reuses a file
// name overwrites the earlier picture.
class MediaPictureTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<recording::FakeServices> m_fakes;

    // Copies what the fake media control has recorded so far, oldest first, into a type that
    // QCOMPARE can compare as a whole list. Call it again after an action, since an earlier result
    // doesn't grow.
    QStringList Commands() const
    {
        QStringList commands;
        for (const std::string& command : m_fakes->media.commands)
            commands << QString::fromStdString(command);
        return commands;
    }
    int Prompted() const { return static_cast<int>(m_fakes->prompts.prompts.size()); }
    QString PromptText(int i) const { return QString::fromStdString(m_fakes->prompts.prompts.at(i).text); }
    QString PromptCaption(int i) const { return QString::fromStdString(m_fakes->prompts.prompts.at(i).caption); }

    // Returns the full path, or an empty string if the file can't be opened or not all bytes are
    // written. The file is closed on return, so the code under test can read it at once.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }
    // The format is given explicitly instead of being taken from the suffix. An empty result means
    // that Qt could not write it.
    QString Save(const QString& name, const QImage& image, const char* format)
    {
        const QString path = m_dir.filePath(name);
        return image.save(path, format) ? path : QString();
    }

private slots:
    void init() { m_fakes = std::make_unique<recording::FakeServices>(); }
    // Runs after every test function and row, so a count of unexpected prompts other than zero
    // fails a test that never looks at prompts itself.
    void cleanup() { QCOMPARE(m_fakes->prompts.unexpected, 0); }

    void loadsEveryFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << "p.jpg" << QByteArray("JPEG") << QSize(48, 32);
        QTest::newRow("png") << "p.png" << QByteArray("PNG") << QSize(48, 32);
        QTest::newRow("bmp") << "p.bmp" << QByteArray("BMP") << QSize(48, 32);
        QTest::newRow("ico") << "p.ico" << QByteArray("ICO") << QSize(48, 32);
        QTest::newRow("webp") << "p.webp" << QByteArray("WEBP") << QSize(48, 32);
        // Qt reads GIF but does not write it, so the empty format tells the test to use the
        // ready-made bytes instead of encoding a picture.
        QTest::newRow("gif") << "p.gif" << QByteArray() << QSize(1, 1);
    }
    void loadsEveryFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        // The GIF holds zero bytes, so its length comes from sizeof, less the terminator the
        // compiler adds.
        const QString path = format.isEmpty() ? Write(name, QByteArray(kGif1x1, sizeof kGif1x1 - 1))
                                              : Save(name, TwoColours(size.width(), size.height()), format);
        QVERIFY2(!path.isEmpty(), "cannot write the picture");
        CPicture picture(m_fakes->prompts);
        QVERIFY(picture.LoadFile(path));
        QCOMPARE(QSize(picture.Width(), picture.Height()), size);
        // Size() is the length of the file in bytes, not a measure of the picture.
        QCOMPARE(picture.Size(), QFileInfo(path).size());
        // HIMETRIC units are hundredths of a millimetre, 2540 to the inch, here at 96 pixels per
        // inch: 48 pixels give 1270 and 32 give 847.
        QCOMPARE(picture.HimetricExtent(),
                 QSize(CPicture::MulDiv(size.width(), 2540, 96), CPicture::MulDiv(size.height(), 2540, 96)));
        QCOMPARE(Prompted(), 0);
        picture.Free();
        QVERIFY(!picture.IsLoaded());
        QCOMPARE(picture.Width() + picture.Height() + picture.Size(), 0);
    }

    void mulDivRoundsHalfAwayFromZero()
    {
        QCOMPARE(CPicture::MulDiv(32, 2540, 96), 847); // 846.67
        QCOMPARE(CPicture::MulDiv(3, 1, 2), 2);
        QCOMPARE(CPicture::MulDiv(-3, 1, 2), -2);
        // A zero divisor gives 0, unlike the Windows function of the same name, which returns -1.
        QCOMPARE(CPicture::MulDiv(5, 7, 0), 0);
    }

    // One CPicture takes all four loads in turn, so the prompt count adds up and each failure also
    // has to replace the state left by the one before.
    void failuresAndTheirMessages()
    {
        CPicture picture(m_fakes->prompts);
        // A picture too large for memory is refused up front, with the memory message when its header tells
        // the size before decoding...
        QVERIFY(!picture.LoadFile(Write(QStringLiteral("huge.png"), HugePngHeader())));
        QVERIFY(!picture.IsLoaded());
        // The file was read before it was refused, so its length remains: 8 bytes of signature and
        // 25 of IHDR chunk, then 16 of IDAT chunk.
        QCOMPARE(picture.Size(), qint64(33 + 16));
        QCOMPARE(Prompted(), 1);
        QCOMPARE(PromptText(0), QStringLiteral("Can not allocate enough memory\t"));
        QCOMPARE(PromptCaption(0), QStringLiteral("CPicture Error"));
        QCOMPARE(m_fakes->prompts.prompts.at(0).icon, services::Prompts::Icon::Error);

        // ...and by the decoder's allocation limit otherwise, as a picture it cannot read.
        QVERIFY(!picture.LoadFile(Write(QStringLiteral("huge.bmp"), HugeBmpHeader())));
        QVERIFY(!picture.IsLoaded());
        QCOMPARE(picture.Size(), qint64(54 + 64));

        // A file that is not a picture: false, silently.
        QVERIFY(!picture.LoadFile(Write(QStringLiteral("notes.jpg"), "just some words")));
        // Still the one prompt from the PNG, which shows that neither the BMP nor the text file
        // raised another.
        QCOMPARE(Prompted(), 1);

        // A missing file names itself.
        QVERIFY(!picture.LoadFile(m_dir.filePath(QStringLiteral("gone.png"))));
        // The text file before this one was 15 bytes long; a file that can't be found must not
        // leave that length behind.
        QCOMPARE(picture.Size(), qint64(0));
        QCOMPARE(Prompted(), 2);
        QVERIFY(PromptText(1).contains(QStringLiteral("gone.png")));
        QCOMPARE(PromptCaption(1), QStringLiteral("CPicture Error"));
    }

    void filesThatAreNoPictureFilesAreNeverRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // %1: the path
        QTest::newRow("pipe") << "pipe"
                              << "%1 could not be opened: Not a regular file.";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "%1 could not be opened: Not a regular file.";
        QTest::newRow("folder") << "folder"
                                << "%1 could not be opened: Not a regular file.";
        QTest::newRow("4 GB sparse file") << "sparse"
                                          << "Can not allocate enough memory\t";
    }
    void filesThatAreNoPictureFilesAreNeverRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QDir folder(m_dir.path());
        const QString name = kind + QStringLiteral(".png");
        // Each name ends in .png, so the suffix can't be the reason for a refusal. An empty path
        // means the special file could not be made, and the check below stops the test there.
        const QString path = kind == "pipe" ? hostile::Pipe(folder, name)
            : kind == "zero"                ? hostile::LinkToZero(folder, name)
            : kind == "sparse"              ? hostile::Sparse(folder, name, qint64(4) << 30)
                                            : (folder.mkdir(name) ? folder.filePath(name) : QString());
        QVERIFY(!path.isEmpty());
        CPicture picture(m_fakes->prompts);
        QVERIFY(!picture.LoadFile(path));
        QVERIFY(!picture.IsLoaded());
        // Zero here, in contrast to files that were read and then failed to decode, which keep
        // their length.
        QCOMPARE(picture.Size(), qint64(0));
        QCOMPARE(Prompted(), 1);
        // The memory message has no %1, so arg() returns it unchanged.
        QCOMPARE(PromptText(0), message.arg(path));
        QCOMPARE(PromptCaption(0), QStringLiteral("CPicture Error"));
        // The largest picture file still read, as far as the rule goes.
        QCOMPARE(shell::JudgePictureFile(shell::FileKind::Regular, shell::kPictureFileLimit), shell::FileVerdict::Read);
        // The limit is inclusive: one byte more is the first size refused.
        QCOMPARE(shell::JudgePictureFile(shell::FileKind::Regular, shell::kPictureFileLimit + 1),
                 shell::FileVerdict::TooLarge);
    }

    void resolvesStoredPathsIgnoringCase()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Pics")));
        QVERIFY(!Save(QStringLiteral("Pics/Logo.PNG"), TwoColours(10, 6), "PNG").isEmpty());
        CPicture picture(m_fakes->prompts);
        // The stored path differs from the real one in the case of folder, name and suffix, and
        // uses a backslash as separator. The width of 10 then shows that the right file was found.
        QVERIFY(picture.LoadFile(m_dir.path() + QStringLiteral("/pics\\logo.png")));
        QCOMPARE(picture.Width(), 10);
    }

    void measuresAndDrawsOnADevice()
    {
        CPicture picture(m_fakes->prompts);
        QVERIFY(picture.LoadFile(Save(QStringLiteral("d.png"), TwoColours(20, 10), "PNG")));
        // Without a device the call fails and the width becomes 0, so the earlier measure is not
        // kept.
        QVERIFY(!picture.MeasureOnDevice(nullptr));
        QCOMPARE(picture.Width(), 0);

        QImage canvas(100, 60, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        // QImage keeps its resolution in dots per metre, hence the division by 0.0254 metres per
        // inch. The two axes differ so that a mix-up of width and height would show.
        canvas.setDotsPerMeterX(qRound(192 / 0.0254)); // 192 dots per inch across, 96 down
        canvas.setDotsPerMeterY(qRound(96 / 0.0254));
        QVERIFY(picture.MeasureOnDevice(&canvas));
        // Pixels are scaled from 96 dots per inch to the device's: 20 x 192 / 96 = 40 across, 10 x
        // 96 / 96 = 10 down.
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(40, 10));

        QPainter painter(&canvas);
        QVERIFY(picture.DrawIn(&painter, QRect(10, 10, 40, 20)));
        // Magnification adds the device size: 0 + 40 wide, 5 + 10 high.
        QVERIFY(picture.DrawAt(&painter, 50, 40, 0, 5, 1, 1));
        painter.end();
        QVERIFY(IsNear(canvas.pixel(15, 20), Qt::red));
        QVERIFY(IsNear(canvas.pixel(45, 20), Qt::blue));
        QVERIFY(IsNear(canvas.pixel(55, 45), Qt::red));
        // The second drawing covers rows 40 to 54, so this pixel lies in its last row and proves
        // the height of 15; a plain height of 10 would end at row 49.
        QVERIFY(IsNear(canvas.pixel(85, 54), Qt::blue));
        QVERIFY(IsNear(canvas.pixel(95, 45), Qt::white)); // 40 wide from 50 ends at 90
        QVERIFY(IsNear(canvas.pixel(5, 5), Qt::white));

        QVERIFY(!picture.DrawIn(nullptr, QRect(0, 0, 5, 5)));
        CPicture empty(m_fakes->prompts);
        QPainter other(&canvas);
        QVERIFY(!empty.DrawIn(&other, QRect(0, 0, 5, 5)));
    }

    void logoFillsItsBoxFromTheRightEdge()
    {
        // The box covers x 623 to 781 and y 14 to 96, which leaves 18 pixels to the right edge of
        // an 800-pixel window. The 16:9 picture is stretched to fill it, and the white pixels
        // checked below lie just outside.
        QCOMPARE(LogoRect(800), QRect(623, 14, 159, 83));
        CPicture logo(m_fakes->prompts);
        QVERIFY(logo.LoadFile(Save(QStringLiteral("logo.jpg"), TwoColours(1920, 1080), "JPEG")));
        QImage window(800, 120, QImage::Format_RGB32);
        window.fill(Qt::white);
        QPainter painter(&window);
        QVERIFY(DrawLogo(painter, logo, 800));
        painter.end();
        QVERIFY(IsNear(window.pixel(630, 20), Qt::red));
        QVERIFY(IsNear(window.pixel(775, 90), Qt::blue));
        QVERIFY(IsNear(window.pixel(620, 50), Qt::white));
        QVERIFY(IsNear(window.pixel(700, 100), Qt::white));
        QVERIFY(IsNear(window.pixel(785, 50), Qt::white));
    }

    void splashPlacement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("placement");
        QTest::newRow("fits") << QSize(640, 480) << QRect(192, 144, 640, 480);
        // Half of the odd size is rounded down before it is taken from the screen's centre: 512 -
        // 150 = 362 and 384 - 100 = 284.
        QTest::newRow("odd size") << QSize(301, 201) << QRect(362, 284, 301, 201);
        // Reaching the screen's size in one direction is enough to fill the whole screen, and
        // equality already counts.
        QTest::newRow("as wide as the screen") << QSize(1024, 300) << QRect(0, 0, 1024, 768);
        QTest::newRow("taller than the screen") << QSize(200, 900) << QRect(0, 0, 1024, 768);
    }
    void splashPlacement()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, placement);
        const QString path = Save(QStringLiteral("s.png"), TwoColours(picture.width(), picture.height()), "PNG");
        CSplashDlg splash(m_fakes->Session(), path, 5, true, QString());
        QCOMPARE(splash.Placement(), placement);
        QCOMPARE(splash.geometry(), placement);
        QVERIFY(m_fakes->media.commands.empty()); // a picture button's window is silent

        // Whatever the proportions, the picture covers the window: left red, right blue.
        const QImage shown = splash.grab().toImage();
        QCOMPARE(shown.size(), placement.size());
        QVERIFY(IsNear(shown.pixel(2, shown.height() / 2), Qt::red));
        QVERIFY(IsNear(shown.pixel(shown.width() - 3, shown.height() / 2), Qt::blue));
    }

    void splashShowsTheDialogColourThroughTransparentParts()
    {
        // Left half opaque red, right half fully transparent, a half-transparent strip between.
        QImage picture(200, 100, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                picture.setPixel(x, y, qRgba(255, 0, 0, 255));
        }
        const QString path = Save(QStringLiteral("t.png"), picture, "PNG");
        CSplashDlg splash(m_fakes->Session(), path, 5, true, QString());
        const QImage shown = splash.grab().toImage();
        QCOMPARE(shown.size(), QSize(200, 100));
        const QColor face = splash.palette().color(QPalette::Window);
        // If transparency were lost, those pixels could well come out black, so a black dialog
        // colour would make the comparisons below prove nothing.
        QVERIFY(face != QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(150, 50)), face);
        QCOMPARE(QColor(shown.pixel(199, 99)), face);
        QVERIFY(IsNear(shown.pixel(50, 50), Qt::red));
    }

    void splashWithoutAPictureStillWaits()
    {
        CSplashDlg splash(m_fakes->Session(), m_dir.filePath(QStringLiteral("intro.jpg")), 1, false,
                          QStringLiteral("/disc/N"));
        // With no picture the size is 0 x 0, so the placement is just the centre of the 1024 x 768
        // screen.
        QCOMPARE(splash.Placement(), QRect(512, 384, 0, 0));
        QCOMPARE(Prompted(), 1);
        QCOMPARE(PromptCaption(0), QStringLiteral("CPicture Error"));
        splash.show();
        QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 5000);
        QCOMPARE(splash.result(), int(QDialog::Accepted));
        // The tune path goes into the command as given: an "N" at its end does not turn the music
        // off here. Running out of time closes the tune just as a key does.
        QCOMPARE(Commands(),
                 (QStringList{ QStringLiteral("open \"/disc/N\" alias startmus"), QStringLiteral("play startmus"),
                               QStringLiteral("close startmus") }));
    }

    void splashClosesAfterItsTicks_data()
    {
        QTest::addColumn<int>("displayTime");
        QTest::addColumn<int>("ticks");
        // The time is compared only when a tick arrives, so even zero or a negative time shows the
        // window until the first one.
        QTest::newRow("zero closes at the first tick") << 0 << 1;
        QTest::newRow("negative too") << -3 << 1;
        QTest::newRow("two seconds") << 2 << 2;
    }
    void splashClosesAfterItsTicks()
    {
        QFETCH(int, displayTime);
        QFETCH(int, ticks);
        const QString path = Save(QStringLiteral("t.png"), TwoColours(64, 48), "PNG");
        CSplashDlg splash(m_fakes->Session(), path, displayTime, true, QString());
        splash.show();
        QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 6000);
        QCOMPARE(splash.Ticks(), ticks);
    }

    void splashKeysAndClicks_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    }
    void splashKeysAndClicks()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        const QString path = Save(QStringLiteral("k.png"), TwoColours(64, 48), "PNG");
        // A display time of 60 keeps the timer from closing the window, so only the key can end
        // it.
        CSplashDlg splash(m_fakes->Session(), path, 60, false, QStringLiteral("/disc/intro.mid"));
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseDClick(&splash, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(splash.isVisible());
        QCOMPARE(Commands(),
                 (QStringList{ QStringLiteral("open \"/disc/intro.mid\" alias startmus"),
                               QStringLiteral("play startmus") }));

        QTest::keyClick(&splash, static_cast<Qt::Key>(key));
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.result(), result);
        // The key must close the window before the first tick; the test relies on the clicks above
        // taking less time than that.
        QCOMPARE(splash.Ticks(), 0);
        // Stopped at once, and only once even when the window is destroyed later.
        QCOMPARE(Commands().last(), QStringLiteral("close startmus"));
        QCOMPARE(Commands().size(), 3);
    }
};

// The splash window is a widget and needs a QApplication, which the guiless variant of this macro
// would not create.
QTEST_MAIN(MediaPictureTest)
#include "media_picture_test.moc"
