/*
 * Edits a project's two picture paths and two display times in controls that the constructor fills
 * from the model. From then on the edits hold the working values: Browse and the "N" buttons write
 * into the path edits, and each path edit's textChanged signal redraws its thumbnail. Run ties the
 * steps together: it opens the dialog, lets accept hold back times that fail their checks, and
 * after OK calls ApplyTo and sets SaveState.
 */
#include "configurator/CPicturesDlg.h"

#include "common/core_path.h"
#include "configurator/CIconButton.h"
#include "configurator/dialog_validation.h"
#include "platform/paths.h"
#include "ui_CPicturesDlg.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using dialog_validation::ShowText;
using dialog_validation::StoreText;
using dialog_validation::ToUi;

namespace {

constexpr int kBrowseIcon = 133;
constexpr int kLongestTime = 30;
constexpr int kScreenShotTimeLength = 2;
constexpr int kTimeLength = 2;
// The shell's picture decoder refuses pictures whose pixels take more than this.
constexpr int kPictureLimitMb = 256;

} // namespace

CPicturesDlg::CPicturesDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CPicturesDlg>())
    , m_services(services)
    , m_projectPath(core_path::Decode(model.ProjectPath))
{
    m_ui->setupUi(this);
    m_ui->button1030->LoadIcons(kBrowseIcon);
    m_ui->button1031->LoadIcons(kBrowseIcon);
    dialog_validation::LimitEdit(m_ui->edit1064, kScreenShotTimeLength, dialog_validation::EditKind::Digits);
    // The time takes digits; its range is checked when the dialog is accepted, not at each keystroke.
    dialog_validation::LimitEdit(m_ui->edit1008, kTimeLength, dialog_validation::EditKind::Digits);
    // A picture's path inside the project shows whole; so do the two times.
    for (QLineEdit* file : { m_ui->edit1005, m_ui->edit1006 })
        dialog_validation::ReserveWidth(file, QStringLiteral("pictures\\start picture.png"));
    for (QLineEdit* time : { m_ui->edit1008, m_ui->edit1064 })
        dialog_validation::ReserveWidth(time, QStringLiteral("00"));

    // Connected before the paths are set below, so that loading the model's values also draws the
    // first thumbnails. Connected later, they would stay blank until a path changed.
    connect(m_ui->edit1005, &QLineEdit::textChanged, this,
            [this](const QString& text) { ShowThumbnail(m_ui->startThumbnail, text); });
    connect(m_ui->edit1006, &QLineEdit::textChanged, this,
            [this](const QString& text) { ShowThumbnail(m_ui->logoThumbnail, text); });
    m_ui->edit1005->setText(ToUi(model.StartPicFile));
    m_ui->edit1006->setText(ToUi(model.Logotip));
    ShowText(m_ui->edit1008, QString::number(model.StartPicTime));
    ShowText(m_ui->edit1064, ToUi(model.ScreenShotTime));

    connect(m_ui->button1030, &CIconButton::clicked, this, [this] { Browse(m_ui->edit1005); });
    connect(m_ui->button1031, &CIconButton::clicked, this, [this] { Browse(m_ui->edit1006); });
    connect(m_ui->button1048, &CIconButton::clicked, this, [this] { m_ui->edit1005->setText(QStringLiteral("N")); });
    connect(m_ui->button1049, &CIconButton::clicked, this, [this] { m_ui->edit1006->setText(QStringLiteral("N")); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CPicturesDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CPicturesDlg::reject);
}

CPicturesDlg::~CPicturesDlg() = default;

void CPicturesDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

bool CPicturesDlg::Run(platform::Services services, ProjectModel& model, QWidget* parent)
{
    CPicturesDlg dialog(services, model, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(model);
    model.SaveState = DocState::NoSave;
    return true;
}

void CPicturesDlg::Browse(QLineEdit* target)
{
    const auto file = dialog_validation::ChooseProjectFile(
        m_services.prompts, this, m_projectPath, QStringLiteral("Please enter directory for current project first."));
    // Without a chosen file the old path and its thumbnail stay.
    if (file)
        target->setText(file->stored);
}

void CPicturesDlg::ShowThumbnail(QLabel* thumbnail, const QString& storedPath)
{
    thumbnail->clear();
    // The label is already cleared, so each early return leaves a blank thumbnail rather than the
    // previous picture. Without a project folder a stored path has nothing to be resolved against.
    if (m_projectPath.isEmpty() || storedPath.isEmpty() || storedPath == QLatin1String("N"))
        return;
    QImageReader reader(platform::paths::Resolve(platform::paths::ToNative(m_projectPath), storedPath));
    // The limit counts decoded pixels, not the size of the file: 10000 x 10000 pixels of 4 bytes
    // take about 381 MB, so read() gives a null image and the thumbnail stays blank.
    reader.setAllocationLimit(kPictureLimitMb);
    reader.setAutoTransform(true);
    // The whole picture, drawn smoothly into the thumbnail as the shell draws its pictures: a reader's own
    // scaling keeps a 1-bit or palette picture in its format and thins it into a hatch.
    const QImage image = reader.read();
    if (image.isNull())
        return;
    // Fits the picture into the label's minimum size, enlarging small ones too. In a box of 160 x
    // 120, a 1600 x 900 picture becomes 160 x 90. A 4000 x 1 strip would come out 160 x 0, so each
    // side is raised to at least 1 pixel.
    const QSize size = image.size().scaled(thumbnail->minimumSize(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage shown(size, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    // The painter has to finish with the image before the image is turned into a pixmap.
    painter.end();
    thumbnail->setPixmap(QPixmap::fromImage(shown));
}

void CPicturesDlg::accept()
{
    // The test asks whether a number came back, not whether it is zero, so a time of 0 is
    // accepted. On failure the dialog stays open with the author's entries.
    if (!dialog_validation::ReadInteger(m_services.prompts, this, m_ui->edit1008, 0, kLongestTime))
        return;
    if (!dialog_validation::CheckMaxChars(m_services.prompts, this, m_ui->edit1064, kScreenShotTimeLength))
        return;
    QDialog::accept();
}

void CPicturesDlg::ApplyTo(ProjectModel& model) const
{
    StoreText(model.StartPicFile, m_ui->edit1005->text());
    // Text that is no integer leaves the model's time as it was.
    model.StartPicTime = dialog_validation::ParseInteger(m_ui->edit1008->text()).value_or(model.StartPicTime);
    StoreText(model.Logotip, m_ui->edit1006->text());
    StoreText(model.ScreenShotTime, m_ui->edit1064->text());
}
