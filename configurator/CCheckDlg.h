#pragma once

#include "disckit/disc_check.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class CCheckDlg;
}
class QTreeWidgetItem;

// The findings of a disc check: one row per finding (severity with its icon, file, section, key, message), a
// summary above and a hint below. Double click or Enter on a row that concerns a menu entry emits
// entryActivated with its 0-based section and program (-1 for a finding about a whole section), so the window
// that opened the dialog can select it; on a row of one of the global sections ("Settings", "Fonts", "Music",
// ...) it emits settingsActivated with that section's name, so the window can open the settings that hold it.
// "Check again" runs the check anew.
//
// The dialog does not check anything itself: the runner given to it does, each time the list is filled (on
// Recheck, on "Check again" and after a switch of the interface language, since the findings' texts are made
// in the language of the moment). It is modeless: the author fixes what it lists while it stays open.
//
// Controls: summary 2101, list 2102, "Check again" 2103, "Close" 2104, hint 2105, the whole message of the
// current row 2106.
class CCheckDlg : public QDialog
{
    Q_OBJECT

public:
    using Runner = std::function<disc_check::Report()>;

    CCheckDlg(Runner runner, QWidget* parent = nullptr);
    ~CCheckDlg() override;

    // Runs the check and shows its findings.
    void Recheck();
    // Replaces the check that Recheck runs.
    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    // Sets the disc folder named in the summary.
    void SetDiscFolder(const QString& folder);

    const disc_check::Report& LastReport() const { return m_report; }

signals:
    void entryActivated(int menuSection, int menuProgram);
    void settingsActivated(const QString& iniSection);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Retranslate();
    void Fill();
    void ShowSummary();
    void Activate(QTreeWidgetItem* item);

    std::unique_ptr<Ui::CCheckDlg> m_ui;
    Runner m_runner;
    disc_check::Report m_report;
    QString m_folder;
    bool m_checking = false; // the runner is under way
    bool m_recheckAsked = false; // a check was asked for while one was under way
};
