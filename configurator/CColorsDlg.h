#pragma once

#include "configurator/core/colors_form.h"
#include "configurator/core/project_model.h"
#include "configurator/form_binding.h"
#include "platform/services.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

namespace Ui {
class CColorsDlg;
}
class QLabel;
class QLineEdit;

// The eleven colours of the shell's window (ColorsForm) as red, green and blue fields, with a swatch per row,
// the colour picker per row, default colours, clearing, and colour themes (.thm profile files whose [Colors]
// section a configuration file shares, so one loads as a theme too). A colour field takes digits up to 255 only
// (a keystroke that would go beyond is refused); a field left empty is reported by OK and by Save theme. The dialog
// works on a copy; OK checks every field and ApplyTo copies the colours back; Cancel, Esc and the close box drop every
// change. Save theme writes its file at once, whatever the dialog's end. Texts follow the installed translator, and so
// do the names a screen reader speaks: each field after its row and component ("Window Bkg: green"), each swatch by the
// colour it shows.
//
// From the main window (button 1066, menu command 32788), the one call is:
//     CColorsDlg::Run(m_services, m_model, this);
// It returns true when OK copied the colours back (SaveState is then NoSave, even when nothing changed).
class CColorsDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = ColorsForm::kRows;

    CColorsDlg(platform::Services services, const ProjectModel& model, QWidget* parent = nullptr);
    ~CColorsDlg() override;

    // Runs the dialog modally on a copy of model's colours; on OK copies them back and marks the project
    // modified. True on OK.
    static bool Run(platform::Services services, ProjectModel& model, QWidget* parent);

    // Writes the eleven colours into model (SaveState untouched). Call only after accept() let the dialog close.
    void ApplyTo(ProjectModel& model) const;

    // OK: every field must hold an integer from 0 to 255.
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names and tooltips set in code, in the installed language.
    void Retranslate();
    void ShowColour(int row, const config::RgbTriple& colour);
    // Every field and swatch as the form holds them.
    void ShowForm();
    void UpdateSwatch(int row);
    void PickColour(int row);
    void LoadDefaults();
    void ClearAll();
    void LoadTheme();
    void SaveTheme();
    // Every field read and checked in row order; false after the message of the first that fails.
    bool CheckFields();

    std::unique_ptr<Ui::CColorsDlg> m_ui;
    platform::Services m_services;
    QString m_projectPath;
    std::array<std::array<QLineEdit*, 3>, kRows> m_fields{};
    std::array<QLabel*, kRows> m_swatches{};
    std::array<QLabel*, kRows> m_labels{};
    std::unique_ptr<ColorsForm> m_form;
    form_binding::Edits m_edits;
};
