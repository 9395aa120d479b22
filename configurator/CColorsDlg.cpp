/*
 * Edits a table of red, green and blue number fields through a ColorsForm copied from the project,
 * with a live swatch for each row. The fields hold what the user sees and m_form holds the values
 * behind them, so handlers first read the fields into the form, then change the form, then write
 * it back to the fields. m_edits pairs each line edit with its form field and drives both
 * directions. The project model is written only by ApplyTo, while themes go between the form and
 * files directly.
 */
#include "configurator/CColorsDlg.h"

#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "configurator/core/colors_form.h"
#include "configurator/core/theme_file.h"
#include "configurator/dialog_validation.h"
#include "configurator/form_binding.h"
#include "ui_CColorsDlg.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Ties one row to its control ids. The three fields need consecutive ids: the third row starts at
// 1082, so its green is 1083 and its blue 1084.
struct ColourRow
{
    int labelId;
    int firstFieldId; // red; green and blue follow
    int editButtonId;
};
// In the order of the rows on screen (the form's rows).
const std::array<ColourRow, CColorsDlg::kRows> kColourRows{ {
    { 1127, 1064, 1190 },
    { 1128, 1067, 1191 },
    { 1129, 1082, 1192 },
    { 1130, 1085, 1193 },
    { 1131, 1070, 1194 },
    { 1132, 1073, 1195 },
    { 1133, 1076, 1196 },
    { 1134, 1079, 1197 },
    { 1135, 1090, 1198 },
    { 1136, 1093, 1199 },
    { 1137, 1098, 1200 },
} };

} // namespace

// The loop must finish before ShowForm runs, because UpdateSwatch reads every field through
// m_edits and uses the row's label and swatch pointers.
CColorsDlg::CColorsDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CColorsDlg>())
    , m_services(services)
    , m_projectPath(core_path::Decode(model.ProjectPath))
    , m_form(std::make_unique<ColorsForm>(model))
{
    m_ui->setupUi(this);
    for (int row = 0; row < kRows; ++row) {
        const ColourRow& colour = kColourRows[row];
        for (int c = 0; c < 3; ++c) {
            QLineEdit* field = m_fields[row][c] = FindControl<QLineEdit>(this, colour.firstFieldId + c);
            // Entries go in row by row, red first: green of the second row is entry 4, control
            // 1068.
            m_edits.push_back({ field, ColorsForm::Field(row, c) });
            dialog_validation::LimitNumber(field, ColorsForm::kHighest);
            dialog_validation::ReserveWidth(field, QStringLiteral("255"));
            // textEdited fires for the user's typing only, so texts set from code do not come back
            // here; ShowForm refreshes the swatches itself.
            connect(field, &QLineEdit::textEdited, this, [this, row] { UpdateSwatch(row); });
        }
        m_labels[row] = FindControl<QLabel>(this, colour.labelId);
        // The swatch is found by object name, "swatch" plus the name of the row's key. A renamed
        // key or widget makes findChild return null, and UpdateSwatch uses the pointer without a
        // test.
        m_swatches[row] = findChild<QLabel*>(QStringLiteral("swatch") + text_codec::Name(ColorsForm::KeyOf(row).name));
        connect(FindControl<QPushButton>(this, colour.editButtonId), &QPushButton::clicked, this,
                [this, row] { PickColour(row); });
    }
    ShowForm();
    connect(m_ui->button1088, &QPushButton::clicked, this, &CColorsDlg::LoadDefaults);
    connect(m_ui->button1089, &QPushButton::clicked, this, &CColorsDlg::ClearAll);
    connect(m_ui->button1096, &QPushButton::clicked, this, &CColorsDlg::LoadTheme);
    connect(m_ui->button1097, &QPushButton::clicked, this, &CColorsDlg::SaveTheme);
    // The palette is only for looking; whatever is chosen there is not used.
    connect(m_ui->button1063, &QPushButton::clicked, this,
            [this] { m_services.prompts.PickColor(this, QColor(0, 0, 0)); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CColorsDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CColorsDlg::reject);
    Retranslate();
}

CColorsDlg::~CColorsDlg() = default;

void CColorsDlg::Retranslate()
{
    // The three fields of a row share one label, so each is named after the row and its component; the Edit
    // buttons keep their caption as name and say which colour they pick in their tooltip.
    for (int row = 0; row < kRows; ++row) {
        // The label's text is the source of the spoken names, so the labels must already be in the
        // new language.
        const QString name = m_labels[row]->text();
        m_fields[row][0]->setAccessibleName(tr("%1: red").arg(name));
        m_fields[row][1]->setAccessibleName(tr("%1: green").arg(name));
        m_fields[row][2]->setAccessibleName(tr("%1: blue").arg(name));
        FindControl<QPushButton>(this, kColourRows[row].editButtonId)
            ->setToolTip(tr("Pick the colour of %1").arg(name));
        UpdateSwatch(row);
    }
}

void CColorsDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Has to come before Retranslate, which builds its names from the label texts set here.
        m_ui->retranslateUi(this);
        Retranslate();
    }
    QDialog::changeEvent(event);
}

bool CColorsDlg::Run(platform::Services services, ProjectModel& model, QWidget* parent)
{
    CColorsDlg dialog(services, model, parent);
    return form_binding::RunSettingsDialog(dialog, model);
}

void CColorsDlg::ShowColour(int row, const config::RgbTriple& colour)
{
    // ShowForm rewrites all rows, not just this one. Without this read, a number typed in another
    // row would be replaced by the older value in the form.
    form_binding::Read(m_edits, *m_form);
    m_form->SetColour(row, colour);
    ShowForm();
}

void CColorsDlg::ShowForm()
{
    form_binding::Show(m_edits, *m_form);
    for (int row = 0; row < kRows; ++row)
        UpdateSwatch(row);
}

void CColorsDlg::UpdateSwatch(int row)
{
    // Reads all the fields, though only one row is repainted, so after each keystroke the form
    // matches the whole dialog.
    form_binding::Read(m_edits, *m_form);
    const std::optional<config::RgbTriple> colour = m_form->Colour(row);
    if (!colour) {
        // A field being typed shows no colour rather than a wrong one.
        m_swatches[row]->setPalette(palette());
        m_swatches[row]->setAccessibleName(tr("%1: no colour").arg(m_labels[row]->text()));
        return;
    }
    const int parts[3] = { colour->red, colour->green, colour->blue };
    QPalette swatch = m_swatches[row]->palette();
    swatch.setColor(QPalette::Window, QColor(parts[0], parts[1], parts[2]));
    m_swatches[row]->setPalette(swatch);
    // A reader cannot see the swatch, so it speaks the colour it shows.
    m_swatches[row]->setAccessibleName(
        tr("%1: red %2, green %3, blue %4").arg(m_labels[row]->text()).arg(parts[0]).arg(parts[1]).arg(parts[2]));
}

void CColorsDlg::PickColour(int row)
{
    const std::optional<QColor> picked = m_services.prompts.PickColor(this, QColor(0, 0, 0));
    // Cancelling the picker gives no colour, and the row then keeps its numbers.
    if (picked && picked->isValid()) {
        // QColor's components run from 0 to 255, so the narrowing casts lose nothing.
        ShowColour(row,
                   { static_cast<std::uint8_t>(picked->red()), static_cast<std::uint8_t>(picked->green()),
                     static_cast<std::uint8_t>(picked->blue()) });
    }
}

void CColorsDlg::LoadDefaults()
{
    form_binding::Read(m_edits, *m_form);
    m_form->LoadDefaults();
    ShowForm();
}

void CColorsDlg::ClearAll()
{
    form_binding::Read(m_edits, *m_form);
    m_form->ClearAll();
    ShowForm();
}

void CColorsDlg::LoadTheme()
{
    const QString file
        = m_services.prompts.OpenFile(this, tr("Load theme"), m_projectPath,
                                      tr("Vexa theme files(*.thm);;Autorun confg files(*.inf);;All files (*)"));
    // A cancelled file dialog leaves the colours as they are.
    if (file.isEmpty())
        return;
    form_binding::Read(m_edits, *m_form);
    m_form->SetTheme(LoadThemeFile(core_path::Encode(file)));
    ShowForm();
}

void CColorsDlg::SaveTheme()
{
    // What is saved is what the fields show, so a field that does not read as a colour stops the save.
    if (!CheckFields())
        return;
    // The name is asked for only after the check has passed, and CheckFields has also brought the
    // form up to date, so Theme() below holds the numbers on screen.
    const QString file = m_services.prompts.SaveFile(this, tr("Save theme"), m_projectPath,
                                                     tr("Vexa theme files (*.thm)"), QStringLiteral("thm"));
    if (file.isEmpty())
        return;
    if (!SaveThemeFile(core_path::Encode(file), m_form->Theme())) {
        m_services.prompts.Message(this, tr("Can not write file \"%1\". The file was not changed.").arg(file),
                                   tr("Error"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Error);
    }
}

bool CColorsDlg::CheckFields()
{
    // The form may lag behind the fields, so it is refreshed before being checked. Both OK and
    // Save theme rely on this.
    form_binding::Read(m_edits, *m_form);
    if (const std::optional<FieldProblem> problem = m_form->Check()) {
        form_binding::ShowProblem(m_services.prompts, this, m_edits, *problem);
        return false;
    }
    return true;
}

void CColorsDlg::accept()
{
    // Returning without calling the base accept keeps the dialog open, with the entries in place
    // to be corrected.
    if (!CheckFields())
        return;
    QDialog::accept();
}

void CColorsDlg::ApplyTo(ProjectModel& model) const
{
    // The fields are read into a local copy, so this const method leaves the dialog's own form as
    // it was.
    ColorsForm form = *m_form;
    form_binding::Read(m_edits, form);
    form.ApplyTo(model);
}
