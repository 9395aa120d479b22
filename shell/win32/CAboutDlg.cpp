#include "shell/win32/CAboutDlg.h"

#include "shell/win32/resource.h"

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
