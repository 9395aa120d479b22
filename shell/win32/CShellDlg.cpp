#include "shell/win32/CShellDlg.h"

#include "platform/win32/win32_text.h"
#include "shell/core/layout_pass.h"
#include "shell/core/shell_loader.h"
#include "shell/win32/CAboutDlg.h"
#include "shell/win32/CSplashDlg.h"
#include "shell/win32/disc_files.h"
#include "shell/win32/resource.h"

#include <oleacc.h>

namespace {

// The shell's reading of its file, every text in UTF-8: one rule for the whole file, so the texts of a file that is
// not UTF-8 throughout are Windows-1251, each of them.
shell::LoadResult LoadAsUtf8(const ShellLocation& location)
{
    shell::LoadResult loaded = shell::LoadShellConfig(location.shellFolder + location.configName,
                                                      location.configName, location.programName);
    if (!loaded.form.TextsAreUtf8())
        shell::ForEachText(loaded.model, [](std::string& text) { text = win32::LegacyToUtf8(text); });
    return loaded;
}

constexpr UINT_PTR kClockTimer = 1;
// Posted by the start-up: add "About ..." to the system menu and give the window its icons.
constexpr UINT kFinishWindow = WM_APP + 1;

COLORREF ToColor(const config::RgbTriple& rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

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

ShellLocation ShellLocation::OfExecutable(const std::string& path)
{
    const shell::ShellLocation core = shell::ShellLocation::OfExecutable(path);
    return { core.shellFolder, core.configName, core.programName };
}

ShellLocation ShellLocation::OfRunningProgram()
{
    return OfExecutable(ModulePath());
}

CShellDlg::CShellDlg(const win32::Services& services, ShellLocation location)
    : DialogWnd(IDD_SHELL)
    , m_services(services)
    , m_location(std::move(location))
    , m_session(m_services.Session(), static_cast<shell::ShellView&>(*this), m_location.Core(),
                LoadAsUtf8(m_location))
    , m_logo(services.prompts)
{
    // The brushes are made as soon as the file is read; a missing file makes none.
    const shell::ShellModel& model = m_session.Model();
    if (m_session.Loaded()) {
        m_windowBrush = CreateSolidBrush(ToColor(model.colors[shell::kWindowBkg]));
        m_listBrush = CreateSolidBrush(ToColor(model.colors[shell::kProgsWindowsBkg]));
        m_comment1Brush = CreateSolidBrush(ToColor(model.colors[shell::kComment1Bkg]));
        m_comment2Brush = CreateSolidBrush(ToColor(model.colors[shell::kComment2Bkg]));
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
    if (RunModal(nullptr) == -1)
        return 1;
    return ExitCode();
}

CTextureButton* CShellDlg::Button(int controlId)
{
    for (std::size_t i = 0; i < kTexturedButtonOrder.size(); ++i) {
        if (kTexturedButtonOrder[i] == controlId)
            return &m_buttons[i];
    }
    return nullptr;
}

bool CShellDlg::OnInitDialog()
{
    for (std::size_t i = 0; i < kTexturedButtonOrder.size(); ++i) {
        CTextureButton& button = m_buttons[i];
        button.AttachButton(Handle(), kTexturedButtonOrder[i]);
        if (i < kSlotControls.size())
            button.onClick = [this, i] { m_session.SlotClicked(int(i)); };
    }
    m_buttons[8].onClick = [this] { m_session.SwitchMode(); };
    m_buttons[8].SetEnterPresses(true);
    m_buttons[9].onClick = [this] { m_session.ExitClicked(); };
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
    // The list tells of every click and of Enter: a pick.
    m_sections.onSelectionChanged = [this](int row) { m_session.SectionPicked(row); };
    m_programs.onSelectionChanged = [this](int row) { m_session.ProgramChanged(row); };
    m_logo.SetMessageParent(Handle());

    m_started = m_session.Start();
    return true;
}

std::string CShellDlg::DecodeText(const std::string& fileText) const
{
    return win32::DecodeText(fileText);
}

std::string CShellDlg::Word(shell::Phrase phrase, const std::string& argument) const
{
    return shell::EnglishPhrase(phrase, argument);
}

void CShellDlg::PrepareWindow()
{
    // "About ..." joins the system menu and the window gets its icons as soon as the window is up: making the
    // menu and handing icons to the window system cost time the first frame should not wait for.
    PostMessageW(Handle(), kFinishWindow, 0, 0);
}

void CShellDlg::RunStartPicture(const std::string& picturePath, int seconds, const std::string& tunePath)
{
    if (m_startPictureHook)
        m_startPictureHook(picturePath, seconds, tunePath);
    else
        CSplashDlg::Show(m_services, picturePath, seconds, false, tunePath, Handle());
}

std::optional<std::string> CShellDlg::ReadWelcomeText(const std::string& path)
{
    std::string text;
    if (!CWelcomeDlg::ReadWelcomeText(path, text))
        return std::nullopt;
    return text;
}

bool CShellDlg::RunWelcome(const shell::WelcomeRequest& request)
{
    WelcomeRequest settings;
    settings.text = request.text;
    settings.header = request.header;
    settings.width = request.width;
    settings.height = request.height;
    settings.okCaption = request.okCaption;
    settings.cancelCaption = request.cancelCaption;
    settings.style = request.style;
    settings.buttonsText = ToColor(request.buttonsText);
    settings.licence = request.licence;
    if (m_welcomeHook)
        return m_welcomeHook(settings);
    return CWelcomeDlg::Run(m_services, settings, Handle());
}

void CShellDlg::ShowPicture(const std::string& picturePath, int seconds)
{
    if (m_pictureHook)
        m_pictureHook(picturePath, seconds);
    else
        CSplashDlg::Show(m_services, picturePath, seconds, true, std::string(), Handle());
}

bool CShellDlg::LoadLogo(const std::string& path)
{
    m_logo.LoadFile(path);
    if (const HDC dc = GetDC(Handle())) {
        m_logo.MeasureOnDevice(dc);
        ReleaseDC(Handle(), dc);
    }
    return m_logo.IsLoaded();
}

void CShellDlg::SetTitle(const std::string& title, const std::string& accessibleName)
{
    SetWindowTextUtf8(Handle(), title);
    // A window without a header still needs a name for readers and the task switcher's speech.
    if (!accessibleName.empty())
        Accessible().name = accessibleName;
}

void CShellDlg::ShowControl(int id, bool shown)
{
    if (CTextureButton* button = Button(id))
        button->Show(shown);
    else if (id == IDC_SECTIONS)
        m_sections.Show(shown);
    else if (id == IDC_COMMENT2)
        m_comment2.Show(shown);
    else
        ShowWindow(Item(id), shown ? SW_SHOW : SW_HIDE);
}

void CShellDlg::EnableControl(int id, bool enabled)
{
    if (CTextureButton* button = Button(id))
        button->Enable(enabled);
    else
        EnableWindow(Item(id), enabled ? TRUE : FALSE);
}

void CShellDlg::FillList(int id, const std::vector<std::string>& rows, const std::string& separator)
{
    ListBoxCtrl& list = id == IDC_SECTIONS ? m_sections : m_programs;
    list.Clear();
    list.SetSeparatorText(separator);
    for (const std::string& row : rows)
        list.AddRow(row);
}

void CShellDlg::HighlightRow(int id, int row)
{
    // Highlighting a row at start is not a user's pick: it runs no handler.
    (id == IDC_SECTIONS ? m_sections : m_programs).SetSelection(row);
}

void CShellDlg::ShowComments(const std::string& comment1, const std::string& comment2)
{
    m_comment1.SetText(comment1);
    m_comment2.SetText(comment2);
}

void CShellDlg::SetButtonLook(const config::RgbTriple& captionColor, bool flat)
{
    for (CTextureButton& button : m_buttons) {
        button.SetCaptionColor(ToColor(captionColor));
        button.SetFlat(flat);
    }
}

void CShellDlg::SetButtonCaption(int id, const std::string& caption, const std::string& spokenName)
{
    if (CTextureButton* button = Button(id))
        button->SetCaption(caption, spokenName);
}

void CShellDlg::SetButtonIcon(int id, int iconResource)
{
    // Icons are placed for the button's size: before the first placement they wait for it.
    if (!m_placed)
        m_pendingIcons[id] = iconResource;
    else if (CTextureButton* button = Button(id))
        button->AssignIcon(iconResource, CTextureButton::kIconLeft);
}

void CShellDlg::SetClock(const ClockTexts& texts)
{
    SetWindowTextUtf8(Item(IDC_CLOCKDATE), texts.date);
    SetWindowTextUtf8(Item(IDC_CLOCKTIME), texts.time);
}

void CShellDlg::StartClock()
{
    SetTimer(Handle(), kClockTimer, 1000, nullptr);
}

void CShellDlg::EndWindow(bool accepted)
{
    End(accepted ? IDOK : IDCANCEL);
}

void CShellDlg::OnTimer(UINT_PTR id)
{
    if (id == kClockTimer && !HasEnded())
        m_session.Tick();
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
        if (LoadStringW(ResourceModule(), IDS_ABOUTBOX, about, int(std::size(about))) > 0) {
            const HMENU menu = GetSystemMenu(Handle(), FALSE);
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, about);
        }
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
        SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
        result = 0;
        return true;
    case WM_CONTEXTMENU:
        // The menu key and a right click on the body open the window menu, "About ..." included.
        if (reinterpret_cast<HWND>(wParam) == Handle()) {
            POINT at{ short(LOWORD(lParam)), short(HIWORD(lParam)) };
            if (lParam == -1) {
                RECT window{};
                GetWindowRect(Handle(), &window);
                at = { window.left + 8, window.top + 8 };
            }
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
    if (m_windowBrush == nullptr)
        return nullptr;
    const shell::ShellModel& menu = m_session.Model();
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
            paint(shell::kComment1Text, menu.colors[shell::kComment1Bkg], menu);
            return m_comment1Brush;
        }
        if (id == IDC_COMMENT2) {
            paint(shell::kComment2Text, menu.colors[shell::kComment2Bkg], menu);
            return m_comment2Brush;
        }
        if (message == WM_CTLCOLORSTATIC) {
            const shell::ColorKey text = id == IDC_CLOCKDATE ? shell::kClockDate
                : id == IDC_CLOCKTIME                        ? shell::kClockTime
                                                             : shell::kNameText;
            paint(text, menu.colors[shell::kWindowBkg], menu);
            return m_windowBrush;
        }
        return m_windowBrush;
    case WM_CTLCOLORLISTBOX:
        paint(shell::kProgsWindowsText, menu.colors[shell::kProgsWindowsBkg], menu);
        return m_listBrush;
    default:
        return m_windowBrush;
    }
}

void CShellDlg::OnDestroy()
{
    KillTimer(Handle(), kClockTimer);
}
