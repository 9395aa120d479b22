/*
 * Copies the face and size of six model fonts into editable texts and back, one row at a time. The
 * constructor decodes them, Check measures the sizes, and ApplyTo writes through StoreText, which
 * leaves the model's bytes alone where the text still matches. Loading and storing walk the same
 * table of member pointers, so a row means the same font both ways.
 */
#include "configurator/core/fonts_form.h"

namespace {

// In the order of the rows on screen.
constexpr std::array<FontSetting ProjectModel::*, FontsForm::kRows> kRowFonts{
    &ProjectModel::BigNameFont,      &ProjectModel::SmallNameFont, &ProjectModel::CommentsFont,
    &ProjectModel::ProgsWindowsFont, &ProjectModel::ClockDateFont, &ProjectModel::ClockTimeFont,
};

} // namespace

FontsForm::FontsForm(const ProjectModel& model, const TextCodec& codec)
{
    for (int r = 0; r < kRows; ++r) {
        const FontSetting& font = model.*kRowFonts[static_cast<std::size_t>(r)];
        Text(FaceField(r)) = codec.Decode(font.face);
        Text(SizeField(r)) = codec.Decode(font.size);
    }
}

FieldLimit FontsForm::LimitOf(int field)
{
    // Odd fields are sizes: field 7 is 2 * 3 + 1, the size of row 3.
    if (field % 2 == 1)
        return { field, kSizeLength, FieldKind::Digits };
    return { field, 0, FieldKind::Text };
}

std::optional<FieldProblem> FontsForm::Check() const
{
    for (int r = 0; r < kRows; ++r) {
        if (auto problem = CheckMaxChars(SizeField(r), Text(SizeField(r)), kSizeLength))
            return problem;
    }
    return std::nullopt;
}

void FontsForm::ApplyTo(ProjectModel& model, const TextCodec& codec) const
{
    for (int r = 0; r < kRows; ++r) {
        FontSetting& font = model.*kRowFonts[static_cast<std::size_t>(r)];
        StoreText(font.face, Text(FaceField(r)), codec);
        StoreText(font.size, Text(SizeField(r)), codec);
    }
}

std::string FontsForm::FamilyOf(const std::string& face)
{
    const std::string suffix = " Cyr";
    // The length test must come first, since the subtraction is unsigned and would wrap for a
    // shorter face. "Arial Cyr" gives "Arial".
    if (face.size() >= suffix.size() && face.compare(face.size() - suffix.size(), suffix.size(), suffix) == 0)
        return face.substr(0, face.size() - suffix.size());
    return face;
}
