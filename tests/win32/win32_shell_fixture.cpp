/*
 * Builds the disc that the window tests run on and opens the shell's real window over it. A test
 * takes StandardConfig, changes the keys it cares about and passes the result to Open, which
 * writes it as lumirra.ini into the temporary folder and goes on to OpenAsIs. There the start
 * picture, welcome, picture and About requests are turned into records on the fixture instead of
 * being shown. PickWithKeys then works the lists of the open window, so it needs a successful open
 * first.
 */
#include "tests/win32/win32_shell_fixture.h"

#include "shell/win32/resource.h"

namespace win32_test {

// Returned by value, so each test changes a copy of its own. Cyrillic texts are written as
// Windows-1251 bytes, as they are to stand in the file, and not as UTF-8.
std::map<std::string, std::map<std::string, std::string>> StandardConfig()
{
    std::map<std::string, std::map<std::string, std::string>> config;
    // SelSectionNum 1 has the programs of section 1 listed from the start; with 0 the section is
    // only highlighted and the programs list stays empty.
    config["Settings"] = {
        { "WindowHeader", "\xCC\xE5\xED\xFE \xE4\xE8\xF1\xEA\xE0" }, // "Меню диска" in Windows-1251
        { "NameBig", "Big & bold 100%" },
        { "NameSmall", "Small" },
        { "Separator", "-----" },
        { "DoubleCommentWindow", "Y" },
        { "FastExit", "N" },
        { "SelSectionNum", "1" },
        { "AmountOfSections", "3" },
    };
    config["Window"] = {
        { "WindowXY", "0640,0425" },
        { "WelcomeXY", "0400,0300" },
        { "CommentWindowY", "65" },
        { "StartFullScreen", "N" },
    };
    // Slots 1 to 5 are in use and 6 to 8 are off with "N". Slot 2 has no caption on purpose: its
    // accessible name must then come from what it does, "Open folder".
    config["Buttons"] = {
        { "Btn1", "Run,021,S" },
        { "Btn2", ",031,O" },
        { "Btn3", "Text,041,T" },
        { "Btn4", "Picture,051,P" },
        { "Btn5", "Other,011,X" },
        { "Btn6", "N" },
        { "Btn7", "N" },
        { "Btn8", "N" },
        { "MaxBtn", "Full screen,021" },
        { "MinBtn", "Window,022" },
        { "ExitBtn", "Exit,023" },
        { "VisibleFSButton", "Y" },
        { "Style", "metal" },
        { "FlatButtons", "N" },
        { "BtnsXY", "0140,0025" },
        { "BtnsYInterval", "5" },
        { "ExitBtnInterval", "1" },
        { "WelcomeOK", "OK" },
        { "WelcomeCancel", "No" },
    };
    config["Fonts"] = {
        { "BigNameFont", "Times New Roman Cyr,040" },
        { "SmallNameFont", "Arial,018" },
        { "CommentsFont", "Arial,014" },
        { "ProgsWindowsFont", "Arial,016" },
        { "ClockDateFont", "Arial,014" },
        { "ClockTimeFont", "Courier New,024" },
    };
    // The two comment fields have different text and background colors, so a mix-up between them
    // shows.
    config["Colors"] = {
        { "NameText", "255,255,255" },        { "WindowBkg", "032,064,112" },    { "ProgsWindowsText", "016,016,016" },
        { "ProgsWindowsBkg", "232,240,248" }, { "Comment1Text", "001,002,003" }, { "Comment1Bkg", "255,250,230" },
        { "Comment2Text", "004,005,006" },    { "Comment2Bkg", "240,248,240" },  { "ClockDate", "200,220,255" },
        { "ClockTime", "250,251,252" },       { "ButtonsText", "000,000,128" },
    };
    // Msg0 is the text that <MSG0> in a comment stands for: Comment1_1 below shows as "Line one",
    // a line break and "Shared".
    config["Messages"] = {
        { "ExitMsg", "You want to live ?,Exit" },
        { "WelcomeWindow", "N" },
        { "Msg0", "Shared" },
    };
    config["Music"] = { { "StartMus", "N" }, { "BkgMus1", "music\\theme.mp3,0003" } };
    // Turns off tunes 2 to 15, which leaves BkgMus1 as the only background tune.
    for (int k = 2; k <= 15; ++k)
        config["Music"]["BkgMus" + std::to_string(k)] = "N";
    config["Pictures"] = { { "StartPic", "N" }, { "Logotip", "N" }, { "ScreenShotTime", "" } };
    // The list shows two rows, since the <SEP> entry counts in AmountOfProgs. Program 1 has a
    // value for each slot in use, so picking it can enable them all.
    config["Section_1"] = {
        { "SecName", "\xCE\xF4\xE8\xF1" }, // "Офис" in Windows-1251
        { "AmountOfProgs", "2" },
        { "Name_1", "Editor" },
        { "Dir_1", "soft\\my tool\\" },
        { "Btn1_1", "tool.exe" },
        { "Btn2_1", "Y" },
        { "Btn3_1", "read me.txt" },
        { "Btn4_1", "shot 1.jpg" },
        { "Btn5_1", "x" },
        { "Btn6_1", "N" },
        { "Btn7_1", "N" },
        { "Btn8_1", "N" },
        { "Comment1_1", "Line one<BR><MSG0>" },
        { "Comment2_1", "Second" },
        { "Name_2", "<SEP>" },
    };
    // A separator is a row of the sections list like the others: picking it leaves the programs
    // list empty.
    config["Section_2"] = { { "SecName", "<SEP>" }, { "AmountOfProgs", "0" } };
    config["Section_3"] = {
        // A file is decoded by one rule for all its texts: this one is Windows-1251 throughout.
        { "SecName", "\xD0\xE0\xE7\xE4\xE5\xEB" }, // "Раздел" in Windows-1251
        { "AmountOfProgs", "1" },
        { "Name_1", "\xCA\xE0\xEB\xFC\xEA" }, // "Кальк"
        { "Dir_1", "" },
        { "Btn1_1", "calc.exe" },
    };
    return config;
}

// Writes each value byte for byte, with no quoting, so a line break inside a value would start a
// new line of the file. The maps sort their keys, so BkgMus10 comes before BkgMus2 and the order
// in which a test sets keys does not matter.
std::string ConfigText(const std::map<std::string, std::map<std::string, std::string>>& config)
{
    std::string text;
    for (const auto& [section, keys] : config) {
        text += "[" + section + "]\r\n";
        for (const auto& [key, value] : keys)
            text += key + "=" + value + "\r\n";
        text += "\r\n";
    }
    return text;
}

// Replaces any lumirra.ini the test wrote before; a test that brings its own file calls OpenAsIs.
bool ShellWindowTest::Open(const Config& config)
{
    m_disc.Write("lumirra.ini", ConfigText(config));
    return OpenAsIs();
}

// Takes the folder as it stands. The path of lumirra.exe serves only to locate the disc; no such
// file is written here.
bool ShellWindowTest::OpenAsIs()
{
    m_shell = std::make_unique<CShellDlg>(m_fakes.Services(), ShellLocation::OfExecutable(m_disc.Path("lumirra.exe")));
    m_shell->SetStartPictureHook([this](const std::string& picture, int seconds, const std::string& tune) {
        m_startPictures.push_back({ picture, seconds, tune });
    });
    // The answer is read when the request comes, so a test that wants a refusal sets
    // m_welcomeAnswer before opening the window.
    m_shell->SetWelcomeHook([this](const CShellDlg::WelcomeRequest& request) {
        m_welcomes.push_back(request);
        return m_welcomeAnswer;
    });
    m_shell->SetPictureHook(
        [this](const std::string& picture, int seconds) { m_pictures.emplace_back(picture, seconds); });
    m_shell->SetAboutHook([this] { ++m_aboutBoxes; });
    return m_shell->CreateModeless(nullptr);
}

// Rows count from 0: Home picks row 0 and each Down moves on by one. Every row on the way is
// picked as well, separators included, so row 2 passes through 0 and 1 with all their effects.
void ShellWindowTest::PickWithKeys(int listId, int row)
{
    const HWND list = Item(listId);
    SendMessageW(list, WM_KEYDOWN, VK_HOME, 0);
    for (int i = 0; i < row; ++i)
        SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
}

} // namespace win32_test
