/*
 * Runs the menu shell's start-up and then answers its events, turning a loaded model into calls on
 * the view and the services. Start fills the controls and makes the first layout; after that the
 * list, button and timer handlers each change the selection, mode or music clock and push the
 * result to the view. The model is only read here, while the selection, the mode flag and the exit
 * code carry state from one call to the next. Texts from the model stay as written in the
 * configuration until they are handed on, and are decoded at that point. The free functions at the
 * top hold decisions that need no window.
 */
#include "shell/core/shell_session.h"

#include "shell/core/quoted_path.h"

#include "shell/core/layout_inputs.h"
#include "shell/core/run_action.h"
#include "shell/core/texture_style.h"

#include <algorithm>
#include <cctype>

namespace shell {

// Only the numbered button and the missing folder use argument; the other phrases ignore it.
std::string EnglishPhrase(Phrase phrase, const std::string& argument)
{
    switch (phrase) {
    case Phrase::Run:
        return "Run";
    case Phrase::OpenFolder:
        return "Open folder";
    case Phrase::ShowText:
        return "Show text";
    case Phrase::ShowPicture:
        return "Show picture";
    case Phrase::NumberedButton:
        return "Button " + argument;
    case Phrase::FullScreen:
        return "Full screen";
    case Phrase::Window:
        return "Window";
    case Phrase::Exit:
        return "Exit";
    case Phrase::MissingFolder:
        return "The folder \"" + argument + "\" does not exist.";
    }
    // Reached only by a value no case names. With no default label, a phrase added to the enum but
    // not here would come out as an empty string.
    return {};
}

// The comparison is exact, so an empty action or a lower-case "s" also counts as a numbered
// button.
Phrase SlotPhrase(const std::string& action)
{
    if (action == "S")
        return Phrase::Run;
    if (action == "O")
        return Phrase::OpenFolder;
    if (action == "T")
        return Phrase::ShowText;
    if (action == "P")
        return Phrase::ShowPicture;
    return Phrase::NumberedButton;
}

// Example: "D:\\tools.x\\menu.v2.exe" gives the folder "D:\\tools.x\\", the program name "menu.v2"
// and the configuration name "menu.v2.ini".
ShellLocation ShellLocation::OfExecutable(const std::string& path)
{
    ShellLocation location;
    // The cut keeps the separator in the folder part, so file names can be appended to it
    // directly. A bare file name has no cut and gives an empty folder.
    const std::size_t cut = path.find_last_of("\\/");
    location.shellFolder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    const std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
    // The dot is looked for in the file name alone; searching the whole path would cut at a dot in
    // a folder name when the file has no extension.
    const std::size_t dot = file.find_last_of('.');
    location.programName = dot == std::string::npos ? file : file.substr(0, dot);
    location.configName = location.programName + ".ini";
    return location;
}

FastExit FastExitOf(const ShellModel& model)
{
    if (model.fastExit == "yes")
        return FastExit::AtOnce;
    if (model.fastExit == "no")
        return FastExit::Ask;
    return FastExit::NoEffect;
}

// Each side is judged on its own and the minimum itself is accepted: 259 x 120 becomes 400 x 120,
// and 500 x 119 becomes 500 x 300.
config::XYPair UsableWelcomeSize(const config::XYPair& configured)
{
    return { configured.x < kMinWelcomeWidth ? kDefaultWelcomeWidth : configured.x,
             configured.y < kMinWelcomeHeight ? kDefaultWelcomeHeight : configured.y };
}

std::vector<int> TabOrderFor(const LayoutResult& layout)
{
    std::vector<int> buttons(kTexturedButtonOrder.begin(), kTexturedButtonOrder.end());
    const auto placed = [&layout](int id) { return layout.controls.find(id) != layout.controls.end(); };
    // The sort must be stable, since buttons that compare equal keep the texturing order. Rows are
    // compared by exact y: buttons at (10,50), (200,20) and (100,20) come out as (100,20),
    // (200,20), (10,50), and a button one pixel lower comes later even if it is further left.
    std::stable_sort(buttons.begin(), buttons.end(), [&](int a, int b) {
        // Placed buttons go before unplaced ones, and two unplaced ones count as equal. Past this
        // test both ids are in the map, so the at() calls below cannot throw.
        if (!placed(a) || !placed(b))
            return placed(a) && !placed(b);
        const LayoutRect& ra = layout.controls.at(a);
        const LayoutRect& rb = layout.controls.at(b);
        return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
    });
    std::vector<int> order = { kSectionsListId, kProgramsListId, kComment1Id, kComment2Id };
    order.insert(order.end(), buttons.begin(), buttons.end());
    return order;
}

// The view is held by reference and must outlive the session. Nothing is shown yet; a fatal load
// result is kept until Start reports it.
ShellSession::ShellSession(const services::ShellServices& services, ShellView& view, ShellLocation location,
                           LoadResult loaded)
    : m_services(services)
    , m_view(view)
    , m_location(std::move(location))
    , m_model(std::move(loaded.model))
    , m_fatal(std::move(loaded.fatal))
{
}

// Only the value is decoded, because the shell folder is already UTF-8. An empty value gives the
// shell folder itself, so a caller that must know whether a file was named has to test the raw
// value.
std::string ShellSession::InShellFolder(const std::string& value) const
{
    return m_location.shellFolder + m_view.DecodeText(value);
}

// The message comes first, while the window is still there to own it, and the exit code is set
// before the window is told to end.
void ShellSession::Fail(const FatalOutcome& fatal)
{
    m_services.prompts.Message(m_view.Owner(), fatal.text, fatal.title, services::Prompts::Buttons::Ok,
                               services::Prompts::Icon::None);
    m_exitCode = 1;
    m_view.EndWindow(false);
}

bool ShellSession::Start()
{
    // A missing file leaves no menu to show, so this ends before the window is prepared. Other
    // fatal results are reported only after the start picture.
    if (m_fatal && m_fatal->kind == FatalOutcome::Kind::MissingFile) {
        Fail(*m_fatal);
        return false;
    }
    m_view.PrepareWindow();

    // The start picture (with its tune) comes before the menu is read, so even a menu that cannot be used shows
    // it first.
    FillPlaylist();
    ShowStartPicture();
    if (m_fatal) {
        Fail(*m_fatal);
        return false;
    }

    // From here on the model is usable. Controls and logo are ready before the welcome step, but
    // look and layout wait until it has been accepted.
    FillControls();
    if (m_model.logo)
        m_logoLoaded = m_view.LoadLogo(InShellFolder(*m_model.logo));
    // A declined welcome ends the window without going through Fail, so the exit code stays 0.
    if (!RunWelcomeStep()) {
        m_view.EndWindow(false);
        return false;
    }

    m_view.ApplyLook(m_model);
    UpdateClock();

    m_selection = Selection{};
    m_musicClock = MusicClock{};
    // LayoutPass flips the mode before it uses it, so the opposite of the wanted mode is stored
    // first: a full-screen start sets false here and the pass turns it to true.
    m_fullScreen = !m_model.startFullScreen;
    LayoutPass();
    m_view.StartClock();
    ApplyStartSelection();
    // Cleared after the start selection, so the comment panes begin blank whatever that selection
    // put into them.
    m_selection.comment1.clear();
    m_selection.comment2.clear();
    ShowComments();
    return true;
}

void ShellSession::FillPlaylist()
{
    m_playlist.startTunePath = InShellFolder(m_model.startMusic);
    for (int k = 0; k < kTrackCount; ++k) {
        m_playlist.paths[k] = InShellFolder(m_model.tracks[k].file);
        // Tested on the raw name: the joined path holds the shell folder even when no file is
        // configured.
        m_playlist.hasFile[k] = !m_model.tracks[k].file.empty();
        m_playlist.durations[k] = m_model.tracks[k].length;
    }
    m_playlist.backgroundOff = m_model.backgroundOff;
}

void ShellSession::ShowStartPicture()
{
    // Without a start picture the start tune is not played here either.
    if (!m_model.startPicture)
        return;
    // The tune goes with the picture whatever StartMus holds: "N" or nothing names no playable file, so its open
    // fails quietly and nothing is heard.
    m_view.RunStartPicture(InShellFolder(m_model.startPicture->file), m_model.startPicture->seconds,
                           m_playlist.startTunePath);
}

void ShellSession::FillControls()
{
    const std::string title = m_view.DecodeText(m_model.windowHeader);
    // A window without a header still needs a name for readers and the task switcher's speech.
    const bool blank = std::all_of(title.begin(), title.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    // An empty title counts as blank too, since all_of is true for an empty range; the program
    // name is then passed as the spoken name.
    m_view.SetTitle(title, blank ? m_location.programName : std::string());
    // The clock gives way as soon as a logo is configured; whether its picture loads is found out
    // later, in Start.
    if (m_model.logo) {
        m_view.ShowControl(kClockDateId, false);
        m_view.ShowControl(kClockTimeId, false);
    }
    if (!m_model.doubleComment)
        m_view.ShowControl(kComment2Id, false);

    // Decoded the same way as the rows, because the view recognises a separator row by comparing
    // the two texts.
    const std::string separator = m_view.DecodeText(m_model.separator);
    std::vector<std::string> titles;
    for (const Section& section : m_model.sections)
        titles.push_back(m_view.DecodeText(section.title));
    m_view.FillList(kSectionsListId, titles, separator);

    m_view.SetButtonLook(m_model.colors[kButtonsText], m_model.flat);
    for (int k = 0; k < kSlotCount; ++k) {
        const int id = kSlotControls[std::size_t(k)];
        const ButtonSlot& slot = m_model.buttonSlots[std::size_t(k)];
        // Slots start disabled, since no program is selected yet; ProgramChanged enables those
        // that the selected program uses.
        m_view.EnableControl(id, false);
        m_view.ShowControl(id, slot.visible);
        if (!slot.visible)
            continue;
        // Slots count from 0 but are spoken from 1, so slot 0 with an unlisted action letter is
        // "Button 1".
        m_view.SetButtonCaption(id, m_view.DecodeText(slot.caption),
                                m_view.Word(SlotPhrase(slot.action), std::to_string(k + 1)));
        if (slot.iconResource != 0)
            m_view.SetButtonIcon(id, slot.iconResource);
    }
    if (m_model.exitBtn.visible) {
        m_view.SetButtonCaption(kExitButtonId, m_view.DecodeText(m_model.exitBtn.caption),
                                m_view.Word(Phrase::Exit, {}));
        if (m_model.exitBtn.iconResource != 0)
            m_view.SetButtonIcon(kExitButtonId, m_model.exitBtn.iconResource);
        m_view.ShowControl(kExitButtonId, true);
    }
    m_view.ShowControl(kFullScreenButtonId, m_model.fsButtonVisible);
    if (m_model.SectionCount() == 1)
        m_view.ShowControl(kSectionsListId, false);
}

// The result tells whether start-up goes on: true without a welcome section or when its file
// cannot be read, false only when the window was closed without accepting.
bool ShellSession::RunWelcomeStep()
{
    if (!m_model.welcome)
        return true;
    const WelcomeSettings& welcome = *m_model.welcome;
    const std::optional<std::string> text = m_view.ReadWelcomeText(InShellFolder(welcome.file));
    if (!text) {
        // Without its file the shell goes on to the menu; only a declined window ends it.
        m_services.prompts.Message(m_view.Owner(), "Can not open file " + m_view.DecodeText(welcome.file), "Error",
                                   services::Prompts::Buttons::Ok, services::Prompts::Icon::None);
        return true;
    }
    WelcomeRequest request;
    request.text = *text;
    request.header = m_view.DecodeText(welcome.header);
    const config::XYPair size = UsableWelcomeSize(m_model.welcomeXY);
    request.width = size.x;
    request.height = size.y;
    request.okCaption = m_view.DecodeText(welcome.ok);
    request.cancelCaption = m_view.DecodeText(welcome.cancel);
    request.style = m_model.style;
    request.buttonsText = m_model.colors[kButtonsText];
    request.licence = welcome.licence;
    return m_view.RunWelcome(request);
}

// The shell:: prefix is needed because this method hides the free function of the same name. A
// negative row means no highlight, and listing programs is decided separately from highlighting.
void ShellSession::ApplyStartSelection()
{
    // Highlighting a row at start is not a user's pick: it runs no handler.
    const StartSelection start = shell::ApplyStartSelection(m_model, m_selection);
    if (start.highlightedRow >= 0)
        m_view.HighlightRow(kSectionsListId, start.highlightedRow);
    if (start.listPrograms)
        FillProgramsList();
}

// Reads the section number from the selection, so the selection must be updated before this is
// called.
void ShellSession::FillProgramsList()
{
    std::vector<std::string> names;
    for (const std::string& name : ProgramNames(m_model, m_selection.sectionNumber))
        names.push_back(m_view.DecodeText(name));
    m_view.FillList(kProgramsListId, names, m_view.DecodeText(m_model.separator));
}

void ShellSession::ShowComments()
{
    m_view.ShowComments(m_view.DecodeText(m_selection.comment1), m_view.DecodeText(m_selection.comment2));
}

void ShellSession::SectionChanged(int row)
{
    ListSection(m_model, m_selection, row);
    // A row outside the range, such as -1 for no current row, empties the programs list.
    if (row >= 0 && row < kMaxSections)
        FillProgramsList();
    else
        m_view.FillList(kProgramsListId, {}, {});
    // The program picked in the former section no longer applies, so its buttons must not stay
    // clickable.
    for (int id : kSlotControls)
        m_view.EnableControl(id, false);
    ShowComments();
}

void ShellSession::SectionPicked(int row)
{
    // The section highlighted at start is not listed until it is picked; picking the listed one again changes
    // nothing, so its picked program stays picked.
    if (row != m_selection.sectionIndex)
        SectionChanged(row);
}

// SelectProgram has to run first: the comments and the enabled flags are both read from the
// selection it updates.
void ShellSession::ProgramChanged(int row)
{
    SelectProgram(m_model, m_selection, row);
    ShowComments();
    for (int k = 0; k < kSlotCount; ++k)
        m_view.EnableControl(kSlotControls[std::size_t(k)], m_selection.enabledSlots[std::size_t(k)]);
}

void ShellSession::SlotClicked(int slot)
{
    const ActionPlan plan = PlanAction(m_model, m_selection, slot);
    // Folder and target are decoded one by one: each may be in its own encoding.
    const std::string folder = InShellFolder(plan.folder);
    const std::string target = m_view.DecodeText(plan.target);
    // Checked before the switch, so a refused plan starts nothing. The message names the full path
    // for a text slot and just the folder for other kinds.
    if (BreaksQuoting(plan)) {
        m_services.prompts.Message(m_view.Owner(),
                                   "Can not open file " + (plan.kind == ActionKind::EditText ? folder + target : folder),
                                   "Error", services::Prompts::Buttons::Ok, services::Prompts::Icon::None);
        return;
    }
    switch (plan.kind) {
    case ActionKind::OpenDefault:
        m_services.shell.OpenWithDefaultAction(target, folder);
        break;
    case ActionKind::BrowseFolder:
        // A file browser asked for a missing folder shows another one or fails in its own way: the shell says
        // what is wrong instead, and names the folder as the system writes it.
        if (m_services.files.IsFolder(folder))
            m_services.shell.BrowseFolder(folder);
        else
            m_services.prompts.Message(
                m_view.Owner(), m_view.Word(Phrase::MissingFolder, m_services.files.ShownPath(folder)),
                m_location.programName, services::Prompts::Buttons::Ok, services::Prompts::Icon::Warning);
        break;
    case ActionKind::EditText:
        m_services.shell.EditText(folder + target);
        break;
    case ActionKind::ShowPicture:
        m_view.ShowPicture(folder + target, m_model.screenShotTime);
        break;
    case ActionKind::None:
        break;
    }
}

void ShellSession::ExitClicked()
{
    switch (FastExitOf(m_model)) {
    case FastExit::AtOnce:
        m_view.EndWindow(true);
        break;
    case FastExit::Ask:
        // Any answer other than Yes leaves the shell running.
        if (m_services.prompts.Message(m_view.Owner(), m_view.DecodeText(m_model.exitMessage),
                                       m_view.DecodeText(m_model.exitTitle), services::Prompts::Buttons::YesNo,
                                       services::Prompts::Icon::Question)
            == services::Prompts::Answer::Yes)
            m_view.EndWindow(true);
        break;
    case FastExit::NoEffect:
        // The shell is ended with Esc or the close box.
        break;
    }
}

void ShellSession::UpdateClock()
{
    m_view.SetClock(FormatClock(m_services.environment.Now()));
}

void ShellSession::Tick()
{
    UpdateClock();
    // The commands are sent in the order StepMusicClock returns them.
    for (const std::string& command : StepMusicClock(m_musicClock, m_playlist))
        m_services.media.SendString(command);
}

// Every call toggles the mode, so this cannot be used merely to refresh the current layout. The
// flip comes first because the sizes, button look and logo below all follow the new mode.
void ShellSession::LayoutPass()
{
    m_fullScreen = !m_fullScreen;
    const services::ScreenSize screen = m_services.environment.Screen();
    const LayoutResult out = ComputeLayout(LayoutInputsFor(m_model, screen.width, screen.height, m_fullScreen));

    // The button offers the way back: in full screen it takes the minBtn look and is spoken as
    // "Window". An icon number of 0 leaves the icon already set in place.
    const WindowButton& mode = m_fullScreen ? m_model.minBtn : m_model.maxBtn;
    if (mode.iconResource != 0)
        m_view.SetButtonIcon(kFullScreenButtonId, mode.iconResource);
    m_view.SetButtonCaption(kFullScreenButtonId, m_view.DecodeText(mode.caption),
                            m_view.Word(m_fullScreen ? Phrase::Window : Phrase::FullScreen, {}));

    // The layout gives the outer rectangle, frame and caption included; the controls go into the client area, so
    // the frame eats into the right and bottom margins.
    m_view.PlaceWindow(out.window);
    // Must precede the texturing, which uses the placed sizes.
    m_view.PlaceControls(out.controls);
    // Textures are made for the final sizes, in a fixed order: all ten buttons draw from one random stream.
    if (const auto style = TextureStyleFor(m_model.style))
        m_view.TextureButtons(*style);
    m_view.PlaceLogo(m_fullScreen ? screen.width : m_model.windowXY.x, m_model.logo && m_logoLoaded);
    // Rebuilt on each pass, as the reading order of the buttons can differ between the two modes.
    m_view.SetTabOrder(TabOrderFor(out));
    m_view.Repaint();
}

} // namespace shell
