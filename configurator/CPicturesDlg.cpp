/*
 * Edits two picture paths and two display times through a PicturesForm, with a thumbnail under
 * each path's control. The edits' text is the working copy: the form is refreshed from it before a
 * value is cleared, checked or written back. Thumbnails hang on textChanged, so typing, browsing,
 * clearing and the first filling all redraw them by the same route. The project model is not
 * written before ApplyTo.
 */
#include "configurator/CPicturesDlg.h"

#include "common/core_path.h"
#include "configurator/CIconButton.h"
#include "configurator/core/pictures_form.h"
#include "configurator/dialog_validation.h"
#include "configurator/form_binding.h"
#include "platform/paths.h"
#include "ui_CPicturesDlg.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kBrowseIcon = 133;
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
    // Filled before LimitEdits and Show, which work on the edits listed here.
    m_edits = { { m_ui->edit1005, PicturesForm::StartPicture },
                { m_ui->edit1006, PicturesForm::Logo },
                { m_ui->edit1008, PicturesForm::StartTime },
                { m_ui->edit1064, PicturesForm::ScreenShotTime } };
    // The time takes digits; its range is checked when the dialog is accepted, not at each keystroke.
    form_binding::LimitEdits(
        m_edits,
        { PicturesForm::LimitOf(PicturesForm::ScreenShotTime), PicturesForm::LimitOf(PicturesForm::StartTime) });
    // A picture's path inside the project shows whole; so do the two times.
    for (QLineEdit* file : { m_ui->edit1005, m_ui->edit1006 })
        dialog_validation::ReserveWidth(file, QStringLiteral("pictures\\start picture.png"));
    for (QLineEdit* time : { m_ui->edit1008, m_ui->edit1064 })
        dialog_validation::ReserveWidth(time, QStringLiteral("00"));

    // Connected before Show fills the edits, so the pictures already chosen in the project get
    // their thumbnails when the dialog opens.
    connect(m_ui->edit1005, &QLineEdit::textChanged, this,
            [this](const QString& text) { ShowThumbnail(m_ui->startThumbnail, text); });
    connect(m_ui->edit1006, &QLineEdit::textChanged, this,
            [this](const QString& text) { ShowThumbnail(m_ui->logoThumbnail, text); });
    m_form = std::make_unique<PicturesForm>(model, form_binding::UiCodec());
    form_binding::Show(m_edits, *m_form);

    connect(m_ui->button1030, &CIconButton::clicked, this, [this] { Browse(m_ui->edit1005); });
    connect(m_ui->button1031, &CIconButton::clicked, this, [this] { Browse(m_ui->edit1006); });
    connect(m_ui->button1048, &CIconButton::clicked, this, [this] { SetNone(PicturesForm::StartPicture); });
    connect(m_ui->button1049, &CIconButton::clicked, this, [this] { SetNone(PicturesForm::Logo); });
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
    return form_binding::RunSettingsDialog(dialog, model);
}

void CPicturesDlg::SetNone(PicturesForm::Field picture)
{
    // Reading first keeps times and paths typed since the last Show; SetNone then changes one
    // picture, and Show puts the whole form back into the edits.
    form_binding::Read(m_edits, *m_form);
    m_form->SetNone(picture);
    form_binding::Show(m_edits, *m_form);
}

void CPicturesDlg::Browse(QLineEdit* target)
{
    const auto file = dialog_validation::ChooseProjectFile(m_services.prompts, this, m_projectPath,
                                                           PicturesForm::BrowseRefusal(m_projectPath.toStdString()));
    // Only the edit is changed: its textChanged signal redraws the thumbnail, and the form picks
    // the path up at the next Read.
    if (file)
        target->setText(file->stored);
}

void CPicturesDlg::ShowThumbnail(QLabel* thumbnail, const QString& storedPath)
{
    // Cleared first, so each early return below leaves an empty thumbnail and not the previous
    // picture.
    thumbnail->clear();
    if (m_projectPath.isEmpty() || !PicturesForm::NamesPicture(storedPath.toStdString()))
        return;
    QImageReader reader(platform::paths::Resolve(platform::paths::ToNative(m_projectPath), storedPath));
    // The limit is in megabytes; a picture that needs more makes read() return a null image, which
    // ends as an empty thumbnail.
    reader.setAllocationLimit(kPictureLimitMb);
    // Applies the orientation stored in the file, which can swap width and height; the size below
    // is therefore taken from the image that was read.
    reader.setAutoTransform(true);
    // The whole picture, drawn smoothly into the thumbnail as the shell draws its pictures: a reader's own
    // scaling keeps a 1-bit or palette picture in its format and thins it into a hatch.
    const QImage image = reader.read();
    if (image.isNull())
        return;
    // Fits the picture into the label's minimum size, enlarging small ones too. In a 160 x 120
    // label a 400 x 400 picture becomes 120 x 120. A 1000 x 2 strip would become 160 x 0, which is
    // a null image that cannot be painted on, so each side is kept at 1 or more.
    const QSize size = image.size().scaled(thumbnail->minimumSize(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage shown(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through the transparent parts of
    // the picture.
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    // Painting is finished before the image is converted, while the painter is still in scope.
    painter.end();
    thumbnail->setPixmap(QPixmap::fromImage(shown));
}

void CPicturesDlg::accept()
{
    form_binding::Read(m_edits, *m_form);
    // On a problem the dialog stays open and the edits keep their text.
    if (const std::optional<FieldProblem> problem = m_form->Check()) {
        form_binding::ShowProblem(m_services.prompts, this, m_edits, *problem);
        return;
    }
    QDialog::accept();
}

void CPicturesDlg::ApplyTo(ProjectModel& model) const
{
    // The edits are read into a copy, so writing to the model leaves the dialog's own form alone.
    PicturesForm form = *m_form;
    form_binding::Read(m_edits, form);
    form.ApplyTo(model, form_binding::UiCodec());
}
