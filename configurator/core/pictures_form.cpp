/*
 * Moves two picture names and two display times between the model and the form's texts. The start
 * picture's time is a number in the model, so it is printed on loading and parsed on storing,
 * while the other three values go through the codec. Check is meant to run before ApplyTo, which
 * does no range test itself.
 */
#include "configurator/core/pictures_form.h"

PicturesForm::PicturesForm(const ProjectModel& model, const TextCodec& codec)
{
    Text(StartPicture) = codec.Decode(model.StartPicFile);
    Text(Logo) = codec.Decode(model.Logotip);
    Text(StartTime) = std::to_string(model.StartPicTime);
    Text(ScreenShotTime) = codec.Decode(model.ScreenShotTime);
}

FieldLimit PicturesForm::LimitOf(int field)
{
    switch (field) {
    case StartTime:
        // Digits only; the range is checked by OK, not at each keystroke.
        return { field, kTimeLength, FieldKind::Digits };
    case ScreenShotTime:
        return { field, kScreenShotTimeLength, FieldKind::Digits };
    default:
        return { field, 0, FieldKind::Text };
    }
}

bool PicturesForm::NamesPicture(const std::string& stored)
{
    return !stored.empty() && stored != "N";
}

std::optional<FieldProblem> PicturesForm::Check() const
{
    // "31" is refused as out of range and an empty text as no integer, while an empty screen-shot
    // time passes the length check below.
    if (auto problem = CheckInteger(StartTime, Text(StartTime), 0, kLongestTime))
        return problem;
    return CheckMaxChars(ScreenShotTime, Text(ScreenShotTime), kScreenShotTimeLength);
}

void PicturesForm::ApplyTo(ProjectModel& model, const TextCodec& codec) const
{
    StoreText(model.StartPicFile, Text(StartPicture), codec);
    model.StartPicTime = ParseInteger(Text(StartTime)).value_or(model.StartPicTime);
    StoreText(model.Logotip, Text(Logo), codec);
    StoreText(model.ScreenShotTime, Text(ScreenShotTime), codec);
}
