#pragma once

#include "configurator/core/pictures_form.h"
#include "configurator/core/project_model.h"
#include "configurator/form_binding.h"
#include "platform/services.h"

#include <QDialog>
#include <memory>

namespace Ui {
class CPicturesDlg;
}
class QLabel;
class QLineEdit;

// The shell's pictures (PicturesForm): the start picture with its display time, the logo, and the display time
// of the pictures the action buttons show. Pictures are chosen inside the project folder. A thumbnail shows each
// chosen picture. OK checks the form and ApplyTo copies the four values back; Cancel, Esc and the close box drop
// every change. Texts follow the installed translator; the edits are named by their labels and
// the browse buttons by what they browse for (the same text as their tooltips).
//
// From the main window (button 1067, menu command 32786), the one call is:
//     CPicturesDlg::Run(m_services, m_model, this);
// It returns true when OK copied the values back (SaveState is then NoSave).
class CPicturesDlg : public QDialog
{
    Q_OBJECT

public:
    CPicturesDlg(platform::Services services, const ProjectModel& model, QWidget* parent = nullptr);
    ~CPicturesDlg() override;

    // Runs the dialog modally on a copy of model's picture values; on OK copies them back and marks the project
    // modified. True on OK.
    static bool Run(platform::Services services, ProjectModel& model, QWidget* parent);

    // Writes the four values into model (SaveState untouched). Call only after accept() let the dialog close.
    void ApplyTo(ProjectModel& model) const;

    // OK: the time must be an integer from 0 to 30 and the screen-shot time at most two characters.
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Browse(QLineEdit* target);
    void SetNone(PicturesForm::Field picture);
    void ShowThumbnail(QLabel* thumbnail, const QString& storedPath);

    std::unique_ptr<Ui::CPicturesDlg> m_ui;
    platform::Services m_services;
    QString m_projectPath;
    form_binding::Edits m_edits;
    std::unique_ptr<PicturesForm> m_form;
};
