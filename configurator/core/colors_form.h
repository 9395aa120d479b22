#pragma once

// The colours form: the eleven colours of the shell's window, in the order of the dialog's rows, each as red,
// green and blue fields of 0..255. "Load defaults" sets the start-up colours (a teal clock time) and "Clear all"
// black, both leaving the last row (the button captions) alone. A theme sets all eleven. OK and Save theme check
// every field in row order.

#include "common/core/config_format.h"
#include "configurator/core/form_fields.h"
#include "configurator/core/project_model.h"
#include "configurator/core/theme_file.h"

#include <array>
#include <optional>
#include <string>

class ColorsForm
{
public:
    static constexpr int kRows = static_cast<int>(config_keys::kColorKeys.size());
    static constexpr int kHighest = 255;
    // Fields: component c (0 red, 1 green, 2 blue) of row r.
    static constexpr int Field(int row, int component) { return 3 * row + component; }
    static constexpr int kFields = 3 * kRows;

    explicit ColorsForm(const ProjectModel& model);

    std::string& Text(int field) { return m_texts[static_cast<std::size_t>(field)]; }
    const std::string& Text(int field) const { return m_texts[static_cast<std::size_t>(field)]; }
    // The key each row edits.
    static const config_keys::Key& KeyOf(int row);

    void SetColour(int row, const config::RgbTriple& colour);
    // The colour a row's fields hold; nullopt while one of them does not read as 0..255.
    std::optional<config::RgbTriple> Colour(int row) const;
    void LoadDefaults();
    void ClearAll();
    void SetTheme(const ThemeColours& theme);

    // The first field that is not an integer from 0 to 255.
    std::optional<FieldProblem> Check() const;
    // The colours in theme order; only after Check found nothing.
    ThemeColours Theme() const;
    // The eleven colours into model (SaveState untouched); only after Check found nothing.
    void ApplyTo(ProjectModel& model) const;

private:
    std::array<std::string, kFields> m_texts;
};
