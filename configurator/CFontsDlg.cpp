#include "configurator/CFontsDlg.h"

#include "common/widgets/control_lookup.h"
#include "configurator/dialog_validation.h"
#include "ui_CFontsDlg.h"

#include <QEvent>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialog_validation::ShowText;
using dialog_validation::StoreText;
using dialog_validation::ToUi;

namespace {

struct FontRow
{
    FontSetting ProjectModel::*member;
    int labelId;
    int faceId;
    int sizeId;
};
// In the order of the rows on screen.
constexpr std::array<FontRow, 6> kRows{ {
    { &ProjectModel::BigNameFont, 1138, 1062, 1058 },
    { &ProjectModel::SmallNameFont, 1139, 1063, 1059 },
    { &ProjectModel::CommentsFont, 1140, 1064, 1060 },
    { &ProjectModel::ProgsWindowsFont, 1141, 1065, 1061 },
    { &ProjectModel::ClockDateFont, 1142, 1068, 1066 },
    { &ProjectModel::ClockTimeFont, 1143, 1069, 1067 },
} };
constexpr int kSizeLength = 3;

// Faces written for Windows name the Cyrillic character set with a " Cyr" suffix; the family is the same.
QString FamilyOf(const QString& face)
{
    const QString suffix = QStringLiteral(" Cyr");
    return face.endsWith(suffix) ? face.left(face.size() - suffix.size()) : face;
}

} // namespace

CFontsDlg::CFontsDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CFontsDlg>())
    , m_services(services)
{
    m_ui->setupUi(this);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const FontRow& row = kRows[r];
        auto* face = m_faces[r] = FindControl<QLineEdit>(this, row.faceId);
        auto* size = m_sizes[r] = FindControl<QLineEdit>(this, row.sizeId);
        m_labels[r] = FindControl<QLabel>(this, row.labelId);
        auto* picker = m_pickers[r] = findChild<QFontComboBox*>(QStringLiteral("picker%1").arg(row.faceId));
        dialog_validation::LimitEdit(size, kSizeLength, dialog_validation::EditKind::Digits);
        dialog_validation::ReserveWidth(face, QStringLiteral("Times New Roman Cyr"));
        dialog_validation::ReserveWidth(size, QStringLiteral("000"));
        const FontSetting& font = model.*row.member;
        face->setText(ToUi(font.face));
        ShowText(size, ToUi(font.size));
        // Show the face in the list when the machine has it; the list never writes the field unless used.
        // A face the machine lacks shows an empty list rather than some other family.
        picker->setCurrentIndex(picker->findText(FamilyOf(face->text()), Qt::MatchFixedString));
        connect(picker, &QFontComboBox::activated, face, [face, picker] { face->setText(picker->currentText()); });
    }
    connect(m_ui->okButton, &QPushButton::clicked, this, &CFontsDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CFontsDlg::reject);
    Retranslate();
}

CFontsDlg::~CFontsDlg() = default;

void CFontsDlg::Retranslate()
{
    // The face edit takes its name from its label (the label's buddy); the size edit and the font list beside
    // it have no label of their own, so they are named after the row.
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const QString row = m_labels[r]->text();
        m_sizes[r]->setAccessibleName(tr("%1: size").arg(row));
        const QString pick = tr("Font for %1").arg(row);
        m_pickers[r]->setAccessibleName(pick);
        m_pickers[r]->setToolTip(pick);
    }
}

void CFontsDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        Retranslate();
    }
    QDialog::changeEvent(event);
}

bool CFontsDlg::Run(platform::Services services, ProjectModel& model, QWidget* parent)
{
    CFontsDlg dialog(services, model, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(model);
    model.SaveState = DocState::NoSave;
    return true;
}

void CFontsDlg::accept()
{
    for (QLineEdit* size : m_sizes) {
        if (!dialog_validation::CheckMaxChars(m_services.prompts, this, size, kSizeLength))
            return;
    }
    QDialog::accept();
}

void CFontsDlg::ApplyTo(ProjectModel& model) const
{
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        FontSetting& font = model.*kRows[r].member;
        StoreText(font.face, m_faces[r]->text());
        StoreText(font.size, m_sizes[r]->text());
    }
}
