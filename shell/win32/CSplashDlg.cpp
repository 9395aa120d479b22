#include "shell/win32/CSplashDlg.h"

#include "shell/core/music_clock.h"
#include "shell/win32/Wnd.h"
#include "shell/win32/resource.h"

#include <algorithm>

namespace {

constexpr UINT_PTR kTimerId = 1;

// Takes what follows the last slash or backslash, or the whole path when there is neither, and
// trims spaces at both ends. A path ending in a separator gives an empty string, for which
// OnInitDialog substitutes a fixed title.
std::string FileNameOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of("\\/");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    while (!name.empty() && name.front() == ' ')
        name.erase(name.begin());
    return name;
}

} // namespace

CSplashDlg::CSplashDlg(const win32::Services& services, std::string picturePath, int displayTime, bool noMusic,
                       std::string musicPath)
    : DialogWnd(IDD_SPLASH)
    , m_services(services)
    , m_picturePath(std::move(picturePath))
    , m_displayTime(displayTime)
    , m_noMusic(noMusic)
    , m_musicPath(std::move(musicPath))
    , m_picture(services.prompts)
{
}

CSplashDlg::~CSplashDlg()
{
    StopTune();
}

void CSplashDlg::Show(const win32::Services& services, const std::string& picturePath, int displayTime, bool noMusic,
                      const std::string& musicPath, HWND owner)
{
    CSplashDlg dialog(services, picturePath, displayTime, noMusic, musicPath);
    dialog.RunModal(owner);
}

bool CSplashDlg::OnInitDialog()
{
    m_ticks = 0;
    m_screen = m_services.environment.Screen();
    // The window has no caption: its text is for the task switcher and screen readers.
    const std::string fileName = FileNameOf(m_picturePath);
    SetWindowTextUtf8(Handle(), fileName.empty() ? (m_noMusic ? "Picture" : "Start picture") : fileName);
    // Set before LoadFile, so that a message raised by the load already has its parent.
    m_picture.SetMessageParent(GetWindow(Handle(), GW_OWNER));
    m_picture.LoadFile(m_picturePath);
    if (const HDC dc = GetDC(Handle())) {
        m_picture.MeasureOnDevice(dc);
        ReleaseDC(Handle(), dc);
    }

    const int width = m_picture.Width();
    const int height = m_picture.Height();
    // An 800 x 600 picture on a 1920 x 1080 screen fits and gets left 560, top 240, right 1360,
    // bottom 840.
    m_fits = width < m_screen.width && height < m_screen.height;
    if (m_fits)
        m_placement = { m_screen.width / 2 - width / 2, m_screen.height / 2 - height / 2, 0, 0 };
    else
        m_placement = { 0, 0, m_screen.width, m_screen.height };
    if (m_fits) {
        m_placement.right = m_placement.left + width;
        m_placement.bottom = m_placement.top + height;
    }
    SetWindowPos(Handle(), HWND_TOP, m_placement.left, m_placement.top, m_placement.right - m_placement.left,
                 m_placement.bottom - m_placement.top, SWP_NOACTIVATE);

    // A failed timer is reported but does not stop the window from opening; Enter and Escape still
    // close it.
    if (SetTimer(Handle(), kTimerId, 1000, nullptr) == 0)
        m_services.prompts.Message(Handle(), "Cannot install timer", "Error message", win32::Prompts::Buttons::Ok,
                                   win32::Prompts::Icon::Error);
    if (!m_noMusic) {
        for (const std::string& command : shell::StartTuneCommands(m_musicPath))
            m_services.media.SendString(command);
        m_tunePlaying = true;
    }
    return true;
}

void CSplashDlg::StopTune()
{
    if (!m_tunePlaying)
        return;
    // Cleared before the commands go out, so a nested or later call returns at the check above.
    m_tunePlaying = false;
    for (const std::string& command : shell::StopTuneCommands())
        m_services.media.SendString(command);
}

void CSplashDlg::Close(INT_PTR result)
{
    // The tune stops the moment the picture goes, not when the window is finally destroyed.
    if (Handle())
        KillTimer(Handle(), kTimerId);
    StopTune();
    End(result);
}

bool CSplashDlg::OnCommand(int id, int, HWND)
{
    // The dialog manager turns Enter into IDOK and Escape into IDCANCEL.
    if (id == IDOK || id == IDCANCEL) {
        Close(id);
        return true;
    }
    return false;
}

bool CSplashDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message == WM_ERASEBKGND) {
        result = TRUE; // painting covers the whole window
        return true;
    }
    if (message == WM_PRINTCLIENT) {
        Paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    }
    if (message != WM_PAINT)
        return false;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    Paint(dc);
    EndPaint(Handle(), &paint);
    result = 0;
    return true;
}

void CSplashDlg::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    const RECT target
        = m_fits ? RECT{ 0, 0, m_picture.Width(), m_picture.Height() } : RECT{ 0, 0, m_screen.width, m_screen.height };
    // The dialog's own colour first: the transparent parts of a picture show it, as they show a dialog's face.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    m_picture.DrawIn(dc, target);
}

void CSplashDlg::OnTimer(UINT_PTR id)
{
    if (id != kTimerId)
        return;
    // Counted before the comparison: a display time of 3 closes at the third tick.
    ++m_ticks;
    if (m_ticks >= m_displayTime)
        Close(IDOK);
}

void CSplashDlg::OnDestroy()
{
    // Covers a window destroyed without passing through Close.
    KillTimer(Handle(), kTimerId);
    StopTune();
}
