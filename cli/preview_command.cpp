/*
 * Parses the preview options, has menu_preview::Renderer draw the menu into an image and saves
 * that as PNG. The argument loop only collects text; the small parsers then check it all in one
 * condition, so a bad value ends the command before anything is drawn. A request is built from the
 * ini path and the parsed values, and the file is written only if an image came back and the
 * selection exists.
 */
#include "cli/cli_commands.h"
#include "shell/menu_preview.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace cli {

namespace {

const char* const kUsage
    = "menuforge-cli: preview takes INI --screen WxH [--full-screen] [--select S,P] [--frame L,T,R,B] OUT.png";

// Accepts two numbers around a lower-case x, each from 1 to 9999: 640x480 passes, while 640x0,
// 640x and 10000x480 fail. The size is assigned even when the result is false, so callers must
// check the result first.
bool ParseSize(const QString& text, QSize& size)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    bool widthOk = false;
    bool heightOk = false;
    size = QSize(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk));
    return widthOk && heightOk && size.width() > 0 && size.height() > 0 && size.width() <= 9999
        && size.height() <= 9999;
}

// "L,T,R,B": four numbers from 0 to 999.
bool ParseFrame(const QString& text, QMargins& frame)
{
    // The frame is assigned only after all four numbers pass, so a failed parse leaves the
    // caller's value alone.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || values[i] < 0 || values[i] > 999)
            return false;
    }
    frame = QMargins(values[0], values[1], values[2], values[3]);
    return true;
}

// Checks only that both parts are numbers; 0 and negative values pass, and Preview deals with them
// after drawing.
bool ParsePair(const QString& text, int& first, int& second)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool firstOk = false;
    bool secondOk = false;
    first = parts[0].trimmed().toInt(&firstOk);
    second = parts[1].trimmed().toInt(&secondOk);
    return firstOk && secondOk;
}

} // namespace

int Preview(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Q_UNUSED(out);
    QString ini;
    QString output;
    QString screenText;
    QString select;
    QString frameText;
    bool fullScreen = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option that takes a value is matched only if another argument follows. A trailing
        // --screen therefore falls through to the usage error.
        if (arg == QLatin1String("--screen") && i + 1 < args.size()) {
            screenText = args[++i];
        } else if (arg.startsWith(QLatin1String("--screen="))) {
            screenText = arg.mid(9);
        } else if (arg == QLatin1String("--select") && i + 1 < args.size()) {
            select = args[++i];
        } else if (arg.startsWith(QLatin1String("--select="))) {
            select = arg.mid(9);
        } else if (arg == QLatin1String("--frame") && i + 1 < args.size()) {
            frameText = args[++i];
        } else if (arg.startsWith(QLatin1String("--frame="))) {
            frameText = arg.mid(8);
        } else if (arg == QLatin1String("--full-screen")) {
            fullScreen = true;
        } else if (!arg.startsWith(QLatin1String("--")) && ini.isEmpty()) {
            // The first argument without leading dashes is the ini file and the second the output;
            // a third one ends in the usage error.
            ini = arg;
        } else if (!arg.startsWith(QLatin1String("--")) && output.isEmpty()) {
            output = arg;
        } else {
            err << kUsage << '\n';
            return kExitUsage;
        }
    }
    QSize screen;
    int section = 0;
    int program = 0;
    QMargins frame = menu_preview::kDefaultFrame;
    // A null string means the option was not given, so select and frameText are parsed only when
    // present. The screen size has no default: its text stays empty without --screen, and
    // ParseSize rejects that.
    if (ini.isEmpty() || output.isEmpty() || !ParseSize(screenText, screen)
        || (!select.isNull() && !ParsePair(select, section, program))
        || (!frameText.isNull() && !ParseFrame(frameText, frame))) {
        err << kUsage << " (W and H from 1 to 9999; S and P are numbers from 1; L, T, R and B from 0 to 999)\n";
        return kExitUsage;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        err << "menuforge-cli: preview needs the widget toolkit (a QApplication)\n";
        return kExitBadInput;
    }

    const QFileInfo info(ini);
    menu_preview::Request request;
    request.shellFolder = QDir::toNativeSeparators(info.absolutePath());
    // A root folder already ends in a separator, so one is added only where it is missing.
    if (!request.shellFolder.endsWith(QDir::separator()))
        request.shellFolder += QDir::separator();
    request.configName = info.fileName();
    request.screen = screen;
    request.fullScreen = fullScreen;
    request.frame = frame;
    // The command line counts from 1 and the request from 0: --select 2,3 becomes section 1,
    // program 2. A typed 0 becomes -1 here.
    if (!select.isNull()) {
        request.section = section - 1;
        request.program = program - 1;
    }
    // Messages the window would show (a logo that cannot be read, a missing welcome file) go to the error stream.
    menu_preview::Renderer renderer(
        [&err](const QString& caption, const QString& text) { err << "menuforge-cli: " << caption << ": " << text << '\n'; });
    const menu_preview::Picture picture = renderer.Draw(request);
    if (picture.image.isNull())
        return kExitBadInput;
    // The range test is needed beside selectionFound because an index below zero names no program
    // the user could have meant, whatever the renderer made of it.
    if (!picture.selectionFound || (!select.isNull() && (section < 1 || program < 1))) {
        err << "menuforge-cli: " << ini << ": there is no program " << program << " in section " << section << '\n';
        return kExitBadInput;
    }
    if (!picture.image.save(output, "PNG")) {
        err << "menuforge-cli: cannot write " << output << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace cli
