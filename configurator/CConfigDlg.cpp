#include "configurator/CConfigDlg.h"

#include "common/core/config_keys.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "common/widgets/unpicked_list.h"
#include "configurator/CColorsDlg.h"
#include "configurator/CConfigMenuBar.h"
#include "configurator/CEditHistory.h"
#include "configurator/CFontsDlg.h"
#include "configurator/CIconButton.h"
#include "configurator/CMusicDlg.h"
#include "configurator/CPicturesDlg.h"
#include "configurator/CPreviewDock.h"
#include "configurator/CPrimarySettingsDlg.h"
#include "configurator/CProgramEditor.h"
#include "configurator/core/document_commands.h"
#include "configurator/core/project_launch.h"
#include "configurator/editor_paths.h"
#include "configurator/editor_platform.h"
#include "configurator/file_encoding.h"
#include "configurator/interface_language.h"
#include "configurator/recent_files.h"
#include "resources/resources.h"
#include "ui_CConfigDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

CConfigDlg::CConfigDlg(platform::Services services, const QString& programFolder, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CConfigDlg>())
    , m_services(services)
    , m_platform(std::make_unique<QtEditorPlatform>(services, this))
    , m_session(std::make_unique<EditorSession>(m_model, m_reader, static_cast<EditorView&>(*this), *m_platform))
{
    InitResources();
    // The window starts in Russian (6. below). Its translators go in before the controls are made, so that they
    // are made with their Russian texts; the LanguageChange that installing them posts to this window would only
    // word everything a second time before the first frame.
    ApplyInterfaceLanguage(InterfaceLanguage::Russian);
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(ConfiguratorIcon(128));

    m_menuBar = new CConfigMenuBar(this);
    connect(m_menuBar, &CConfigMenuBar::commandChosen, this, &CConfigDlg::RunMenuCommand);
    connect(m_menuBar, &CConfigMenuBar::systemCommandChosen, this, &CConfigDlg::RunSystemCommand);
    connect(m_menuBar, &CConfigMenuBar::recentFileChosen, this, &CConfigDlg::OnOpenRecent);
    m_menuBar->SetRecentFiles(recent_files::Load());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    m_ui->clientArea->setFixedSize(m_ui->clientArea->size());
    // The live preview docks to the right of the editor's controls, and floats as a window of its own.
    auto* panes = new QHBoxLayout;
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    panes->addWidget(m_ui->clientArea, 0, Qt::AlignTop);
    m_previewDock = new CPreviewDock([this] { return PreviewRequest(); }, this);
    m_previewDock->hide();
    panes->addWidget(m_previewDock);
    layout->addLayout(panes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_menuBar->ViewMenu()->addAction(m_previewDock->toggleViewAction());
    connect(m_previewDock, &CPreviewDock::sectionClicked, this, [this](int row) { SelectMenuEntry(row, -1); });
    connect(m_previewDock, &CPreviewDock::programClicked, this,
            [this](int section, int row) { SelectMenuEntry(section, row); });
    connect(m_previewDock, &CPreviewDock::slotClicked, this, &CConfigDlg::OnPreviewSlotClicked);
    // Docked, the pane widens the window: it takes the room the screen has beside the editor, or floats.
    connect(m_previewDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && !m_previewDock->isFloating())
            FitPreviewToScreen();
    });
    connect(m_previewDock, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (!floating && m_previewDock->isVisible())
            FitPreviewToScreen();
    });

    // 1. The system menu with its About item comes with the menus. 2. to 4. Fonts and icons of the controls.
    SetUpControls();
    m_programEditor = new CProgramEditor(this, m_services, m_model);
    m_history = new CEditHistory(m_model, this);
    connect(m_history, &CEditHistory::stepTaken, this, &CConfigDlg::ShowSteppedProject);
    connect(m_history, &CEditHistory::changed, this, &CConfigDlg::UpdateEditMenu);
    connect(m_history, &CEditHistory::savedChanged, this, [this](bool atSaved) {
        m_model.SaveState = atSaved ? DocState::Saved : DocState::NoSave;
        UpdateModifiedMark();
    });
    connect(m_programEditor, &CProgramEditor::edited, this, [this] {
        UpdateEditMenu();
        UpdateModifiedMark();
        m_previewDock->Schedule();
    });
    // 5. The start-up project; 7. the unnamed document in the configurator's folder.
    StartDocument(m_model, m_reader,
                  core_path::Encode(editor_paths::WithSeparator(QDir::toNativeSeparators(programFolder))));
    // 6. Russian texts and menu.
    m_model.UiLanguage = InterfaceLanguage::Russian;
    ApplyInterfaceLanguage(m_model.UiLanguage);
    Retranslate();
    SetTitle();
    ConnectControls();
    m_settingsDialogs[SettingsDialog::Primary] = [this](ProjectModel& model, platform::Services s, QWidget* parent) {
        return CPrimarySettingsDlg::Run(s, model, parent, m_primaryFocusSlot);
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
    return QString::fromStdString(::ShellExecutableName());
}

ProgramFields CConfigDlg::CurrentFields() const
{
    return m_programEditor->Fields();
}

ProjectModel CConfigDlg::ModelAsSaved() const
{
    ProjectModel saved = m_model;
    if (saved.ProgramSaveState == DocState::NoSave)
        ApplyProgramSettings(saved, CurrentFields());
    file_encoding::MakeOneEncoding(saved);
    return saved;
}

CPreviewDock* CConfigDlg::PreviewDock() const
{
    m_previewDock->MakeContents();
    return m_previewDock;
}

// ---- set-up ----

QMenuBar* CConfigDlg::MenuBar() const
{
    return m_menuBar;
}

QAction* CConfigDlg::MenuAction(int command) const
{
    return m_menuBar->Action(command);
}

QMenu* CConfigDlg::SystemMenu() const
{
    return m_menuBar->SystemMenu();
}

void CConfigDlg::SetUpControls()
{
    // 3. The semi-bold font of the project path caption and the two counts.
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(12);
    bold.setWeight(QFont::DemiBold);
    bold.setStyleHint(QFont::Serif, QFont::PreferQuality);
    const ControlTable controls(this);
    for (int id : { 1062, 1007, 1039 })
        controls.Find(id)->setFont(bold);

    // 4. Icons of the icon buttons; the "N" buttons keep their caption.
    const std::array<std::pair<int, int>, 21> icons{
        { { 1019, 132 }, { 1020, 133 }, { 1021, 133 }, { 1037, 133 }, { 1022, 133 }, { 1023, 133 }, { 1029, 133 },
          { 1041, 133 }, { 1042, 133 }, { 1052, 133 }, { 1036, 133 }, { 1016, 134 }, { 1026, 134 }, { 1017, 135 },
          { 1027, 135 }, { 1018, 136 }, { 1028, 136 }, { 1031, 137 }, { 1033, 137 }, { 1032, 138 }, { 1034, 138 } }
    };
    for (const auto& [id, icon] : icons)
        controls.Find<CIconButton>(id)->LoadIcons(icon);

    // Rows added to the empty lists must not turn current when the lists are merely tabbed into.
    SettleUnpicked(m_ui->sectionsList);
    SettleUnpicked(m_ui->programsList);

    // Entries are dragged to a new place in their list; files and folders are dropped on the programs list. The
    // window handles the drops itself (eventFilter), so the lists only start the drags.
    for (QListWidget* list : { m_ui->sectionsList, m_ui->programsList }) {
        list->setDragEnabled(true);
        list->setAcceptDrops(true);
        list->viewport()->setAcceptDrops(true);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setDefaultDropAction(Qt::CopyAction);
    }
}

void CConfigDlg::ConnectControls()
{
    const ControlTable controls(this);
    auto click = [this, &controls](int id, auto handler) {
        connect(controls.Find<QPushButton>(id), &QPushButton::clicked, this, handler);
    };

    connect(m_ui->projectPathEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) {
                m_model.ProjectPath = core_path::Encode(text);
                UpdateModifiedMark();
                m_previewDock->Schedule();
            });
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
    // Undo and redo keys in a text field: see eventFilter.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        edit->installEventFilter(this);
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
    const QString separator = text_codec::Name(config_keys::kSeparatorName);
    click(1188, [this, separator] { m_ui->sectionNameEdit->setText(separator); });
    click(1189, [this, separator] { m_ui->programNameEdit->setText(separator); });

    click(1019, [this] { OnApplyProgramSettings(); });

    click(1063, [this] { m_session->Settings(SettingsForm::Primary); });
    click(1064, [this] { m_session->Settings(SettingsForm::Fonts); });
    click(1066, [this] { m_session->Settings(SettingsForm::Colors); });
    click(1067, [this] { m_session->Settings(SettingsForm::Pictures); });
    click(1068, [this] { m_session->Settings(SettingsForm::Music); });
    click(1065, [this] { m_session->TestRun(); });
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
    const ControlTable controls(this);
    for (const auto& [id, text] : texts) {
        QWidget* control = controls.Find(id);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
    }
    m_ui->currentProgramGroup->setTitle(tr("Current programm settings"));
    m_ui->settingsGroup->setTitle(tr("Settings"));
    RetranslateAccessibleNames();

    m_menuBar->Retranslate(m_model.UiLanguage);
    UpdateEditMenu();
    if (m_previewDock != nullptr)
        m_previewDock->Retranslate();
}

void CConfigDlg::RetranslateAccessibleNames()
{
    // A button that shows only an icon (or a bare "N" or digit) says what it does, in its tooltip and to a
    // screen reader alike.
    const ControlTable controls(this);
    auto describe = [&controls](int id, const QString& text) {
        QWidget* control = controls.Find(id);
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
    // The two "Separator" buttons keep their caption as name; their tooltips, which readers speak as the
    // description, tell them apart.
    controls.Find(1188)->setToolTip(tr("Make the section name a separator"));
    controls.Find(1189)->setToolTip(tr("Make the program name a separator"));
    // List views take no name from a buddy label: they are named as their labels read.
    m_ui->sectionsList->setAccessibleName(m_ui->sectionsLabel->text());
    m_ui->programsList->setAccessibleName(m_ui->programsLabel->text());
    m_programEditor->Retranslate();
}

void CConfigDlg::SetTitle()
{
    // "[*]" is where the desktop shows its unsaved-changes mark; it is not part of the title itself.
    setWindowTitle(QString::fromLatin1(kWindowTitlePrefix) + core_path::Decode(m_model.CurrentFile)
                   + QStringLiteral("[*]"));
    UpdateModifiedMark();
}

void CConfigDlg::UpdateModifiedMark()
{
    setWindowModified(HasUnsavedChanges(m_model));
}

// ---- showing ----

void CConfigDlg::Show()
{
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    if (m_ui->projectPathEdit->text() != projectPath)
        m_ui->projectPathEdit->setText(projectPath);
    m_ui->sectionCount->setText(QString::number(m_model.tree.SectionCount()));
    m_ui->programCount->setText(QString::number(m_model.tree.ProgramCount(m_model.currentSection)));
    m_programEditor->Show();
    UpdateModifiedMark();
    if (m_previewDock != nullptr)
        m_previewDock->Schedule();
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
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (watched == m_ui->sectionsList->viewport())
            return HandleDrag(m_ui->sectionsList, event);
        if (watched == m_ui->programsList->viewport())
            return HandleDrag(m_ui->programsList, event);
        break;
    default:
        break;
    }
    if (event->type() == QEvent::MouseButtonPress
        && (watched == m_ui->sectionsList->viewport() || watched == m_ui->programsList->viewport()))
        m_rowChangedByPress = false;
    // A text field takes back its own typing with the undo and redo keys; when it has none left, the keys reach the
    // Edit menu and act on the project.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const QKeyCombination pressed = key->keyCombination();
        const bool undo = pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
        const bool redo = pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
            || pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        bool canUndo = false;
        bool canRedo = false;
        if (const auto* edit = qobject_cast<const QLineEdit*>(watched)) {
            canUndo = !edit->isReadOnly() && edit->isUndoAvailable();
            canRedo = !edit->isReadOnly() && edit->isRedoAvailable();
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(watched)) {
            canUndo = !memo->isReadOnly() && memo->document()->isUndoAvailable();
            canRedo = !memo->isReadOnly() && memo->document()->isRedoAvailable();
        }
        if ((undo && !canUndo) || (redo && !canRedo)) {
            event->ignore();
            return true;
        }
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
    m_menuBar->SystemMenu()->popup(event->globalPos());
}

void CConfigDlg::KeepOnScreen()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint at = frame.topLeft();
    if (frame.right() > room.right())
        at.setX(std::max(room.left(), room.right() - frame.width() + 1));
    if (frame.bottom() > room.bottom())
        at.setY(std::max(room.top(), room.bottom() - frame.height() + 1));
    if (at != frame.topLeft())
        move(at);
}

void CConfigDlg::FitPreviewToScreen()
{
    const QSize screen = m_services.environment.ScreenSize();
    const int frame = std::max(0, frameGeometry().width() - width());
    const int room = screen.width() - frame - m_ui->clientArea->width();
    // What its controls need to show whole in the language and font of the moment.
    const int needed = std::max(m_previewDock->ControlsWidth(), m_previewDock->minimumSizeHint().width());
    if (room >= needed) {
        m_previewDock->setMinimumWidth(needed);
        m_previewDock->setMaximumWidth(room);
        QTimer::singleShot(0, this, [this] { KeepOnScreen(); });
        return;
    }
    m_previewDock->setMaximumWidth(QWIDGETSIZE_MAX);
    m_previewDock->setFloating(true);
    const QSize size = m_previewDock->sizeHint().boundedTo(screen);
    m_previewDock->resize(size);
    // Over the right-hand side of the editor, inside the screen.
    const QRect desk = this->screen() ? this->screen()->availableGeometry() : QRect(QPoint(), screen);
    const int x = std::clamp(frameGeometry().right() - size.width(), desk.left(),
                             std::max(desk.left(), desk.right() - size.width()));
    m_previewDock->move(x, std::max(desk.top(), frameGeometry().top()));
}

void CConfigDlg::RunSystemCommand(int command)
{
    if (command >= 16 && command <= 31)
        OnAbout(false);
}
