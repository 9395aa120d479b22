#pragma once

// The pictures form: the start picture with its display time (an integer from 0 to 30 seconds), the logo, and
// the display time of the pictures the action buttons show (two characters). Pictures are stored relative to the
// project folder with backslashes; "N" means none. OK checks the time, then the screen-shot time.

#include "configurator/core/form_fields.h"
#include "configurator/core/project_model.h"

#include <array>
#include <optional>
#include <string>

class PicturesForm
{
public:
    enum Field { StartPicture, Logo, StartTime, ScreenShotTime, kFields };
    static constexpr int kLongestTime = 30;
    static constexpr int kTimeLength = 2;
    static constexpr int kScreenShotTimeLength = 2;

    PicturesForm(const ProjectModel& model, const TextCodec& codec);

    std::string& Text(int field) { return m_texts[static_cast<std::size_t>(field)]; }
    const std::string& Text(int field) const { return m_texts[static_cast<std::size_t>(field)]; }
    static FieldLimit LimitOf(int field);

    // "No picture" for the start picture or the logo.
    void SetNone(Field picture) { Text(picture) = "N"; }
    // Whether a stored picture names a file to show (not empty, not "N").
    static bool NamesPicture(const std::string& stored);

    // What refuses a browse for a file of a project in projectPath (none once it has a folder).
    static std::optional<Message> BrowseRefusal(const std::string& projectPath)
    {
        return CheckProjectFolder(projectPath, MessageCode::PicturesNoProjectFolder);
    }

    std::optional<FieldProblem> Check() const;
    // The four values into model (SaveState untouched); a time that does not read as a number keeps the model's.
    void ApplyTo(ProjectModel& model, const TextCodec& codec) const;

private:
    std::array<std::string, kFields> m_texts;
};
