#include "shell/CShellDlg.h"

#include "common/core/icon_table.h"
#include "common/text_codec.h"
#include "common/widgets/CAboutDlg.h"
#include "common/widgets/control_lookup.h"
#include "common/widgets/font_substitutes.h"
#include "platform/BodyDrag.h"
#include "platform/WindowPlacement.h"
#include "platform/paths.h"
#include "resources/resources.h"
#include "shell/CLogoView.h"
#include "shell/CMenuList.h"
#include "shell/CPicture.h"
#include "shell/CSplashDlg.h"
#include "shell/CTextureButton.h"
#include "shell/CWelcomeDlg.h"
#include "shell/core/shell_loader.h"
#include "shell/shell_access.h"
#include "shell/shell_fonts.h"
#include "shell/system_scroll_bars.h"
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
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// A button bigger than this many pixels keeps a plain face: its texture would cost more memory than any
// screen can show.
constexpr qint64 kMaxTexturedArea = qint64{ 1 } << 20;

QColor ToColor(const config::RgbTriple& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString Q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Text shown in a pane: CR LF line breaks as the editor's own.
QString PaneText(const std::string& utf8)
{
    QString text = Q(utf8);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

const shell::ShellModel& EmptyModel()
{
    static const shell::ShellModel model;
    return model;
}

} // namespace

ShellLocation ShellLocation::OfExecutable(const QString& path)
{
    const shell::ShellLocation core = shell::ShellLocation::OfExecutable(QDir::toNativeSeparators(path).toStdString());
    ShellLocation location;
    location.shellFolder = Q(core.shellFolder);
    location.configName = Q(core.configName);
    location.programName = Q(core.programName);
    return location;
}

ShellLocation ShellLocation::OfRunningProgram()
{
    // The system names the running program by its file, links resolved; the shell is named by the path it was
    // started by, so a link "menu" beside a menu.ini reads that file.
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty() && arguments.front().contains(QLatin1Char('/'))) {
        const QFileInfo started(arguments.front());
        if (started.exists())
            return OfExecutable(started.absoluteFilePath());
    }
    return OfExecutable(QCoreApplication::applicationFilePath());
}

CShellDlg::CShellDlg(const platform::Services& services, ShellLocation location, QWidget* parent)
    : CShellDlg(services, std::make_unique<platform::QtShellServices>(services), nullptr, std::move(location), parent)
{
}

CShellDlg::CShellDlg(const platform::Services& services, const services::ShellServices& sessionServices,
                     ShellLocation location, QWidget* parent)
    : CShellDlg(services, nullptr, &sessionServices, std::move(location), parent)
{
}

CShellDlg::CShellDlg(const platform::Services& services, std::unique_ptr<platform::QtShellServices> own,
                     const services::ShellServices* given, ShellLocation location, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CShellDlg>())
    , m_services(services)
    , m_ownServices(std::move(own))
    , m_sessionServices(given ? *given : m_ownServices->Session())
    , m_location(std::move(location))
    , m_logo(std::make_unique<CPicture>(m_sessionServices.prompts, this))
{
    m_ui->setupUi(this);
    // The template's font, for the buttons and anything else without a configured one.
    setFont(TemplateDialogFont());
    m_logoView = new CLogoView(this);
    m_placement = new platform::WindowPlacement(this);
    // A drag on the body moves the window, in either mode: the titles, the clock and the frames are body too.
    new platform::BodyDrag(this, [this](const QPoint& at) {
        QWidget* child = childAt(at);
        return !child || qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child);
    });
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    m_ui->comment1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    m_ui->comment2->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    connect(m_ui->sectionsList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_session)
            m_session->SectionChanged(row);
    });
    connect(m_ui->sectionsList, &CMenuList::rowPicked, this, [this](int row) {
        if (m_session)
            m_session->SectionPicked(row);
    });
    connect(m_ui->programsList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_session)
            m_session->ProgramChanged(row);
    });
    for (int k = 0; k < shell::kSlotCount; ++k) {
        auto* button = FindControl<QPushButton>(this, kSlotControls[std::size_t(k)]);
        connect(button, &QPushButton::clicked, this, [this, k] {
            if (m_session)
                m_session->SlotClicked(k);
        });
    }
    // No button is the dialog's default: Enter outside a button does nothing, so none may be announced as the
    // one Enter presses. keyPressEvent gives a focused button its Enter instead.
    for (auto* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connect(m_ui->exitButton, &QPushButton::clicked, this, [this] {
        if (m_session)
            m_session->ExitClicked();
    });
    connect(m_ui->fullScreenButton, &QPushButton::clicked, this, &CShellDlg::SwitchMode);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("ClockTimer"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, [this] {
        if (m_session)
            m_session->Tick();
    });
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

const shell::ShellModel& CShellDlg::Model() const
{
    return m_session ? m_session->Model() : EmptyModel();
}

const shell::Selection& CShellDlg::CurrentSelection() const
{
    static const shell::Selection none;
    return m_session ? m_session->CurrentSelection() : none;
}

void CShellDlg::SwitchMode()
{
    if (m_session)
        m_session->SwitchMode();
}

bool CShellDlg::Start()
{
    const QString path = platform::paths::Resolve(m_location.shellFolder, m_location.configName);
    shell::LoadResult loaded = m_configText
        ? shell::LoadShellConfigText(*m_configText)
        : shell::LoadShellConfig(path.toStdString(), m_location.configName.toStdString(),
                                 m_location.programName.toStdString());
    // One rule for the whole file: the texts of a file that is not UTF-8 throughout are Windows-1251, each of them.
    if (!loaded.form.TextsAreUtf8())
        shell::ForEachText(loaded.model, [](std::string& text) { text = text_codec::LegacyToUtf8(text); });
    m_session = std::make_unique<shell::ShellSession>(m_sessionServices, static_cast<shell::ShellView&>(*this),
                                                      shell::ShellLocation{ m_location.shellFolder.toStdString(),
                                                                            m_location.configName.toStdString(),
                                                                            m_location.programName.toStdString() },
                                                      std::move(loaded));
    return m_session->Start();
}

std::string CShellDlg::DecodeText(const std::string& fileText) const
{
    return text_codec::Decode(fileText).toStdString();
}

std::string CShellDlg::Word(shell::Phrase phrase, const std::string& argument) const
{
    return shell_access::Word(phrase, Q(argument)).toStdString();
}

void CShellDlg::PrepareWindow()
{
    InitResources();
    setWindowIcon(ShellIcon(icons::kProgramIconResource));
}

void CShellDlg::RunStartPicture(const std::string& picturePath, int seconds, const std::string& tunePath)
{
    if (m_startPictureHook)
        m_startPictureHook(Q(picturePath), seconds, Q(tunePath));
    else
        RunStartPicture(Q(picturePath), seconds, Q(tunePath));
}

std::optional<std::string> CShellDlg::ReadWelcomeText(const std::string& path)
{
    QString text;
    if (!CWelcomeDlg::ReadWelcomeText(Q(path), text))
        return std::nullopt;
    return text.toStdString();
}

bool CShellDlg::RunWelcome(const shell::WelcomeRequest& request)
{
    WelcomeRequest settings;
    settings.text = Q(request.text);
    settings.header = Q(request.header);
    settings.size = QSize(request.width, request.height);
    settings.okCaption = Q(request.okCaption);
    settings.cancelCaption = Q(request.cancelCaption);
    settings.style = Q(request.style);
    settings.buttonsText = ToColor(request.buttonsText);
    settings.licence = request.licence;
    return m_welcomeHook ? m_welcomeHook(settings) : RunWelcome(settings);
}

void CShellDlg::ShowPicture(const std::string& picturePath, int seconds)
{
    if (m_pictureHook)
        m_pictureHook(Q(picturePath), seconds);
    else
        ShowPicture(Q(picturePath), seconds);
}

bool CShellDlg::LoadLogo(const std::string& path)
{
    m_logo->LoadFile(Q(path));
    m_logo->MeasureOnDevice(this);
    return m_logo->IsLoaded();
}

void CShellDlg::SetTitle(const std::string& title, const std::string& accessibleName)
{
    setWindowTitle(Q(title));
    // A window without a header still needs a name for readers and the task switcher's speech.
    setAccessibleName(Q(accessibleName));
}

void CShellDlg::ShowControl(int id, bool shown)
{
    if (QWidget* control = Control(id))
        control->setVisible(shown);
}

void CShellDlg::EnableControl(int id, bool enabled)
{
    if (QWidget* control = Control(id))
        control->setEnabled(enabled);
}

void CShellDlg::FillList(int id, const std::vector<std::string>& rows, const std::string& separator)
{
    auto* list = FindControl<QListWidget>(this, id);
    // Filling a list is not a user's pick: it must not run the list handler.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& row : rows)
        shell_access::AddListRow(list, Q(row), Q(separator));
}

void CShellDlg::HighlightRow(int id, int row)
{
    auto* list = FindControl<QListWidget>(this, id);
    // Highlighting a row at start is not a user's pick: it must not run the list handler.
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

void CShellDlg::ShowComments(const std::string& comment1, const std::string& comment2)
{
    m_ui->comment1->setPlainText(PaneText(comment1));
    m_ui->comment2->setPlainText(PaneText(comment2));
}

void CShellDlg::SetButtonLook(const config::RgbTriple& captionColor, bool flat)
{
    for (int id : kTexturedButtonOrder) {
        auto* button = FindControl<CTextureButton>(this, id);
        button->SetCaptionColor(ToColor(captionColor));
        button->SetFlat(flat);
    }
}

void CShellDlg::SetButtonCaption(int id, const std::string& caption, const std::string& spokenName)
{
    FindControl<CTextureButton>(this, id)->SetCaption(Q(caption), Q(spokenName));
}

void CShellDlg::SetButtonIcon(int id, int iconResource)
{
    FindControl<CTextureButton>(this, id)->AssignIcon(iconResource, CTextureButton::kIconLeft);
}

void CShellDlg::ApplyLook(const shell::ShellModel& model)
{
    ApplyFonts(model);
    ApplyColors(model);
}

void CShellDlg::ApplyFonts(const shell::ShellModel& model)
{
    m_ui->bigTitle->setText(text_codec::Decode(model.nameBig));
    m_ui->smallTitle->setText(text_codec::Decode(model.nameSmall));
    m_ui->bigTitle->setFont(shell_fonts::MenuFont(model.fonts[shell::kBigNameFont], QFont::Normal));
    m_ui->smallTitle->setFont(shell_fonts::MenuFont(model.fonts[shell::kSmallNameFont], QFont::DemiBold));
    const QFont comments = shell_fonts::MenuFont(model.fonts[shell::kCommentsFont], QFont::DemiBold);
    m_ui->comment1->setFont(comments);
    m_ui->comment2->setFont(comments);
    const QFont lists = shell_fonts::MenuFont(model.fonts[shell::kProgsWindowsFont], QFont::DemiBold);
    m_ui->sectionsList->setFont(lists);
    m_ui->programsList->setFont(lists);
    m_ui->clockDate->setFont(shell_fonts::MenuFont(model.fonts[shell::kClockDateFont], QFont::DemiBold));
    m_ui->clockTime->setFont(shell_fonts::ClockTimeFont(model.fonts[shell::kClockTimeFont]));
}

void CShellDlg::ApplyColors(const shell::ShellModel& model)
{
    const auto color = [&model](shell::ColorKey key) { return ToColor(model.colors[key]); };
    const QPalette system = palette();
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
    for (QAbstractScrollArea* area : std::initializer_list<QAbstractScrollArea*>{
             m_ui->sectionsList, m_ui->programsList, m_ui->comment1, m_ui->comment2 })
        KeepSystemScrollBars(area, system);
}

void CShellDlg::SetClock(const ClockTexts& texts)
{
    m_ui->clockDate->setText(Q(texts.date));
    m_ui->clockTime->setText(Q(texts.time));
}

void CShellDlg::StartClock()
{
    m_clockTimer->start();
}

void CShellDlg::PlaceWindow(const LayoutRect& outer)
{
    // The layout gives the outer rectangle, frame and caption included (see WindowPlacement).
    m_placement->Place(QRect(outer.x, outer.y, outer.width, outer.height));
}

void CShellDlg::PlaceControls(const std::map<int, LayoutRect>& controls)
{
    for (const auto& [id, rect] : controls) {
        if (QWidget* control = Control(id))
            control->setGeometry(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
    }
}

void CShellDlg::TextureButtons(const TextureParams& style)
{
    for (int id : kTexturedButtonOrder) {
        auto* button = FindControl<CTextureButton>(this, id);
        if (qint64{ button->width() } * button->height() <= kMaxTexturedArea)
            button->GenerateTexture(style);
    }
}

void CShellDlg::PlaceLogo(int referenceWidth, bool shown)
{
    m_logoReferenceWidth = referenceWidth;
    m_logoView->setGeometry(LogoRect(referenceWidth));
    m_logoView->setVisible(shown);
}

void CShellDlg::SetTabOrder(const std::vector<int>& ids)
{
    // Hidden and disabled controls stay in the chain; Tab passes over them until they can take the focus.
    for (std::size_t i = 1; i < ids.size(); ++i)
        QWidget::setTabOrder(Control(ids[i - 1]), Control(ids[i]));
}

void CShellDlg::Repaint()
{
    update();
}

void CShellDlg::EndWindow(bool accepted)
{
    if (accepted)
        done(QDialog::Accepted);
    else
        done(QDialog::Rejected);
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

void CShellDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A zero-width space: nothing to see, and no fallback to the program's name.
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(QString(QChar(0x200B)));
}

void CShellDlg::done(int result)
{
    // The clock and the background playlist stop with the window.
    m_clockTimer->stop();
    QDialog::done(result);
}

void CShellDlg::RunStartPicture(const QString& picturePath, int seconds, const QString& tunePath)
{
    CSplashDlg::Show(m_sessionServices, picturePath, seconds, false, tunePath, this);
}

bool CShellDlg::RunWelcome(const WelcomeRequest& request)
{
    return CWelcomeDlg::Run(m_sessionServices, request, this);
}

void CShellDlg::ShowPicture(const QString& picturePath, int seconds)
{
    CSplashDlg::Show(m_sessionServices, picturePath, seconds, true, QString(), this);
}

void CShellDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!Model().logo || !m_logo->IsLoaded() || isMinimized())
        return;
    QPainter painter(this);
    DrawLogo(painter, *m_logo, m_logoReferenceWidth);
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
