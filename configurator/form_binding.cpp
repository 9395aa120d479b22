/*
 * Links a dialog's line edits to the numbered fields of its form. EditOf looks an edit up by field
 * number, and LimitEdits and ShowProblem both go through it, passing over a field that has no
 * edit. UiCodec gives the core a codec that hands its work to text_codec.
 */
#include "configurator/form_binding.h"

#include "common/text_codec.h"
#include "configurator/message_wording.h"

namespace form_binding {

namespace {

class QtTextCodec : public TextCodec
{
public:
    std::string Decode(const std::string& bytes) const override { return text_codec::Decode(bytes).toStdString(); }
    std::string Encode(const std::string& text) const override
    {
        return text_codec::Encode(QString::fromStdString(text));
    }
};

} // namespace

const TextCodec& UiCodec()
{
    // Built on the first call and kept until the program ends, so a reference a caller holds on to
    // stays valid.
    static const QtTextCodec codec;
    return codec;
}

QLineEdit* EditOf(const Edits& edits, int field)
{
    for (const BoundEdit& bound : edits) {
        if (bound.field == field)
            return bound.edit;
    }
    return nullptr;
}

void LimitEdits(const Edits& edits, const std::vector<FieldLimit>& limits)
{
    for (const FieldLimit& limit : limits) {
        if (QLineEdit* edit = EditOf(edits, limit.field))
            dialog_validation::LimitEdit(edit, limit.maxLength, limit.kind);
    }
}

void ShowProblem(platform::Prompts& prompts, QWidget* dialog, const Edits& edits, const FieldProblem& problem)
{
    // The box is answered before the focus moves, so the user returns straight to the edit in
    // question.
    message_wording::Show(prompts, dialog, problem.message);
    if (QLineEdit* edit = EditOf(edits, problem.field)) {
        edit->setFocus();
        if (problem.selectText)
            edit->selectAll();
    }
}

} // namespace form_binding
