/*
 * Edits the shell window's colours as rows of three number fields, with the fields themselves
 * holding the working copy. One static table ties each row to its configuration key, control ids
 * and default. The constructor fills the fields from the model; the picker, defaults, clearing and
 * theme loading then write only to the fields, through ShowColour. Typing refreshes just the row's
 * swatch. Saving a theme and OK both pass through ReadAll, which rejects bad fields, and Run calls
 * ApplyTo after an accepted close, so the model stays untouched until then.
 */
#include "configurator/CColorsDlg.h"

#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "configurator/core/theme_file.h"
#include "configurator/dialog_validation.h"
#include "ui_CColorsDlg.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace keys = config_keys;

// Ties one row of controls to one configuration colour. The table's length follows
// config_keys::kColorKeys, so a key added there needs a row here too: a missing one would be left
// with a null key, which the constructor dereferences.
struct ColourRow
{
    // Serves three lookups: the colour in the model, the object name of the swatch ("swatch" plus
    // the key's name) and the slot in a theme.
    const keys::Key* key;
    int labelId;
    int firstFieldId; // red; green and blue follow
    int editButtonId;
    config::RgbTriple defaultColour; // what "Load defaults" sets: the start-up colours but a teal clock time
};
// In the order of the rows on screen. The last row, the button captions, is left alone by "Load defaults" and
// "Clear all".
const std::array<ColourRow, CColorsDlg::kRows> kColourRows{ {
    { &keys::kNameText, 1127, 1064, 1190, { 0, 0, 255 } },
    { &keys::kWindowBkg, 1128, 1067, 1191, { 192, 192, 192 } },
    { &keys::kProgsWindowsText, 1129, 1082, 1192, { 0, 0, 0 } },
    { &keys::kProgsWindowsBkg, 1130, 1085, 1193, { 255, 255, 255 } },
    { &keys::kComment1Text, 1131, 1070, 1194, { 0, 128, 0 } },
    { &keys::kComment1Bkg, 1132, 1073, 1195, { 192, 192, 192 } },
    { &keys::kComment2Text, 1133, 1076, 1196, { 0, 0, 255 } },
    { &keys::kComment2Bkg, 1134, 1079, 1197, { 192, 192, 192 } },
    { &keys::kClockDate, 1135, 1090, 1198, { 0, 128, 0 } },
    { &keys::kClockTime, 1136, 1093, 1199, { 0, 128, 128 } },
    { &keys::kButtonsText, 1137, 1098, 1200, { 0, 0, 0 } },
} };
// Doubles as the loop bound of LoadDefaults and ClearAll, so the button captions must stay the
// last row of the table.
constexpr int kButtonsTextRow = CColorsDlg::kRows - 1;

} // namespace

CColorsDlg::CColorsDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CColorsDlg>())
    , m_services(services)
    , m_projectPath(core_path::Decode(model.ProjectPath))
{
    // Has to come first: the lookups below search the controls it creates.
    m_ui->setupUi(this);
    for (int row = 0; row < kRows; ++row) {
        const ColourRow& colour = kColourRows[row];
        for (int c = 0; c < 3; ++c) {
            // The ids of a row's fields are consecutive: the first row starts at 1064, so red is
            // 1064, green 1065 and blue 1066, and the next row begins at 1067.
            QLineEdit* field = m_fields[row][c] = FindControl<QLineEdit>(this, colour.firstFieldId + c);
            dialog_validation::LimitNumber(field, 255);
            dialog_validation::ReserveWidth(field, QStringLiteral("255"));
            connect(field, &QLineEdit::textEdited, this, [this, row] { UpdateSwatch(row); });
        }
        m_labels[row] = FindControl<QLabel>(this, colour.labelId);
        m_swatches[row] = findChild<QLabel*>(QStringLiteral("swatch") + text_codec::Name(colour.key->name));
        // Needs the row's fields, label and swatch in place, because ShowColour ends in
        // UpdateSwatch, which uses all three.
        ShowColour(row, *ColourOf(model, *colour.key));
        connect(FindControl<QPushButton>(this, colour.editButtonId), &QPushButton::clicked, this,
                [this, row] { PickColour(row); });
    }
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
        // The captions must be reworded before Retranslate runs, since it builds the accessible
        // names and tooltips from the row labels' current text.
        m_ui->retranslateUi(this);
        Retranslate();
    }
    QDialog::changeEvent(event);
}

bool CColorsDlg::Run(platform::Services services, ProjectModel& model, QWidget* parent)
{
    CColorsDlg dialog(services, model, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The first write to the model; a return before this point leaves both the colours and
    // SaveState as they were.
    dialog.ApplyTo(model);
    model.SaveState = DocState::NoSave;
    return true;
}

void CColorsDlg::ShowColour(int row, const config::RgbTriple& colour)
{
    dialog_validation::ShowText(m_fields[row][0], QString::number(colour.red));
    dialog_validation::ShowText(m_fields[row][1], QString::number(colour.green));
    dialog_validation::ShowText(m_fields[row][2], QString::number(colour.blue));
    // The fields' textEdited signal is emitted for the user's typing only, not for text set by
    // code, so the swatch is refreshed here.
    UpdateSwatch(row);
}

// Reads the fields without any message, as it runs on each edit, when a half-typed row is normal.
// With 0, 128 and 0 the swatch turns green and is named "red 0, green 128, blue 0" after its
// label; if one part is missing, it goes back to the dialog's own palette.
void CColorsDlg::UpdateSwatch(int row)
{
    int parts[3] = { 0, 0, 0 };
    for (int c = 0; c < 3; ++c) {
        const std::optional<int> value = dialog_validation::ParseInteger(m_fields[row][c]->text());
        if (!value || *value < 0 || *value > 255) {
            // A field being typed shows no colour rather than a wrong one.
            m_swatches[row]->setPalette(palette());
            m_swatches[row]->setAccessibleName(tr("%1: no colour").arg(m_labels[row]->text()));
            return;
        }
        parts[c] = *value;
    }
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
    // Without a valid choice the row keeps its colour.
    if (picked && picked->isValid()) {
        ShowColour(row,
                   { static_cast<std::uint8_t>(picked->red()), static_cast<std::uint8_t>(picked->green()),
                     static_cast<std::uint8_t>(picked->blue()) });
    }
}

void CColorsDlg::LoadDefaults()
{
    for (int row = 0; row < kButtonsTextRow; ++row)
        ShowColour(row, kColourRows[row].defaultColour);
}

void CColorsDlg::ClearAll()
{
    for (int row = 0; row < kButtonsTextRow; ++row)
        ShowColour(row, { 0, 0, 0 });
}

void CColorsDlg::LoadTheme()
{
    const QString file
        = m_services.prompts.OpenFile(this, tr("Load theme"), m_projectPath,
                                      tr("Vexa theme files(*.thm);;Autorun confg files(*.inf);;All files (*)"));
    // A cancelled file dialog leaves the colours as they are.
    if (file.isEmpty())
        return;
    const ThemeColours theme = LoadThemeFile(core_path::Encode(file));
    // Colours are matched by key name, not by position, so the order of a theme's entries need not
    // follow the rows on screen. Unlike the defaults, a theme also sets the button captions.
    for (int row = 0; row < kRows; ++row)
        ShowColour(row, theme[static_cast<std::size_t>(ThemeKeyIndex(std::string(kColourRows[row].key->name)))]);
}

void CColorsDlg::SaveTheme()
{
    // What is saved is what the fields show, so a field that does not read as a colour stops the save.
    const auto colours = ReadAll();
    // ReadAll has already told the user which field failed, and no file name has been asked for
    // yet.
    if (!colours)
        return;
    const QString file = m_services.prompts.SaveFile(this, tr("Save theme"), m_projectPath,
                                                     tr("Vexa theme files (*.thm)"), QStringLiteral("thm"));
    if (file.isEmpty())
        return;
    ThemeColours theme{};
    // Uses the same key lookup as LoadTheme, so each colour returns to its own row when the theme
    // is loaded again.
    for (int row = 0; row < kRows; ++row)
        theme[static_cast<std::size_t>(ThemeKeyIndex(std::string(kColourRows[row].key->name)))] = (*colours)[row];
    if (!SaveThemeFile(core_path::Encode(file), theme)) {
        m_services.prompts.Message(this, tr("Can not write file \"%1\". The file was not changed.").arg(file),
                                   tr("Error"), platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Error);
    }
}

std::optional<std::array<config::RgbTriple, CColorsDlg::kRows>> CColorsDlg::ReadAll()
{
    std::array<config::RgbTriple, kRows> colours{};
    for (int row = 0; row < kRows; ++row) {
        int parts[3] = { 0, 0, 0 };
        for (int c = 0; c < 3; ++c) {
            // Given the prompts and the field so that it can report a bad entry, unlike the silent
            // ParseInteger behind the swatches.
            const std::optional<int> value
                = dialog_validation::ReadInteger(m_services.prompts, this, m_fields[row][c], 0, 255);
            if (!value)
                return std::nullopt;
            parts[c] = *value;
        }
        // The casts lose nothing, as each part has passed the 0 to 255 check.
        colours[row] = { static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                         static_cast<std::uint8_t>(parts[2]) };
    }
    return colours;
}

void CColorsDlg::accept()
{
    // Only the check matters here; the values are dropped, and ApplyTo reads the fields again once
    // the dialog has closed.
    if (!ReadAll())
        return;
    QDialog::accept();
}

// Parses silently and takes an unreadable part as 0, so calling it without the check in accept()
// would turn an empty green field into green 0 with no message.
void CColorsDlg::ApplyTo(ProjectModel& model) const
{
    for (int row = 0; row < kRows; ++row) {
        int parts[3] = { 0, 0, 0 };
        for (int c = 0; c < 3; ++c)
            parts[c] = dialog_validation::ParseInteger(m_fields[row][c]->text()).value_or(0);
        *ColourOf(model, *kColourRows[row].key)
            = { static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                static_cast<std::uint8_t>(parts[2]) };
    }
}
