/*
 * Holds a table of shell scenarios and the routine that plays one of them against any
 * ShellUnderTest. A scenario is a small change to the shared BaseConfig plus files, prompt
 * answers, user steps and the expected outcome; fields a row does not set keep the defaults of
 * Scenario. RunScenario puts the files on the disc, starts the shell, plays the steps and compares
 * the journal and the end state. Journal lines pass through Canonical first, so the expected ones
 * can be written without the real folder or its kind of slash.
 */
#include "tests/conformance/shell_scenarios.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace conformance {

namespace {

using Answer = services::Prompts::Answer;
using K = Step::Kind;

// Plain concatenation, so the folder must already end in a separator. The name gets the same
// Native and Utf8Path conversion as in RecordingView, so both sides reach the same file.
std::filesystem::path OnDisc(const std::string& folder, const std::string& name)
{
    return recording::Utf8Path(recording::PlainFiles::Native(folder + name));
}

// In the form Canonical produces: the placeholder stands for the folder with its separator, so the
// name follows it directly.
const char* const kMissingFolder = "message Warning|Ok|lumirra|The folder \"<disc>soft\\my tool\" does not exist.";

// Slots 1, 3, 4 and 7 shown, the full-screen button too, ExitBtnInterval 1: the buttons stand in a different
// reading order in each mode, and the exit button shares its row with a slot.
std::vector<Key> GappedSlots()
{
    return {
        { "Buttons", "Btn1", "Run,021,S" },     { "Buttons", "Btn2", "N" }, { "Buttons", "Btn3", "Text,041,T" },
        { "Buttons", "Btn4", "Picture,051,P" }, { "Buttons", "Btn5", "N" }, { "Buttons", "Btn6", "N" },
        { "Buttons", "Btn7", "Other,011,O" },   { "Buttons", "Btn8", "N" }, { "Buttons", "ExitBtnInterval", "1" }
    };
}

Scenario Row(std::string name)
{
    Scenario row;
    row.name = std::move(name);
    return row;
}

} // namespace

// The configuration every scenario starts from, so a change here can shift the expectations of
// many rows. It has three sections: one with a program that has targets and a separator line, one
// that is itself a separator, and one with a program that has no folder.
Config BaseConfig()
{
    Config config;
    // SelSectionNum counts from 1, while the rows in steps count from 0: the value 1 opens with
    // Section_1, which steps call row 0. AmountOfSections has to match the Section_ groups below.
    config["Settings"] = {
        { "WindowHeader", "Disc menu" }, { "NameBig", "Big" }, { "NameSmall", "Small" }, { "Separator", "-----" },
        { "DoubleCommentWindow", "Y" },  { "FastExit", "N" },  { "SelSectionNum", "1" }, { "AmountOfSections", "3" },
    };
    config["Window"] = { { "WindowXY", "0640,0425" },
                         { "WelcomeXY", "0400,0300" },
                         { "CommentWindowY", "65" },
                         { "StartFullScreen", "N" } };
    // Slots 1 to 5 have a button and slots 6 to 8 are switched off, which is where the expected
    // "YYYYYNNN" comes from.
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
        { "ExitBtnInterval", "0" },
        { "WelcomeOK", "OK" },
        { "WelcomeCancel", "No" },
    };
    config["Messages"] = { { "ExitMsg", "You want to live ?,Exit" }, { "WelcomeWindow", "N" }, { "Msg0", "Shared" } };
    config["Music"] = { { "StartMus", "N" }, { "BkgMus1", "music\\theme.mp3,0003" } };
    // Slots 2 to 15 have no file, so a scenario that wants music to start fills in the slot it
    // needs.
    for (int k = 2; k <= 15; ++k)
        config["Music"]["BkgMus" + std::to_string(k)] = "N";
    // The empty ScreenShotTime leaves the picture time to the shell, which the journal then shows
    // as 10.
    config["Pictures"] = { { "StartPic", "N" }, { "Logotip", "N" }, { "ScreenShotTime", "" } };
    config["Section_1"] = {
        { "SecName", "Tools" },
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
    config["Section_2"] = { { "SecName", "<SEP>" }, { "AmountOfProgs", "0" } };
    // This is row 2 in the steps, since the separator section before it takes up row 1.
    config["Section_3"] = {
        { "SecName", "Docs" }, { "AmountOfProgs", "1" }, { "Name_1", "Calc" },
        { "Dir_1", "" },       { "Btn1_1", "calc.exe" },
    };
    return config;
}

// Writes INI text with CRLF line ends and a blank line after each section, such as "[Pictures]",
// "StartPic=N". Values go out unescaped, so one with a line break in it would turn into two lines.
std::string ConfigText(const Config& config)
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

// Builds the whole table anew on each call. The rows do not depend on one another, because
// RunScenario starts each from a fresh BaseConfig.
std::vector<Scenario> Scenarios()
{
    std::vector<Scenario> rows;
    const auto add = [&rows](Scenario row) { rows.push_back(std::move(row)); };

    // Start-up order.
    {
        Scenario s = Row("MissingFileEndsWithOneMessageNamingTheFile");
        s.noConfigFile = true;
        s.journal = { "message None|Ok|lumirra|File \"lumirra.ini\" not found." };
        s.started = false;
        s.ended = true;
        s.exitCode = 1;
        add(s);
    }
    {
        Scenario s = Row("TooManyProgramsEndsAfterTheStartPictureAndItsTune");
        // One more than the 100 the message ends with. The picture and tune are set to show that
        // they come before this check.
        s.keys = { { "Section_1", "AmountOfProgs", "101" },
                   { "Pictures", "StartPic", "pics\\start.jpg,0005" },
                   { "Music", "StartMus", "music\\start.mid" } };
        // The message is spelled as UTF-8 bytes, so the encoding of the source file does not
        // matter.
        s.journal
            = { "start picture <disc>pics\\start.jpg 5 <disc>music\\start.mid",
                "message None|Ok|\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0|"
                "\xD0\x92 \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB\xD0\xB5 \xD0\xBD\xD0\xB0\xD1\x81\xD1\x82\xD1\x80\xD0\xBE"
                "\xD0\xB9\xD0\xBA\xD0\xB8 \xD1\x83\xD0\xBA\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xBD\xD0\xBE \xD1\x81\xD0\xBB"
                "\xD0\xB8\xD1\x88\xD0\xBA\xD0\xBE\xD0\xBC \xD0\xBC\xD0\xBD\xD0\xBE\xD0\xB3\xD0\xBE \xD0\xBF\xD1\x80"
                "\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC \xD0\xBA \xD1\x80\xD0\xB0\xD0\xB7\xD0\xB4\xD0\xB5"
                "\xD0\xBB\xD1\x83.\n\n\xD0\x9C\xD0\xBE\xD0\xB6\xD0\xBD\xD0\xBE \xD0\xBD\xD0\xB5 \xD0\xB1\xD0\xBE"
                "\xD0\xBB\xD1\x8C\xD1\x88\xD0\xB5 100." };
        s.started = false;
        s.ended = true;
        s.exitCode = 1;
        add(s);
    }
    {
        Scenario s = Row("StartPictureThenWelcomeThenMenu");
        s.keys = { { "Pictures", "StartPic", "pics\\start.jpg,0005" },
                   { "Music", "StartMus", "music\\start.mid" },
                   { "Messages", "WelcomeWindow", "welcome.txt" },
                   { "Messages", "WelcomeHeader", "Hello" },
                   { "Messages", "WelcomeFunc", "license" } };
        s.files = { { "welcome.txt", "Line 1\r\nLine 2" } };
        // The view takes the CR out before it writes the line, so the text has a bare line feed
        // here. The captions and the size come from WelcomeOK, WelcomeCancel and WelcomeXY in
        // BaseConfig.
        s.journal = { "start picture <disc>pics\\start.jpg 5 <disc>music\\start.mid",
                      "welcome Hello|OK|No|licence|400x300|Line 1\nLine 2" };
        s.enabledSlots = "NNNNNNNN";
        add(s);
    }
    {
        Scenario s = Row("DeclinedWelcomeEndsTheShellBeforeTheMenu");
        s.keys = { { "Messages", "WelcomeWindow", "welcome.txt" }, { "Messages", "WelcomeHeader", "Terms" } };
        s.files = { { "welcome.txt", "Agree?" } };
        // Start is expected to return false, and no exit code is set here, unlike the two failures
        // above, which end with 1.
        s.welcomeAccepts = false;
        s.journal = { "welcome Terms|OK|No|normal|400x300|Agree?" };
        s.started = false;
        s.ended = true;
        add(s);
    }
    {
        Scenario s = Row("UnreadableWelcomeFileIsNamedAndTheMenuOpens");
        s.keys = { { "Messages", "WelcomeWindow", "nowhere.txt" } };
        s.journal = { "message None|Ok|Error|Can not open file nowhere.txt" };
        add(s);
    }
    // The welcome window gets a usable size when WelcomeXY is missing or too small for its two buttons.
    for (const auto& [value, size] : std::vector<std::pair<std::string, std::string>>{
             { "", "400x300" }, { "0001,0001", "400x300" }, { "0200,0100", "400x300" }, { "0300,0150", "300x150" } }) {
        // The name is cut out of the value: "0300,0150" gives "0300x0150". The empty value needs
        // its own branch because substr(5) throws on an empty string.
        Scenario s = Row("WelcomeSizeOf_"
                         + (value.empty() ? std::string("missing") : value.substr(0, 4) + "x" + value.substr(5)));
        // Missing here means a key with nothing after the equals sign, since it replaces the base
        // value of the same 400 by 300. A size that is too small is replaced as a whole: 200 by
        // 100 becomes 400 by 300, while 300 by 150 is kept.
        s.keys = { { "Window", "WelcomeXY", value },
                   { "Messages", "WelcomeWindow", "w.txt" },
                   { "Messages", "WelcomeHeader", "W" },
                   { "Messages", "WelcomeFunc", "LICENSE" } };
        s.files = { { "w.txt", "t" } };
        s.journal = { "welcome W|OK|No|licence|" + size + "|t" };
        add(s);
    }

    // Selection and the action buttons.
    {
        Scenario s = Row("SelSectionNumZeroListsNothingAndDisablesEveryButton");
        s.keys = { { "Settings", "SelSectionNum", "0" } };
        // The list is empty, so there is no row 0 to pick and the buttons must stay disabled.
        s.steps = { { K::PickProgram, 0 } };
        s.enabledSlots = "NNNNNNNN";
        add(s);
    }
    {
        Scenario s = Row("PickingAProgramEnablesTheSlotsItHasTargetsFor");
        s.steps = { { K::PickProgram, 0 } };
        // One letter for each slot from 1 to 8. Slots 1 to 5 have a button and a target in the
        // program; the rest have neither.
        s.enabledSlots = "YYYYYNNN";
        add(s);
    }
    {
        Scenario s = Row("PickingTheListedSectionAgainKeepsItsProgram");
        // Same steps as in the next scenario except for the row: picking the open section again
        // must not clear the program, picking another one must.
        s.steps = { { K::PickProgram, 0 }, { K::PickSection, 0 } };
        s.enabledSlots = "YYYYYNNN";
        add(s);
    }
    {
        Scenario s = Row("AnotherSectionDisablesTheButtons");
        s.steps = { { K::PickProgram, 0 }, { K::PickSection, 2 } };
        s.enabledSlots = "NNNNNNNN";
        add(s);
    }
    {
        Scenario s = Row("EachSlotHandsItsPathsToItsService");
        // The folder has to exist, or slot 2 would give the missing-folder message instead of the
        // browse line.
        s.folders = { "soft\\my tool" };
        s.steps = { { K::PickProgram, 0 }, { K::ClickSlot, 1 }, { K::ClickSlot, 2 },
                    { K::ClickSlot, 3 },   { K::ClickSlot, 4 }, { K::ClickSlot, 5 } };
        // Four lines for five clicks: the click on slot 5 leaves nothing in the journal.
        s.journal = { "open tool.exe in <disc>soft\\my tool\\", "browse <disc>soft\\my tool\\",
                      "edit <disc>soft\\my tool\\read me.txt", "picture <disc>soft\\my tool\\shot 1.jpg 10" };
        add(s);
    }
    {
        Scenario s = Row("PictureTimeIsScreenShotTime");
        s.keys = { { "Pictures", "ScreenShotTime", "7" } };
        s.steps = { { K::PickProgram, 0 }, { K::ClickSlot, 4 } };
        s.journal = { "picture <disc>soft\\my tool\\shot 1.jpg 7" };
        add(s);
    }
    {
        Scenario s = Row("AProgramWithoutFolderStartsInTheShellsFolder");
        // Row 2 is Section_3, whose program has an empty Dir_1, so the working folder is the disc
        // folder itself.
        s.steps = { { K::PickSection, 2 }, { K::PickProgram, 0 }, { K::ClickSlot, 1 } };
        s.journal = { "open calc.exe in <disc>" };
        add(s);
    }
    {
        // One policy for a missing folder: it is checked before the file browser is asked, and named as a folder,
        // without its final separator.
        Scenario s = Row("AMissingFolderIsNamedAndNotBrowsed");
        // The same click twice with the folder created in between: the second one browses, so the
        // check is made at each click and its result is not remembered.
        s.steps = {
            { K::PickProgram, 0 }, { K::ClickSlot, 2 }, { K::MakeFolder, 0, "soft\\my tool" }, { K::ClickSlot, 2 }
        };
        s.journal = { kMissingFolder, "browse <disc>soft\\my tool\\" };
        add(s);
    }

    // The exit flow.
    {
        Scenario s = Row("FastExitYEndsAtOnce");
        s.keys = { { "Settings", "FastExit", "Y" } };
        // Click follows Enter, so the ending proves nothing about Enter by itself; the next
        // scenario does that.
        s.steps = { { K::Enter }, { K::ClickExit } };
        s.ended = true;
        add(s);
    }
    {
        Scenario s = Row("FastExitNAsksAndNoKeepsTheShell");
        s.answers = { Answer::No };
        // Enter must ask nothing: one answer is queued and one question is expected, so a question
        // from Enter would show as an extra line.
        s.steps = { { K::Enter }, { K::ClickExit } };
        s.journal = { "message Question|YesNo|Exit|You want to live ?" };
        add(s);
    }
    {
        Scenario s = Row("FastExitNAsksAndYesEnds");
        s.answers = { Answer::Yes };
        s.steps = { { K::ClickExit } };
        // ExitMsg is "You want to live ?,Exit" in the configuration: the part after the comma
        // becomes the title and the part before it the text.
        s.journal = { "message Question|YesNo|Exit|You want to live ?" };
        s.ended = true;
        add(s);
    }
    {
        Scenario s = Row("AnotherFastExitLeavesTheButtonWithoutEffect");
        // Neither Y nor N: the click brings no question and no ending.
        s.keys = { { "Settings", "FastExit", "maybe" } };
        s.steps = { { K::ClickExit } };
        add(s);
    }
    {
        Scenario s = Row("EscapeEndsWithoutTheQuestion");
        // FastExit is N here, so the exit button would ask; Escape ends without doing so.
        s.steps = { { K::Escape } };
        s.ended = true;
        add(s);
    }

    // The clock drives the background playlist: the first tick advances at once, to slot 2; a slot plays for its
    // length in ticks, and a slot without a file only closes the one before.
    {
        Scenario s = Row("TheFirstTickStartsSlotTwoForItsLength");
        s.keys = { { "Music", "BkgMus2", "music\\two.mp3,0003" } };
        // The first tick closes whatever played, then opens and plays slot 2. With length 3 it
        // lasts for ticks 1 to 3, and the fourth moves on to slot 3, which has no file, so a lone
        // close follows.
        s.steps = { { K::Tick }, { K::Tick }, { K::Tick }, { K::Tick } };
        s.journal = { "media close bkgmus", "media open \"<disc>music\\two.mp3\" alias bkgmus", "media play bkgmus",
                      "media close bkgmus" };
        add(s);
    }
    {
        Scenario s = Row("BkgMus1NKeepsThePlaylistOff");
        s.keys = { { "Music", "BkgMus1", "N" } };
        // With the playlist on, even a slot without a file would leave a close line at the first
        // tick, so an empty journal shows that it is off.
        s.steps = { { K::Tick }, { K::Tick } };
        add(s);
    }

    // The mode switch and the Tab order it follows.
    {
        Scenario s = Row("StartFullScreenNStartsWindowed");
        // The mode is compared only where a scenario sets it, so it is set here even though false
        // is the plain case.
        s.fullScreen = false;
        add(s);
    }
    {
        Scenario s = Row("StartFullScreenYStartsInFullScreen");
        s.keys = { { "Window", "StartFullScreen", "Y" } };
        s.fullScreen = true;
        add(s);
    }
    {
        Scenario s = Row("TheFullScreenButtonFlipsTheMode");
        s.steps = { { K::SwitchMode } };
        s.fullScreen = true;
        add(s);
    }
    {
        Scenario s = Row("TabFollowsTheWindowedLayout");
        s.keys = GappedSlots();
        s.fullScreen = false;
        // The whole sequence of control ids is compared, so a control added to the window or moved
        // in it changes this list and the one below.
        s.tabOrder = { 1000, 1001, 1010, 1011, 1002, 1009, 1003, 1004, 1005, 1007, 1023, 1008, 1006, 1014 };
        add(s);
    }
    {
        Scenario s = Row("TabFollowsTheFullScreenLayout");
        s.keys = GappedSlots();
        s.steps = { { K::SwitchMode } };
        s.fullScreen = true;
        // Two neighbouring pairs trade places against the windowed order: 1007, 1023 becomes 1023,
        // 1007, and 1008, 1006 becomes 1006, 1008.
        s.tabOrder = { 1000, 1001, 1010, 1011, 1002, 1009, 1003, 1004, 1005, 1023, 1007, 1006, 1008, 1014 };
        add(s);
    }

    // The title is WindowHeader as written, also when it is empty.
    {
        Scenario s = Row("TheTitleIsWindowHeader");
        // A percent sign has to come through unchanged, which it would not if the header were used
        // as a format string.
        s.keys = { { "Settings", "WindowHeader", "Disc 100%" } };
        s.title = "Disc 100%";
        add(s);
    }
    {
        Scenario s = Row("AnEmptyWindowHeaderGivesAnEmptyTitle");
        s.keys = { { "Settings", "WindowHeader", "" } };
        // Title is optional in a scenario, so an expected empty title differs from one that is not
        // checked.
        s.title = "";
        add(s);
    }
    return rows;
}

// Makes journal lines comparable between toolkits and machines. With the folder "/tmp/a/disc/",
// the line "open calc.exe in /tmp/a/disc/" becomes "open calc.exe in <disc>". The folder must not
// be empty and must end in a one-character separator, because the last character is cut off below.
std::string Canonical(const std::string& line, const std::string& folder)
{
    std::string out = line;
    const auto replace = [&out](const std::string& from, const std::string& to) {
        // An empty search text matches at every position, and the loop would never end.
        if (from.empty())
            return;
        // The search goes on behind the inserted text, so a replacement is not searched again.
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    };
    // The folder is replaced before the slashes are changed, since afterwards its text would no
    // longer match. It is looked for both as given and in its Native form, because a line may hold
    // either.
    replace(folder, "<disc>");
    std::string forward = recording::PlainFiles::Native(folder);
    replace(forward, "<disc>");
    // The folder named without its final separator.
    replace(forward.substr(0, forward.size() - 1) + "\"", "<disc>\"");
    // The closing quote is part of the search, so that the shortened folder matches just where a
    // message ends with it and not at the start of a longer name.
    replace(folder.substr(0, folder.size() - 1) + "\"", "<disc>\"");
    // Applies to the whole line, message text included, so expected lines have to use backslashes
    // throughout.
    for (char& c : out) {
        if (c == '/')
            c = '\\';
    }
    return out;
}

// Plays one scenario on a fixture that has not been started yet. The checks are EXPECT ones, so
// one failure does not hide the others.
void RunScenario(const Scenario& scenario, ShellUnderTest& fixture)
{
    const std::string folder = fixture.DiscFolder();
    Config config = BaseConfig();
    // Replaces a base value or adds a key; a scenario has no way to take a key out.
    for (const Key& key : scenario.keys)
        config[key.section][key.key] = key.value;
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before Start reads it. Binary mode keeps the CRLF line ends as they are.
    if (!scenario.noConfigFile)
        std::ofstream(OnDisc(folder, "lumirra.ini"), std::ios::binary) << ConfigText(config);
    // Before the files, because opening a stream does not create a missing folder.
    for (const std::string& made : scenario.folders)
        std::filesystem::create_directories(OnDisc(folder, made));
    for (const auto& [name, content] : scenario.files)
        std::ofstream(OnDisc(folder, name), std::ios::binary) << content;

    recording::Journal journal;
    // Journal, welcome answer and prompt answers are all set before Start, which may already show
    // the start picture, the welcome window or a message.
    fixture.SetJournal(journal);
    fixture.SetWelcomeAnswer(scenario.welcomeAccepts);
    fixture.Prompts().answers.assign(scenario.answers.begin(), scenario.answers.end());

    EXPECT_EQ(fixture.Start(), scenario.started);
    // Goes by the expected result, not the returned one: a scenario that is meant to end at
    // start-up has no steps to play.
    if (scenario.started) {
        for (const Step& step : scenario.steps) {
            // Changes the disc and not the window, so it is done here in the same way for all
            // toolkits.
            if (step.kind == Step::Kind::MakeFolder)
                std::filesystem::create_directories(OnDisc(folder, step.text));
            else
                fixture.Do(step);
        }
    }
    std::vector<std::string> seen;
    for (const std::string& line : journal)
        seen.push_back(Canonical(line, folder));
    EXPECT_EQ(seen, scenario.journal);
    EXPECT_EQ(fixture.Ended(), scenario.ended);
    EXPECT_EQ(fixture.ExitCode(), scenario.exitCode);
    // A leftover answer means that a question the scenario counted on was not asked.
    EXPECT_TRUE(fixture.Prompts().answers.empty()) << "answers left over";
    // An empty string means that the scenario makes no claim about the slots; the same goes for an
    // empty Tab order below.
    if (!scenario.enabledSlots.empty()) {
        std::string enabled;
        for (int slot = 1; slot <= 8; ++slot)
            enabled += fixture.SlotEnabled(slot) ? 'Y' : 'N';
        EXPECT_EQ(enabled, scenario.enabledSlots);
    }
    if (scenario.fullScreen) {
        EXPECT_EQ(fixture.FullScreen(), *scenario.fullScreen);
    }
    if (!scenario.tabOrder.empty()) {
        EXPECT_EQ(fixture.TabOrder(), scenario.tabOrder);
    }
    // Tests whether a title was given, not whether it has text, so an empty one is compared too.
    if (scenario.title) {
        EXPECT_EQ(fixture.Title(), *scenario.title);
    }
}

} // namespace conformance
