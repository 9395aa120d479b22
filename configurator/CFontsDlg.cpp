#include "configurator/CFontsDlg.h"

#include "common/widgets/control_lookup.h"
#include "configurator/core/fonts_form.h"
#include "configurator/dialog_validation.h"
#include "configurator/form_binding.h"
#include "ui_CFontsDlg.h"

#include <QEvent>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct FontRow
{
    int labelId;
    int faceId;
    int sizeId;
};
// In the order of the rows on screen (the form's rows).
constexpr std::array<FontRow, FontsForm::kRows> kRows{ {
    { 1138, 1062, 1058 },
    { 1139, 1063, 1059 },
    { 1140, 1064, 1060 },
    { 1141, 1065, 1061 },
    { 1142, 1068, 1066 },
    { 1143, 1069, 1067 },
} };

} // namespace

CFontsDlg::CFontsDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CFontsDlg>())
    , m_services(services)
{
    m_ui->setupUi(this);
    std::vector<FieldLimit> limits;
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const FontRow& row = kRows[r];
        const int at = static_cast<int>(r);
        auto* face = m_faces[r] = FindControl<QLineEdit>(this, row.faceId);
        auto* size = m_sizes[r] = FindControl<QLineEdit>(this, row.sizeId);
        m_labels[r] = FindControl<QLabel>(this, row.labelId);
        m_pickers[r] = findChild<QFontComboBox*>(QStringLiteral("picker%1").arg(row.faceId));
        m_edits.push_back({ face, FontsForm::FaceField(at) });
        m_edits.push_back({ size, FontsForm::SizeField(at) });
        limits.push_back(FontsForm::LimitOf(FontsForm::SizeField(at)));
        dialog_validation::ReserveWidth(face, QStringLiteral("Times New Roman Cyr"));
        dialog_validation::ReserveWidth(size, QStringLiteral("000"));
    }
    form_binding::LimitEdits(m_edits, limits);
    const FontsForm form(model, form_binding::UiCodec());
    form_binding::Show(m_edits, form);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        QLineEdit* face = m_faces[r];
        QFontComboBox* picker = m_pickers[r];
        // Show the face in the list when the machine has it; the list never writes the field unless used.
        // A face the machine lacks shows an empty list rather than some other family.
        const QString family = QString::fromStdString(FontsForm::FamilyOf(face->text().toStdString()));
        picker->setCurrentIndex(picker->findText(family, Qt::MatchFixedString));
        connect(picker, &QFontComboBox::activated, face, [face, picker] { face->setText(picker->currentText()); });
    }
    m_form = std::make_unique<FontsForm>(form);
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
    return form_binding::RunSettingsDialog(dialog, model);
}

void CFontsDlg::accept()
{
    form_binding::Read(m_edits, *m_form);
    if (const std::optional<FieldProblem> problem = m_form->Check()) {
        form_binding::ShowProblem(m_services.prompts, this, m_edits, *problem);
        return;
    }
    QDialog::accept();
}

void CFontsDlg::ApplyTo(ProjectModel& model) const
{
    FontsForm form = *m_form;
    form_binding::Read(m_edits, form);
    form.ApplyTo(model, form_binding::UiCodec());
}
