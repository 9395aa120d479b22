#pragma once

// The music form: the start tune and fifteen background tracks, each a file inside the project folder (stored
// relative to it with backslashes, "N" for none), the tracks with their length in seconds as four digits. "N" on
// the first track switches the background playlist off. OK checks the lengths in row order.

#include "configurator/core/form_fields.h"
#include "configurator/core/project_model.h"

#include <array>
#include <optional>
#include <string>

class MusicForm
{
public:
    static constexpr int kRows = 1 + ProjectModel::kMusicSlots; // the start tune, then the tracks
    static constexpr int kLengthChars = 4;
    // Fields: the file of row r is r; the length of track row r (1..15) is kRows + r.
    static constexpr int FileField(int row) { return row; }
    static constexpr int LengthField(int row) { return kRows + row; }
    static constexpr int kFields = 2 * kRows; // field kRows (the start tune's length) is unused

    MusicForm(const ProjectModel& model, const TextCodec& codec);

    std::string& Text(int field) { return m_texts[static_cast<std::size_t>(field)]; }
    const std::string& Text(int field) const { return m_texts[static_cast<std::size_t>(field)]; }
    static FieldLimit LimitOf(int field);
    static bool HasLength(int row) { return row > 0; }

    // A file chosen for row, with its measured length (ignored for the start tune).
    void SetFile(int row, const std::string& stored, const std::string& length);
    // The background playlist off: "N" on the first track.
    void NoPlaylist() { Text(FileField(1)) = "N"; }
    // Whether a stored file names something to play (not empty, not "N").
    static bool NamesFile(const std::string& stored);

    // What refuses a browse for a file of a project in projectPath (none once it has a folder).
    static std::optional<Message> BrowseRefusal(const std::string& projectPath)
    {
        return CheckProjectFolder(projectPath, MessageCode::MusicNoProjectFolder);
    }

    // The media control's commands that play a file (a path on the file system) for the author to listen to, in
    // order, and the one that stops it; whatever was opened is closed by the stop command, also when open or play
    // failed.
    static std::array<std::string, 2> ListenCommands(const std::string& path);
    static std::string StopListeningCommand();

    std::optional<FieldProblem> Check() const;
    // The 31 values into model (SaveState untouched).
    void ApplyTo(ProjectModel& model, const TextCodec& codec) const;

private:
    std::array<std::string, kFields> m_texts;
};
