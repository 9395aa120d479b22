#pragma once

#include "platform/win32/win32_services.h"
#include "shell/win32/CLinkLabel.h"
#include "shell/win32/DialogWnd.h"

// The shell's About box (template 100, "Arial Black" 9 pt): a credits text, the maker's two e-mail links (1016,
// 1018) and web link (1019), and OK. The addresses are build settings (LUMIRRA_MAKER_EMAIL1, LUMIRRA_MAKER_EMAIL2,
// LUMIRRA_MAKER_WEB), as in the Qt programs.
//
// The box is made anew each time it opens, so its links always start unvisited. It opens with the focus on OK; Tab
// goes on through the three links, each of which opens with Space or Enter. Its texts are English.
//
// From the system menu's "About ..." item (command 16): CAboutDlg::Run(services, hwnd);
class CAboutDlg : public DialogWnd
{
public:
    explicit CAboutDlg(const win32::Services& services);
    ~CAboutDlg() override;

    static void Run(const win32::Services& services, HWND owner);

    // The credits text of control 1011.
    static std::string Credits();

    CLinkLabel& FirstMailLink() { return m_firstMail; }
    CLinkLabel& SecondMailLink() { return m_secondMail; }
    CLinkLabel& WebLink() { return m_web; }

protected:
    bool OnInitDialog() override;

private:
    win32::Services m_services;
    HFONT m_font = nullptr; // the box's face, owned
    CLinkLabel m_firstMail;
    CLinkLabel m_secondMail;
    CLinkLabel m_web;
};
