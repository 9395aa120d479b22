#include "shell/CShellDlg.h"

#include "common/core/icon_table.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/CAboutDlg.h"
#include "common/widgets/control_lookup.h"
#include "common/widgets/font_substitutes.h"
#include "platform/WindowPlacement.h"
#include "platform/paths.h"
#include "resources/resources.h"
#include "shell/CLogoView.h"
#include "shell/CMenuList.h"
#include "shell/CPicture.h"
#include "shell/CSplashDlg.h"
#include "shell/CTextureButton.h"
#include "shell/CWelcomeDlg.h"
#include "shell/core/clock_text.h"
#include "shell/core/layout_inputs.h"
#include "shell/core/layout_pass.h"
#include "shell/core/quoted_path.h"
#include "shell/core/run_action.h"
#include "shell/core/shell_loader.h"
#include "shell/core/texture_style.h"
#include "shell/shell_access.h"
#include "shell/shell_fonts.h"
#include "ui_CShellDlg.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// Controls of action slots 1..8.
constexpr std::array<int, shell::kSlotCount> kSlotIds = { 1002, 1009, 1003, 1004, 1005, 1007, 1008, 1014 };
constexpr int kSectionsList = 1000;
constexpr int kProgramsList = 1001;
constexpr int kComment1 = 1010;
constexpr int kComment2 = 1011;
constexpr int kBigTitle = 1012;
constexpr int kSmallTitle = 1013;
constexpr int kClockDate = 1029;
constexpr int kClockTime = 1027;
constexpr int kFullScreenButton = 1023;
constexpr int kExitButton = 1006;

// A button bigger than this many pixels keeps a plain face: its texture would cost more memory than any
// screen can show.
constexpr qint64 kMaxTexturedArea = qint64{ 1 } << 20;

QColor ToColor(const config::RgbTriple& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Text shown in a pane: CR LF line breaks as the editor's own.
QString PaneText(const std::string& expanded)
{
    QString text = text_codec::Decode(expanded);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace

ShellLocation ShellLocation::OfRunningProgram()
{
    ShellLocation location;
    location.shellFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!location.shellFolder.endsWith(QDir::separator()))
        location.shellFolder += QDir::separator();
    location.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    location.configName = location.programName + QStringLiteral(".ini");
    return location;
}

CShellDlg::CShellDlg(const platform::Services& services, ShellLocation location, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CShellDlg>())
    , m_services(services)
    , m_location(std::move(location))
    , m_logo(std::make_unique<CPicture>(services.prompts, this))
{
    m_ui->setupUi(this);
    // The template's font, for the buttons and anything else without a configured one.
    setFont(TemplateDialogFont());
    m_logoView = new CLogoView(this);
    m_placement = new platform::WindowPlacement(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    m_ui->comment1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    m_ui->comment2->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    connect(m_ui->sectionsList, &QListWidget::currentRowChanged, this, &CShellDlg::OnSectionChanged);
    // The section highlighted at start is not listed until it is picked; picking the listed one changes nothing.
    connect(m_ui->sectionsList, &CMenuList::rowPicked, this, [this](int row) {
        if (row != m_selection.sectionIndex)
            OnSectionChanged(row);
    });
    connect(m_ui->programsList, &QListWidget::currentRowChanged, this, &CShellDlg::OnProgramChanged);
    for (int k = 0; k < shell::kSlotCount; ++k) {
        auto* button = FindControl<QPushButton>(this, kSlotIds[k]);
        connect(button, &QPushButton::clicked, this, [this, k] { OnSlotClicked(k); });
    }
    // No button is the dialog's default: Enter outside a button does nothing, so none may be announced as the
    // one Enter presses. keyPressEvent gives a focused button its Enter instead.
    for (auto* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connect(m_ui->exitButton, &QPushButton::clicked, this, &CShellDlg::OnExitClicked);
    connect(m_ui->fullScreenButton, &QPushButton::clicked, this, &CShellDlg::LayoutPass);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("ClockTimer"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CShellDlg::OnClockTick);
}

CShellDlg::~CShellDlg() = default;

void CShellDlg::SetFrameOverride(const QMargins& frame)
{
    m_placement->SetFrameOverride(frame);
}

QWidget* CShellDlg::Control(int controlId) const
{
    return FindControl<QWidget>(const_cast<CShellDlg*>(this), controlId);
}

QString CShellDlg::InShellFolder(const std::string& value) const
{
    return m_location.shellFolder + text_codec::Decode(value);
}

void CShellDlg::ShowMessage(const std::string& utf8Text, const std::string& utf8Title)
{
    m_services.prompts.Message(this, FromUtf8(utf8Text), FromUtf8(utf8Title), platform::Prompts::Buttons::Ok,
                               platform::Prompts::Icon::None);
}

bool CShellDlg::Start()
{
    const QString path = platform::paths::Resolve(m_location.shellFolder, m_location.configName);
    shell::LoadResult loaded = m_configText
        ? shell::LoadShellConfigText(*m_configText)
        : shell::LoadShellConfig(core_path::Encode(path), m_location.configName.toStdString(),
                                 m_location.programName.toStdString());
    m_model = std::move(loaded.model);
    if (loaded.fatal && loaded.fatal->kind == shell::FatalOutcome::Kind::MissingFile) {
        ShowMessage(loaded.fatal->text, loaded.fatal->title);
        m_exitCode = 1;
        return false;
    }

    InitResources();
    setWindowIcon(ShellIcon(icons::kProgramIconResource));

    // The start picture (with its tune) comes before the menu is read, so even a menu that cannot be used
    // shows it first.
    ShowStartPicture();
    if (loaded.fatal) {
        ShowMessage(loaded.fatal->text, loaded.fatal->title);
        m_exitCode = 1;
        return false;
    }

    FillControls();
    if (m_model.logo) {
        m_logo->LoadFile(InShellFolder(*m_model.logo));
        m_logo->MeasureOnDevice(this);
    }
    if (!RunWelcomeStep())
        return false;

    ApplyFonts();
    ApplyColors();
    UpdateClock();

    m_selection = shell::Selection{};
    m_musicClock = shell::MusicClock{};
    m_fullScreen = !m_model.startFullScreen;
    LayoutPass();
    m_clockTimer->start();
    ApplyStartSelection();
    m_selection.comment1.clear();
    m_selection.comment2.clear();
    ShowComments();
    return true;
}

bool CShellDlg::ShowStartPicture()
{
    m_playlist.startTunePath = core_path::Encode(InShellFolder(m_model.startMusic));
    for (int k = 0; k < shell::kTrackCount; ++k) {
        m_playlist.paths[k] = core_path::Encode(InShellFolder(m_model.tracks[k].file));
        m_playlist.hasFile[k] = !m_model.tracks[k].file.empty();
        m_playlist.durations[k] = m_model.tracks[k].length;
    }
    m_playlist.backgroundOff = m_model.backgroundOff;

    if (!m_model.startPicture)
        return false;
    const QString picture = InShellFolder(m_model.startPicture->file);
    // The tune goes with the picture whatever StartMus holds: "N" or nothing names no playable file, so its open
    // fails quietly and nothing is heard.
    const QString tune = InShellFolder(m_model.startMusic);
    if (m_startPictureHook)
        m_startPictureHook(picture, m_model.startPicture->seconds, tune);
    else
        RunStartPicture(picture, m_model.startPicture->seconds, tune);
    return true;
}

void CShellDlg::FillControls()
{
    setWindowTitle(text_codec::Decode(m_model.windowHeader));
    // A window without a header still needs a name for readers and the task switcher's speech.
    setAccessibleName(windowTitle().trimmed().isEmpty() ? m_location.programName : QString());
    if (m_model.logo) {
        m_ui->clockDate->hide();
        m_ui->clockTime->hide();
    }
    if (!m_model.doubleComment)
        m_ui->comment2->hide();

    {
        const QSignalBlocker blocker(m_ui->sectionsList);
        m_ui->sectionsList->clear();
        for (const shell::Section& section : m_model.sections)
            shell_access::AddListRow(m_ui->sectionsList, section.title, m_model.separator);
    }

    const QColor captionColor = ToColor(m_model.colors[shell::kButtonsText]);
    for (int id : kTexturedButtonOrder) {
        auto* button = FindControl<CTextureButton>(this, id);
        button->SetCaptionColor(captionColor);
        button->SetFlat(m_model.flat);
    }
    for (int k = 0; k < shell::kSlotCount; ++k) {
        auto* button = FindControl<CTextureButton>(this, kSlotIds[k]);
        const shell::ButtonSlot& slot = m_model.buttonSlots[k];
        button->setEnabled(false);
        button->setVisible(slot.visible);
        if (!slot.visible)
            continue;
        button->SetCaption(text_codec::Decode(slot.caption), shell_access::ActionName(slot.action, k));
        if (slot.iconResource != 0)
            button->AssignIcon(slot.iconResource, CTextureButton::kIconLeft);
    }
    if (m_model.exitBtn.visible) {
        m_ui->exitButton->SetCaption(text_codec::Decode(m_model.exitBtn.caption), tr("Exit"));
        if (m_model.exitBtn.iconResource != 0)
            m_ui->exitButton->AssignIcon(m_model.exitBtn.iconResource, CTextureButton::kIconLeft);
        m_ui->exitButton->show();
    }
    m_ui->fullScreenButton->setVisible(m_model.fsButtonVisible);

    if (m_model.SectionCount() == 1)
        m_ui->sectionsList->hide();
}

bool CShellDlg::RunWelcomeStep()
{
    if (!m_model.welcome)
        return true;
    const shell::WelcomeSettings& welcome = *m_model.welcome;
    WelcomeRequest request;
    request.header = text_codec::Decode(welcome.header);
    request.size = QSize(m_model.welcomeXY.x, m_model.welcomeXY.y);
    request.okCaption = text_codec::Decode(welcome.ok);
    request.cancelCaption = text_codec::Decode(welcome.cancel);
    request.style = text_codec::Decode(m_model.style);
    request.buttonsText = ToColor(m_model.colors[shell::kButtonsText]);
    request.licence = welcome.licence;
    const auto window
        = [this](const WelcomeRequest& read) { return m_welcomeHook ? m_welcomeHook(read) : RunWelcome(read); };
    // Without its file the shell goes on to the menu; only a declined window ends it.
    return CWelcomeDlg::RunStartupStep(m_services, InShellFolder(welcome.file), text_codec::Decode(welcome.file),
                                       request, this, window)
        != CWelcomeDlg::Outcome::Declined;
}

void CShellDlg::ApplyFonts()
{
    m_ui->bigTitle->setText(text_codec::Decode(m_model.nameBig));
    m_ui->smallTitle->setText(text_codec::Decode(m_model.nameSmall));
    m_ui->bigTitle->setFont(shell_fonts::MenuFont(m_model.fonts[shell::kBigNameFont], QFont::Normal));
    m_ui->smallTitle->setFont(shell_fonts::MenuFont(m_model.fonts[shell::kSmallNameFont], QFont::DemiBold));
    const QFont comments = shell_fonts::MenuFont(m_model.fonts[shell::kCommentsFont], QFont::DemiBold);
    m_ui->comment1->setFont(comments);
    m_ui->comment2->setFont(comments);
    const QFont lists = shell_fonts::MenuFont(m_model.fonts[shell::kProgsWindowsFont], QFont::DemiBold);
    m_ui->sectionsList->setFont(lists);
    m_ui->programsList->setFont(lists);
    m_ui->clockDate->setFont(shell_fonts::MenuFont(m_model.fonts[shell::kClockDateFont], QFont::DemiBold));
    m_ui->clockTime->setFont(shell_fonts::ClockTimeFont(m_model.fonts[shell::kClockTimeFont]));
}

void CShellDlg::ApplyColors()
{
    const auto color = [this](shell::ColorKey key) { return ToColor(m_model.colors[key]); };
    QPalette window = palette();
    window.setColor(QPalette::Window, color(shell::kWindowBkg));
    window.setColor(QPalette::WindowText, color(shell::kNameText));
    setPalette(window);
    setAutoFillBackground(true);

    const auto paint = [](QWidget* widget, QPalette::ColorRole role, const QColor& text, QPalette::ColorRole base,
                          const QColor& background) {
        QPalette p = widget->palette();
        p.setColor(role, text);
        p.setColor(base, background);
        widget->setPalette(p);
    };
    paint(m_ui->sectionsList, QPalette::Text, color(shell::kProgsWindowsText), QPalette::Base,
          color(shell::kProgsWindowsBkg));
    paint(m_ui->programsList, QPalette::Text, color(shell::kProgsWindowsText), QPalette::Base,
          color(shell::kProgsWindowsBkg));
    paint(m_ui->comment1, QPalette::Text, color(shell::kComment1Text), QPalette::Base, color(shell::kComment1Bkg));
    paint(m_ui->comment2, QPalette::Text, color(shell::kComment2Text), QPalette::Base, color(shell::kComment2Bkg));
    paint(m_ui->clockDate, QPalette::WindowText, color(shell::kClockDate), QPalette::Window, color(shell::kWindowBkg));
    paint(m_ui->clockTime, QPalette::WindowText, color(shell::kClockTime), QPalette::Window, color(shell::kWindowBkg));
}

void CShellDlg::ApplyStartSelection()
{
    const shell::StartSelection start = shell::ApplyStartSelection(m_model, m_selection);
    {
        // Highlighting a row at start is not a user's pick: it must not run the list handler.
        const QSignalBlocker blocker(m_ui->sectionsList);
        if (start.highlightedRow >= 0)
            m_ui->sectionsList->setCurrentRow(start.highlightedRow);
    }
    if (start.listPrograms)
        FillProgramsList();
}

void CShellDlg::FillProgramsList()
{
    const QSignalBlocker blocker(m_ui->programsList);
    m_ui->programsList->clear();
    for (const std::string& name : shell::ProgramNames(m_model, m_selection.sectionNumber))
        shell_access::AddListRow(m_ui->programsList, name, m_model.separator);
}

void CShellDlg::ShowComments()
{
    m_ui->comment1->setPlainText(PaneText(m_selection.comment1));
    m_ui->comment2->setPlainText(PaneText(m_selection.comment2));
}

void CShellDlg::OnSectionChanged(int row)
{
    shell::ListSection(m_model, m_selection, row);
    if (row >= 0 && row < shell::kMaxSections) {
        FillProgramsList();
    } else {
        const QSignalBlocker blocker(m_ui->programsList);
        m_ui->programsList->clear();
    }
    for (int id : kSlotIds)
        Control(id)->setEnabled(false);
    ShowComments();
}

void CShellDlg::OnProgramChanged(int row)
{
    shell::SelectProgram(m_model, m_selection, row);
    ShowComments();
    for (int k = 0; k < shell::kSlotCount; ++k)
        Control(kSlotIds[k])->setEnabled(m_selection.enabledSlots[k]);
}

void CShellDlg::OnSlotClicked(int slot)
{
    const shell::ActionPlan plan = shell::PlanAction(m_model, m_selection, slot);
    // Folder and target are decoded one by one: each may be in its own encoding.
    const QString folder = InShellFolder(plan.folder);
    const QString target = text_codec::Decode(plan.target);
    if (shell::BreaksQuoting(plan))
        return ShowMessage(
            ("Can not open file " + (plan.kind == shell::ActionKind::EditText ? folder + target : folder))
                .toStdString(),
            "Error");
    switch (plan.kind) {
    case shell::ActionKind::OpenDefault:
        m_services.shell.OpenWithDefaultAction(target, folder);
        break;
    case shell::ActionKind::BrowseFolder:
        // A file browser asked for a missing folder says so; the desktop's opener only fails.
        if (!m_services.shell.BrowseFolder(folder)) {
            const QString native = platform::paths::Resolve(QString(), folder);
            if (!QFileInfo(native).isDir())
                m_services.prompts.Message(this, tr("The folder \"%1\" does not exist.").arg(native),
                                           m_location.programName, platform::Prompts::Buttons::Ok,
                                           platform::Prompts::Icon::Warning);
        }
        break;
    case shell::ActionKind::EditText:
        m_services.shell.EditText(folder + target);
        break;
    case shell::ActionKind::ShowPicture:
        if (m_pictureHook)
            m_pictureHook(folder + target, m_model.screenShotTime);
        else
            ShowPicture(folder + target, m_model.screenShotTime);
        break;
    case shell::ActionKind::None:
        break;
    }
}

void CShellDlg::OnExitClicked()
{
    if (m_model.fastExit == "yes") {
        done(QDialog::Accepted);
    } else if (m_model.fastExit == "no") {
        const auto answer = m_services.prompts.Message(
            this, text_codec::Decode(m_model.exitMessage), text_codec::Decode(m_model.exitTitle),
            platform::Prompts::Buttons::YesNo, platform::Prompts::Icon::Question);
        if (answer == platform::Prompts::Answer::Yes)
            done(QDialog::Accepted);
    }
    // Any other FastExit value leaves the button without effect: the shell is ended with Esc or the close box.
}

void CShellDlg::keyPressEvent(QKeyEvent* event)
{
    // A focused action or full-screen button takes Enter as a press; anywhere else, the exit button included,
    // Enter does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button != nullptr && button != m_ui->exitButton && button->isEnabled() && button->isVisible())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CShellDlg::UpdateClock()
{
    const QDateTime now = m_services.environment.Now();
    std::tm t{};
    t.tm_year = now.date().year() - 1900;
    t.tm_mon = now.date().month() - 1;
    t.tm_mday = now.date().day();
    t.tm_hour = now.time().hour();
    t.tm_min = now.time().minute();
    t.tm_sec = now.time().second();
    const ClockTexts texts = FormatClock(t);
    m_ui->clockDate->setText(FromUtf8(texts.date));
    m_ui->clockTime->setText(FromUtf8(texts.time));
}

void CShellDlg::OnClockTick()
{
    UpdateClock();
    for (const std::string& command : shell::StepMusicClock(m_musicClock, m_playlist))
        m_services.media.SendString(FromUtf8(command));
}

void CShellDlg::LayoutPass()
{
    m_fullScreen = !m_fullScreen;
    const QSize screen = m_services.environment.ScreenSize();
    const LayoutResult out = ComputeLayout(LayoutInputsFor(m_model, screen.width(), screen.height(), m_fullScreen));

    const shell::WindowButton& mode = m_fullScreen ? m_model.minBtn : m_model.maxBtn;
    if (mode.iconResource != 0)
        m_ui->fullScreenButton->AssignIcon(mode.iconResource, CTextureButton::kIconLeft);
    m_ui->fullScreenButton->SetCaption(text_codec::Decode(mode.caption),
                                       m_fullScreen ? tr("Window") : tr("Full screen"));

    // The layout gives the outer rectangle, frame and caption included; the controls stay where the layout put
    // them in the client area, so the frame eats into the right and bottom margins.
    m_placement->Place(QRect(out.window.x, out.window.y, out.window.width, out.window.height));
    for (const auto& [id, rect] : out.controls) {
        if (QWidget* control = Control(id))
            control->setGeometry(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
    }
    // Textures are made for the final sizes, in a fixed order: all ten buttons draw from one random stream.
    if (const auto style = TextureStyleFor(m_model.style)) {
        for (int id : kTexturedButtonOrder) {
            auto* button = FindControl<CTextureButton>(this, id);
            if (qint64{ button->width() } * button->height() <= kMaxTexturedArea)
                button->GenerateTexture(*style);
        }
    }
    m_logoView->setGeometry(LogoRect(m_fullScreen ? screen.width() : m_model.windowXY.x));
    m_logoView->setVisible(m_model.logo && m_logo->IsLoaded());
    UpdateTabOrder();
    update();
}

void CShellDlg::UpdateTabOrder()
{
    // Lists and panes keep their places; the buttons follow in reading order of where the layout put them, which
    // a configuration with gaps in its slots or a mode switch can change. Ties keep the texturing order: a slot
    // before the full-screen button before the exit button. Hidden and disabled controls stay in the chain; Tab
    // passes over them until they can take the focus.
    std::vector<QWidget*> buttons;
    for (int id : kTexturedButtonOrder)
        buttons.push_back(Control(id));
    std::vector<QWidget*> chain = { m_ui->sectionsList, m_ui->programsList, m_ui->comment1, m_ui->comment2 };
    for (QWidget* button : shell_access::InReadingOrder(std::move(buttons)))
        chain.push_back(button);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CShellDlg::done(int result)
{
    // The clock and the background playlist stop with the window.
    m_clockTimer->stop();
    QDialog::done(result);
}

void CShellDlg::RunStartPicture(const QString& picturePath, int seconds, const QString& tunePath)
{
    CSplashDlg::Show(m_services, picturePath, seconds, false, tunePath, this);
}

bool CShellDlg::RunWelcome(const WelcomeRequest& request)
{
    return CWelcomeDlg::Run(m_services, request, this);
}

void CShellDlg::ShowPicture(const QString& picturePath, int seconds)
{
    CSplashDlg::Show(m_services, picturePath, seconds, true, QString(), this);
}

void CShellDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_model.logo || !m_logo->IsLoaded() || isMinimized())
        return;
    QPainter painter(this);
    DrawLogo(painter, *m_logo, m_fullScreen ? m_services.environment.ScreenSize().width() : m_model.windowXY.x);
}

void CShellDlg::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Titles, the clock and the frames are part of the body, as is the bare background.
    QWidget* child = childAt(event->position().toPoint());
    if (child && !qobject_cast<QLabel*>(child) && !qobject_cast<QGroupBox*>(child))
        return;
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

void CShellDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(tr("Minimize"), this, &QWidget::showMinimized);
    menu.addAction(tr("Close"), this, &QDialog::reject);
    menu.addSeparator();
    menu.addAction(tr("About ..."), this, [this] { CAboutDlg::Run(m_services, CAboutDlg::Program::Shell, this); });
    menu.exec(event->globalPos());
}
