#include "configurator/CPrimarySettingsDlg.h"

#include "common/core/line_limit.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "configurator/CIconIdDlg.h"
#include "configurator/dialog_validation.h"
#include "ui_CPrimarySettingsDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

using dialog_validation::EditKind;
using dialog_validation::ShowText;
using dialog_validation::StoreText;
using dialog_validation::ToUi;

namespace {

constexpr std::array<int, 8> kCaptionIds{ 1067, 1068, 1069, 1070, 1071, 1106, 1107, 1108 };
constexpr std::array<int, 8> kIconIds{ 1079, 1080, 1081, 1082, 1083, 1109, 1110, 1111 };
constexpr std::array<int, 8> kLetterIds{ 1073, 1074, 1075, 1076, 1077, 1112, 1113, 1114 };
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

// The style words in the order the style button steps through them.
QStringList StyleCycle()
{
    return text_codec::Name(config_keys::kStyle.words).split(QLatin1Char('|'));
}

// Edits with a limit, in the order the fields are read on OK. Captions, titles and messages have none.
struct Limit
{
    int id;
    int maxLength;
    EditKind kind;
};
constexpr std::array<Limit, 18> kLimits{ {
    { 1007, 3, EditKind::Digits }, // SelSectionNum
    { 1098, 9, EditKind::Notation }, // WindowXY
    { 1099, 9, EditKind::Notation }, // WelcomeXY
    { 1191, 0, EditKind::Digits }, // CommentWindowY
    { 1079, 3, EditKind::Digits }, // slot icons
    { 1080, 3, EditKind::Digits },
    { 1081, 3, EditKind::Digits },
    { 1082, 3, EditKind::Digits },
    { 1083, 3, EditKind::Digits },
    { 1109, 3, EditKind::Digits },
    { 1110, 3, EditKind::Digits },
    { 1111, 3, EditKind::Digits },
    { 1101, 3, EditKind::Digits }, // MaxBtn icon
    { 1102, 3, EditKind::Digits }, // MinBtn icon
    { 1104, 3, EditKind::Digits }, // ExitBtn icon
    { 1135, 9, EditKind::Text }, // BtnsXY
    { 1136, 0, EditKind::Digits }, // BtnsYInterval
    { 1137, 1, EditKind::Digits }, // ExitBtnInterval
} };

std::string SwitchText(bool checked)
{
    return checked ? "Y" : "N";
}

} // namespace

CPrimarySettingsDlg::CPrimarySettingsDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CPrimarySettingsDlg>())
    , m_services(services)
{
    m_ui->setupUi(this);
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        m_captions[k] = FindControl<QLineEdit>(this, kCaptionIds[k]);
        m_icons[k] = FindControl<QLineEdit>(this, kIconIds[k]);
        m_letters[k] = FindControl<QLineEdit>(this, kLetterIds[k]);
        m_inUse[k] = FindControl<QCheckBox>(this, kFirstInUseId + k);
    }
    LimitEdits();
    ReserveWidths();
    ShowValues(model);
    ConnectControls();
    Retranslate();
}

CPrimarySettingsDlg::~CPrimarySettingsDlg() = default;

void CPrimarySettingsDlg::Retranslate()
{
    // A slot's caption edit takes the row's label ("Btn 1") as its buddy; the other controls of the row have
    // no label of their own and are named after it.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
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
        m_ui->retranslateUi(this);
        Retranslate();
    }
    QDialog::changeEvent(event);
}

bool CPrimarySettingsDlg::Run(platform::Services services, ProjectModel& model, QWidget* parent, int focusSlot)
{
    CPrimarySettingsDlg dialog(services, model, parent);
    if (focusSlot >= 0 && focusSlot < ProjectModel::kButtonSlots) {
        dialog.m_captions[focusSlot]->setFocus();
        dialog.m_captions[focusSlot]->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(model);
    model.SaveState = DocState::NoSave;
    return true;
}

void CPrimarySettingsDlg::LimitEdits()
{
    for (const Limit& limit : kLimits)
        dialog_validation::LimitEdit(FindControl<QLineEdit>(this, limit.id), limit.maxLength, limit.kind);
    // Texts are refused at the field when their line in the file would pass the reader's line limit; a caption
    // shares its line with the icon and letter written after it.
    namespace keys = config_keys;
    const std::tuple<int, const keys::Key*, std::size_t> texts[] = {
        { 1000, &keys::kWindowHeader, 0 },  { 1001, &keys::kNameBig, 0 },       { 1002, &keys::kNameSmall, 0 },
        { 1003, &keys::kSeparator, 0 },     { 1065, &keys::kExitMsg, 0 },       { 1132, &keys::kMsg0, 0 },
        { 1133, &keys::kWelcomeOK, 0 },     { 1134, &keys::kWelcomeCancel, 0 }, { 1138, &keys::kWelcomeWindow, 0 },
        { 1139, &keys::kWelcomeHeader, 0 }, { 1140, &keys::kWelcomeFunc, 0 },   { 1096, &keys::kMaxBtn, 4 },
        { 1100, &keys::kMinBtn, 4 },        { 1103, &keys::kExitBtn, 4 },
    };
    for (const auto& [id, key, tail] : texts)
        dialog_validation::LimitWrittenLength(FindControl<QLineEdit>(this, id), MaxValueBytes(*key) - tail);
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k)
        dialog_validation::LimitWrittenLength(m_captions[k], MaxValueBytes(*keys::kButtonKeys[k]) - 6);
}

void CPrimarySettingsDlg::ReserveWidths()
{
    // Each field shows what it is meant to hold whole, in the dialog's font, whatever the language of the labels
    // around it: a caption of a few words, an icon number, a size in its notation, the widest style word.
    const QString caption = QStringLiteral("Open the folder");
    const QString texts(28, QLatin1Char('n'));
    QString style;
    for (const QString& word : StyleCycle()) {
        if (fontMetrics().horizontalAdvance(word) > fontMetrics().horizontalAdvance(style))
            style = word;
    }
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
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        dialog_validation::ReserveWidth(m_captions[k], caption);
        dialog_validation::ReserveWidth(m_icons[k], QStringLiteral("000"));
        dialog_validation::ReserveWidth(m_letters[k], QStringLiteral("W"));
    }
}

void CPrimarySettingsDlg::ShowValues(const ProjectModel& model)
{
    ShowText(m_ui->edit1000, ToUi(model.WindowHeader));
    ShowText(m_ui->edit1001, ToUi(model.NameBig));
    ShowText(m_ui->edit1002, ToUi(model.NameSmall));
    ShowText(m_ui->edit1003, ToUi(model.Separator));
    ShowText(m_ui->edit1007, ToUi(model.SelSectionNum));
    ShowText(m_ui->edit1098, ToUi(model.WindowXY));
    ShowText(m_ui->edit1099, ToUi(model.WelcomeXY));
    ShowText(m_ui->edit1191, ToUi(model.CommentWindowY));

    m_switches[FastExit] = model.FastExit;
    m_switches[DoubleComment] = model.DoubleCommentWindow;
    m_switches[StartFullScreen] = model.StartFullScreen;
    m_switches[VisibleFSButton] = model.VisibleFSButton;
    m_switches[FlatButtons] = model.FlatButtons;
    m_ui->check1050->setChecked(m_switches[FastExit] == "Y");
    m_ui->check1052->setChecked(m_switches[DoubleComment] == "Y");
    m_ui->check1056->setChecked(m_switches[StartFullScreen] == "Y");
    m_ui->check1063->setChecked(m_switches[VisibleFSButton] == "Y");
    m_ui->check1054->setChecked(m_switches[FlatButtons] == "Y");

    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        const ButtonSlot& slot = model.Btn[k];
        ShowText(m_captions[k], ToUi(slot.caption));
        ShowText(m_icons[k], ToUi(slot.iconId));
        ShowText(m_letters[k], ToUi(slot.action));
        const bool inUse = slot.caption != "N";
        m_inUse[k]->setChecked(inUse);
        m_captions[k]->setEnabled(inUse);
        m_icons[k]->setEnabled(inUse);
    }
    ShowText(m_ui->edit1096, ToUi(model.MaxBtn.caption));
    ShowText(m_ui->edit1101, ToUi(model.MaxBtn.iconId));
    ShowText(m_ui->edit1100, ToUi(model.MinBtn.caption));
    ShowText(m_ui->edit1102, ToUi(model.MinBtn.iconId));
    ShowText(m_ui->edit1103, ToUi(model.ExitBtn.caption));
    ShowText(m_ui->edit1104, ToUi(model.ExitBtn.iconId));
    UpdateFullScreenEdits();

    ShowText(m_ui->edit1133, ToUi(model.WelcomeOK));
    ShowText(m_ui->edit1134, ToUi(model.WelcomeCancel));
    ShowText(m_ui->edit1135, ToUi(model.BtnsXY));
    ShowText(m_ui->edit1136, ToUi(model.BtnsYInterval));
    ShowText(m_ui->edit1137, ToUi(model.ExitBtnInterval));
    m_ui->edit1143->setText(ToUi(model.Style));

    m_ui->edit1065->setText(ToUi(model.ExitMsg));
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        m_messages[d] = ToUi(model.Msg[d]);
    m_ui->edit1138->setText(ToUi(model.WelcomeWindow));
    m_ui->edit1139->setText(ToUi(model.WelcomeHeader));
    m_ui->edit1140->setText(ToUi(model.WelcomeFunc));
    ShowMacro(0);
}

void CPrimarySettingsDlg::ConnectControls()
{
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        connect(m_inUse[k], &QCheckBox::clicked, this, [this, k](bool checked) { SetSlotInUse(k, checked); });
        for (int a = 0; a < 4; ++a) {
            auto* button = FindControl<QAbstractButton>(this, kActionIds[k][a]);
            connect(button, &QAbstractButton::clicked, this,
                    [this, k, a] { m_letters[k]->setText(QString::fromLatin1(kActionLetters[a])); });
        }
    }

    const std::array<std::pair<QCheckBox*, Switch>, kSwitches> switches{ {
        { m_ui->check1050, FastExit },
        { m_ui->check1052, DoubleComment },
        { m_ui->check1056, StartFullScreen },
        { m_ui->check1063, VisibleFSButton },
        { m_ui->check1054, FlatButtons },
    } };
    for (const auto& [box, which] : switches) {
        connect(box, &QCheckBox::clicked, this, [this, which](bool checked) {
            m_switches[which] = SwitchText(checked);
            if (which == VisibleFSButton)
                UpdateFullScreenEdits();
        });
    }

    connect(m_ui->edit1132, &QLineEdit::textEdited, this, [this](const QString& text) { m_messages[m_macro] = text; });
    connect(m_ui->button1064, &QPushButton::clicked, this, [this] {
        if (m_macro > 0)
            ShowMacro(m_macro - 1);
    });
    connect(m_ui->button1141, &QPushButton::clicked, this, [this] {
        if (m_macro < ProjectModel::kMessages - 1)
            ShowMacro(m_macro + 1);
    });
    connect(m_ui->button1149, &QPushButton::clicked, this, &CPrimarySettingsDlg::NextStyle);

    connect(m_ui->button1142, &QPushButton::clicked, this, [this] {
        m_ui->edit1138->setText(QStringLiteral("N"));
        m_ui->edit1139->setText(QStringLiteral("N"));
    });
    connect(m_ui->button1200, &QPushButton::clicked, this,
            [this] { m_ui->edit1140->setText(QStringLiteral("License")); });
    connect(m_ui->button1201, &QPushButton::clicked, this,
            [this] { m_ui->edit1140->setText(QStringLiteral("Normal")); });
    connect(m_ui->button1097, &QPushButton::clicked, this, [this] { CIconIdDlg::Run(this); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CPrimarySettingsDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CPrimarySettingsDlg::reject);
}

void CPrimarySettingsDlg::SetSlotInUse(int slot, bool inUse)
{
    // The icon id and the action letter stay: a slot switched off and on again keeps them.
    ShowText(m_captions[slot], inUse ? QString() : QStringLiteral("N"));
    m_captions[slot]->setEnabled(inUse);
    m_icons[slot]->setEnabled(inUse);
}

void CPrimarySettingsDlg::UpdateFullScreenEdits()
{
    // The exit button's edits stay enabled: that button is always there.
    const bool visible = m_switches[VisibleFSButton] == "Y";
    for (QLineEdit* edit : { m_ui->edit1096, m_ui->edit1100, m_ui->edit1101, m_ui->edit1102 })
        edit->setEnabled(visible);
}

void CPrimarySettingsDlg::ShowMacro(int number)
{
    m_macro = number;
    m_ui->edit1195->setText(QString::number(number));
    ShowText(m_ui->edit1132, m_messages[number]);
}

void CPrimarySettingsDlg::NextStyle()
{
    const QStringList cycle = StyleCycle();
    const qsizetype at = cycle.indexOf(m_ui->edit1143->text());
    if (at >= 0) {
        m_ui->edit1143->setText(cycle[(at + 1) % cycle.size()]);
        return;
    }
    // A style outside the cycle (a hand-edited file) is left for the author to see.
}

bool CPrimarySettingsDlg::CheckSizes()
{
    const std::array<std::pair<QLineEdit*, QString>, 3> sizes{ {
        { m_ui->edit1098, tr("Window XY size format false !\nTrue is: xxxx,xxxx") },
        { m_ui->edit1099, tr("Welcome XY size format false !\nTrue is: xxxx,xxxx") },
        { m_ui->edit1135, tr("Buttons XY size format false !\nTrue is: xxxx,xxxx") },
    } };
    for (const auto& [edit, message] : sizes) {
        if (edit->text().size() != 9) {
            m_services.prompts.Message(this, message, tr("Error"), platform::Prompts::Buttons::Ok,
                                       platform::Prompts::Icon::None);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

bool CPrimarySettingsDlg::CheckLimits()
{
    for (const Limit& limit : kLimits) {
        if (limit.maxLength == 0)
            continue;
        auto* edit = FindControl<QLineEdit>(this, limit.id);
        if (!dialog_validation::CheckMaxChars(m_services.prompts, this, edit, limit.maxLength))
            return false;
    }
    return dialog_validation::ReadInteger(m_services.prompts, this, m_ui->edit1195, 0, 9).has_value();
}

void CPrimarySettingsDlg::accept()
{
    if (!CheckSizes() || !CheckLimits())
        return;
    QDialog::accept();
}

void CPrimarySettingsDlg::ApplyTo(ProjectModel& model) const
{
    StoreText(model.WindowHeader, m_ui->edit1000->text());
    StoreText(model.NameBig, m_ui->edit1001->text());
    StoreText(model.NameSmall, m_ui->edit1002->text());
    StoreText(model.Separator, m_ui->edit1003->text());
    StoreText(model.SelSectionNum, m_ui->edit1007->text());
    StoreText(model.WindowXY, m_ui->edit1098->text());
    StoreText(model.WelcomeXY, m_ui->edit1099->text());
    StoreText(model.CommentWindowY, m_ui->edit1191->text());

    model.FastExit = m_switches[FastExit];
    model.DoubleCommentWindow = m_switches[DoubleComment];
    model.StartFullScreen = m_switches[StartFullScreen];
    model.VisibleFSButton = m_switches[VisibleFSButton];
    model.FlatButtons = m_switches[FlatButtons];

    for (int k = 0; k < ProjectModel::kButtonSlots; ++k) {
        StoreText(model.Btn[k].caption, m_captions[k]->text());
        StoreText(model.Btn[k].iconId, m_icons[k]->text());
        StoreText(model.Btn[k].action, m_letters[k]->text());
    }
    StoreText(model.MaxBtn.caption, m_ui->edit1096->text());
    StoreText(model.MaxBtn.iconId, m_ui->edit1101->text());
    StoreText(model.MinBtn.caption, m_ui->edit1100->text());
    StoreText(model.MinBtn.iconId, m_ui->edit1102->text());
    StoreText(model.ExitBtn.caption, m_ui->edit1103->text());
    StoreText(model.ExitBtn.iconId, m_ui->edit1104->text());

    StoreText(model.WelcomeOK, m_ui->edit1133->text());
    StoreText(model.WelcomeCancel, m_ui->edit1134->text());
    StoreText(model.BtnsXY, m_ui->edit1135->text());
    StoreText(model.BtnsYInterval, m_ui->edit1136->text());
    StoreText(model.ExitBtnInterval, m_ui->edit1137->text());
    StoreText(model.Style, m_ui->edit1143->text());

    StoreText(model.ExitMsg, m_ui->edit1065->text());
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        StoreText(model.Msg[d], m_messages[d]);
    StoreText(model.WelcomeWindow, m_ui->edit1138->text());
    StoreText(model.WelcomeHeader, m_ui->edit1139->text());
    StoreText(model.WelcomeFunc, m_ui->edit1140->text());
}
