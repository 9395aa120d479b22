#include "shell/win32/CAboutDlg.h"

#include "shell/win32/resource.h"
#include "shell/win32/shell_fonts.h"

#include <algorithm>

#ifndef LUMIRRA_MAKER_EMAIL1
#define LUMIRRA_MAKER_EMAIL1 "author@example.org"
#endif
#ifndef LUMIRRA_MAKER_EMAIL2
#define LUMIRRA_MAKER_EMAIL2 "support@example.org"
#endif
#ifndef LUMIRRA_MAKER_WEB
#define LUMIRRA_MAKER_WEB "www.example.org"
#endif
#ifndef LUMIRRA_VERSION
#define LUMIRRA_VERSION "1.0.0"
#endif

CAboutDlg::CAboutDlg(const win32::Services& services)
    : DialogWnd(IDD_ABOUTBOX)
    , m_services(services)
{
}

CAboutDlg::~CAboutDlg()
{
    // The window goes before the font it shows.
    if (Handle() != nullptr)
        DestroyWindow(Handle());
    if (m_font)
        DeleteObject(m_font);
}

void CAboutDlg::Run(const win32::Services& services, HWND owner)
{
    CAboutDlg box(services);
    box.RunModal(owner);
}

std::string CAboutDlg::Credits()
{
    return std::string("Lumirra autorun menu\nVersion ") + LUMIRRA_VERSION + "\nPart of the Lumirra kit for disc menus";
}

bool CAboutDlg::OnInitDialog()
{
    // Arial Black is a heavy face: a system without it (Wine on a Linux desktop) gets the heavy form of its metric
    // twin rather than the plain dialog face the template falls back to.
    LOGFONTW face{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)), sizeof(face), &face);
    face.lfWeight = FW_HEAVY;
    const std::wstring name = InstalledFace(L"Arial Black");
    name.copy(face.lfFaceName, LF_FACESIZE - 1);
    face.lfFaceName[std::min<std::size_t>(name.size(), LF_FACESIZE - 1)] = L'\0';
    m_font = CreateFontIndirectW(&face);
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    SetWindowTextUtf8(Item(IDC_MAIL1), LUMIRRA_MAKER_EMAIL1);
    SetWindowTextUtf8(Item(IDC_MAIL2), LUMIRRA_MAKER_EMAIL2);
    SetWindowTextUtf8(Item(IDC_WEB), LUMIRRA_MAKER_WEB);
    // Each link takes its text as target; the mail links then get their "mailto:" targets.
    m_web.Attach(Handle(), IDC_WEB, m_services.shell, m_services.prompts);
    m_secondMail.Attach(Handle(), IDC_MAIL2, m_services.shell, m_services.prompts);
    m_firstMail.Attach(Handle(), IDC_MAIL1, m_services.shell, m_services.prompts);
    SetWindowTextUtf8(Item(IDC_CREDITS), Credits());
    m_firstMail.SetTarget("mailto:" + m_firstMail.Text());
    m_secondMail.SetTarget("mailto:" + m_secondMail.Text());
    SetFocus(Item(IDOK));
    return false;
}
