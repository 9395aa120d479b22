#include "cli/cli_commands.h"
#include "platform/services.h"
#include "shell/CShellApp.h"
#include "shell/CShellDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>

namespace cli {

namespace {

const char* const kUsage
    = "menuforge-cli: preview takes INI --screen WxH [--full-screen] [--select S,P] [--frame L,T,R,B] OUT.png";

// The desktop around the window, and the window system's frame around the window's client area with the title
// in its caption.
const QColor kDesktop(0, 128, 128);
const QColor kFrame(64, 64, 64);
const QColor kCaptionText(255, 255, 255);
// The frame the preview draws unless told otherwise: the one the kit's desktop of reference (openbox with its
// default theme, as the end-to-end tests run it) gives a window that cannot be resized. The shell's layout counts
// the window's outer size, so the client area, and with it every control, sits where the live window's does.
const QMargins kDefaultFrame(1, 20, 1, 1);

// A preview starts nothing and plays nothing.
class InertShell : public platform::SystemShell
{
public:
    bool OpenWithDefaultAction(const QString&, const QString&) override { return false; }
    bool BrowseFolder(const QString&) override { return false; }
    bool EditText(const QString&) override { return false; }
    void OpenUrl(const QString&, QObject*, std::function<void(bool)> done) override { done(false); }
    bool StartProcess(const QString&, const QStringList&, const QString&) override { return false; }
};

class SilentMedia : public platform::MediaControl
{
public:
    platform::MediaReply SendString(const QString&) override { return { 1, QString() }; }
};

// Messages the window would show (a logo that cannot be read, a missing welcome file) go to the error stream
// and are answered as a user who only confirms would.
class ReportingPrompts : public platform::Prompts
{
public:
    explicit ReportingPrompts(QTextStream& err)
        : m_err(err)
    {
    }
    Answer Message(QWidget*, const QString& text, const QString& caption, Buttons buttons, Icon) override
    {
        m_err << "menuforge-cli: " << caption << ": " << text << '\n';
        switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::No;
        }
        return Answer::Ok;
    }
    int Choose(QWidget*, const QString& text, const QString& caption, const QStringList& choices, Icon) override
    {
        m_err << "menuforge-cli: " << caption << ": " << text << '\n';
        return int(choices.size()) - 1;
    }
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString OpenFileAnyName(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return QString();
    }
    QString PickFolder(QWidget*, const QString&, const QString&) override { return QString(); }
    std::optional<QColor> PickColor(QWidget*, const QColor&) override { return std::nullopt; }

private:
    QTextStream& m_err;
};

// The screen the preview pretends to run on.
class PreviewEnvironment : public platform::Environment
{
public:
    explicit PreviewEnvironment(QSize screen)
        : m_screen(screen)
    {
    }
    QSize ScreenSize() const override { return m_screen; }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }

private:
    QSize m_screen;
};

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

// Picks program P of section S as a user would, through the two lists.
bool Select(CShellDlg& shell, int section, int program)
{
    auto* sections = qobject_cast<QListWidget*>(shell.Control(1000));
    auto* programs = qobject_cast<QListWidget*>(shell.Control(1001));
    if (!sections || !programs || section < 1 || section > sections->count())
        return false;
    sections->setCurrentRow(section - 1);
    if (program < 1 || program > programs->count())
        return false;
    programs->setCurrentRow(program - 1);
    return true;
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
    QMargins frame = kDefaultFrame;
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
    ShellLocation location;
    location.shellFolder = QDir::toNativeSeparators(info.absolutePath());
    if (!location.shellFolder.endsWith(QDir::separator()))
        location.shellFolder += QDir::separator();
    location.configName = info.fileName();
    location.programName = info.completeBaseName();

    InertShell system;
    SilentMedia media;
    ReportingPrompts prompts(err);
    PreviewEnvironment environment(screen);
    const platform::Services services{ system, media, prompts, environment };

    CShellApp::SetProgramPalette();
    CShellDlg shell(services, location);
    shell.SetFrameOverride(frame);
    // No start picture, no welcome window: the preview is the menu as it looks once it is open.
    shell.SetStartPictureHook([](const QString&, int, const QString&) {});
    shell.SetWelcomeHook([](const CShellDlg::WelcomeRequest&) { return true; });
    shell.SetPictureHook([](const QString&, int) {});
    if (!shell.Start())
        return kExitBadInput;
    if (shell.IsFullScreen() != fullScreen)
        shell.SwitchMode();
    if (!select.isNull() && !Select(shell, section, program)) {
        err << "menuforge-cli: " << ini << ": there is no program " << program << " in section " << section << '\n';
        return kExitBadInput;
    }
    shell.show();
    QCoreApplication::processEvents();

    QImage image(screen, QImage::Format_RGB32);
    image.fill(kDesktop);
    {
        QPainter painter(&image);
        const QRect client = shell.geometry();
        const QRect outer = client.marginsAdded(frame);
        painter.fillRect(outer, kFrame);
        if (frame.top() > 0) {
            painter.setPen(kCaptionText);
            painter.setFont(shell.font());
            painter.drawText(QRect(outer.left(), outer.top(), outer.width(), frame.top()), Qt::AlignCenter,
                             shell.windowTitle());
        }
        painter.drawPixmap(client.topLeft(), shell.grab());
    }
    shell.done(QDialog::Rejected);
    if (!image.save(output, "PNG")) {
        err << "menuforge-cli: cannot write " << output << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace cli
