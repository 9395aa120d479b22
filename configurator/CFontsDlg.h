#pragma once

#include "configurator/core/fonts_form.h"
#include "configurator/core/project_model.h"
#include "configurator/form_binding.h"
#include "platform/services.h"

#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class CFontsDlg;
}
class QFontComboBox;
class QLabel;
class QLineEdit;

// The six fonts of the shell's window (FontsForm): each row's edits show the form's face and size, and the font
// list beside the face only fills that field. OK checks the form and ApplyTo copies the twelve texts back; Cancel,
// Esc and the close box drop every change.
// Texts follow the installed translator, and so do the names a screen reader speaks: a face edit is named by
// its row label, the size edit and the font list after the row. Tab runs through each row left to right.
//
// From the main window (button 1064, menu command 32787), the one call is:
//     CFontsDlg::Run(m_services, m_model, this);
// It returns true when OK copied the values back (SaveState is then NoSave).
class CFontsDlg : public QDialog
{
    Q_OBJECT

public:
    CFontsDlg(platform::Services services, const ProjectModel& model, QWidget* parent = nullptr);
    ~CFontsDlg() override;

    // Runs the dialog modally on a copy of model's fonts; on OK copies them back and marks the project modified.
    static bool Run(platform::Services services, ProjectModel& model, QWidget* parent);

    // Writes the twelve texts into model (SaveState untouched).
    void ApplyTo(ProjectModel& model) const;

    // OK: every size must fit its three characters.
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names and tooltips set in code, in the installed language.
    void Retranslate();

    std::unique_ptr<Ui::CFontsDlg> m_ui;
    platform::Services m_services;
    std::array<QLineEdit*, 6> m_faces{}; // rows in screen order
    std::array<QLineEdit*, 6> m_sizes{};
    std::array<QLabel*, 6> m_labels{};
    std::array<QFontComboBox*, 6> m_pickers{};
    form_binding::Edits m_edits;
    std::unique_ptr<FontsForm> m_form;
};
