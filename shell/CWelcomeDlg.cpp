#include "shell/CWelcomeDlg.h"

#include "common/text_codec.h"
#include "common/widgets/font_substitutes.h"
#include "platform/WindowPlacement.h"
#include "platform/paths.h"
#include "shell/CPicture.h"
#include "shell/CTextureButton.h"
#include "shell/core/texture_style.h"
#include "ui_CWelcomeDlg.h"

#include <QFile>

namespace {

constexpr int kOkIcon = 133;
constexpr int kCancelIcon = 177;

} // namespace

CWelcomeDlg::CWelcomeDlg(const services::ShellServices& services, const Settings& settings, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CWelcomeDlg>())
    , m_settings(settings)
{
    m_ui->setupUi(this);
    // The template's font: the text and both captions.
    setFont(TemplateDialogFont());
    const QSize screen(services.environment.Screen().width, services.environment.Screen().height);
    const int width = m_settings.size.width();
    const int height = m_settings.size.height();
    // The configured size is the outer one, frame and caption included, as the layout below counts on.
    (new platform::WindowPlacement(this))
        ->Place(QRect(screen.width() / 2 - width / 2, screen.height() / 2 - height / 2, width, height));
    Layout();

    setWindowTitle(m_settings.header);
    // Without a header the window would have no name for readers.
    if (m_settings.header.trimmed().isEmpty())
        setAccessibleName(m_settings.licence ? tr("License") : tr("Welcome"));
    m_ui->okButton->SetCaption(m_settings.okCaption, tr("OK"));
    m_ui->cancelButton->SetCaption(m_settings.cancelCaption, tr("Cancel"));
    m_ui->text->setAccessibleName(m_settings.licence ? tr("License text") : tr("Welcome text"));
    // Icons go on once the buttons have their sizes, so they sit centred on the left of the final faces.
    m_ui->okButton->AssignIcon(kOkIcon, CTextureButton::kIconLeft);
    m_ui->cancelButton->AssignIcon(kCancelIcon, CTextureButton::kIconLeft);
    const auto style = TextureStyleFor(m_settings.style.toStdString());
    // OK first: both faces draw from the program's one random stream.
    for (CTextureButton* button : { m_ui->okButton, m_ui->cancelButton }) {
        button->SetFlat(false);
        button->SetCaptionColor(m_settings.buttonsText);
        if (style)
            button->GenerateTexture(*style);
    }
    m_ui->text->setPlainText(m_settings.text);

    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CWelcomeDlg::~CWelcomeDlg() = default;

void CWelcomeDlg::Layout()
{
    const int w = m_settings.size.width();
    const int h = m_settings.size.height();
    m_ui->text->setGeometry(5, 5, w - 18, h - 80);
    if (m_settings.licence) {
        m_ui->okButton->setGeometry(w - 255, h - 70, 120, 27);
        m_ui->cancelButton->setGeometry(w - 132, h - 70, 120, 27);
        m_ui->cancelButton->show();
    } else {
        m_ui->okButton->setGeometry(5, h - 70, w - 18, 27);
        m_ui->cancelButton->hide();
    }
}

bool CWelcomeDlg::Run(const services::ShellServices& services, const Settings& settings, QWidget* parent)
{
    CWelcomeDlg dialog(services, settings, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool CWelcomeDlg::ReadWelcomeText(const QString& path, QString& text)
{
    const QString resolved = platform::paths::Resolve(QString(), path);
    QFile file(resolved);
    if (shell::JudgeWelcomeFile(FileKindOf(resolved)) != shell::FileVerdict::Read || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.read(kTextLimit);
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    else if (bytes.size() == kTextLimit && !text_codec::IsValidUtf8(bytes.toStdString())) {
        // The limit may cut a UTF-8 sequence; without its last piece the text still reads as UTF-8 instead of
        // falling back to Windows-1251 as a whole.
        for (int cut = 1; cut <= 3; ++cut) {
            if (text_codec::IsValidUtf8(bytes.left(bytes.size() - cut).toStdString())) {
                bytes.truncate(bytes.size() - cut);
                break;
            }
        }
    }
    text = text_codec::Decode(bytes.toStdString());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return true;
}

CWelcomeDlg::Outcome CWelcomeDlg::RunStartupStep(const services::ShellServices& services, const QString& path,
                                                 const QString& fileName, Settings settings, QWidget* parent,
                                                 const Window& window)
{
    if (!ReadWelcomeText(path, settings.text)) {
        services.prompts.Message(parent, "Can not open file " + fileName.toStdString(), "Error",
                                 services::Prompts::Buttons::Ok, services::Prompts::Icon::None);
        return Outcome::NoFile;
    }
    const bool accepted = window ? window(settings) : Run(services, settings, parent);
    return accepted ? Outcome::Accepted : Outcome::Declined;
}
