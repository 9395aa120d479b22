#include "shell/win32/CWelcomeDlg.h"

#include "platform/win32/win32_text.h"
#include "shell/core/file_guard.h"
#include "shell/core/texture_style.h"
#include "shell/win32/disc_files.h"
#include "shell/win32/resource.h"

#include <oleacc.h>

namespace {

// Every line break as CR LF, the only one an edit control shows.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

CWelcomeDlg::CWelcomeDlg(const win32::Services& services, Settings settings)
    : DialogWnd(IDD_WELCOME)
    , m_services(services)
    , m_settings(std::move(settings))
{
}

bool CWelcomeDlg::Run(const win32::Services& services, const Settings& settings, HWND owner)
{
    CWelcomeDlg dialog(services, settings);
    return dialog.RunModal(owner) == IDOK;
}

bool CWelcomeDlg::ReadWelcomeText(const std::string& path, std::string& text)
{
    const win32::FileRead read = win32::ReadWelcomeFile(path);
    if (read.status != win32::FileRead::Status::Ok)
        return false;
    std::string bytes = read.bytes;
    if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) {
        bytes.resize(zero);
    } else if (bytes.size() == shell::kWelcomeTextLimit && !win32::IsValidUtf8(bytes)) {
        // The limit may cut a UTF-8 sequence; without its last piece the text still reads as UTF-8 instead of
        // falling back to Windows-1251 as a whole.
        for (std::size_t cut = 1; cut <= 3; ++cut) {
            if (win32::IsValidUtf8(std::string_view(bytes).substr(0, bytes.size() - cut))) {
                bytes.resize(bytes.size() - cut);
                break;
            }
        }
    }
    text = WithCrLf(win32::DecodeText(bytes));
    return true;
}

bool CWelcomeDlg::OnInitDialog()
{
    m_ok.AttachButton(Handle(), IDOK);
    m_cancel.AttachButton(Handle(), IDCANCEL);
    m_text.AttachDlgItem(Handle(), IDC_WELCOMETEXT);

    // The configured size is the outer size, frame and caption included; the controls sit in the client area.
    const win32::ScreenSize screen = m_services.environment.Screen();
    const int width = m_settings.width;
    const int height = m_settings.height;
    SetWindowPos(Handle(), nullptr, screen.width / 2 - width / 2, screen.height / 2 - height / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();

    SetWindowTextUtf8(Handle(), m_settings.header);
    if (IsBlankText(m_settings.header))
        Accessible().name = m_settings.licence ? "License" : "Welcome";
    m_ok.SetCaption(m_settings.okCaption, "OK");
    m_cancel.SetCaption(m_settings.cancelCaption, "Cancel");
    m_text.Accessible().name = m_settings.licence ? "License text" : "Welcome text";
    m_text.Accessible().addedStates = STATE_SYSTEM_READONLY;
    // Icons go on once the buttons have their sizes, so they sit centred on the left of the final faces.
    m_ok.AssignIcon(IDI_WELCOME_OK, CTextureButton::kIconLeft);
    m_cancel.AssignIcon(IDI_WELCOME_CANCEL, CTextureButton::kIconLeft);
    const auto style = TextureStyleFor(m_settings.style);
    // OK first: both faces draw from the program's one random stream.
    for (CTextureButton* button : { &m_ok, &m_cancel }) {
        button->SetFlat(false);
        button->SetCaptionColor(m_settings.buttonsText);
        button->SetEnterPresses(true);
        if (style)
            button->GenerateTexture(*style);
    }
    m_ok.onClick = [this] { End(IDOK); };
    m_cancel.onClick = [this] { End(IDCANCEL); };
    m_text.SetText(m_settings.text);
    // The text opens at its start, unselected, with the focus on the accept button.
    SendMessageW(m_text.Handle(), EM_SETSEL, 0, 0);
    SetFocus(m_ok.Handle());
    return false;
}

void CWelcomeDlg::Layout()
{
    const int w = m_settings.width;
    const int h = m_settings.height;
    m_text.Move(5, 5, w - 18, h - 80);
    if (m_settings.licence) {
        m_ok.Move(w - 255, h - 70, 120, 27);
        m_cancel.Move(w - 132, h - 70, 120, 27);
        m_cancel.Show(true);
    } else {
        m_ok.Move(5, h - 70, w - 18, 27);
        m_cancel.Show(false);
    }
}

bool CWelcomeDlg::OnCommand(int id, int, HWND)
{
    // Enter outside the buttons accepts; Escape and the close box decline.
    if (id == IDOK || id == IDCANCEL) {
        End(id);
        return true;
    }
    return false;
}

HBRUSH CWelcomeDlg::OnCtlColor(UINT message, HDC dc, HWND control)
{
    // The read-only text keeps the look of a page, not of the grey dialog behind it.
    if (message == WM_CTLCOLORSTATIC && control == m_text.Handle()) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    return nullptr;
}
