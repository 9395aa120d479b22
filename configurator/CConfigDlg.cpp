#include "configurator/CConfigDlg.h"

#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "common/widgets/unpicked_list.h"
#include "configurator/CColorsDlg.h"
#include "configurator/CFontsDlg.h"
#include "configurator/CIconButton.h"
#include "configurator/CMusicDlg.h"
#include "configurator/CPicturesDlg.h"
#include "configurator/CPrimarySettingsDlg.h"
#include "configurator/editor_paths.h"
#include "configurator/interface_language.h"
#include "platform/paths.h"
#include "resources/resources.h"
#include "ui_CConfigDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

struct TargetRow
{
    int label, edit, browse, none;
};

// Control numbers of the eight target rows, slot 1 first.
constexpr std::array<TargetRow, 8> kTargetRows{ { { 1106, 1011, 1021, 1043 },
                                                  { 1107, 1030, 1037, 1047 },
                                                  { 1108, 1013, 1022, 1044 },
                                                  { 1109, 1014, 1023, 1045 },
                                                  { 1110, 1049, 1029, 1046 },
                                                  { 1111, 1038, 1041, 1048 },
                                                  { 1112, 1040, 1042, 1050 },
                                                  { 1124, 1051, 1052, 1053 } } };

constexpr int kFirstDigitComment1 = 1193;
constexpr int kFirstDigitComment2 = 1203;

} // namespace

CConfigDlg::CConfigDlg(platform::Services services, const QString& programFolder, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CConfigDlg>())
    , m_services(services)
{
    InitResources();
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(ConfiguratorIcon(128));

    BuildMenus();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    m_ui->clientArea->setFixedSize(m_ui->clientArea->size());
    layout->addWidget(m_ui->clientArea);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // 1. The system menu with its About item.
    BuildSystemMenu();
    // 2. to 4. Fonts and icons of the controls.
    SetUpControls();
    // 5. The start-up project; 7. the unnamed document in the configurator's folder.
    m_model = MakeStartupModel(core_path::Encode(editor_paths::WithSeparator(QDir::toNativeSeparators(programFolder))));
    m_reader.SetPath(m_model.CurrentFile);
    // 6. Russian texts and menu.
    m_model.UiLanguage = InterfaceLanguage::Russian;
    ApplyInterfaceLanguage(m_model.UiLanguage);
    Retranslate();
    SetTitle();
    ConnectControls();
    m_settingsDialogs[SettingsDialog::Primary] = [](ProjectModel& model, platform::Services s, QWidget* parent) {
        return CPrimarySettingsDlg::Run(s, model, parent);
    };
    m_settingsDialogs[SettingsDialog::Fonts]
        = [](ProjectModel& model, platform::Services s, QWidget* parent) { return CFontsDlg::Run(s, model, parent); };
    m_settingsDialogs[SettingsDialog::Colors]
        = [](ProjectModel& model, platform::Services s, QWidget* parent) { return CColorsDlg::Run(s, model, parent); };
    m_settingsDialogs[SettingsDialog::Pictures] = [](ProjectModel& model, platform::Services s, QWidget* parent) {
        return CPicturesDlg::Run(s, model, parent);
    };
    m_settingsDialogs[SettingsDialog::Music]
        = [](ProjectModel& model, platform::Services s, QWidget* parent) { return CMusicDlg::Run(s, model, parent); };
    // 8.
    Show();
}

CConfigDlg::~CConfigDlg() = default;

void CConfigDlg::SetSettingsDialog(SettingsDialog which, SettingsDialogRunner runner)
{
    m_settingsDialogs[which] = std::move(runner);
}

QString CConfigDlg::ShellExecutableName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("lumirra.exe");
#else
    return QStringLiteral("lumirra");
#endif
}

ProgramFields CConfigDlg::CurrentFields() const
{
    ProgramFields fields;
    fields.dir = text_codec::Encode(m_dir);
    for (int k = 0; k < 8; ++k)
        fields.targets[k] = text_codec::Encode(m_targets[k]);
    fields.comment1 = text_codec::Encode(m_comment1);
    fields.comment2 = text_codec::Encode(m_comment2);
    return fields;
}

// ---- set-up ----

void CConfigDlg::BuildMenus()
{
    m_menuBar = new QMenuBar(this);
    auto add = [this](QMenu* menu, int command, auto handler) {
        QAction* action = menu->addAction(QString());
        action->setProperty("commandId", command);
        connect(action, &QAction::triggered, this, handler);
        m_actions[command] = action;
        return action;
    };
    QMenu* file = m_menuBar->addMenu(QString());
    file->setObjectName(QStringLiteral("fileMenu"));
    add(file, kCmdNew, [this] { RunMenuCommand(kCmdNew); });
    add(file, kCmdWizard, [this] { RunMenuCommand(kCmdWizard); })->setEnabled(false);
    add(file, kCmdOpen, [this] { RunMenuCommand(kCmdOpen); });
    add(file, kCmdOpenOld, [this] { RunMenuCommand(kCmdOpenOld); });
    add(file, kCmdSave, [this] { RunMenuCommand(kCmdSave); });
    add(file, kCmdSaveAs, [this] { RunMenuCommand(kCmdSaveAs); });
    add(file, kCmdView, [this] { RunMenuCommand(kCmdView); });
    add(file, kCmdCheckProject, [this] { RunMenuCommand(kCmdCheckProject); });
    add(file, kCmdPublish, [this] { RunMenuCommand(kCmdPublish); });
    file->addSeparator();
    add(file, kCmdExit, [this] { RunMenuCommand(kCmdExit); });
    // The usual keys of the file commands and of help; Ctrl stands for Command on macOS.
    m_actions[kCmdNew]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_actions[kCmdOpen]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_actions[kCmdSave]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_actions[kCmdSaveAs]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_actions[kCmdExit]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* settings = m_menuBar->addMenu(QString());
    settings->setObjectName(QStringLiteral("settingsMenu"));
    for (int command : { kCmdPrimarySettings, kCmdFonts, kCmdColors, kCmdPictures, kCmdMusic })
        add(settings, command, [this, command] { RunMenuCommand(command); });

    QMenu* language = m_menuBar->addMenu(QString());
    language->setObjectName(QStringLiteral("languageMenu"));
    add(language, kCmdSwitchLanguage, [this] { RunMenuCommand(kCmdSwitchLanguage); });
    // The item of the language in use: greyed, no action. Its number follows the menu shown (Retranslate).
    QAction* current = language->addAction(QString());
    current->setEnabled(false);
    m_actions[kCmdRussianCurrent] = current;

    QMenu* help = m_menuBar->addMenu(QString());
    help->setObjectName(QStringLiteral("helpMenu"));
    add(help, kCmdHelp, [this] { RunMenuCommand(kCmdHelp); });
    m_actions[kCmdHelp]->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    add(help, kCmdAbout, [this] { RunMenuCommand(kCmdAbout); });
}

QAction* CConfigDlg::MenuAction(int command) const
{
    for (const auto& [id, action] : m_actions) {
        if (action->property("commandId").toInt() == command)
            return action;
    }
    return nullptr;
}

void CConfigDlg::BuildSystemMenu()
{
    m_systemMenu = new QMenu(this);
    m_systemMenu->addSeparator();
    QAction* about = m_systemMenu->addAction(QString());
    about->setProperty("commandId", int(kSysCmdAbout));
    connect(about, &QAction::triggered, this, [this] { RunSystemCommand(kSysCmdAbout); });
}

void CConfigDlg::SetUpControls()
{
    // 3. The semi-bold font of the project path caption and the two counts.
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(12);
    bold.setWeight(QFont::DemiBold);
    bold.setStyleHint(QFont::Serif, QFont::PreferQuality);
    for (int id : { 1062, 1007, 1039 })
        FindControl(this, id)->setFont(bold);

    // 4. Icons of the icon buttons; the "N" buttons keep their caption.
    const std::array<std::pair<int, int>, 21> icons{
        { { 1019, 132 }, { 1020, 133 }, { 1021, 133 }, { 1037, 133 }, { 1022, 133 }, { 1023, 133 }, { 1029, 133 },
          { 1041, 133 }, { 1042, 133 }, { 1052, 133 }, { 1036, 133 }, { 1016, 134 }, { 1026, 134 }, { 1017, 135 },
          { 1027, 135 }, { 1018, 136 }, { 1028, 136 }, { 1031, 137 }, { 1033, 137 }, { 1032, 138 }, { 1034, 138 } }
    };
    for (const auto& [id, icon] : icons)
        FindControl<CIconButton>(this, id)->LoadIcons(icon);

    // Comments take no line breaks from Enter: "<BR>" stands for one.
    m_ui->comment1Edit->installEventFilter(this);
    m_ui->comment2Edit->installEventFilter(this);

    // Rows added to the empty lists must not turn current when the lists are merely tabbed into.
    SettleUnpicked(m_ui->sectionsList);
    SettleUnpicked(m_ui->programsList);
}

void CConfigDlg::ConnectControls()
{
    auto click = [this](int id, auto handler) {
        connect(FindControl<QPushButton>(this, id), &QPushButton::clicked, this, handler);
    };

    connect(m_ui->projectPathEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.ProjectPath = core_path::Encode(text); });
    click(1036, [this] { OnBrowseProjectPath(); });

    connect(m_ui->sectionsList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_rowChangedByPress = true;
        OnSectionSelected(row);
    });
    connect(m_ui->programsList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_rowChangedByPress = true;
        OnProgramSelected(row);
    });
    // Clicking the entry that is already selected chooses it again, as a change of selection does.
    connect(m_ui->sectionsList, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        if (!m_rowChangedByPress)
            OnSectionSelected(m_ui->sectionsList->row(item));
    });
    connect(m_ui->programsList, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        if (!m_rowChangedByPress)
            OnProgramSelected(m_ui->programsList->row(item));
    });
    m_ui->sectionsList->viewport()->installEventFilter(this);
    m_ui->programsList->viewport()->installEventFilter(this);
    connect(m_ui->sectionsList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_ui->sectionNameEdit->setText(item->text());
        Show();
    });
    connect(m_ui->programsList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_ui->programNameEdit->setText(item->text());
        Show();
    });

    click(1016, [this] { OnAddSection(); });
    // Enter in a name entry adds what was typed, as the Add button beside the list does. The key then goes on
    // to the window, which ends nothing with it.
    connect(m_ui->sectionNameEdit, &QLineEdit::returnPressed, this, [this] { OnAddSection(); });
    connect(m_ui->programNameEdit, &QLineEdit::returnPressed, this, [this] { OnAddProgram(); });
    click(1017, [this] { OnDeleteSection(); });
    click(1018, [this] { OnRenameSection(); });
    click(1031, [this] { OnMoveSection(-1); });
    click(1032, [this] { OnMoveSection(+1); });
    click(1026, [this] { OnAddProgram(); });
    click(1027, [this] { OnDeleteProgram(); });
    click(1028, [this] { OnRenameProgram(); });
    click(1033, [this] { OnMoveProgram(-1); });
    click(1034, [this] { OnMoveProgram(+1); });
    click(1188, [this] { m_ui->sectionNameEdit->setText(QStringLiteral("<SEP>")); });
    click(1189, [this] { m_ui->programNameEdit->setText(QStringLiteral("<SEP>")); });

    connect(m_ui->directoryEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_dir = text;
        MarkProgramModified();
    });
    click(1020, [this] { OnBrowseDirectory(); });
    for (int k = 0; k < 8; ++k) {
        connect(FindControl<QLineEdit>(this, kTargetRows[k].edit), &QLineEdit::textEdited, this,
                [this, k](const QString& text) {
                    m_targets[k] = text;
                    MarkProgramModified();
                });
        click(kTargetRows[k].browse, [this, k] { OnBrowseTarget(k); });
        click(kTargetRows[k].none, [this, k] { OnNoTarget(k); });
    }
    connect(m_ui->comment1Edit, &QPlainTextEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        m_comment1 = m_ui->comment1Edit->toPlainText();
        MarkProgramModified();
    });
    connect(m_ui->comment2Edit, &QPlainTextEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        m_comment2 = m_ui->comment2Edit->toPlainText();
        MarkProgramModified();
    });
    for (int d = 0; d < ProjectModel::kMessages; ++d) {
        click(kFirstDigitComment1 + d, [this, d] { OnAppendToComment(1, text_codec::Decode(m_model.Msg[d])); });
        click(kFirstDigitComment2 + d, [this, d] { OnAppendToComment(2, text_codec::Decode(m_model.Msg[d])); });
    }
    click(1088, [this] { OnAppendToComment(1, QStringLiteral("<BR>")); });
    click(1089, [this] { OnAppendToComment(2, QStringLiteral("<BR>")); });
    click(1019, [this] { OnApplyProgramSettings(); });

    click(1063, [this] { OnSettings(SettingsDialog::Primary); });
    click(1064, [this] { OnSettings(SettingsDialog::Fonts); });
    click(1066, [this] { OnSettings(SettingsDialog::Colors); });
    click(1067, [this] { OnSettings(SettingsDialog::Pictures); });
    click(1068, [this] { OnSettings(SettingsDialog::Music); });
    click(1065, [this] { OnTestRun(); });
}

// ---- texts ----

void CConfigDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void CConfigDlg::Retranslate()
{
    const std::pair<int, QString> texts[] = {
        { 1122, tr("Sections") },
        { 1113, tr("Programs in sections") },
        { 1114, tr("Section name") },
        { 1115, tr("Programm name (in current section)") },
        { 1116, tr("Amount of sections") },
        { 1117, tr("Amount of programs in current section") },
        { 1062, tr("Proect path to disk folders (ENTER FIRST)") },
        { 1119, tr("Directory") },
        { 1120, tr("Commentary 1") },
        { 1121, tr("Commentary 2") },
        { 1019, tr("Save this settings") },
        { 1063, tr("Primary settings") },
        { 1064, tr("Fonts") },
        { 1066, tr("Colors") },
        { 1067, tr("Pictures") },
        { 1068, tr("Music") },
        { 1188, tr("Separator") },
        { 1189, tr("Separator") },
        { 1065, tr("Start \"Lumirra\"") },
    };
    for (const auto& [id, text] : texts) {
        QWidget* control = FindControl(this, id);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
    }
    m_ui->currentProgramGroup->setTitle(tr("Current programm settings"));
    m_ui->settingsGroup->setTitle(tr("Settings"));
    RetranslateAccessibleNames();

    const QList<QMenu*> menus = m_menuBar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* menu : menus) {
        if (menu->objectName() == QLatin1String("fileMenu"))
            menu->setTitle(tr("&File"));
        else if (menu->objectName() == QLatin1String("settingsMenu"))
            menu->setTitle(tr("&Settings"));
        else if (menu->objectName() == QLatin1String("languageMenu"))
            menu->setTitle(tr("&Language"));
        else if (menu->objectName() == QLatin1String("helpMenu"))
            menu->setTitle(tr("&Help", "menu"));
    }
    m_actions[kCmdNew]->setText(tr("&New"));
    m_actions[kCmdWizard]->setText(tr("&Wizard"));
    m_actions[kCmdOpen]->setText(tr("&Open"));
    m_actions[kCmdOpenOld]->setText(tr("Open ol&d config"));
    m_actions[kCmdSave]->setText(tr("&Save"));
    m_actions[kCmdSaveAs]->setText(tr("Save &As..."));
    m_actions[kCmdView]->setText(tr("&View"));
    m_actions[kCmdCheckProject]->setText(tr("&Check project"));
    m_actions[kCmdPublish]->setText(tr("&Publish..."));
    m_actions[kCmdExit]->setText(tr("E&xit"));
    m_actions[kCmdPrimarySettings]->setText(tr("&Primary settings"));
    m_actions[kCmdFonts]->setText(tr("&Fonts"));
    m_actions[kCmdColors]->setText(tr("&Colors"));
    m_actions[kCmdPictures]->setText(tr("P&ictures"));
    m_actions[kCmdMusic]->setText(tr("&Music"));
    m_actions[kCmdSwitchLanguage]->setText(tr("&Русский"));
    QAction* current = m_actions[kCmdRussianCurrent];
    current->setText(tr("&English"));
    current->setProperty(
        "commandId", int(m_model.UiLanguage == InterfaceLanguage::English ? kCmdEnglishCurrent : kCmdRussianCurrent));
    m_actions[kCmdHelp]->setText(tr("&Help", "item"));
    m_actions[kCmdAbout]->setText(tr("&About"));
    m_systemMenu->actions().last()->setText(tr("&About Menuforge..."));
}

void CConfigDlg::RetranslateAccessibleNames()
{
    // A button that shows only an icon (or a bare "N" or digit) says what it does, in its tooltip and to a
    // screen reader alike.
    auto describe = [this](int id, const QString& text) {
        QWidget* control = FindControl(this, id);
        control->setToolTip(text);
        control->setAccessibleName(text);
    };
    describe(1036, tr("Browse for the project path"));
    describe(1016, tr("Add section"));
    describe(1017, tr("Delete section"));
    describe(1018, tr("Rename section"));
    describe(1031, tr("Move section up"));
    describe(1032, tr("Move section down"));
    describe(1026, tr("Add program"));
    describe(1027, tr("Delete program"));
    describe(1028, tr("Rename program"));
    describe(1033, tr("Move program up"));
    describe(1034, tr("Move program down"));
    describe(1020, tr("Browse for the folder"));
    for (int k = 0; k < 8; ++k) {
        describe(kTargetRows[k].browse, tr("Browse for the target of button %1").arg(k + 1));
        describe(kTargetRows[k].none, tr("No target for button %1").arg(k + 1));
        // The row's label shows the slot's caption, which may be empty: the edit is named by its slot.
        FindControl(this, kTargetRows[k].edit)->setAccessibleName(tr("Target of button %1").arg(k + 1));
    }
    for (int d = 0; d < ProjectModel::kMessages; ++d) {
        describe(kFirstDigitComment1 + d, tr("Add message %1 to commentary 1").arg(d));
        describe(kFirstDigitComment2 + d, tr("Add message %1 to commentary 2").arg(d));
    }
    describe(1088, tr("Add a line break to commentary 1"));
    describe(1089, tr("Add a line break to commentary 2"));
    // The two "Separator" buttons keep their caption as name; their tooltips, which readers speak as the
    // description, tell them apart.
    FindControl(this, 1188)->setToolTip(tr("Make the section name a separator"));
    FindControl(this, 1189)->setToolTip(tr("Make the program name a separator"));
    // List views take no name from a buddy label: they are named as their labels read.
    m_ui->sectionsList->setAccessibleName(m_ui->sectionsLabel->text());
    m_ui->programsList->setAccessibleName(m_ui->programsLabel->text());
    SetSlotDescriptions();
}

void CConfigDlg::SetSlotDescriptions()
{
    for (int k = 0; k < 8; ++k)
        FindControl(this, kTargetRows[k].edit)
            ->setAccessibleDescription(FindControl<QLabel>(this, kTargetRows[k].label)->text());
}

void CConfigDlg::SetTitle()
{
    setWindowTitle(QString::fromLatin1(kWindowTitlePrefix) + core_path::Decode(m_model.CurrentFile));
}

// ---- showing ----

void CConfigDlg::Show()
{
    m_showing = true;
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    if (m_ui->projectPathEdit->text() != projectPath)
        m_ui->projectPathEdit->setText(projectPath);
    m_ui->sectionCount->setText(QString::number(m_model.tree.SectionCount()));
    m_ui->programCount->setText(QString::number(m_model.tree.ProgramCount(m_model.currentSection)));
    ShowProgramFields();
    m_showing = false;
}

void CConfigDlg::ShowProgramFields()
{
    const bool wasShowing = m_showing;
    m_showing = true;
    auto setLine = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text)
            edit->setText(text);
    };
    setLine(m_ui->directoryEdit, m_dir);
    for (int k = 0; k < 8; ++k)
        setLine(FindControl<QLineEdit>(this, kTargetRows[k].edit), m_targets[k]);
    if (m_ui->comment1Edit->toPlainText() != m_comment1)
        m_ui->comment1Edit->setPlainText(m_comment1);
    if (m_ui->comment2Edit->toPlainText() != m_comment2)
        m_ui->comment2Edit->setPlainText(m_comment2);
    m_showing = wasShowing;
}

void CConfigDlg::RebuildSectionList(int select)
{
    const QSignalBlocker blocker(m_ui->sectionsList);
    m_ui->sectionsList->clear();
    for (int s = 0; s < m_model.tree.SectionCount(); ++s)
        m_ui->sectionsList->addItem(text_codec::Decode(m_model.tree.SectionName(s)));
    if (select >= 0)
        m_ui->sectionsList->setCurrentRow(select);
    else
        SettleUnpicked(m_ui->sectionsList);
}

void CConfigDlg::RebuildProgramList(int select)
{
    const QSignalBlocker blocker(m_ui->programsList);
    m_ui->programsList->clear();
    const int section = m_model.currentSection;
    for (int p = 0; p < m_model.tree.ProgramCount(section); ++p)
        m_ui->programsList->addItem(text_codec::Decode(m_model.tree.Program(section, p).name));
    if (select >= 0)
        m_ui->programsList->setCurrentRow(select);
    else
        SettleUnpicked(m_ui->programsList);
}

void CConfigDlg::SetProgramControlsEnabled(bool enabled)
{
    m_ui->directoryEdit->setEnabled(enabled);
    m_ui->directoryBrowse->setEnabled(enabled);
    m_ui->comment1Edit->setEnabled(enabled);
    m_ui->comment2Edit->setEnabled(enabled);
    m_ui->applyProgram->setEnabled(enabled);
    for (int k = 0; k < 8; ++k) {
        // A slot whose caption is "N" is not in use: its row is left as it is.
        if (enabled && m_model.Btn[k].caption == "N")
            continue;
        for (int id : { kTargetRows[k].label, kTargetRows[k].edit, kTargetRows[k].browse, kTargetRows[k].none })
            FindControl(this, id)->setEnabled(enabled);
    }
}

void CConfigDlg::SetSlotLabels()
{
    for (int k = 0; k < 8; ++k)
        FindControl<QLabel>(this, kTargetRows[k].label)->setText(text_codec::Decode(m_model.Btn[k].caption));
    SetSlotDescriptions();
}

void CConfigDlg::MarkProgramModified()
{
    if (m_showing)
        return;
    m_model.ProgramSaveState = DocState::NoSave;
    m_model.SaveState = DocState::NoSave;
}

// ---- keys, closing, context menu ----

void CConfigDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter does nothing: the dialog has no default action. Esc does not end the editor either: a key pressed to
    // leave a list or a field must not close the project (Exit, Ctrl+Q and the close box do).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CConfigDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && (watched == m_ui->sectionsList->viewport() || watched == m_ui->programsList->viewport()))
        m_rowChangedByPress = false;
    if (event->type() == QEvent::KeyPress && (watched == m_ui->comment1Edit || watched == m_ui->comment2Edit)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CConfigDlg::reject()
{
    RunExitFlow();
}

void CConfigDlg::closeEvent(QCloseEvent* event)
{
    if (m_closing || RunExitFlow()) {
        event->accept();
        return;
    }
    event->ignore();
}

void CConfigDlg::contextMenuEvent(QContextMenuEvent* event)
{
    m_systemMenu->popup(event->globalPos());
}

void CConfigDlg::RunSystemCommand(int command)
{
    if (command >= 16 && command <= 31)
        OnAbout(false);
}
