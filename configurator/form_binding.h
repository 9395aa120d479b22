#pragma once

// The settings dialogs' ties to their core forms (configurator/core/*_form.h): each edit shows one field of the
// form and gives its text back, and a problem the form's check found is shown at its field. Texts cross as UTF-8;
// the form turns them into the model's bytes with the codec here (common/text_codec).

#include "configurator/core/form_fields.h"
#include "configurator/core/project_model.h"
#include "configurator/dialog_validation.h"
#include "platform/services.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <vector>

namespace form_binding {

// The window side's codec: valid UTF-8 as UTF-8, anything else as Windows-1251; Windows-1251 written when every
// character fits, UTF-8 otherwise.
const TextCodec& UiCodec();

// An edit and the form field it shows.
struct BoundEdit
{
    QLineEdit* edit;
    int field;
};
using Edits = std::vector<BoundEdit>;

// The edit bound to field; nullptr when none is.
QLineEdit* EditOf(const Edits& edits, int field);

// Gives each edit its field's limit (form.LimitOf or a table), refusing input past it at the keyboard.
void LimitEdits(const Edits& edits, const std::vector<FieldLimit>& limits);

// Shows the form's fields in their edits; an edit that already shows its field's text is left alone (its cursor
// and its undo stay).
template <class Form> void Show(const Edits& edits, const Form& form)
{
    for (const BoundEdit& bound : edits) {
        const QString text = QString::fromStdString(form.Text(bound.field));
        if (bound.edit->text() != text)
            dialog_validation::ShowText(bound.edit, text);
    }
}
// Takes each edit's text into its field.
template <class Form> void Read(const Edits& edits, Form& form)
{
    for (const BoundEdit& bound : edits)
        form.Text(bound.field) = bound.edit->text().toStdString();
}

// Shows problem (words from message_wording) over dialog, then puts the focus on its field, its text selected
// unless the problem says otherwise.
void ShowProblem(platform::Prompts& prompts, QWidget* dialog, const Edits& edits, const FieldProblem& problem);

// Runs a settings dialog modally; on OK writes its values into model (its ApplyTo) and marks the project modified.
// True on OK. Every settings dialog's Run is this.
template <class Dialog> bool RunSettingsDialog(Dialog& dialog, ProjectModel& model)
{
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(model);
    model.SaveState = DocState::NoSave;
    return true;
}

} // namespace form_binding
