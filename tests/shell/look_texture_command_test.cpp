/*
 * Drives the texture command through RunCli and checks its exit code, its messages and what it
 * leaves on disk. For the good runs the test makes the same surfaces itself with GenerateTexture
 * and compares the command's BMP with them byte for byte, so the command-line options and the
 * parameters built here have to change together. The failing runs share one output path, which has
 * to stay absent throughout.
 */
#include "tests/cli/cli_runner.h"
#include "shell/core/texture_generator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

CliResult RunTexture(const QStringList& args)
{
    return RunCli(QStringList{QStringLiteral("texture")} + args);
}

// A file that cannot be opened reads as no bytes, so a missing output shows up as a mismatch with
// Expected.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Expected(const DibSurface& surface)
{
    const std::string bytes = surface.ToBmpFile();
    // The length is passed along because BMP data holds zero bytes, at which a plain C string
    // would end.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

TEST(TextureCommand, WritesTheChosenSurfaceAfterSkippingDraws)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("face.bmp"));
    const TextureColours colours = { { 250, 240, 230 }, { 120, 130, 140 }, { 10, 20, 30 } };
    // In order: type, granularity, highlight, tint and tint colour. The values repeat those in the
    // option list below.
    const TextureParams params = { 5, 12, 40, 25, { 0, 0, 255 } };

    RandomStream stream;
    // Stands for --skip 3: the draws 41, 18467 and 6334 are dropped and the texture begins with
    // 26500. The test's stream and the command's have to start from the same state.
    for (int i = 0; i < 3; ++i)
        stream.Draw();
    TextureSurfaces s;
    ASSERT_TRUE(GenerateTexture(s, 30, 7, 4, params, colours, stream));

    const QStringList common
        = { "--type",  "5",           "--size",   "30x7",         "--granularity", "12",     "--highlight",
            "40",      "--tint",      "25",       "--tint-color", "0,0,255",       "--face", "120,130,140",
            "--light", "250,240,230", "--shadow", "10,20,30",     "--skip",        "3" };
    // The reference points into s, so s has to outlive the loop.
    struct Case
    {
        const char* surface;
        const DibSurface& expected;
    };
    for (const Case& c : { Case{ "hover", s.hover }, Case{ "vdots", s.verticalDots }, Case{ "normal", s.normal } }) {
        SCOPED_TRACE(c.surface);
        // The three runs write to one path, so a run that failed to replace the file would leave
        // the previous surface there and the comparison would fail.
        const CliResult r = RunTexture(common + QStringList{ "--surface", c.surface, out });
        ASSERT_EQ(r.code, cli::kExitOk) << r.err.toStdString();
        EXPECT_EQ(ReadAll(out), Expected(c.expected));
    }

    // A style word sets the style's parameters; the default surface is the normal face.
    TextureSurfaces noise;
    RandomStream fresh;
    // Granularity 33, highlight 10 and tint 0 are what TextureStyleFor gives for NOISE. The
    // command gets the word in lower case and no --skip, hence the fresh stream.
    ASSERT_TRUE(GenerateTexture(noise, 20, 6, 4, { 0, 33, 10, 0, {} }, colours, fresh));
    const CliResult r = RunTexture({ "--type", "noise", "--size", "20x6", "--face", "120,130,140", "--light",
                                  "250,240,230", "--shadow", "10,20,30", out });
    ASSERT_EQ(r.code, cli::kExitOk) << r.err.toStdString();
    EXPECT_EQ(ReadAll(out), Expected(noise.normal));
}

TEST(TextureCommand, BadUsageExitsTwoAndAnUnwritableFileOneLeavingNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("t.bmp"));
    struct Case
    {
        QStringList args;
        const char* message;
    };
    // Most rows break one rule and name a piece of the message that tells which. The last row is
    // well formed, but type 7 needs at least two rows of pixels, so 10x1 yields no texture and
    // still counts as a usage error.
    const Case cases[] = {
        { { "--size", "10x10", out }, "--type and --size are required" },
        { { "--type", "1", out }, "--type and --size are required" },
        { { "--type", "1", "--size", "10x10" }, "exactly one OUT" },
        { { "--type", "CHROME", "--size", "10x10", out }, "neither a number" },
        { { "--type", "-1", "--size", "10x10", out }, "neither a number" },
        { { "--type", "1", "--size", "10", out }, "--size must be" },
        { { "--type", "1", "--size", "0x10", out }, "--size must be" },
        { { "--type", "1", "--size", "40000x10", out }, "--size must be" },
        { { "--type", "1", "--size", "10x10", "--granularity", "256", out }, "--granularity must be 0..255" },
        { { "--type", "1", "--size", "10x10", "--tint", "x", out }, "--tint must be 0..255" },
        { { "--type", "1", "--size", "10x10", "--face", "1,2", out }, "--face must be R,G,B" },
        { { "--type", "1", "--size", "10x10", "--shadow", "1,2,300", out }, "--shadow must be R,G,B" },
        { { "--type", "1", "--size", "10x10", "--skip", "-4", out }, "--skip must be" },
        { { "--type", "1", "--size", "10x10", "--surface", "glossy", out }, "--surface 'glossy'" },
        { { "--type", "1", "--size", "10x10", "--colour", "1", out }, "Unknown option" },
        { { "--type", "7", "--size", "10x1", out }, "no texture at 10x1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult r = RunTexture(c.args);
        EXPECT_EQ(r.code, cli::kExitUsage);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        // The path is shared by the rows, so a file written by one would make the later checks
        // fail too.
        EXPECT_FALSE(QFile::exists(out));
    }

    const CliResult help = RunTexture({ "--help" });
    EXPECT_EQ(help.code, cli::kExitOk);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: menuforge-cli texture [options] OUT\n")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--tint-color <R,G,B>")));

    // The options are right here and only the folder no/such is absent, which gives the bad-input
    // code instead of the usage code.
    const CliResult r = RunTexture({ "--type", "1", "--size", "10x10", dir.filePath(QStringLiteral("no/such/t.bmp")) });
    EXPECT_EQ(r.code, cli::kExitBadInput);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write"))) << r.err.toStdString();

    // An existing folder in place of OUT is not replaced.
    const QString folder = dir.filePath(QStringLiteral("folder.bmp"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const CliResult onFolder = RunTexture({ "--type", "1", "--size", "10x10", folder });
    EXPECT_EQ(onFolder.code, cli::kExitBadInput);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
