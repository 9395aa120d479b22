#pragma once

#include "configurator/core/primary_form.h"
#include "configurator/core/project_model.h"
#include "configurator/form_binding.h"
#include "platform/services.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace Ui {
class CPrimarySettingsDlg;
}
class QCheckBox;
class QLineEdit;

// The primary settings of a project: titles, separator, start-up switches, window sizes, the eight action
// button slots with caption, icon and action letter, the maximise, minimise and exit buttons, the welcome
// window, the exit question and the ten macro messages (Msg0..Msg9, one at a time in 1132, chosen with "<" and
// ">"): the controls of PrimaryForm, which holds the values, their rules and OK's checks; ApplyTo copies them back.
// Cancel, Esc and the close box drop every change. Texts follow the installed translator (the main window keeps it in
// step with UiLanguage), and so do the names a screen reader speaks: edits by their labels, a slot's other controls
// after its row ("Btn 3 in use", "Btn 3 icon"), "<" and ">" by what they do. Tab runs through the groups row by row.
//
// From the main window (button 1063, menu command 32785), the one call is:
//     CPrimarySettingsDlg::Run(m_services, m_model, this);
// It returns true when OK copied the values back (SaveState is then NoSave); refresh the slot labels either way.
class CPrimarySettingsDlg : public QDialog
{
    Q_OBJECT

public:
    CPrimarySettingsDlg(platform::Services services, const ProjectModel& model, QWidget* parent = nullptr);
    ~CPrimarySettingsDlg() override;

    // Runs the dialog modally on a copy of model's values; on OK copies them back and marks the project
    // modified. True on OK. focusSlot (0-based): the dialog opens with the caption of that action button in focus.
    static bool Run(platform::Services services, ProjectModel& model, QWidget* parent, int focusSlot = -1);

    // Writes the dialog's values into model (SaveState untouched). Values the author did not change keep their
    // bytes exactly.
    void ApplyTo(ProjectModel& model) const;

    // OK: the size checks and the field limits; closes only when every field passes.
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names and tooltips set in code, in the installed language.
    void Retranslate();
    void ConnectControls();
    // Refuses, at the keyboard, a text whose line in the file would pass the reader's line limit.
    void LimitWrittenLengths();
    void ReserveWidths();
    // Every control as the form holds it: texts, enabled fields, switches and slots in use.
    void ShowForm();
    // Takes the edits into the form, changes it and shows it anew.
    void Change(const std::function<void(PrimaryForm&)>& change);
    std::array<std::pair<QCheckBox*, PrimaryForm::Switch>, PrimaryForm::kSwitches> Switches() const;

    std::unique_ptr<Ui::CPrimarySettingsDlg> m_ui;
    platform::Services m_services;

    std::array<QLineEdit*, ProjectModel::kButtonSlots> m_captions{};
    std::array<QLineEdit*, ProjectModel::kButtonSlots> m_icons{};
    std::array<QLineEdit*, ProjectModel::kButtonSlots> m_letters{};
    std::array<QCheckBox*, ProjectModel::kButtonSlots> m_inUse{};

    form_binding::Edits m_edits;
    std::unique_ptr<PrimaryForm> m_form;
};
