#pragma once

// The fonts form: the six fonts of the shell's window, each a face name and a size, in the order of the dialog's
// rows. The face is free text, stored as typed (the shell asks the system for whatever face is named); a size takes
// up to three digits, stored as typed (the writer pads it). OK checks the sizes in row order.

#include "configurator/core/form_fields.h"
#include "configurator/core/project_model.h"

#include <array>
#include <optional>
#include <string>

class FontsForm
{
public:
    static constexpr int kRows = 6;
    static constexpr int kSizeLength = 3;
    // Fields: face of row r is 2 * r, its size 2 * r + 1.
    static constexpr int FaceField(int row) { return 2 * row; }
    static constexpr int SizeField(int row) { return 2 * row + 1; }
    static constexpr int kFields = 2 * kRows;

    FontsForm(const ProjectModel& model, const TextCodec& codec);

    std::string& Text(int field) { return m_texts[static_cast<std::size_t>(field)]; }
    const std::string& Text(int field) const { return m_texts[static_cast<std::size_t>(field)]; }
    static FieldLimit LimitOf(int field);

    // The first size longer than three characters.
    std::optional<FieldProblem> Check() const;
    // The twelve texts into model (SaveState untouched).
    void ApplyTo(ProjectModel& model, const TextCodec& codec) const;

    // The font family a face names: faces written for Windows name the Cyrillic character set with a " Cyr"
    // suffix, and the family is the same.
    static std::string FamilyOf(const std::string& face);

private:
    std::array<std::string, kFields> m_texts;
};
