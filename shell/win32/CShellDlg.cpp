/*
 * Runs the shell's main window, from reading the configuration to the exit code. The constructor
 * loads the model before the window exists; OnInitDialog then binds the controls and calls Start,
 * which shows the start picture, fills the controls, runs the welcome step and lays the window
 * out. Picks in the two lists update m_selection, which supplies the comment panes, the program
 * list and the enabled buttons, and from which a button click derives its action. A one-second
 * timer drives the clock texts and the music. Texts stay in the model as configured and are
 * decoded where they are used.
 */
#include "shell/win32/CShellDlg.h"

#include "platform/win32/regular_file.h"
#include "platform/win32/win32_text.h"
#include "shell/core/clock_text.h"
#include "shell/core/layout_inputs.h"
#include "shell/core/layout_pass.h"
#include "shell/core/quoted_path.h"
#include "shell/core/run_action.h"
#include "shell/core/shell_loader.h"
#include "shell/core/texture_style.h"
#include "shell/win32/CAboutDlg.h"
#include "shell/win32/CSplashDlg.h"
#include "shell/win32/resource.h"

#include <oleacc.h>

namespace {

constexpr UINT_PTR kClockTimer = 1;
// Posted by the start-up: add "About ..." to the system menu and give the window its icons.
constexpr UINT kFinishWindow = WM_APP + 1;

// "D:\\soft\\tool\\" as "D:\\soft\\tool"; a drive's root keeps its separator.
std::string WithoutFinalSeparator(std::string path)
{
    // The length test protects a root such as "C:\", which has 3 characters. On a longer path the
    // loop removes several trailing separators, not just one.
    while (path.size() > 3 && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    return path;
}

COLORREF ToColor(const config::RgbTriple& rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// What a button does, for a reader, when its caption cannot be spoken.
std::string ActionName(const std::string& action, int slot)
{
    if (action == "S")
        return "Run";
    if (action == "O")
        return "Open folder";
    if (action == "T")
        return "Show text";
    if (action == "P")
        return "Show picture";
    return "Button " + std::to_string(slot + 1);
}

// GetModuleFileNameW reports a cut-off path by returning the whole buffer size, so the buffer
// doubles (260, then 520 characters) until the result is shorter than it. A failed call gives an
// empty path.
std::string ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD got = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (got == 0)
            return {};
        if (got < path.size()) {
            path.resize(got);
            return win32::Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

// Splits at the last backslash and the last dot: "D:\soft\my.tool.exe" gives the folder "D:\soft\"
// with its separator kept, the program name "my.tool" and the configuration name "my.tool.ini".
// Without a backslash the folder is empty and the whole text is the file name.
ShellLocation ShellLocation::OfExecutable(const std::string& path)
{
    ShellLocation location;
    const std::size_t cut = path.find_last_of('\\');
    location.shellFolder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    const std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
    const std::size_t dot = file.find_last_of('.');
    location.programName = dot == std::string::npos ? file : file.substr(0, dot);
    location.configName = location.programName + ".ini";
    return location;
}

ShellLocation ShellLocation::OfRunningProgram()
{
    return OfExecutable(ModulePath());
}

CShellDlg::CShellDlg(const win32::Services& services, ShellLocation location)
    : DialogWnd(IDD_SHELL)
    , m_services(services)
    , m_location(std::move(location))
    , m_logo(services.prompts)
{
    // There is no window yet to own a message box, so a fatal outcome is kept in m_fatal until
    // Start reports it.
    shell::LoadResult loaded = shell::LoadShellConfig(m_location.shellFolder + m_location.configName,
                                                      m_location.configName, m_location.programName);
    m_model = std::move(loaded.model);
    m_fatal = std::move(loaded.fatal);
    // With the configuration file missing the brushes are not made here; OnCtlColor tests
    // m_windowBrush for that case. Other fatal outcomes still get brushes, since the window goes
    // on to the start picture.
    if (!m_fatal || m_fatal->kind != shell::FatalOutcome::Kind::MissingFile) {
        m_windowBrush = CreateSolidBrush(ToColor(m_model.colors[shell::kWindowBkg]));
        m_listBrush = CreateSolidBrush(ToColor(m_model.colors[shell::kProgsWindowsBkg]));
        m_comment1Brush = CreateSolidBrush(ToColor(m_model.colors[shell::kComment1Bkg]));
        m_comment2Brush = CreateSolidBrush(ToColor(m_model.colors[shell::kComment2Bkg]));
    }
}

CShellDlg::~CShellDlg()
{
    // The window goes before the fonts and brushes it uses.
    if (Handle() != nullptr)
        DestroyWindow(Handle());
    for (HFONT font : m_fonts) {
        if (font)
            DeleteObject(font);
    }
    for (HBRUSH brush : { m_windowBrush, m_listBrush, m_comment1Brush, m_comment2Brush }) {
        if (brush)
            DeleteObject(brush);
    }
}

int CShellDlg::Run()
{
    // -1 means the dialog could not be run. Otherwise the code is whatever Start left in
    // m_exitCode, not the id passed to End.
    if (RunModal(nullptr) == -1)
        return 1;
    return m_exitCode;
}

CTextureButton* CShellDlg::Button(int controlId)
{
    // A button's place in kTexturedButtonOrder is also its index in m_buttons, so the two must
    // keep the same order. An id not in the table gives null.
    for (std::size_t i = 0; i < kTexturedButtonOrder.size(); ++i) {
        if (kTexturedButtonOrder[i] == controlId)
            return &m_buttons[i];
    }
    return nullptr;
}

std::string CShellDlg::InShellFolder(const std::string& value) const
{
    // Plain joining works because OfExecutable leaves the final separator on shellFolder. An empty
    // value therefore gives the folder itself, not an empty path.
    return m_location.shellFolder + win32::DecodeText(value);
}

void CShellDlg::ShowMessage(const std::string& text, const std::string& title)
{
    m_services.prompts.Message(Handle(), text, title, win32::Prompts::Buttons::Ok, win32::Prompts::Icon::None);
}

bool CShellDlg::OnInitDialog()
{
    for (std::size_t i = 0; i < kTexturedButtonOrder.size(); ++i) {
        CTextureButton& button = m_buttons[i];
        button.AttachButton(Handle(), kTexturedButtonOrder[i]);
        // The index is captured by value, so each handler keeps its own slot number after the loop
        // ends. The slot buttons come first in the table; index 8 switches the layout and index 9
        // is the exit button.
        if (i < kSlotControls.size())
            button.onClick = [this, i] { OnSlotClicked(int(i)); };
    }
    m_buttons[8].onClick = [this] { LayoutPass(); };
    m_buttons[8].SetEnterPresses(true);
    m_buttons[9].onClick = [this] { OnExitClicked(); };
    for (std::size_t i = 0; i < kSlotControls.size(); ++i)
        m_buttons[i].SetEnterPresses(true);
    m_sections.AttachDlgItem(Handle(), IDC_SECTIONS);
    m_programs.AttachDlgItem(Handle(), IDC_PROGRAMS);
    m_comment1.AttachDlgItem(Handle(), IDC_COMMENT1);
    m_comment2.AttachDlgItem(Handle(), IDC_COMMENT2);
    m_logoView.AttachDlgItem(Handle(), IDC_LOGO);
    m_bigTitle.AttachDlgItem(Handle(), IDC_BIGTITLE);
    m_smallTitle.AttachDlgItem(Handle(), IDC_SMALLTITLE);
    m_sections.Accessible().name = "Sections";
    m_programs.Accessible().name = "Programs";
    m_comment1.Accessible().name = "Comment 1";
    m_comment2.Accessible().name = "Comment 2";
    m_comment1.Accessible().addedStates = STATE_SYSTEM_READONLY;
    m_comment2.Accessible().addedStates = STATE_SYSTEM_READONLY;
    m_logoView.Accessible().name = "Logo";
    // Frames without a caption and the clock's two lines: what they are.
    const struct
    {
        int id;
        const char* name;
        const char* description;
    } labelled[] = { { IDC_TITLEFRAME, "Title", "" },
                     { IDC_CLOCKFRAME, "Clock", "" },
                     { IDC_BUTTONFRAME, "Actions", "" },
                     { IDC_CLOCKDATE, "", "Date" },
                     { IDC_CLOCKTIME, "", "Time" } };
    for (std::size_t i = 0; i < m_labelled.size(); ++i) {
        m_labelled[i].AttachDlgItem(Handle(), labelled[i].id);
        m_labelled[i].Accessible().name = labelled[i].name;
        m_labelled[i].Accessible().description = labelled[i].description;
    }
    m_logoView.Accessible().role = ROLE_SYSTEM_GRAPHIC;
    m_sections.SetActivateOnKeys(true);
    m_programs.SetActivateOnKeys(true);
    // The section highlighted at start is not listed until it is picked; picking the listed one again (the list
    // tells of every click and of Enter) changes nothing, so its picked program stays picked.
    m_sections.onSelectionChanged = [this](int row) {
        if (row != m_selection.sectionIndex)
            OnSectionChanged(row);
    };
    m_programs.onSelectionChanged = [this](int row) { OnProgramChanged(row); };
    m_logo.SetMessageParent(Handle());

    // Start fills and shows controls, so it has to follow all the attaching above. It may already
    // have called End; the result is kept in m_started and does not change the return value.
    m_started = Start();
    return true;
}

bool CShellDlg::Start()
{
    if (m_fatal && m_fatal->kind == shell::FatalOutcome::Kind::MissingFile) {
        ShowMessage(m_fatal->text, m_fatal->title);
        m_exitCode = 1;
        End(IDCANCEL);
        return false;
    }

    // "About ..." joins the system menu and the window gets its icons as soon as the window is up: making the
    // menu and handing icons to the window system cost time the first frame should not wait for.
    PostMessageW(Handle(), kFinishWindow, 0, 0);

    // The start picture (with its tune) comes before the menu is read, so even a menu that cannot be used shows it
    // first.
    FillPlaylist();
    ShowStartPicture();
    if (m_fatal) {
        ShowMessage(m_fatal->text, m_fatal->title);
        m_exitCode = 1;
        End(IDCANCEL);
        return false;
    }

    FillControls();
    if (m_model.logo) {
        m_logo.LoadFile(InShellFolder(*m_model.logo));
        // The logo is measured here so that its device size is known before the first LayoutPass.
        // If it failed to load, MeasureOnDevice leaves width and height at 0.
        if (const HDC dc = GetDC(Handle())) {
            m_logo.MeasureOnDevice(dc);
            ReleaseDC(Handle(), dc);
        }
    }
    // A declined welcome step ends the shell without touching m_exitCode, unlike the fatal
    // outcomes above, which set it to 1.
    if (!RunWelcomeStep()) {
        End(IDCANCEL);
        return false;
    }

    ApplyFonts();
    UpdateClock();

    m_selection = shell::Selection{};
    m_musicClock = shell::MusicClock{};
    // LayoutPass is entered with the opposite of the configured mode: startFullScreen true makes
    // m_fullScreen false here. The same LayoutPass serves the click on button 8.
    m_fullScreen = !m_model.startFullScreen;
    LayoutPass();
    // The timer starts after the start picture and the welcome step, so no tick advances the music
    // clock while either is open.
    SetTimer(Handle(), kClockTimer, 1000, nullptr);
    ApplyStartSelection();
    // The comments are emptied after the start selection has been applied, so both panes open
    // blank whatever that selection put into m_selection. Clearing them earlier could let it fill
    // them again.
    m_selection.comment1.clear();
    m_selection.comment2.clear();
    ShowComments();
    return true;
}

void CShellDlg::FillPlaylist()
{
    m_playlist.startTunePath = InShellFolder(m_model.startMusic);
    for (int k = 0; k < shell::kTrackCount; ++k) {
        m_playlist.paths[k] = InShellFolder(m_model.tracks[k].file);
        // The flag is taken from the configured name, because the joined path is no test: for an
        // empty name it still holds the shell's folder.
        m_playlist.hasFile[k] = !m_model.tracks[k].file.empty();
        m_playlist.durations[k] = m_model.tracks[k].length;
    }
    m_playlist.backgroundOff = m_model.backgroundOff;
}

void CShellDlg::ShowStartPicture()
{
    if (!m_model.startPicture)
        return;
    const std::string picture = InShellFolder(m_model.startPicture->file);
    // The tune goes with the picture whatever StartMus holds: "N" or nothing names no playable file, so its open
    // fails quietly and nothing is heard.
    const std::string tune = InShellFolder(m_model.startMusic);
    if (m_startPictureHook)
        m_startPictureHook(picture, m_model.startPicture->seconds, tune);
    else
        CSplashDlg::Show(m_services, picture, m_model.startPicture->seconds, false, tune, Handle());
}

void CShellDlg::FillControls()
{
    const std::string title = win32::DecodeText(m_model.windowHeader);
    SetWindowTextUtf8(Handle(), title);
    // A window without a header still needs a name for readers and the task switcher's speech.
    if (IsBlankText(title))
        Accessible().name = m_location.programName;
    // With a logo the clock's two lines are hidden. UpdateClock goes on writing to them, which
    // does no harm to the display.
    if (m_model.logo) {
        ShowWindow(Item(IDC_CLOCKDATE), SW_HIDE);
        ShowWindow(Item(IDC_CLOCKTIME), SW_HIDE);
    }
    if (!m_model.doubleComment)
        m_comment2.Show(false);

    m_sections.Clear();
    m_sections.SetSeparatorText(win32::DecodeText(m_model.separator));
    m_programs.SetSeparatorText(win32::DecodeText(m_model.separator));
    for (const shell::Section& section : m_model.sections)
        m_sections.AddRow(win32::DecodeText(section.title));

    const COLORREF captionColor = ToColor(m_model.colors[shell::kButtonsText]);
    for (CTextureButton& button : m_buttons) {
        button.SetCaptionColor(captionColor);
        button.SetFlat(m_model.flat);
    }
    for (int k = 0; k < shell::kSlotCount; ++k) {
        CTextureButton& button = m_buttons[std::size_t(k)];
        const shell::ButtonSlot& slot = m_model.buttonSlots[std::size_t(k)];
        // No program is picked yet, so every slot starts disabled; OnProgramChanged enables those
        // that the picked program can use. Visibility comes from the configuration and is settled
        // here.
        button.Enable(false);
        button.Show(slot.visible);
        if (slot.visible)
            button.SetCaption(win32::DecodeText(slot.caption), ActionName(slot.action, k));
    }
    if (m_model.exitBtn.visible) {
        m_buttons[9].SetCaption(win32::DecodeText(m_model.exitBtn.caption), "Exit");
        m_buttons[9].Show(true);
    }
    m_buttons[8].Show(m_model.fsButtonVisible);
    // With a single section there is nothing to choose between, so the list of sections is hidden.
    if (m_model.SectionCount() == 1)
        m_sections.Show(false);
}

// True means that the start goes on, false that the shell ends. Without a configured welcome the
// answer is true at once.
bool CShellDlg::RunWelcomeStep()
{
    if (!m_model.welcome)
        return true;
    const shell::WelcomeSettings& welcome = *m_model.welcome;
    WelcomeRequest request;
    if (!CWelcomeDlg::ReadWelcomeText(InShellFolder(welcome.file), request.text)) {
        // A welcome text that cannot be read is reported but does not stop the start: the shell
        // opens as if the step had been accepted, even when a licence was to be shown.
        ShowMessage("Can not open file " + win32::DecodeText(welcome.file), "Error");
        return true;
    }
    request.header = win32::DecodeText(welcome.header);
    request.width = m_model.welcomeXY.x;
    request.height = m_model.welcomeXY.y;
    request.okCaption = win32::DecodeText(welcome.ok);
    request.cancelCaption = win32::DecodeText(welcome.cancel);
    request.style = m_model.style;
    request.buttonsText = ToColor(m_model.colors[shell::kButtonsText]);
    request.licence = welcome.licence;
    // A hook, when set, receives the finished request and its answer replaces that of the dialog.
    if (m_welcomeHook)
        return m_welcomeHook(request);
    return CWelcomeDlg::Run(m_services, request, Handle());
}

void CShellDlg::ApplyStartSelection()
{
    // Highlighting a row at start is not a user's pick: it runs no handler.
    const shell::StartSelection start = shell::ApplyStartSelection(m_model, m_selection);
    // A negative row means that nothing is to be highlighted.
    if (start.highlightedRow >= 0)
        m_sections.SetSelection(start.highlightedRow);
    if (start.listPrograms)
        FillProgramsList();
}

// Rebuilds the list from m_selection.sectionNumber, so callers must bring m_selection up to date
// first.
void CShellDlg::FillProgramsList()
{
    m_programs.Clear();
    for (const std::string& name : shell::ProgramNames(m_model, m_selection.sectionNumber))
        m_programs.AddRow(win32::DecodeText(name));
}

void CShellDlg::ShowComments()
{
    m_comment1.SetText(win32::DecodeText(m_selection.comment1));
    m_comment2.SetText(win32::DecodeText(m_selection.comment2));
}

void CShellDlg::OnSectionChanged(int row)
{
    // ListSection must run before the list is refilled, because FillProgramsList and ShowComments
    // read what it writes to m_selection. A row outside 0 to kMaxSections - 1 empties the program
    // list instead.
    shell::ListSection(m_model, m_selection, row);
    if (row >= 0 && row < shell::kMaxSections)
        FillProgramsList();
    else
        m_programs.Clear();
    // The program picked before belongs to the section just left, so its actions are switched off
    // until OnProgramChanged runs for a new pick.
    for (std::size_t k = 0; k < kSlotControls.size(); ++k)
        m_buttons[k].Enable(false);
    ShowComments();
}

void CShellDlg::OnProgramChanged(int row)
{
    // SelectProgram updates the comments and enabledSlots together; the panes and buttons below
    // merely mirror them, so this call has to come first.
    shell::SelectProgram(m_model, m_selection, row);
    ShowComments();
    for (std::size_t k = 0; k < kSlotControls.size(); ++k)
        m_buttons[k].Enable(m_selection.enabledSlots[k]);
}

void CShellDlg::OnSlotClicked(int slot)
{
    // The plan is worked out from the model and the current selection at the moment of the click;
    // nothing is opened until the switch below.
    const shell::ActionPlan plan = shell::PlanAction(m_model, m_selection, slot);
    // Folder and target are decoded one by one: each may be in its own encoding.
    const std::string folder = InShellFolder(plan.folder);
    const std::string target = win32::DecodeText(plan.target);
    // This test stands before the switch so that a path which would break its quoting is never
    // handed on. The message names folder and file for a text, and the folder alone for the other
    // kinds.
    if (shell::BreaksQuoting(plan))
        return ShowMessage("Can not open file " + (plan.kind == shell::ActionKind::EditText ? folder + target : folder),
                           "Error");
    switch (plan.kind) {
    case shell::ActionKind::OpenDefault:
        m_services.shell.OpenWithDefaultAction(target, folder);
        break;
    case shell::ActionKind::BrowseFolder:
        // The file browser, asked for a missing folder, shows another one: the shell says what is wrong instead.
        if (win32::IsFolder(folder))
            m_services.shell.BrowseFolder(folder);
        else
            m_services.prompts.Message(Handle(), "The folder \"" + WithoutFinalSeparator(folder) + "\" does not exist.",
                                       m_location.programName, win32::Prompts::Buttons::Ok,
                                       win32::Prompts::Icon::Warning);
        break;
    case shell::ActionKind::EditText:
        // Folder and target are joined as they are, here and for pictures, so the separator
        // between them must already be in the plan.
        m_services.shell.EditText(folder + target);
        break;
    case shell::ActionKind::ShowPicture:
        // Program pictures use the configured screenshot time and no tune. A hook, when set, takes
        // the place of the window.
        if (m_pictureHook)
            m_pictureHook(folder + target, m_model.screenShotTime);
        else
            CSplashDlg::Show(m_services, folder + target, m_model.screenShotTime, true, std::string(), Handle());
        break;
    case shell::ActionKind::None:
        break;
    }
}

void CShellDlg::OnExitClicked()
{
    // The comparison is exact and case-sensitive: "Yes" matches neither branch.
    if (m_model.fastExit == "yes") {
        End(IDOK);
    } else if (m_model.fastExit == "no") {
        const auto answer = m_services.prompts.Message(Handle(), win32::DecodeText(m_model.exitMessage),
                                                       win32::DecodeText(m_model.exitTitle),
                                                       win32::Prompts::Buttons::YesNo, win32::Prompts::Icon::Question);
        if (answer == win32::Prompts::Answer::Yes)
            End(IDOK);
    }
    // Any other FastExit value leaves the button without effect: the shell is ended with Esc or the close box.
}

void CShellDlg::UpdateClock()
{
    // Date and time come from one reading of the clock, so the two lines cannot disagree around
    // midnight.
    const ClockTexts texts = FormatClock(m_services.environment.Now());
    SetWindowTextUtf8(Item(IDC_CLOCKDATE), texts.date);
    SetWindowTextUtf8(Item(IDC_CLOCKTIME), texts.time);
}

void CShellDlg::OnClockTick()
{
    UpdateClock();
    // StepMusicClock advances m_musicClock by one step per tick and returns the media commands
    // due, which are sent in the order given. A tick with nothing due sends nothing.
    for (const std::string& command : shell::StepMusicClock(m_musicClock, m_playlist))
        m_services.media.SendString(command);
}

void CShellDlg::OnTimer(UINT_PTR id)
{
    // A tick can still arrive after End was called; HasEnded keeps it from updating the clock or
    // sending music commands.
    if (id == kClockTimer && !HasEnded())
        OnClockTick();
}

void CShellDlg::ShowAbout()
{
    if (m_aboutHook)
        m_aboutHook();
    else
        CAboutDlg::Run(m_services, Handle());
}

bool CShellDlg::OnCommand(int id, int, HWND)
{
    switch (id) {
    case IDOK:
        // Enter outside a button that takes it does nothing: it never ends the shell.
        return true;
    case IDCANCEL:
        // Esc, the close box and the system menu's Close end the shell at once, without the question.
        End(IDCANCEL);
        return true;
    default:
        return false;
    }
}

bool CShellDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case kFinishWindow: {
        wchar_t about[64] = {};
        // LoadStringW returns 0 when the text is not found; the menu then stays as it was, without
        // a stray separator.
        if (LoadStringW(ResourceModule(), IDS_ABOUTBOX, about, int(std::size(about))) > 0) {
            const HMENU menu = GetSystemMenu(Handle(), FALSE);
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, about);
        }
        // LR_SHARED leaves both icons in the system's ownership, which is why the destructor does
        // not destroy them.
        m_bigIcon = static_cast<HICON>(LoadImageW(ResourceModule(), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
        m_smallIcon
            = static_cast<HICON>(LoadImageW(ResourceModule(), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon));
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
        result = 0;
        return true;
    }
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked off:
        // 0x0012 still matches command 0x0010. The command's own low four bits must be 0, or it
        // would never match.
        if ((wParam & 0xFFF0) == IDM_ABOUTBOX) {
            ShowAbout();
            result = 0;
            return true;
        }
        return false;
    case WM_LBUTTONDOWN:
        // A press on the body (the titles, the clock and the frames let presses through) moves the window, in
        // either mode, as a press on the caption would.
        ReleaseCapture();
        // SC_MOVE is 0xF010 and HTCAPTION is 2; together, 0xF012 starts a drag with the mouse
        // instead of the keyboard move of plain SC_MOVE.
        SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
        result = 0;
        return true;
    case WM_CONTEXTMENU:
        // The menu key and a right click on the body open the window menu, "About ..." included.
        if (reinterpret_cast<HWND>(wParam) == Handle()) {
            // The casts to short keep the sign of the coordinates, which are negative on a monitor
            // left of or above the main one: 0xFFF6 becomes -10, not 65526.
            POINT at{ short(LOWORD(lParam)), short(HIWORD(lParam)) };
            // The keyboard sends -1 in place of a position, so the menu opens 8 pixels inside the
            // window's top left corner.
            if (lParam == -1) {
                RECT window{};
                GetWindowRect(Handle(), &window);
                at = { window.left + 8, window.top + 8 };
            }
            // TPM_RETURNCMD makes the call return the chosen command rather than post it; 0 means
            // that the menu was closed without a choice. Sending the choice on as WM_SYSCOMMAND
            // lets "About ..." reach the case above and the system's own commands their usual
            // handling.
            const UINT command = UINT(TrackPopupMenu(GetSystemMenu(Handle(), FALSE), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                     at.x, at.y, 0, Handle(), nullptr));
            if (command != 0)
                SendMessageW(Handle(), WM_SYSCOMMAND, command, 0);
            result = 0;
            return true;
        }
        return false;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(m_bigIcon);
        return true;
    case WM_DRAWITEM:
        if (wParam == IDC_LOGO) {
            DrawLogo(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            result = TRUE;
            return true;
        }
        return false;
    default:
        return false;
    }
}

HBRUSH CShellDlg::OnCtlColor(UINT message, HDC dc, HWND control)
{
    // Without a window brush the configured colours are not applied and null is returned.
    if (m_windowBrush == nullptr)
        return nullptr;
    // The background colour fills the cells behind the characters and the returned brush fills the
    // rest, so each call must use the colour that its brush was made from, or the text would stand
    // on visible blocks. The brushes stay owned by the dialog.
    const auto paint = [dc](shell::ColorKey text, const config::RgbTriple& background, const shell::ShellModel& model) {
        SetTextColor(dc, ToColor(model.colors[text]));
        SetBkColor(dc, ToColor(background));
    };
    const int id = control ? GetDlgCtrlID(control) : 0;
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        // The comment panes are read-only edits, which ask as statics do.
        if (id == IDC_COMMENT1) {
            paint(shell::kComment1Text, m_model.colors[shell::kComment1Bkg], m_model);
            return m_comment1Brush;
        }
        if (id == IDC_COMMENT2) {
            paint(shell::kComment2Text, m_model.colors[shell::kComment2Bkg], m_model);
            return m_comment2Brush;
        }
        if (message == WM_CTLCOLORSTATIC) {
            // The two clock lines have colours of their own; every other static that is not a
            // comment pane takes the name colour.
            const shell::ColorKey text = id == IDC_CLOCKDATE ? shell::kClockDate
                : id == IDC_CLOCKTIME                        ? shell::kClockTime
                                                             : shell::kNameText;
            paint(text, m_model.colors[shell::kWindowBkg], m_model);
            return m_windowBrush;
        }
        return m_windowBrush;
    case WM_CTLCOLORLISTBOX:
        // Both lists share one pair of colours, so the control's id is not looked at.
        paint(shell::kProgsWindowsText, m_model.colors[shell::kProgsWindowsBkg], m_model);
        return m_listBrush;
    default:
        return m_windowBrush;
    }
}

void CShellDlg::OnDestroy()
{
    // The timer was set with the window's handle, so it is stopped while that handle is still
    // valid.
    KillTimer(Handle(), kClockTimer);
}
