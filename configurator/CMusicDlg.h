#pragma once

#include "configurator/core/music_form.h"
#include "configurator/core/project_model.h"
#include "configurator/form_binding.h"
#include "platform/services.h"

#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class CMusicDlg;
}
class CIconButton;
class QLabel;
class QLineEdit;
class QToolButton;

// The shell's music (MusicForm): the start tune and fifteen background tracks, each a file inside the project
// folder, the tracks with their length. Browsing for a track measures its length through the media control. A play
// button per row lets the author listen before choosing; whatever plays is stopped when the dialog closes. OK
// checks the form and ApplyTo copies the 31 values back; Cancel, Esc and the close box drop every change. Texts follow
// the installed translator; for a screen reader every control of a row is named after the row's caption ("Browse for
// BkgMus2").
//
// From the main window (menu command 32794, button 1068), the one call is:
//     CMusicDlg::Run(m_services, m_model, this);
// It returns true when OK copied the values back (SaveState is then NoSave).
class CMusicDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = MusicForm::kRows; // the start tune, then the tracks

    CMusicDlg(platform::Services services, const ProjectModel& model, QWidget* parent = nullptr);
    ~CMusicDlg() override;

    // Runs the dialog modally on a copy of model's music values; on OK copies them back and marks the project
    // modified. True on OK.
    static bool Run(platform::Services services, ProjectModel& model, QWidget* parent);

    // Writes the 31 values into model (SaveState untouched).
    void ApplyTo(ProjectModel& model) const;

    // OK: every length must fit its four characters.
    void accept() override;

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names and tooltips set in code, in the installed language.
    void Retranslate();
    void Browse(int row);
    void TogglePlay(int row, bool play);
    void StopPlaying();

    std::unique_ptr<Ui::CMusicDlg> m_ui;
    platform::Services m_services;
    QString m_projectPath;
    std::array<QLineEdit*, kRows> m_files{};
    std::array<QLineEdit*, kRows> m_lengths{}; // nullptr for the start tune
    std::array<QToolButton*, kRows> m_play{};
    std::array<QLabel*, kRows> m_captions{};
    std::array<CIconButton*, kRows> m_browse{};
    int m_playingRow = -1;
    form_binding::Edits m_edits;
    std::unique_ptr<MusicForm> m_form;
};
