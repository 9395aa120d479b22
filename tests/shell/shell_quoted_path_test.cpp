#include "shell/core/quoted_path.h"

#include <gtest/gtest.h>

namespace {

using shell::ActionKind;

TEST(ShellActions, AQuoteInTheEditorsOrBrowsersPathIsRefused)
{
    struct Case
    {
        ActionKind kind;
        const char* folder;
        const char* target;
        bool refused;
    };
    const Case cases[] = {
        // The text editor gets folder + target, the file browser the folder alone.
        { ActionKind::EditText, "soft\\tool\\", "readme.txt", false },
        { ActionKind::EditText, "soft\\tool\\", "x.txt\" \"C:\\windows\\win.ini", true },
        { ActionKind::EditText, "soft\\tool\\", "\"", true },
        { ActionKind::EditText, "soft\\\"tool\\", "readme.txt", true },
        { ActionKind::EditText, "", "read me 'first'.txt", false },
        { ActionKind::BrowseFolder, "soft\\\" \"C:\\", "Y", true },
        { ActionKind::BrowseFolder, "soft\\tool\\", "Y", false },
        // The browser is handed no target: a quote there changes nothing.
        { ActionKind::BrowseFolder, "soft\\tool\\", "\"", false },
        // The other actions quote nothing.
        { ActionKind::OpenDefault, "soft\\\"\\", "tool\".exe", false },
        { ActionKind::ShowPicture, "soft\\\"\\", "shot\".jpg", false },
        { ActionKind::None, "\"", "\"", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " | " + c.target);
        EXPECT_EQ(shell::BreaksQuoting({ c.kind, c.folder, c.target }), c.refused);
    }
}

} // namespace
