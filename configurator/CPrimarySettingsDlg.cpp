/*
 * Connects a large set of numbered controls to one PrimaryForm: single edits, eight button slots
 * and five switches. The constructor turns the id tables into widget pointers, binds the edits,
 * sets their limits, fills them and only then connects signals. From there on, the buttons and
 * boxes that alter values go through Change, which reads the edits, alters the form and shows all
 * of it again, since enabled states are recomputed with the values. The project model is written
 * in ApplyTo, from a copy of the form.
 */
#include "configurator/CPrimarySettingsDlg.h"

#include "common/core/line_limit.h"
#include "common/widgets/control_lookup.h"
#include "configurator/CIconIdDlg.h"
#include "configurator/core/primary_form.h"
#include "configurator/dialog_validation.h"
#include "configurator/form_binding.h"
#include "ui_CPrimarySettingsDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace {

// This table and the icon, letter and row label tables share one index, the slot. Slot 5, for
// example, is caption 1106, icon 1109, letter 1112 and label 1172. The ids jump between slots 4
// and 5, so they are listed and not computed.
constexpr std::array<int, 8> kCaptionIds{ 1067, 1068, 1069, 1070, 1071, 1106, 1107, 1108 };
constexpr std::array<int, 8> kIconIds{ 1079, 1080, 1081, 1082, 1083, 1109, 1110, 1111 };
constexpr std::array<int, 8> kLetterIds{ 1073, 1074, 1075, 1076, 1077, 1112, 1113, 1114 };
// The in-use boxes have consecutive ids, 1038 for slot 0 up to 1045 for slot 7.
constexpr int kFirstInUseId = 1038;
constexpr std::array<int, 8> kRowLabelIds{ 1156, 1157, 1158, 1159, 1160, 1172, 1173, 1174 };
// Per slot, the buttons that set the letter to "S", "O", "T" and "P".
constexpr std::array<std::array<int, 4>, 8> kActionIds{ { { 1066, 1072, 1078, 1124 },
                                                          { 1084, 1085, 1086, 1125 },
                                                          { 1087, 1088, 1089, 1126 },
                                                          { 1090, 1091, 1092, 1127 },
                                                          { 1093, 1094, 1095, 1128 },
                                                          { 1115, 1116, 1117, 1129 },
                                                          { 1118, 1119, 1120, 1130 },
                                                          { 1121, 1122, 1123, 1131 } } };
constexpr std::array<const char*, 4> kActionLetters{ "S", "O", "T", "P" };

// The edits of the form's fields other than the slots'.
struct FieldEdit
{
    int field;
    int id;
};
// Pairs a form field with the id of its edit. The position in the table carries no meaning beyond
// the order in m_edits, but a wrong pair would silently show and store one setting in another's
// place.
constexpr std::array<FieldEdit, 26> kFieldEdits{ {
    { PrimaryForm::WindowHeader, 1000 },    { PrimaryForm::NameBig, 1001 },        { PrimaryForm::NameSmall, 1002 },
    { PrimaryForm::Separator, 1003 },       { PrimaryForm::SelSectionNum, 1007 },  { PrimaryForm::WindowXY, 1098 },
    { PrimaryForm::WelcomeXY, 1099 },       { PrimaryForm::CommentWindowY, 1191 }, { PrimaryForm::MaxCaption, 1096 },
    { PrimaryForm::MaxIcon, 1101 },         { PrimaryForm::MinCaption, 1100 },     { PrimaryForm::MinIcon, 1102 },
    { PrimaryForm::ExitCaption, 1103 },     { PrimaryForm::ExitIcon, 1104 },       { PrimaryForm::WelcomeOK, 1133 },
    { PrimaryForm::WelcomeCancel, 1134 },   { PrimaryForm::BtnsXY, 1135 },         { PrimaryForm::BtnsYInterval, 1136 },
    { PrimaryForm::ExitBtnInterval, 1137 }, { PrimaryForm::Style, 1143 },          { PrimaryForm::ExitMsg, 1065 },
    { PrimaryForm::MacroText, 1132 },       { PrimaryForm::MacroNumber, 1195 },    { PrimaryForm::WelcomeWindow, 1138 },
    { PrimaryForm::WelcomeHeader, 1139 },   { PrimaryForm::WelcomeFunc, 1140 },
} };

} // namespace

CPrimarySettingsDlg::CPrimarySettingsDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CPrimarySettingsDlg>())
    , m_services(services)
{
    m_ui->setupUi(this);
    // The slot pointers are looked up once and reused by the binding loop, Retranslate, ShowForm
    // and ConnectControls, so this has to run before all of them.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        m_captions[k] = FindControl<QLineEdit>(this, kCaptionIds[k]);
        m_icons[k] = FindControl<QLineEdit>(this, kIconIds[k]);
        m_letters[k] = FindControl<QLineEdit>(this, kLetterIds[k]);
        m_inUse[k] = FindControl<QCheckBox>(this, kFirstInUseId + k);
    }
    for (const FieldEdit& bound : kFieldEdits)
        m_edits.push_back({ FindControl<QLineEdit>(this, bound.id), bound.field });
    // Three edits for each of eight slots add 24 entries to the 26 above, 50 in all. An edit left
    // out of m_edits would be neither filled, enabled nor read back.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        m_edits.push_back({ m_captions[k], PrimaryForm::CaptionField(k) });
        m_edits.push_back({ m_icons[k], PrimaryForm::IconField(k) });
        m_edits.push_back({ m_letters[k], PrimaryForm::LetterField(k) });
    }
    // Needs the complete m_edits, so it follows both binding loops.
    form_binding::LimitEdits(m_edits, PrimaryForm::Limits());
    LimitWrittenLengths();
    ReserveWidths();
    m_form = std::make_unique<PrimaryForm>(model, form_binding::UiCodec());
    // The form must exist by now: ShowForm takes texts, enabled states and check marks from it.
    ShowForm();
    ConnectControls();
    Retranslate();
}

CPrimarySettingsDlg::~CPrimarySettingsDlg() = default;

void CPrimarySettingsDlg::Retranslate()
{
    // A slot's caption edit takes the row's label ("Btn 1") as its buddy; the other controls of the row have
    // no label of their own and are named after it.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        // The label is read afresh on each call, so the names built from it follow the language
        // that retranslateUi has just set.
        const QString row = FindControl<QLabel>(this, kRowLabelIds[k])->text();
        const QString inUse = tr("%1 in use").arg(row);
        m_inUse[k]->setAccessibleName(inUse);
        m_inUse[k]->setToolTip(inUse);
        m_icons[k]->setAccessibleName(tr("%1 icon").arg(row));
        m_letters[k]->setAccessibleName(tr("%1 function").arg(row));
        // Eight rows of the same four captions: the tooltip, which a reader speaks as the description, tells
        // which slot a button sets.
        for (int id : kActionIds[k]) {
            auto* button = FindControl<QAbstractButton>(this, id);
            button->setToolTip(QStringLiteral("%1: %2").arg(row, button->text()));
        }
    }
    // These three icon edits lie outside the slots and are named in the same pattern, from the
    // label each is paired with here.
    const std::array<std::pair<QLabel*, QLineEdit*>, 3> icons{ {
        { m_ui->label1161, m_ui->edit1101 },
        { m_ui->label1162, m_ui->edit1102 },
        { m_ui->label1163, m_ui->edit1104 },
    } };
    for (const auto& [label, edit] : icons)
        edit->setAccessibleName(tr("%1 icon").arg(label->text()));
    // The style edit shares a row widget with its ">" button, out of reach of its label's buddy lookup (Qt looks
    // for labels among the edit's siblings only).
    m_ui->edit1143->setAccessibleName(m_ui->label1185->text());
}

void CPrimarySettingsDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Labels and button texts have to change first, because Retranslate composes names and
        // tooltips out of them.
        m_ui->retranslateUi(this);
        Retranslate();
    }
    QDialog::changeEvent(event);
}

bool CPrimarySettingsDlg::Run(platform::Services services, ProjectModel& model, QWidget* parent, int focusSlot)
{
    CPrimarySettingsDlg dialog(services, model, parent);
    // A slot outside 0..7 is ignored, and the dialog opens with its usual focus.
    if (focusSlot >= 0 && focusSlot < ProjectModel::kButtonSlots) {
        dialog.m_captions[focusSlot]->setFocus();
        // With the caption selected, the first typed character replaces it.
        dialog.m_captions[focusSlot]->selectAll();
    }
    return form_binding::RunSettingsDialog(dialog, model);
}

void CPrimarySettingsDlg::LimitWrittenLengths()
{
    // Texts are refused at the field when their line in the file would pass the reader's line limit; a caption
    // shares its line with the icon and letter written after it.
    namespace keys = config_keys;
    // The number in each entry is how many bytes of the line are kept back for what follows the
    // text, 0 where the text stands alone. These are ids and not bound fields, so a changed
    // control id must be changed here too.
    const std::tuple<int, const keys::Key*, std::size_t> texts[] = {
        { 1000, &keys::kWindowHeader, 0 },  { 1001, &keys::kNameBig, 0 },       { 1002, &keys::kNameSmall, 0 },
        { 1003, &keys::kSeparator, 0 },     { 1065, &keys::kExitMsg, 0 },       { 1132, &keys::kMsg0, 0 },
        { 1133, &keys::kWelcomeOK, 0 },     { 1134, &keys::kWelcomeCancel, 0 }, { 1138, &keys::kWelcomeWindow, 0 },
        { 1139, &keys::kWelcomeHeader, 0 }, { 1140, &keys::kWelcomeFunc, 0 },   { 1096, &keys::kMaxBtn, 4 },
        { 1100, &keys::kMinBtn, 4 },        { 1103, &keys::kExitBtn, 4 },
    };
    // With a limit of 200 bytes for a key, an entry with 4 would leave 196 for the caption. The
    // amount kept back must not exceed the key's limit.
    for (const auto& [id, key, tail] : texts)
        dialog_validation::LimitWrittenLength(FindControl<QLineEdit>(this, id), MaxValueBytes(*key) - tail);
    // A slot keeps back 6 bytes against the 4 above: its line holds a letter as well as an icon.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k)
        dialog_validation::LimitWrittenLength(m_captions[k], MaxValueBytes(*keys::kButtonKeys[k]) - 6);
}

void CPrimarySettingsDlg::ReserveWidths()
{
    // Each field shows what it is meant to hold whole, in the dialog's font, whatever the language of the labels
    // around it: a caption of a few words, an icon number, a size in its notation, the widest style word.
    const QString caption = QStringLiteral("Open the folder");
    const QString texts(28, QLatin1Char('n'));
    // Starts empty, with width 0, so the first style word replaces it. Words are compared by their
    // width in the dialog's font and not by their number of characters, because in a proportional
    // font a shorter word can be the wider one.
    QString style;
    for (const std::string& name : PrimaryForm::StyleCycle()) {
        const QString word = QString::fromStdString(name);
        if (fontMetrics().horizontalAdvance(word) > fontMetrics().horizontalAdvance(style))
            style = word;
    }
    // The samples only reserve room on screen; they put no limit on what can be typed.
    const std::pair<QLineEdit*, QString> widths[] = {
        { m_ui->edit1000, texts },
        { m_ui->edit1001, texts },
        { m_ui->edit1002, texts },
        { m_ui->edit1003, texts },
        { m_ui->edit1007, QStringLiteral("000") },
        { m_ui->edit1098, QStringLiteral("0000,0000") },
        { m_ui->edit1099, QStringLiteral("0000,0000") },
        { m_ui->edit1191, QStringLiteral("000") },
        { m_ui->edit1096, caption },
        { m_ui->edit1100, caption },
        { m_ui->edit1103, caption },
        { m_ui->edit1101, QStringLiteral("000") },
        { m_ui->edit1102, QStringLiteral("000") },
        { m_ui->edit1104, QStringLiteral("000") },
        { m_ui->edit1133, caption },
        { m_ui->edit1134, caption },
        { m_ui->edit1135, QStringLiteral("0000,0000") },
        { m_ui->edit1136, QStringLiteral("000") },
        { m_ui->edit1137, QStringLiteral("0") },
        { m_ui->edit1143, style },
        { m_ui->edit1065, texts },
        { m_ui->edit1132, QString(40, QLatin1Char('n')) },
        { m_ui->edit1195, QStringLiteral("0") },
        { m_ui->edit1138, QStringLiteral("docs\\welcome text.txt") },
        { m_ui->edit1139, caption },
        { m_ui->edit1140, QStringLiteral("License") },
    };
    for (const auto& [edit, widest] : widths)
        dialog_validation::ReserveWidth(edit, widest);
    // The slots get the same caption and icon samples as the single edits, so their columns
    // reserve matching widths.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        dialog_validation::ReserveWidth(m_captions[k], caption);
        dialog_validation::ReserveWidth(m_icons[k], QStringLiteral("000"));
        dialog_validation::ReserveWidth(m_letters[k], QStringLiteral("W"));
    }
}

// Puts the whole form on screen and overwrites the edits. Text typed since the last Read would be
// lost, which is why Change reads before it comes here.
void CPrimarySettingsDlg::ShowForm()
{
    form_binding::Show(m_edits, *m_form);
    for (const form_binding::BoundEdit& bound : m_edits)
        bound.edit->setEnabled(m_form->Enabled(bound.field));
    // setChecked emits toggled but not clicked, and ConnectControls listens to clicked, so showing
    // the form does not trigger another change.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k)
        m_inUse[k]->setChecked(m_form->SlotInUse(k));
    for (const auto& [box, which] : Switches())
        box->setChecked(m_form->SwitchOn(which));
}

// The one list of switch boxes, used both to show and to connect them, so the two cannot drift
// apart. It must have an entry for each of the kSwitches places: a missing one would be a null box
// that ShowForm then dereferences.
std::array<std::pair<QCheckBox*, PrimaryForm::Switch>, PrimaryForm::kSwitches> CPrimarySettingsDlg::Switches() const
{
    return { {
        { m_ui->check1050, PrimaryForm::FastExit },
        { m_ui->check1052, PrimaryForm::DoubleComment },
        { m_ui->check1056, PrimaryForm::StartFullScreen },
        { m_ui->check1063, PrimaryForm::VisibleFSButton },
        { m_ui->check1054, PrimaryForm::FlatButtons },
    } };
}

// The route for every change made by a button or a box. If the user types a caption and then
// clicks an in-use box, Read first stores the caption, the change then sets the slot, and ShowForm
// brings back both along with the new enabled states. The function is called before Change
// returns, so it may hold short-lived captures.
void CPrimarySettingsDlg::Change(const std::function<void(PrimaryForm&)>& change)
{
    form_binding::Read(m_edits, *m_form);
    change(*m_form);
    ShowForm();
}

void CPrimarySettingsDlg::ConnectControls()
{
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        // The slot is captured by value, since the loop variable is gone when the click comes.
        connect(m_inUse[k], &QCheckBox::clicked, this, [this, k](bool checked) {
            Change([k, checked](PrimaryForm& form) { form.SetSlotInUse(k, checked); });
        });
        // The column in kActionIds is also the action number given to the form. Button 1085 stands
        // at row 1, column 1, so it calls SetAction(1, 1), which gives the second slot the letter
        // "O". Reordering a row of the table would change what its buttons do.
        for (int a = 0; a < 4; ++a) {
            auto* button = FindControl<QAbstractButton>(this, kActionIds[k][a]);
            connect(button, &QAbstractButton::clicked, this,
                    [this, k, a] { Change([k, a](PrimaryForm& form) { form.SetAction(k, a); }); });
        }
    }
    for (const auto& [box, which] : Switches()) {
        // Written as which = which because a C++17 lambda cannot capture a structured binding by
        // its plain name; the copy also outlives the loop.
        connect(box, &QCheckBox::clicked, this, [this, which = which](bool checked) {
            Change([which, checked](PrimaryForm& form) { form.SetSwitch(which, checked); });
        });
    }

    connect(m_ui->button1064, &QPushButton::clicked, this,
            [this] { Change([](PrimaryForm& form) { form.PreviousMacro(); }); });
    connect(m_ui->button1141, &QPushButton::clicked, this,
            [this] { Change([](PrimaryForm& form) { form.NextMacro(); }); });
    connect(m_ui->button1149, &QPushButton::clicked, this,
            [this] { Change([](PrimaryForm& form) { form.NextStyle(); }); });
    connect(m_ui->button1142, &QPushButton::clicked, this,
            [this] { Change([](PrimaryForm& form) { form.NoWelcome(); }); });
    connect(m_ui->button1200, &QPushButton::clicked, this,
            [this] { Change([](PrimaryForm& form) { form.SetWelcomeFunc(true); }); });
    connect(m_ui->button1201, &QPushButton::clicked, this,
            [this] { Change([](PrimaryForm& form) { form.SetWelcomeFunc(false); }); });
    // Opens directly and not through Change, since the viewer alters no value and the edits can
    // stay unread.
    connect(m_ui->button1097, &QPushButton::clicked, this, [this] { CIconIdDlg::Run(this); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CPrimarySettingsDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CPrimarySettingsDlg::reject);
}

void CPrimarySettingsDlg::accept()
{
    // Only the edits need reading: check marks reached the form at the moment they were clicked.
    form_binding::Read(m_edits, *m_form);
    // A problem is shown and the method returns before QDialog::accept, so the dialog stays open
    // and nothing typed is lost.
    if (const std::optional<FieldProblem> problem = m_form->Check()) {
        form_binding::ShowProblem(m_services.prompts, this, m_edits, *problem);
        return;
    }
    QDialog::accept();
}

void CPrimarySettingsDlg::ApplyTo(ProjectModel& model) const
{
    // The copy brings along the slot and switch states, which Read does not supply from the boxes;
    // the edits' current text is then read over it. m_form itself stays as it was.
    PrimaryForm form = *m_form;
    form_binding::Read(m_edits, form);
    form.ApplyTo(model, form_binding::UiCodec());
}
