/*
 * Holds colours as editable text, three fields to a row, and converts between that text, the
 * project model and a theme. The constructor fills the fields from the model, and defaults,
 * clearing and themes refill them through SetColour. Edits stay in the text until ApplyTo writes
 * them to a model or Theme gathers them; neither reports bad input, so Check has to run first.
 */
#include "configurator/core/colors_form.h"

namespace {

// What "Load defaults" sets, row by row: the start-up colours but a teal clock time.
constexpr std::array<config::RgbTriple, ColorsForm::kRows> kDefaultColours{ {
    { 0, 0, 255 },
    { 192, 192, 192 },
    { 0, 0, 0 },
    { 255, 255, 255 },
    { 0, 128, 0 },
    { 192, 192, 192 },
    { 0, 0, 255 },
    { 192, 192, 192 },
    { 0, 128, 0 },
    { 0, 128, 128 },
    { 0, 0, 0 },
} };
// Serves as an exclusive loop bound: with eleven rows it is 10, so rows 0 to 9 are filled.
constexpr int kButtonsTextRow = ColorsForm::kRows - 1;

// Matches a row to its theme slot by key name, so the rows and the theme need not share an order.
std::size_t ThemeIndexOf(int row)
{
    return static_cast<std::size_t>(ThemeKeyIndex(std::string(ColorsForm::KeyOf(row).name)));
}

} // namespace

ColorsForm::ColorsForm(const ProjectModel& model)
{
    for (int row = 0; row < kRows; ++row)
        SetColour(row, *ColourOf(model, KeyOf(row)));
}

const config_keys::Key& ColorsForm::KeyOf(int row)
{
    return *config_keys::kColorKeys[static_cast<std::size_t>(row)];
}

void ColorsForm::SetColour(int row, const config::RgbTriple& colour)
{
    Text(Field(row, 0)) = std::to_string(colour.red);
    Text(Field(row, 1)) = std::to_string(colour.green);
    Text(Field(row, 2)) = std::to_string(colour.blue);
}

std::optional<config::RgbTriple> ColorsForm::Colour(int row) const
{
    int parts[3] = { 0, 0, 0 };
    for (int c = 0; c < 3; ++c) {
        const std::optional<int> value = ParseInteger(Text(Field(row, c)));
        // Tested while still an int: narrowed first, 256 would wrap to 0 and pass.
        if (!value || *value < 0 || *value > kHighest)
            return std::nullopt;
        parts[c] = *value;
    }
    return config::RgbTriple{ static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                              static_cast<std::uint8_t>(parts[2]) };
}

void ColorsForm::LoadDefaults()
{
    for (int row = 0; row < kButtonsTextRow; ++row)
        SetColour(row, kDefaultColours[static_cast<std::size_t>(row)]);
}

void ColorsForm::ClearAll()
{
    for (int row = 0; row < kButtonsTextRow; ++row)
        SetColour(row, { 0, 0, 0 });
}

void ColorsForm::SetTheme(const ThemeColours& theme)
{
    for (int row = 0; row < kRows; ++row)
        SetColour(row, theme[ThemeIndexOf(row)]);
}

std::optional<FieldProblem> ColorsForm::Check() const
{
    // Field order is row order: field 7 is row 2, green.
    for (int field = 0; field < kFields; ++field) {
        if (auto problem = CheckInteger(field, Text(field), 0, kHighest))
            return problem;
    }
    return std::nullopt;
}

ThemeColours ColorsForm::Theme() const
{
    ThemeColours theme{};
    for (int row = 0; row < kRows; ++row)
        theme[ThemeIndexOf(row)] = Colour(row).value_or(config::RgbTriple{ 0, 0, 0 });
    return theme;
}

// The casts keep only the low eight bits, so an unchecked 300 would be stored as 44.
void ColorsForm::ApplyTo(ProjectModel& model) const
{
    for (int row = 0; row < kRows; ++row) {
        // As the fields read: a part that is no number is 0.
        int parts[3] = { 0, 0, 0 };
        for (int c = 0; c < 3; ++c)
            parts[c] = ParseInteger(Text(Field(row, c))).value_or(0);
        *ColourOf(model, KeyOf(row)) = { static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                                         static_cast<std::uint8_t>(parts[2]) };
    }
}
