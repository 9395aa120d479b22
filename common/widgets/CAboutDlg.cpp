#include "common/widgets/CAboutDlg.h"

#include "common/widgets/CLinkLabel.h"
#include "ui_CAboutDlg.h"

#include <QFont>

#ifndef LUMIRRA_MAKER_EMAIL1
#define LUMIRRA_MAKER_EMAIL1 "author@example.org"
#endif
#ifndef LUMIRRA_MAKER_EMAIL2
#define LUMIRRA_MAKER_EMAIL2 "support@example.org"
#endif
#ifndef LUMIRRA_VERSION
#define LUMIRRA_VERSION "1.0.0"
#endif
#ifndef LUMIRRA_MAKER_WEB
#define LUMIRRA_MAKER_WEB "www.example.org"
#endif

namespace {

// A rectangle of the template in dialog units.
struct DialogRect
{
    int x, y, width, height;
};

// Both templates, in dialog units. The dialog font is "Arial Black", 9 point for the shell and 10 point for the
// configurator; its base units (average character width, line height in pixels at 96 dpi) turn them into pixels:
// x pixels = units * baseWidth / 4, y pixels = units * baseHeight / 8.
struct Template
{
    int pointSize;
    int baseWidth, baseHeight;
    DialogRect dialog, credits, emailLabel, firstMail, secondMail, webLabel, web, ok;
    bool frames;
    DialogRect creditsFrame, linksFrame;
};

constexpr Template kShellTemplate{ 9,
                                   9,
                                   17,
                                   { 0, 0, 143, 115 },
                                   { 9, 9, 125, 43 },
                                   { 11, 59, 25, 8 },
                                   { 41, 59, 67, 8 },
                                   { 41, 69, 69, 8 },
                                   { 11, 79, 25, 8 },
                                   { 41, 79, 76, 8 },
                                   { 6, 96, 131, 12 },
                                   true,
                                   { 6, 2, 131, 51 },
                                   { 6, 51, 131, 41 } };

constexpr Template kConfiguratorTemplate{ 10,
                                          10,
                                          19,
                                          { 0, 0, 134, 105 },
                                          { 7, 3, 120, 45 },
                                          { 12, 52, 25, 8 },
                                          { 42, 52, 69, 8 },
                                          { 42, 62, 69, 8 },
                                          { 12, 72, 25, 8 },
                                          { 42, 72, 80, 8 },
                                          { 7, 85, 120, 12 },
                                          false,
                                          {},
                                          {} };

QRect ToPixels(const Template& t, const DialogRect& r)
{
    auto x = [&](int units) { return (units * t.baseWidth + 2) / 4; };
    auto y = [&](int units) { return (units * t.baseHeight + 4) / 8; };
    return QRect(x(r.x), y(r.y), x(r.width), y(r.height));
}

} // namespace

CAboutDlg::CAboutDlg(platform::Services services, Program program, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CAboutDlg>())
    , m_services(services)
    , m_program(program)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->firstMail->setText(QStringLiteral(LUMIRRA_MAKER_EMAIL1));
    m_ui->secondMail->setText(QStringLiteral(LUMIRRA_MAKER_EMAIL2));
    m_ui->web->setText(QStringLiteral(LUMIRRA_MAKER_WEB));
    PlaceControls();
    // Each link takes its text as target here; the mail links get their "mailto:" targets when the box is shown.
    for (CLinkLabel* link : { m_ui->web, m_ui->secondMail, m_ui->firstMail })
        link->Attach(m_services.shell, m_services.prompts);
    // The links take the focus too; the box opens on OK, so Enter closes it as the default button says.
    m_ui->okButton->setFocus();
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::Run(platform::Services services, Program program, QWidget* parent)
{
    CAboutDlg box(services, program, parent);
    box.exec();
}

CLinkLabel* CAboutDlg::FirstMailLink() const
{
    return m_ui->firstMail;
}

CLinkLabel* CAboutDlg::SecondMailLink() const
{
    return m_ui->secondMail;
}

CLinkLabel* CAboutDlg::WebLink() const
{
    return m_ui->web;
}

void CAboutDlg::PlaceControls()
{
    const Template& t = m_program == Program::Shell ? kShellTemplate : kConfiguratorTemplate;
    QFont dialogFont(QStringLiteral("Arial Black"));
    dialogFont.setPixelSize((t.pointSize * 96 + 36) / 72);
    // The face's own weight: a machine without it shows the heaviest weight of the substitute, not its regular.
    dialogFont.setWeight(QFont::Black);
    setFont(dialogFont);
    setFixedSize(ToPixels(t, t.dialog).size());
    m_ui->credits->setGeometry(ToPixels(t, t.credits));
    m_ui->emailLabel->setGeometry(ToPixels(t, t.emailLabel));
    m_ui->firstMail->setGeometry(ToPixels(t, t.firstMail));
    m_ui->secondMail->setGeometry(ToPixels(t, t.secondMail));
    m_ui->webLabel->setGeometry(ToPixels(t, t.webLabel));
    m_ui->web->setGeometry(ToPixels(t, t.web));
    m_ui->okButton->setGeometry(ToPixels(t, t.ok));
    m_ui->creditsFrame->setVisible(t.frames);
    m_ui->linksFrame->setVisible(t.frames);
    if (t.frames) {
        m_ui->creditsFrame->setGeometry(ToPixels(t, t.creditsFrame));
        m_ui->linksFrame->setGeometry(ToPixels(t, t.linksFrame));
    }
}

void CAboutDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_filled)
        return;
    m_filled = true;
    const QString product = m_program == Program::Shell ? tr("Lumirra autorun menu") : tr("Menuforge menu designer");
    m_ui->credits->setText(product + QLatin1Char('\n') + tr("Version %1").arg(QStringLiteral(LUMIRRA_VERSION))
                           + QLatin1Char('\n') + tr("Part of the Lumirra kit for disc menus"));
    m_ui->firstMail->SetTarget(QStringLiteral("mailto:") + m_ui->firstMail->text());
    m_ui->secondMail->SetTarget(QStringLiteral("mailto:") + m_ui->secondMail->text());
}
