/*
 * Holds the start tune and the background tracks as texts between loading from the model and
 * ApplyTo. Row 0 is the tune, and track k of the model sits in row k + 1, a shift that the
 * constructor and ApplyTo must share. Listening needs no form: static methods build the command
 * strings, which share one device alias.
 */
#include "configurator/core/music_form.h"

MusicForm::MusicForm(const ProjectModel& model, const TextCodec& codec)
{
    Text(FileField(0)) = codec.Decode(model.StartMus);
    for (int k = 0; k < ProjectModel::kMusicSlots; ++k) {
        const MusicTrack& track = model.BkgMus[static_cast<std::size_t>(k)];
        Text(FileField(k + 1)) = codec.Decode(track.file);
        Text(LengthField(k + 1)) = codec.Decode(track.length);
    }
}

FieldLimit MusicForm::LimitOf(int field)
{
    // With 16 rows, fields 0 to 15 are files and 17 to 31 are lengths; the unused field 16 falls
    // to the unlimited text case.
    if (field > LengthField(0))
        return { field, kLengthChars, FieldKind::Digits };
    return { field, 0, FieldKind::Text };
}

void MusicForm::SetFile(int row, const std::string& stored, const std::string& length)
{
    Text(FileField(row)) = stored;
    if (HasLength(row))
        Text(LengthField(row)) = length;
}

bool MusicForm::NamesFile(const std::string& stored)
{
    return !stored.empty() && stored != "N";
}

namespace {

// The device the dialog plays on, apart from the shell's own music.
const std::string kListenDevice = "preview";

} // namespace

std::array<std::string, 2> MusicForm::ListenCommands(const std::string& path)
{
    // The quotes keep a path with spaces in one piece. The open command must run first, as it
    // defines the alias that play and close refer to.
    return { "open \"" + path + "\" alias " + kListenDevice, "play " + kListenDevice };
}

std::string MusicForm::StopListeningCommand()
{
    return "close " + kListenDevice;
}

std::optional<FieldProblem> MusicForm::Check() const
{
    // Starts at row 1 because the start tune has no length. An empty length passes, since only the
    // character count is tested.
    for (int row = 1; row < kRows; ++row) {
        if (auto problem = CheckMaxChars(LengthField(row), Text(LengthField(row)), kLengthChars))
            return problem;
    }
    return std::nullopt;
}

void MusicForm::ApplyTo(ProjectModel& model, const TextCodec& codec) const
{
    StoreText(model.StartMus, Text(FileField(0)), codec);
    for (int k = 0; k < ProjectModel::kMusicSlots; ++k) {
        MusicTrack& track = model.BkgMus[static_cast<std::size_t>(k)];
        StoreText(track.file, Text(FileField(k + 1)), codec);
        StoreText(track.length, Text(LengthField(k + 1)), codec);
    }
}
