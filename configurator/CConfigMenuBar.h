#pragma once

#include "configurator/core/project_model.h"

#include <QMenuBar>
#include <QStringList>
#include <map>

class QAction;
class QMenu;

// The editor window's menus: the menu bar (File, Edit, Settings, View, Language, Help) and the window's system menu,
// which off Windows is a context menu on the window body with its one About item. Every item carries its command
// number (CConfigDlg::Command) as the property "commandId" and reports it through commandChosen; the item of the
// language in use is greyed and carries the number of that language's menu. Texts follow the installed translator
// (Retranslate), with the usual mnemonics and the shortcuts Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+Q, F1,
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y. The window names the undo and redo items after their steps (SetHistoryItems).
// The File menu's "Recent files" submenu lists the files it is given, numbered 1 to 8, and reports the one chosen
// through recentFileChosen.
class CConfigMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // window: the editor window, which owns the bar (setMenuBar) and the system menu.
    explicit CConfigMenuBar(QWidget* window);

    // The action of a command as the menus stand, or nullptr.
    QAction* Action(int command) const;
    QMenu* SystemMenu() const { return m_systemMenu; }
    QMenu* RecentMenu() const { return m_recentMenu; }
    // The View menu, for the window's panes.
    QMenu* ViewMenu() const { return m_viewMenu; }

    // The files of the "Recent files" submenu, newest first.
    void SetRecentFiles(const QStringList& files);

    // Sets every text in the installed language; language decides which command the greyed item stands for.
    void Retranslate(InterfaceLanguage language);
    // The texts and states of the Undo and Redo items.
    void SetHistoryItems(const QString& undo, bool canUndo, const QString& redo, bool canRedo);

signals:
    void commandChosen(int command);
    void systemCommandChosen(int command);
    void recentFileChosen(const QString& file);

private:
    QAction* Add(QMenu* menu, int command);

    void FillRecentMenu();

    QMenu* m_systemMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QStringList m_recentFiles;
    std::map<int, QAction*> m_actions; // by the number each item was made with
};
