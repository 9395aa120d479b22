/*
 * Builds the window's menu bar and a separate system menu, and turns a chosen item into a signal
 * carrying its command number or, for a recent file, its path. The constructor makes the menus and
 * actions without texts; Retranslate fills most of them in and has to run before the bar is
 * readable, and again after a language change. Both work through m_actions, the map from command
 * number to action, so a command must be added before anything looks it up there. Undo and redo
 * texts and the recent file list are handed in from outside.
 */
#include "configurator/CConfigMenuBar.h"

#include "configurator/CConfigDlg.h"

#include <QAction>
#include <QMenu>

CConfigMenuBar::CConfigMenuBar(QWidget* window)
    : QMenuBar(window)
{
    QMenu* file = addMenu(QString());
    file->setObjectName(QStringLiteral("fileMenu"));
    for (int command : { CConfigDlg::kCmdNew, CConfigDlg::kCmdWizard, CConfigDlg::kCmdOpen, CConfigDlg::kCmdOpenOld })
        Add(file, command);
    // A child of the File menu, not of the bar, so the search in Retranslate does not reach it and
    // its title is set through this pointer.
    m_recentMenu = file->addMenu(QString());
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    for (int command : { CConfigDlg::kCmdSave, CConfigDlg::kCmdSaveAs, CConfigDlg::kCmdView,
                         CConfigDlg::kCmdCheckProject, CConfigDlg::kCmdPublish })
        Add(file, command);
    // Has to follow the Add calls: looking up a command not yet in the map would yield a null
    // action.
    m_actions[CConfigDlg::kCmdWizard]->setEnabled(false);
    file->addSeparator();
    Add(file, CConfigDlg::kCmdExit);
    // The usual keys of the file commands and of help; Ctrl stands for Command on macOS.
    m_actions[CConfigDlg::kCmdNew]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_actions[CConfigDlg::kCmdOpen]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_actions[CConfigDlg::kCmdSave]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_actions[CConfigDlg::kCmdSaveAs]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_actions[CConfigDlg::kCmdExit]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = addMenu(QString());
    edit->setObjectName(QStringLiteral("editMenu"));
    Add(edit, CConfigDlg::kCmdUndo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Add(edit, CConfigDlg::kCmdRedo)
        ->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    // Both items start without text and greyed, until the first call that reports a real history.
    SetHistoryItems(QString(), false, QString(), false);

    QMenu* settings = addMenu(QString());
    settings->setObjectName(QStringLiteral("settingsMenu"));
    for (int command : { CConfigDlg::kCmdPrimarySettings, CConfigDlg::kCmdFonts, CConfigDlg::kCmdColors,
                         CConfigDlg::kCmdPictures, CConfigDlg::kCmdMusic })
        Add(settings, command);

    m_viewMenu = addMenu(QString());
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));

    QMenu* language = addMenu(QString());
    language->setObjectName(QStringLiteral("languageMenu"));
    Add(language, CConfigDlg::kCmdSwitchLanguage);
    // The item of the language in use: greyed, no action. Its number follows the menu shown (Retranslate).
    QAction* current = language->addAction(QString());
    current->setEnabled(false);
    // Filed under this one key whichever language is in use; only the "commandId" property
    // changes. It is not made by Add, so choosing it emits no signal.
    m_actions[CConfigDlg::kCmdRussianCurrent] = current;

    QMenu* help = addMenu(QString());
    help->setObjectName(QStringLiteral("helpMenu"));
    Add(help, CConfigDlg::kCmdHelp)->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    Add(help, CConfigDlg::kCmdAbout);

    // Its parent is the window, which keeps it off the bar and out of the menu search in
    // Retranslate.
    m_systemMenu = new QMenu(window);
    m_systemMenu->addSeparator();
    QAction* about = m_systemMenu->addAction(QString());
    about->setProperty("commandId", int(CConfigDlg::kSysCmdAbout));
    connect(about, &QAction::triggered, this, [this] { emit systemCommandChosen(CConfigDlg::kSysCmdAbout); });
}

// The command is stored twice: as the map key for direct lookup and as the "commandId" property
// that Action searches.
QAction* CConfigMenuBar::Add(QMenu* menu, int command)
{
    QAction* action = menu->addAction(QString());
    action->setProperty("commandId", command);
    connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
    m_actions[command] = action;
    return action;
}

// Retranslate does not touch these two texts, so after a language change the caller has to pass
// them again.
void CConfigMenuBar::SetHistoryItems(const QString& undo, bool canUndo, const QString& redo, bool canRedo)
{
    m_actions[CConfigDlg::kCmdUndo]->setText(undo);
    m_actions[CConfigDlg::kCmdUndo]->setEnabled(canUndo);
    m_actions[CConfigDlg::kCmdRedo]->setText(redo);
    m_actions[CConfigDlg::kCmdRedo]->setEnabled(canRedo);
}

void CConfigMenuBar::SetRecentFiles(const QStringList& files)
{
    // The list is kept so that Retranslate can refill the menu without the caller.
    m_recentFiles = files;
    FillRecentMenu();
}

void CConfigMenuBar::FillRecentMenu()
{
    m_recentMenu->clear();
    if (m_recentFiles.isEmpty()) {
        m_recentMenu->addAction(tr("(none)"))->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString& file : m_recentFiles) {
        ++number;
        // "&&" keeps an ampersand of the path from turning into a mnemonic.
        QString text = QString(file).replace(QLatin1Char('&'), QLatin1String("&&"));
        // Only the first nine get a digit as mnemonic: a third file "A&B" shows as "&3 A&&B", a
        // tenth has just its path. The number is filled in before the path, so a "%1" within a
        // path is not taken for a placeholder.
        if (number < 10)
            text = QStringLiteral("&%1 %2").arg(number).arg(text);
        QAction* action = m_recentMenu->addAction(text);
        action->setData(file);
        // The lambda holds its own copy of the unescaped path, which stays valid when
        // m_recentFiles is replaced.
        connect(action, &QAction::triggered, this, [this, file] { emit recentFileChosen(file); });
    }
}

// Compares the property, not the map key, because the current-language item changes its number:
// after Retranslate with English it answers to kCmdEnglishCurrent, though its key is still
// kCmdRussianCurrent. Returns null for a number no item carries.
QAction* CConfigMenuBar::Action(int command) const
{
    for (const auto& [id, action] : m_actions) {
        if (action->property("commandId").toInt() == command)
            return action;
    }
    return nullptr;
}

void CConfigMenuBar::Retranslate(InterfaceLanguage language)
{
    // Menus are recognised by the object names given in the constructor; a name missing from the
    // chain below keeps its old title.
    const QList<QMenu*> menus = findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* menu : menus) {
        if (menu->objectName() == QLatin1String("fileMenu"))
            menu->setTitle(tr("&File"));
        else if (menu->objectName() == QLatin1String("editMenu"))
            menu->setTitle(tr("&Edit"));
        else if (menu->objectName() == QLatin1String("settingsMenu"))
            menu->setTitle(tr("&Settings"));
        else if (menu->objectName() == QLatin1String("viewMenu"))
            menu->setTitle(tr("&View", "menu"));
        else if (menu->objectName() == QLatin1String("languageMenu"))
            menu->setTitle(tr("&Language"));
        else if (menu->objectName() == QLatin1String("helpMenu"))
            menu->setTitle(tr("&Help", "menu"));
    }
    // Each command listed here must have been added in the constructor, since the loop below uses
    // its action unchecked.
    const std::pair<int, QString> texts[] = {
        { CConfigDlg::kCmdNew, tr("&New") },
        { CConfigDlg::kCmdWizard, tr("&Wizard") },
        { CConfigDlg::kCmdOpen, tr("&Open") },
        { CConfigDlg::kCmdOpenOld, tr("Open ol&d config") },
        { CConfigDlg::kCmdSave, tr("&Save") },
        { CConfigDlg::kCmdSaveAs, tr("Save &As...") },
        { CConfigDlg::kCmdView, tr("&View") },
        { CConfigDlg::kCmdCheckProject, tr("&Check project") },
        { CConfigDlg::kCmdPublish, tr("&Publish...") },
        { CConfigDlg::kCmdExit, tr("E&xit") },
        { CConfigDlg::kCmdPrimarySettings, tr("&Primary settings") },
        { CConfigDlg::kCmdFonts, tr("&Fonts") },
        { CConfigDlg::kCmdColors, tr("&Colors") },
        { CConfigDlg::kCmdPictures, tr("P&ictures") },
        { CConfigDlg::kCmdMusic, tr("&Music") },
        { CConfigDlg::kCmdSwitchLanguage, tr("&Русский") },
        { CConfigDlg::kCmdHelp, tr("&Help", "item") },
        { CConfigDlg::kCmdAbout, tr("&About") },
    };
    for (const auto& [command, text] : texts)
        m_actions[command]->setText(text);
    // The text comes from the installed translation but the number from the parameter, so the
    // translator has to be switched before this call for the two to agree.
    QAction* current = m_actions[CConfigDlg::kCmdRussianCurrent];
    current->setText(tr("&English"));
    current->setProperty(
        "commandId",
        int(language == InterfaceLanguage::English ? CConfigDlg::kCmdEnglishCurrent : CConfigDlg::kCmdRussianCurrent));
    // Relies on the About item being the last one in the system menu; an item appended after it
    // would receive this text instead.
    m_systemMenu->actions().last()->setText(tr("&About Menuforge..."));
    m_recentMenu->setTitle(tr("&Recent files"));
    // The "(none)" entry is translated too, so the submenu is built anew.
    FillRecentMenu();
}
