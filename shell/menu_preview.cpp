#include "shell/menu_preview.h"

#include "common/widgets/font_substitutes.h"
#include "shell/CMenuList.h"
#include "shell/CShellApp.h"
#include "shell/core/layout_pass.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>

namespace menu_preview {

namespace {

// The desktop around the window, and the window system's frame around the window's client area with the title
// in its caption.
const QColor kDesktop(0, 128, 128);
const QColor kFrame(64, 64, 64);
const QColor kCaptionText(255, 255, 255);

// The controls of the two lists.
constexpr int kSectionsList = 1000;
constexpr int kProgramsList = 1001;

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

class ReportingPrompts : public platform::Prompts
{
public:
    explicit ReportingPrompts(Renderer::Report& report)
        : m_report(report)
    {
    }
    Answer Message(QWidget*, const QString& text, const QString& caption, Buttons buttons, Icon) override
    {
        Said(caption, text);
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
        Said(caption, text);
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

    QString last; // the last message, "caption: text"

private:
    void Said(const QString& caption, const QString& text)
    {
        last = caption + QStringLiteral(": ") + text;
        if (m_report)
            m_report(caption, text);
    }
    Renderer::Report& m_report;
};

std::function<QDateTime()>& TestClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// The screen the preview pretends to run on.
class PreviewEnvironment : public platform::Environment
{
public:
    QSize ScreenSize() const override { return screen; }
    QDateTime Now() const override { return TestClock() ? TestClock()() : QDateTime::currentDateTime(); }
    QSize screen;
};

} // namespace

class Renderer::Services
{
public:
    explicit Services(Report report)
        : report(std::move(report))
        , prompts(this->report)
    {
    }
    Report report;
    InertShell shell;
    SilentMedia media;
    ReportingPrompts prompts;
    PreviewEnvironment environment;
};

Renderer::Renderer(Report report)
    : m_services(std::make_unique<Services>(std::move(report)))
{
}

Renderer::~Renderer() = default;

Picture Renderer::Draw(const Request& request)
{
    Picture picture;
    m_services->environment.screen = request.screen;
    m_services->prompts.last.clear();
    const platform::Services services{ m_services->shell, m_services->media, m_services->prompts,
                                       m_services->environment };
    ShellLocation location;
    location.shellFolder = request.shellFolder;
    location.configName = request.configName;
    location.programName = QFileInfo(request.configName).completeBaseName();

    // The shell's look on its own window only: the program drawing the preview keeps its own.
    InstallFontSubstitutes();
    CShellDlg shell(services, location);
    // The window is never made the active one, so the picture does not depend on which window was active before,
    // and the editor drawing it keeps the keyboard; off the offscreen platform (the editor on a desktop) it is not
    // even put on the screen, only laid out and drawn as when shown. It is drawn as the live menu looks once open:
    // in the colours of an active window, with the sections list showing the keyboard's frame, as the list that has
    // the focus when the menu opens.
    shell.setAttribute(Qt::WA_ShowWithoutActivating);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        shell.setAttribute(Qt::WA_DontShowOnScreen);
    else
        // The offscreen platform gives a framed window a frame of its own and keeps that frame on the screen: a
        // window at the screen's left edge (full screen) would sit 2 pixels to the right of where the desktop
        // of reference puts it. Without a frame there the window's client area is where it was asked to be.
        shell.setWindowFlag(Qt::FramelessWindowHint);
    QPalette palette = CShellApp::ProgramPalette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setBrush(QPalette::Inactive, QPalette::ColorRole(role),
                         palette.brush(QPalette::Active, QPalette::ColorRole(role)));
    shell.setPalette(palette);
    if (request.configText)
        shell.SetConfigText(*request.configText);
    shell.SetFrameOverride(request.frame);
    // No start picture, no welcome window: the preview is the menu as it looks once it is open.
    shell.SetStartPictureHook([](const QString&, int, const QString&) {});
    shell.SetWelcomeHook([](const CShellDlg::WelcomeRequest&) { return true; });
    shell.SetPictureHook([](const QString&, int) {});
    if (!shell.Start()) {
        picture.problem = m_services->prompts.last;
        return picture;
    }
    if (shell.IsFullScreen() != request.fullScreen)
        shell.SwitchMode();

    // The entries are picked as a user picks them, through the two lists.
    auto* sections = qobject_cast<QListWidget*>(shell.Control(kSectionsList));
    auto* programs = qobject_cast<QListWidget*>(shell.Control(kProgramsList));
    if (request.section >= 0) {
        if (sections == nullptr || request.section >= sections->count())
            picture.selectionFound = false;
        else
            sections->setCurrentRow(request.section);
    }
    if (picture.selectionFound && request.program >= 0) {
        if (request.section < 0 || programs == nullptr || request.program >= programs->count())
            picture.selectionFound = false;
        else
            programs->setCurrentRow(request.program);
    }
    if (auto* list = qobject_cast<CMenuList*>(sections))
        list->SetDrawnAsFocused(true);
    shell.show();
    QCoreApplication::processEvents();

    picture.image = QImage(request.screen, QImage::Format_RGB32);
    picture.image.fill(kDesktop);
    const QRect client = shell.geometry();
    {
        QPainter painter(&picture.image);
        const QRect outer = client.marginsAdded(request.frame);
        painter.fillRect(outer, kFrame);
        if (request.frame.top() > 0) {
            painter.setPen(kCaptionText);
            painter.setFont(shell.font());
            painter.drawText(QRect(outer.left(), outer.top(), outer.width(), request.frame.top()), Qt::AlignCenter,
                             shell.windowTitle());
        }
        painter.drawPixmap(client.topLeft(), shell.grab());
    }

    // Where the rows and the action buttons are, for a click on the picture.
    auto inPicture = [&](QWidget* widget, const QRect& rect) {
        return QRect(widget->mapTo(&shell, rect.topLeft()) + client.topLeft(), rect.size());
    };
    const int shownSection = sections != nullptr ? sections->currentRow() : -1;
    auto addRows = [&](QListWidget* list, Spot::Kind kind) {
        if (list == nullptr || !list->isVisible())
            return;
        const int section = kind == Spot::Kind::Program ? shownSection : -1;
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            const QRect rect = list->visualItemRect(list->item(row)).intersected(shown);
            if (!rect.isEmpty())
                picture.spots.push_back({ kind, row, section, inPicture(list->viewport(), rect) });
        }
    };
    addRows(sections, Spot::Kind::Section);
    addRows(programs, Spot::Kind::Program);
    for (int slot = 0; slot < 8; ++slot) {
        QWidget* button = shell.Control(kSlotControls[slot]);
        if (button != nullptr && button->isVisible() && !button->rect().isEmpty())
            picture.spots.push_back({ Spot::Kind::ActionButton, slot, -1, inPicture(button, button->rect()) });
    }
    shell.done(QDialog::Rejected);
    return picture;
}

void Renderer::SetClockForTests(std::function<QDateTime()> clock)
{
    TestClock() = std::move(clock);
}

const Spot* Renderer::SpotAt(const Picture& picture, QPoint point)
{
    for (const Spot& spot : picture.spots) {
        if (spot.rect.contains(point))
            return &spot;
    }
    return nullptr;
}

} // namespace menu_preview
