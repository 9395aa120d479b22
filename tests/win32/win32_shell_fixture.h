#pragma once

// A disc in a temporary folder (its name has a blank and a Cyrillic letter) with a configuration the test writes,
// and the shell's main window made on it, modeless, with recording services and recording hooks.

#include "shell/win32/CShellDlg.h"
#include "tests/win32/win32_test_support.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace win32_test {

// The configuration used unless a test changes keys: three sections (the first in Windows-1251, the second a
// separator, the third in UTF-8), five shown buttons (S, O, T, P and an unknown letter), a windowed 640 x 425
// window, METAL buttons, one background track.
std::map<std::string, std::map<std::string, std::string>> StandardConfig();
// The file text of a configuration, CR LF lines.
std::string ConfigText(const std::map<std::string, std::map<std::string, std::string>>& config);

class ShellWindowTest : public ::testing::Test
{
protected:
    using Config = std::map<std::string, std::map<std::string, std::string>>;

    // Writes config as lumirra.ini of the disc and makes the window; false when it could not be made.
    bool Open(const Config& config);
    // Makes the window on whatever lumirra.ini the disc holds (none: the missing-file case).
    bool OpenAsIs();

    HWND Item(int id) const { return m_shell->Item(id); }
    // Picks row of a list as the arrow keys do (the list notifies the window itself).
    void PickWithKeys(int listId, int row);

    TempFolder m_disc;
    FakeServices m_fakes;
    std::unique_ptr<CShellDlg> m_shell;
    struct StartPicture
    {
        std::string picture;
        int seconds;
        std::string tune;
    };
    std::vector<StartPicture> m_startPictures;
    std::vector<CShellDlg::WelcomeRequest> m_welcomes;
    bool m_welcomeAnswer = true;
    std::vector<std::pair<std::string, int>> m_pictures;
    int m_aboutBoxes = 0;
};

} // namespace win32_test
