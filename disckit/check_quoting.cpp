/*
 * Turns a quoting problem in a program's folder or target into a message, or an empty string when
 * there is none. The action letter is mapped to the shell's action kind, and shell::BreaksQuoting
 * decides.
 */
#include "disckit/check_quoting.h"

#include "common/text_codec.h"
#include "disckit/check_text.h"
#include "shell/core/quoted_path.h"

namespace disc_check {

namespace {

shell::ActionKind KindOf(const std::string& action)
{
    if (action == "T")
        return shell::ActionKind::EditText;
    if (action == "O")
        return shell::ActionKind::BrowseFolder;
    return shell::ActionKind::None; // the other actions quote nothing
}

} // namespace

QString QuotedFolderProblem(const std::string& dir, const std::string (&actions)[8], const bool (&used)[8])
{
    // All slots share one folder, so the first slot that fails answers for the program. The target
    // is passed empty to keep its quotes out of this message.
    for (int k = 0; k < 8; ++k) {
        if (used[k] && shell::BreaksQuoting({ KindOf(actions[k]), dir, std::string() }))
            return Tr("%1 holds a double quote, which Windows file names cannot hold: the shell refuses the "
                      "program's folder and text buttons with \"Can not open file\".")
                .arg(Quoted(text_codec::Decode(dir)));
    }
    return {};
}

// The folder is passed empty here, as QuotedFolderProblem reports it.
QString QuotedTargetProblem(const std::string& action, const std::string& target)
{
    if (!shell::BreaksQuoting({ KindOf(action), std::string(), target }))
        return {};
    return Tr("%1 holds a double quote, which Windows file names cannot hold: the shell refuses the button with "
              "\"Can not open file\".")
        .arg(Quoted(text_codec::Decode(target)));
}

} // namespace disc_check
